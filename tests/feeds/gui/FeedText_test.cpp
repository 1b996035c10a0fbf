// What the RSS tab and the ticker show of a feed: its texts read as the
// program reads them, with Qt's HTML reader as the decoder.
#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <ctime>

#include "feeds/FeedReader.h"
#include "feeds/Fixtures.h"
#include "feeds/gui/FeedsTimer.h"
#include "feeds/gui/HtmlPlainText.h"
#include "feeds/gui/RssTab.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;

FeedRead Read(const std::string& fixture, const std::string& address = {}) {
  return ReadFeed(FeedFixture(fixture), FeedsTimerServices::FeedOptionsOf(address));
}

TEST(PlainTextOfHtml, ReducesMarkupToWords) {
  const struct {
    const char* html;
    const char* text;
  } cases[] = {
      {"plain  text\n here", "plain text here"},
      {"<b>bold</b> and <a href=\"x\">link</a>", "bold and link"},
      {"one<br>two<BR/>three<p>four</p>", "one\ntwo\nthree\nfour"},
      {"<style>p{color:red}</style><SCRIPT>evil()</script>kept", "kept"},
      {"&lt;not a tag&gt; &#65;&#x42; &unknown; &amp;", "<not a tag> AB &unknown; &"},
      // HTML's named references, not a short list of our own.
      {"caf&eacute;&nbsp;cr&egrave;me &oelig;uvre &hellip; &mdash; &euro;&thinsp;5", "caf\u00e9 cr\u00e8me \u0153uvre \u2026 \u2014 \u20ac 5"},
      {"<!-- hidden -->shown", "shown"},
      {"<p>text</p><img src=\"https://tracker.example/pixel.gif\"/>", "text"},  // no picture, nothing loaded
  };
  for (const auto& c : cases) EXPECT_EQ(PlainTextOfHtml(c.html), c.text) << c.html;
}

TEST(FeedText, Rss2AndAtomGiveTheSameRecords) {
  const FeedRead rss = Read("feed-rss2.xml");
  const FeedRead atom = Read("feed-atom.xml");
  ASSERT_TRUE(rss.ok) << rss.error;
  ASSERT_TRUE(atom.ok) << atom.error;
  EXPECT_EQ(rss.channelTitle, "Sky & Space News");
  EXPECT_EQ(atom.channelTitle, rss.channelTitle);
  ASSERT_EQ(rss.items.size(), 3u);
  ASSERT_EQ(atom.items.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(atom.items[i].title, rss.items[i].title);
    EXPECT_EQ(atom.items[i].link, rss.items[i].link);
    EXPECT_EQ(atom.items[i].description, rss.items[i].description);
    EXPECT_EQ(atom.items[i].publishedUtc, rss.items[i].publishedUtc);
  }
  EXPECT_EQ(rss.items[0].title, "Comet brightens ahead of schedule");
  EXPECT_EQ(rss.items[0].link, "https://news.example.org/comet");
  // Tags go, the script's content goes, <br/> breaks the line, references decode.
  EXPECT_EQ(rss.items[0].description, "The comet is now visible in binoculars.\nLook low in the west & after dusk.");
  EXPECT_EQ(rss.items[1].description, "Aurora seen as far south as \u201cPrague\u201d.");
  EXPECT_EQ(rss.items[2].link, "");  // javascript: is not a web address
}

TEST(FeedText, FeedsAsPeoplePublishThem) {
  const FeedRead old = Read("feed-rss091-doctype.xml");
  ASSERT_TRUE(old.ok) << old.error;
  EXPECT_EQ(old.items[0].title, "La com\u00e8te de d\u00e9cembre");
  EXPECT_EQ(old.items[0].description, "Visible \u00e0 l'\u0153il nu apr\u00e8s le coucher du Soleil.");

  const FeedRead blog = Read("feed-rss2-published.xml", "https://blog.example.org/feed/");
  ASSERT_TRUE(blog.ok) << blog.error;
  EXPECT_EQ(blog.items[0].title, "Caf\u00e9 astronomy \u2013 a night out");
  EXPECT_EQ(blog.items[0].description, "Meet us at the caf\u00e9 at dusk \u2026 bring binoculars & a flask.");
  EXPECT_EQ(blog.items[1].description, "Mars is brighter than usual \u2026 and low in the east.");

  const FeedRead journal = Read("feed-atom-xmlbase.xml");
  ASSERT_TRUE(journal.ok) << journal.error;
  EXPECT_EQ(journal.items[0].title, "Geminids & friends");
  EXPECT_EQ(journal.items[0].description, "The Geminids peaked\u2026 120 an hour.");
}

// Berlin's zone and German dates for one test, given back at its end.
struct GermanUser {
  GermanUser() : saved_(std::getenv("TZ") ? std::getenv("TZ") : "") {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }
  ~GermanUser() {
    if (saved_.empty()) unsetenv("TZ");
    else setenv("TZ", saved_.c_str(), 1);
    tzset();
    QLocale::setDefault(QLocale::c());
  }
  std::string saved_;
};

TEST(FeedText, AnItemsDateInTheLocalZoneAndTheUsersFormat) {
  const GermanUser user;
  RSSFeed item;
  item.published = "Tue, 29 Dec 2026 06:00:00 GMT";
  item.publishedUtc = FeedDateUtc(item.published);
  const QString text = ItemDateText(item);
  EXPECT_TRUE(text.startsWith("29.12.")) << text.toStdString();
  EXPECT_TRUE(text.endsWith("07:00")) << text.toStdString();  // 06:00 GMT is 07:00 in Berlin
  item.published = "the day before yesterday";
  item.publishedUtc = 0;
  EXPECT_EQ(ItemDateText(item), "the day before yesterday");  // as the feed wrote it
}

}  // namespace
}  // namespace orbisal::feeds
