#pragma once

// Reading an RSS 2.0 or Atom feed into its items. A feed is outside input:
// a document with a DOCTYPE is refused whole (no entity of any kind is
// expanded, so neither a local file nor an expansion bomb gets in), and every
// text is reduced to plain text before anything shows it.

#include <string>
#include <string_view>
#include <vector>

#include "feeds/HtmlText.h"

namespace orbisal::feeds {

// One item of a feed.
struct RSSFeed {
  std::string title;        // plain text
  std::string link;         // http or https address, else empty
  std::string description;  // plain text, HTML reduced to its words
  std::string published;    // the date as the feed gives it
};

struct FeedRead {
  bool ok = false;
  std::string error;
  std::string channelTitle;  // plain text
  std::vector<RSSFeed> items;
};

// Feeds of more items than this are cut: the list and ticker show the news,
// not an archive.
inline constexpr std::size_t kMaxFeedItems = 200;

FeedRead ReadFeed(std::string_view document);

// One entry of the OPML feed list.
struct RSSBlog {
  std::string text;         // the name shown in the chooser
  std::string xmlUrl;       // the feed's address (http or https)
  std::string description;
};

struct FeedListRead {
  bool ok = false;
  std::string error;
  std::vector<RSSBlog> feeds;
};

// The <outline> entries with an xmlUrl, in document order, nested ones too.
FeedListRead ReadFeedList(std::string_view opml);

}  // namespace orbisal::feeds
