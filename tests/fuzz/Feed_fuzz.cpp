// Any bytes as a feed and as a feed list: whatever is accepted holds no more
// items than the limit and no link that is not a web address.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "feeds/FeedReader.h"

namespace {

bool WebLink(const std::string& link) {
  return link.empty() || link.rfind("https://", 0) == 0 || link.rfind("http://", 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view doc(reinterpret_cast<const char*>(data), size);
  orbisal::feeds::FeedOptions options;
  options.address = "https://feeds.example.org/news/rss.xml";
  const orbisal::feeds::FeedRead feed = orbisal::feeds::ReadFeed(doc, options);
  if (!feed.ok && (feed.error.empty() || !feed.items.empty())) std::abort();
  if (feed.items.size() > orbisal::feeds::kMaxFeedItems) std::abort();
  for (const orbisal::feeds::RSSFeed& item : feed.items)
    if (!WebLink(item.link) || item.publishedUtc < 0) std::abort();
  const orbisal::feeds::FeedListRead list = orbisal::feeds::ReadFeedList(doc, options);
  for (const orbisal::feeds::RSSBlog& blog : list.feeds)
    if (blog.xmlUrl.empty() || !WebLink(blog.xmlUrl)) std::abort();
  return 0;
}
