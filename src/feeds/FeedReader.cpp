#include "feeds/FeedReader.h"
#include "feeds/SafeXml.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QXmlStreamReader>

namespace orbisal::feeds {
namespace {

QByteArray Bytes(std::string_view s) {
  return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::string Plain(const QString& s) { return PlainTextFromHtml(s.toStdString()); }

// Only web addresses are kept: a feed must not make us open a file or a
// program by a link.
std::string WebLink(const QString& href) {
  const QUrl url(href.trimmed(), QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return {};
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https") return {};
  return url.toString(QUrl::FullyEncoded).toStdString();
}

// The text of the current element, including text of any child elements
// (Atom's xhtml content); entity references were refused above.
QString ElementText(QXmlStreamReader& xml) {
  QString text;
  int depth = 1;
  while (depth > 0 && !xml.atEnd()) {
    xml.readNext();
    if (RefuseDoctype(xml)) break;
    if (xml.isStartElement()) ++depth;
    else if (xml.isEndElement()) --depth;
    else if (xml.isCharacters()) text += xml.text();
  }
  return text;
}

void ReadItem(QXmlStreamReader& xml, bool atom, FeedRead& out) {
  RSSFeed item;
  QString summary, content;
  int depth = 1;
  while (depth > 0 && !xml.atEnd()) {
    xml.readNext();
    if (RefuseDoctype(xml)) return;
    if (xml.isEndElement()) {
      --depth;
      continue;
    }
    if (!xml.isStartElement()) continue;
    const QStringView name = xml.name();
    if (depth != 1) {
      ++depth;
      continue;
    }
    if (name == u"title") {
      item.title = Plain(ElementText(xml));
    } else if (name == u"link") {
      if (atom) {
        const auto rel = xml.attributes().value("rel");
        if (item.link.empty() && (rel.isEmpty() || rel == u"alternate"))
          item.link = WebLink(xml.attributes().value("href").toString());
        ElementText(xml);
      } else {
        item.link = WebLink(ElementText(xml));
      }
    } else if (name == u"description" || name == u"summary") {
      summary = ElementText(xml);
    } else if (name == u"content" || name == u"encoded") {
      content = ElementText(xml);
    } else if (name == u"pubDate" || name == u"published" || name == u"updated" || name == u"date") {
      const QString date = ElementText(xml).trimmed();
      if (item.published.empty() || name == u"published" || name == u"pubDate") item.published = date.toStdString();
    } else {
      ElementText(xml);
    }
  }
  item.description = Plain(summary.isEmpty() ? content : summary);
  if (out.items.size() < kMaxFeedItems) out.items.push_back(std::move(item));
}

}  // namespace

FeedRead ReadFeed(std::string_view document) {
  FeedRead out;
  QXmlStreamReader xml(Bytes(document));
  bool atom = false, rss = false;
  int depth = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (RefuseDoctype(xml)) break;
    if (xml.isEndElement()) {
      --depth;
      continue;
    }
    if (!xml.isStartElement()) continue;
    ++depth;
    const QStringView name = xml.name();
    if (depth == 1) {
      atom = name == u"feed";
      rss = name == u"rss" || name == u"RDF";
      if (!atom && !rss) {
        xml.raiseError("the document is not an RSS or Atom feed");
        break;
      }
      continue;
    }
    if (name == u"item" || name == u"entry") {
      ReadItem(xml, atom, out);
      --depth;
    } else if (name == u"title" && out.channelTitle.empty()) {
      out.channelTitle = Plain(ElementText(xml));
      --depth;
    }
  }
  if (xml.hasError()) {
    out.error = xml.errorString().toStdString();
    out.items.clear();
    return out;
  }
  if (!atom && !rss) {
    out.error = "the document is empty";
    return out;
  }
  out.ok = true;
  return out;
}

FeedListRead ReadFeedList(std::string_view opml) {
  FeedListRead out;
  QXmlStreamReader xml(Bytes(opml));
  bool root = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (RefuseDoctype(xml)) break;
    if (!xml.isStartElement()) continue;
    if (!root) {
      if (xml.name() != u"opml") {
        xml.raiseError("the feed list is not an OPML document");
        break;
      }
      root = true;
      continue;
    }
    if (xml.name() != u"outline") continue;
    const auto a = xml.attributes();
    RSSBlog blog;
    blog.xmlUrl = WebLink(a.value("xmlUrl").toString());
    if (blog.xmlUrl.empty()) continue;
    blog.text = Plain(a.hasAttribute("text") ? a.value("text").toString() : a.value("title").toString());
    blog.description = Plain(a.value("description").toString());
    out.feeds.push_back(std::move(blog));
  }
  if (xml.hasError()) {
    out.error = xml.errorString().toStdString();
    out.feeds.clear();
    return out;
  }
  if (!root) {
    out.error = "the feed list is empty";
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace orbisal::feeds
