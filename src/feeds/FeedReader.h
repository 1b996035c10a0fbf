#pragma once

// Reading an RSS (0.91 to 2.0, and 1.0's RDF) or Atom feed into its items,
// as people publish them. A feed is outside input:
// - A DOCTYPE is accepted, but no entity is ever fetched: an external one
//   stays empty, and Qt's reader refuses a recursive one or one that
//   expands beyond its limit (the whole feed then).
// - The HTML named references that old feeds use undeclared (&eacute;,
//   &nbsp;) are kept as text for the HTML decoder, never as markup.
// - Links are resolved against xml:base and the feed's own address, and only
//   web addresses are kept: a feed must not make us open a file or a program.
// - Texts that hold HTML are reduced to plain text by the decoder the caller
//   gives (the program's uses Qt's HTML reader, which is Qt Gui: this reader
//   stays Qt Core); nothing a feed says is ever shown as markup.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::feeds {

// Plain text of an HTML fragment (UTF-8 in, UTF-8 out).
using HtmlToText = std::function<std::string(std::string_view html)>;

struct FeedOptions {
  // Where the feed was fetched from: the base of its relative links.
  std::string address;
  // Without a decoder, texts that hold HTML are given as they are.
  HtmlToText htmlToText;
};

// One item of a feed.
struct RSSFeed {
  std::string title;        // plain text
  std::string link;         // http or https address, else empty
  std::string description;  // plain text, HTML reduced to its words
  std::string published;    // the date as the feed gives it
  std::int64_t publishedUtc = 0;  // that date in seconds since 1970 UTC; 0 when it does not read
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

FeedRead ReadFeed(std::string_view document, const FeedOptions& options = {});

// A feed's date (RFC 822 as RSS has it, with the zone names it allows, or
// RFC 3339 as Atom has it) in seconds since 1970 UTC; 0 when it does not read.
std::int64_t FeedDateUtc(std::string_view text);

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

// The <outline> entries with an xmlUrl, in document order, nested ones too;
// relative addresses are resolved against the list's own address.
FeedListRead ReadFeedList(std::string_view opml, const FeedOptions& options = {});

}  // namespace orbisal::feeds
