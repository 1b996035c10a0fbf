#include "feeds/FeedReader.h"

#include <gtest/gtest.h>

#include "feeds/Fixtures.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;
using testing::ReadShipped;

// Without a decoder the reader gives HTML texts as the feed has them, so
// these tests see what the reader itself decides; the program's decoding
// is tested with Qt's HTML reader in the gui tests.

TEST(FeedReader, Rss091WithItsDoctypeAndUndeclaredHtmlEntities) {
  const FeedRead r = ReadFeed(FeedFixture("feed-rss091-doctype.xml"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.channelTitle, "Observatoire de Caf\u00e9 Lune");  // not the image's title
  ASSERT_EQ(r.items.size(), 2u);
  // The references stay for the HTML decoder, as text.
  EXPECT_EQ(r.items[0].title, "La com&egrave;te de d&eacute;cembre");
  EXPECT_EQ(r.items[0].description, "Visible &agrave;&nbsp;l'&oelig;il nu apr&egrave;s le coucher du Soleil.");
  EXPECT_EQ(r.items[0].link, "https://lune.example.fr/articles/comete.html");
  // Latin-1 read as Latin-1.
  EXPECT_EQ(r.items[1].title, "Pleine Lune le 3 janvier \u00e0 minuit");
}

TEST(FeedReader, AcceptsADoctypeButExpandsNoExternalOrExplodingEntity) {
  const FeedRead external = ReadFeed(
      "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<rss version=\"2.0\"><channel><item><title>a&x;b</title></item></channel></rss>");
  ASSERT_TRUE(external.ok) << external.error;
  ASSERT_EQ(external.items.size(), 1u);
  EXPECT_EQ(external.items[0].title, "ab");  // never fetched
  const char* refused[] = {
      // Ten to the fifth expansions of ten characters: beyond Qt's limit.
      "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]>"
      "<rss><channel><title>&e;</title></channel></rss>",
      "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"x&b;\"><!ENTITY b \"y&a;\">]>"
      "<rss><channel><title>&a;</title></channel></rss>",
      "<html><body>Not found</body></html>",
      "<rss><channel><item><title>cut",
      "",
  };
  for (const char* doc : refused) {
    const FeedRead r = ReadFeed(doc);
    EXPECT_FALSE(r.ok) << doc;
    EXPECT_TRUE(r.items.empty());
    EXPECT_FALSE(r.error.empty());
  }
}

TEST(FeedReader, Rss2AsBlogsPublishIt) {
  FeedOptions options;
  options.address = "https://blog.example.org/feed/";
  const FeedRead r = ReadFeed(FeedFixture("feed-rss2-published.xml"), options);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.channelTitle, "Sky & Telescope Notes");
  ASSERT_EQ(r.items.size(), 3u);
  // <title> over itunes:title; the link relative to the feed's address.
  EXPECT_EQ(r.items[0].title, "Caf\u00e9 astronomy \u2013 a night out");
  EXPECT_EQ(r.items[0].link, "https://blog.example.org/2026/12/29/cafe-astronomy/");
  // No link: the guid, a permanent address by default.
  EXPECT_EQ(r.items[1].link, "https://blog.example.org/2026/12/28/moon-mars/");
  // A '<' that opens no tag is text.
  EXPECT_EQ(r.items[1].title, "Moon < Mars? Not tonight");
  // javascript: is no web address, and a guid that is not a permalink is none.
  EXPECT_EQ(r.items[2].link, "");
  EXPECT_EQ(r.items[0].published, "Tue, 29 Dec 2026 06:00:00 GMT");
  EXPECT_EQ(r.items[0].publishedUtc, 1798524000);  // 2026-12-29 06:00 UTC
  EXPECT_EQ(r.items[1].publishedUtc, 1798510500);  // 21:15 EST is 02:15 UTC the next day
}

TEST(FeedReader, AtomLinksResolvedAgainstXmlBase) {
  FeedOptions options;
  options.address = "https://mirror.example.com/feeds/journal.xml";
  const FeedRead r = ReadFeed(FeedFixture("feed-atom-xmlbase.xml"), options);
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.channelTitle, "Night Sky Journal");
  ASSERT_EQ(r.items.size(), 2u);
  EXPECT_EQ(r.items[0].link, "https://journal.example.net/2026/12/geminids.html");  // the entry's base
  EXPECT_EQ(r.items[1].link, "https://journal.example.net/notes/quadrantids");      // the feed's base
  // type="text" is never HTML; xhtml gives its words.
  EXPECT_EQ(r.items[1].title, "Plain <text> title");
  EXPECT_EQ(r.items[1].description, "Watch on 3 January.");
  EXPECT_EQ(r.items[0].publishedUtc, 1798520400);  // 06:00 at +01:00
  EXPECT_EQ(r.items[1].published, "2026-12-28T21:15:00Z");
}

TEST(FeedReader, ReadsDatesAsFeedsWriteThem) {
  const struct {
    const char* text;
    std::int64_t utc;
  } cases[] = {
      {"Tue, 29 Dec 2026 06:00:00 GMT", 1798524000}, {"Tue, 29 Dec 2026 06:00:00 +0000", 1798524000},
      {"Tue, 29 Dec 2026 07:00:00 +0100", 1798524000}, {"29 Dec 2026 01:00:00 EST", 1798524000},
      {"Mon, 28 Dec 2026 22:00:00 PST", 1798524000}, {"Tue, 29 Dec 2026 06:00:00 UT", 1798524000},
      {"2026-12-29T06:00:00Z", 1798524000},          {"2026-12-29T07:00:00.250+01:00", 1798524000},
      {"2026-12-29T06:00:00", 1798524000},  // no offset: UTC, never this computer's zone
      {"yesterday", 0},                             {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FeedDateUtc(c.text), c.utc) << c.text;
}

TEST(FeedReader, KeepsAtMostTheItemLimit) {
  std::string doc = "<rss version=\"2.0\"><channel><title>Big</title>";
  for (std::size_t i = 0; i < kMaxFeedItems + 20; ++i)
    doc += "<item><title>Item " + std::to_string(i) + "</title></item>";
  doc += "</channel></rss>";
  const FeedRead r = ReadFeed(doc);
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.items.size(), kMaxFeedItems);
  EXPECT_EQ(r.items.back().title, "Item " + std::to_string(kMaxFeedItems - 1));
}

TEST(FeedReader, TheDecoderGetsOnlyTheTextsThatHoldHtml) {
  std::vector<std::string> given;
  FeedOptions options;
  options.htmlToText = [&given](std::string_view html) {
    given.emplace_back(html);
    return std::string("decoded");
  };
  const FeedRead r = ReadFeed(FeedFixture("feed-atom-xmlbase.xml"), options);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.items[0].title, "decoded");
  EXPECT_EQ(r.items[1].title, "Plain <text> title");
  EXPECT_EQ(given.front(), "Geminids &amp; friends");
}

TEST(FeedList, ReadsTheShippedOpml) {
  const std::string opml = ReadShipped("Data/FEEDS.OPML");
  const FeedListRead list = ReadFeedList(opml);
  ASSERT_TRUE(list.ok) << list.error;
  ASSERT_GE(list.feeds.size(), 3u);
  for (const RSSBlog& blog : list.feeds) {
    EXPECT_FALSE(blog.text.empty());
    EXPECT_EQ(blog.xmlUrl.rfind("https://", 0), 0u) << blog.xmlUrl;
  }
}

TEST(FeedList, SkipsOutlinesWithoutAWebAddress) {
  FeedOptions options;
  options.address = "https://lists.example/feeds.opml";
  const FeedListRead list = ReadFeedList(
      "<opml version=\"2.0\"><body><outline text=\"Group\">"
      "<outline text=\"A &amp; B\" xmlUrl=\"https://a.example/rss\" description=\"News\"/>"
      "<outline text=\"Relative\" xmlUrl=\"/c/rss.xml\"/>"
      "<outline text=\"Local\" xmlUrl=\"file:///etc/passwd\"/></outline></body></opml>",
      options);
  ASSERT_TRUE(list.ok);
  ASSERT_EQ(list.feeds.size(), 2u);
  EXPECT_EQ(list.feeds[0].text, "A & B");
  EXPECT_EQ(list.feeds[0].description, "News");
  EXPECT_EQ(list.feeds[1].xmlUrl, "https://lists.example/c/rss.xml");
}

}  // namespace
}  // namespace orbisal::feeds
