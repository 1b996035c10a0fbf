#include "feeds/FeedReader.h"

#include <gtest/gtest.h>

#include "feeds/Fixtures.h"

namespace orbisal::feeds {
namespace {

using testing::FeedFixture;
using testing::ReadShipped;

TEST(FeedReader, Rss2AndAtomGiveTheSameRecords) {
  const FeedRead rss = ReadFeed(FeedFixture("feed-rss2.xml"));
  const FeedRead atom = ReadFeed(FeedFixture("feed-atom.xml"));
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
  }
  EXPECT_EQ(rss.items[0].title, "Comet brightens ahead of schedule");
  EXPECT_EQ(rss.items[0].link, "https://news.example.org/comet");
  EXPECT_EQ(rss.items[0].published, "Tue, 29 Dec 2026 06:00:00 GMT");
  EXPECT_EQ(atom.items[0].published, "2026-12-29T06:00:00Z");
}

TEST(FeedReader, ShowsHtmlAsTextAndDropsUnsafeLinks) {
  const FeedRead rss = ReadFeed(FeedFixture("feed-rss2.xml"));
  ASSERT_TRUE(rss.ok);
  // Tags go, the script's content goes, <br/> breaks the line, references decode.
  EXPECT_EQ(rss.items[0].description,
            "The comet is now visible in binoculars.\nLook low in the west & after dusk.");
  EXPECT_EQ(rss.items[1].description, "Aurora seen as far south as \u201cPrague\u201d.");
  EXPECT_EQ(rss.items[2].link, "");  // javascript: is not a web address
}

TEST(FeedReader, RefusesDoctypesAndOtherDocuments) {
  const char* cases[] = {
      "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
      "<rss><channel><item><title>&x;</title></item></channel></rss>",
      "<?xml version=\"1.0\"?><!DOCTYPE rss [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>"
      "<rss><channel><title>&b;</title></channel></rss>",
      "<html><body>Not found</body></html>",
      "<rss><channel><item><title>cut",
      "",
  };
  for (const char* doc : cases) {
    const FeedRead r = ReadFeed(doc);
    EXPECT_FALSE(r.ok) << doc;
    EXPECT_TRUE(r.items.empty());
    EXPECT_FALSE(r.error.empty());
  }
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
  const FeedListRead list = ReadFeedList(
      "<opml version=\"2.0\"><body><outline text=\"Group\">"
      "<outline text=\"A &amp; B\" xmlUrl=\"https://a.example/rss\" description=\"&lt;b&gt;News&lt;/b&gt;\"/>"
      "<outline text=\"Local\" xmlUrl=\"file:///etc/passwd\"/></outline></body></opml>");
  ASSERT_TRUE(list.ok);
  ASSERT_EQ(list.feeds.size(), 1u);
  EXPECT_EQ(list.feeds[0].text, "A & B");
  EXPECT_EQ(list.feeds[0].description, "News");
}

TEST(PlainTextFromHtml, ReducesMarkupToWords) {
  const struct {
    const char* html;
    const char* text;
  } cases[] = {
      {"plain  text\n here", "plain text\nhere"},
      {"<b>bold</b> and <a href=\"x\">link</a>", "bold and link"},
      {"one<br>two<BR/>three", "one\ntwo\nthree"},
      {"<style>p{color:red}</style><SCRIPT>evil()</script>kept", "kept"},
      {"&lt;not a tag&gt; &#65;&#x42; &unknown; &amp;", "<not a tag> AB &unknown; &"},
      {"<!-- hidden -->shown", "shown"},
      {"cut <a href=", "cut"},
      {"&#0;&#x110000;", "\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainTextFromHtml(c.html), c.text) << c.html;
}

}  // namespace
}  // namespace orbisal::feeds
