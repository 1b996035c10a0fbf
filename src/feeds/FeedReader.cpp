#include "feeds/FeedReader.h"

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QXmlStreamReader>

#include <array>
#include <utility>

namespace orbisal::feeds {
namespace {

constexpr QStringView kAtom = u"http://www.w3.org/2005/Atom";
constexpr QStringView kRss1 = u"http://purl.org/rss/1.0/";
constexpr QStringView kRss090 = u"http://my.netscape.com/rdf/simple/0.9/";
constexpr QStringView kContentModule = u"http://purl.org/rss/1.0/modules/content/";
constexpr QStringView kDublinCore = u"http://purl.org/dc/elements/1.1/";

QByteArray Bytes(std::string_view s) { return QByteArray(s.data(), static_cast<qsizetype>(s.size())); }

// An undeclared reference (&eacute; in a feed whose DTD is elsewhere) is
// kept as the text "&eacute;" for the HTML decoder. The replacement is read
// again as XML: "&amp;" makes it text, and a name holds no markup.
struct KeepReferencesAsText : QXmlStreamEntityResolver {
  QString resolveUndeclaredEntity(const QString& name) override { return "&amp;" + name + ";"; }
};

// A document's reader with the base address of every open element: the
// feed's own address, then each xml:base resolved against its parent's.
class Reader {
 public:
  Reader(std::string_view document, const std::string& address) : xml_(Bytes(document)) {
    xml_.setEntityResolver(&references_);
    bases_.push_back(QUrl(QString::fromStdString(address)));
  }
  QXmlStreamReader& Xml() { return xml_; }
  const QUrl& Base() const { return bases_.back(); }
  // The local name of the current element's parent.
  QStringView Parent() const { return names_.size() >= 2 ? QStringView(names_[names_.size() - 2]) : QStringView(); }

  // The next token; false at the end or on an error.
  bool Next() {
    if (xml_.atEnd()) return false;
    xml_.readNext();
    if (xml_.isStartElement()) {
      const QString base =
          xml_.attributes().value(QStringLiteral("http://www.w3.org/XML/1998/namespace"), QStringLiteral("base")).toString();
      bases_.push_back(base.isEmpty() ? bases_.back() : bases_.back().resolved(QUrl(base)));
      names_.push_back(xml_.name().toString());
    } else if (xml_.isEndElement()) {
      if (bases_.size() > 1) bases_.pop_back();
      if (!names_.isEmpty()) names_.removeLast();
    }
    return !xml_.hasError();
  }

  // The text of the current element, its children's included (Atom's xhtml
  // content); the reader stands on its end afterwards.
  QString ElementText() {
    QString text;
    int depth = 1;
    while (depth > 0 && Next()) {
      if (xml_.isStartElement()) ++depth;
      else if (xml_.isEndElement()) --depth;
      else if (xml_.isCharacters()) text += xml_.text();
    }
    return text;
  }

 private:
  QXmlStreamReader xml_;
  KeepReferencesAsText references_;
  std::vector<QUrl> bases_;
  QStringList names_;
};

// Trimmed lines, runs of blanks made one, empty lines dropped.
std::string Tidy(const QString& text) {
  QStringList lines;
  for (const QString& line : text.split('\n')) {
    const QString tidy = line.simplified();
    if (!tidy.isEmpty()) lines << tidy;
  }
  return lines.join('\n').toStdString();
}

// RSS gives no type for its texts; this is what the readers people use go
// by: a tag or a character reference makes it HTML.
bool LooksLikeHtml(const QString& text) {
  static const QRegularExpression kMarkup(R"(<[A-Za-z!/]|&(#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);)");
  return kMarkup.match(text).hasMatch();
}

enum class TextKind { kPlain, kHtml, kGuess };

std::string TextOf(const QString& raw, TextKind kind, const FeedOptions& options) {
  const bool html = kind == TextKind::kHtml || (kind == TextKind::kGuess && LooksLikeHtml(raw));
  if (!html) return Tidy(raw);
  if (!options.htmlToText) return raw.trimmed().toStdString();
  return options.htmlToText(raw.toStdString());
}

// Atom's type attribute: "text" (the default), "html" or "xhtml".
TextKind AtomKind(QXmlStreamReader& xml) {
  const QString type = xml.attributes().value(QLatin1String("type")).toString();
  return type == u"html" || type == u"text/html" ? TextKind::kHtml : TextKind::kPlain;
}

std::string WebLink(const QString& href, const QUrl& base) {
  const QString trimmed = href.trimmed();
  if (trimmed.isEmpty()) return {};
  QUrl url(trimmed, QUrl::TolerantMode);
  if (url.isRelative() && base.isValid()) url = base.resolved(url);
  if (!url.isValid() || url.host().isEmpty()) return {};
  const QString scheme = url.scheme().toLower();
  if (scheme != "http" && scheme != "https") return {};
  return url.toString(QUrl::FullyEncoded).toStdString();
}

struct Feed {
  bool atom = false;
  QString ns;  // the namespace of the feed's own elements
  bool Own(QXmlStreamReader& xml) const { return xml.namespaceUri() == ns; }
};

void ReadItem(Reader& reader, const Feed& feed, const FeedOptions& options, FeedRead& out) {
  QXmlStreamReader& xml = reader.Xml();
  RSSFeed item;
  QString otherTitle, permalink;
  std::string summary, content;
  std::string pubDate, dcDate, updated;
  int depth = 1;
  while (depth > 0 && reader.Next()) {
    if (xml.isEndElement()) {
      --depth;
      continue;
    }
    if (!xml.isStartElement()) continue;
    if (depth != 1) {
      ++depth;
      continue;
    }
    const QStringView name = xml.name();
    const bool own = feed.Own(xml);
    if (name == u"title" && own) {
      const TextKind kind = feed.atom ? AtomKind(xml) : TextKind::kGuess;
      const QString text = reader.ElementText();
      item.title = TextOf(text, kind, options);
    } else if (name == u"title") {
      // itunes:title, dc:title, media:title: only when the item has no title.
      otherTitle = reader.ElementText();
    } else if (name == u"link" && own) {
      if (feed.atom) {
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString rel = attributes.value(QLatin1String("rel")).toString();
        const QString href = attributes.value(QLatin1String("href")).toString();
        const QUrl base = reader.Base();
        if (item.link.empty() && (rel.isEmpty() || rel == "alternate")) item.link = WebLink(href, base);
        reader.ElementText();
      } else {
        const QUrl base = reader.Base();
        item.link = WebLink(reader.ElementText(), base);
      }
    } else if (name == u"guid" && own) {
      // A permanent address unless the feed says otherwise (isPermaLink's
      // default is true); only a full web address is taken.
      const QXmlStreamAttributes attributes = xml.attributes();
      const bool perma = attributes.value(QLatin1String("isPermaLink")).compare(u"false", Qt::CaseInsensitive) != 0;
      const QString guid = reader.ElementText();
      if (perma) permalink = guid;
    } else if ((name == u"description" || name == u"summary") && own) {
      const TextKind kind = feed.atom ? AtomKind(xml) : TextKind::kGuess;
      const QString text = reader.ElementText();
      summary = TextOf(text, kind, options);
    } else if ((name == u"content" && own) || (name == u"encoded" && xml.namespaceUri() == kContentModule)) {
      const TextKind kind = feed.atom ? AtomKind(xml) : TextKind::kHtml;
      const QString text = reader.ElementText();
      content = TextOf(text, kind, options);
    } else if ((name == u"pubDate" || name == u"published") && own) {
      pubDate = reader.ElementText().trimmed().toStdString();
    } else if (name == u"updated" && own) {
      updated = reader.ElementText().trimmed().toStdString();
    } else if (name == u"date" && xml.namespaceUri() == kDublinCore) {
      dcDate = reader.ElementText().trimmed().toStdString();
    } else {
      reader.ElementText();
    }
  }
  if (item.title.empty() && !otherTitle.isEmpty()) item.title = TextOf(otherTitle, TextKind::kGuess, options);
  if (item.link.empty() && !permalink.isEmpty()) item.link = WebLink(permalink, QUrl());
  item.description = summary.empty() ? content : summary;
  item.published = !pubDate.empty() ? pubDate : !dcDate.empty() ? dcDate : updated;
  item.publishedUtc = FeedDateUtc(item.published);
  if (out.items.size() < kMaxFeedItems) out.items.push_back(std::move(item));
}

// RFC 822's zone names, which Qt's reader does not know.
constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kZoneNames{{
    {"GMT", "+0000"}, {"UT", "+0000"},  {"UTC", "+0000"}, {"Z", "+0000"},   {"EST", "-0500"}, {"EDT", "-0400"},
    {"CST", "-0600"}, {"CDT", "-0500"}, {"MST", "-0700"}, {"MDT", "-0600"}, {"PST", "-0800"}, {"PDT", "-0700"},
}};

}  // namespace

std::int64_t FeedDateUtc(std::string_view text) {
  QString date = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).simplified();
  if (date.isEmpty()) return 0;
  QDateTime at = QDateTime::fromString(date, Qt::ISODateWithMs);
  if (at.isValid()) {
    if (at.timeSpec() == Qt::LocalTime) at.setTimeSpec(Qt::UTC);  // no offset given: UTC, not this computer's zone
  } else {
    // "Tue, 29 Dec 2026 06:00:00 GMT": the zone name as an offset.
    const qsizetype blank = date.lastIndexOf(' ');
    const QString zone = date.mid(blank + 1).toUpper();
    for (const auto& [name, offset] : kZoneNames)
      if (zone == QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
        date = date.left(blank + 1) + QLatin1String(offset.data(), static_cast<qsizetype>(offset.size()));
    at = QDateTime::fromString(date, Qt::RFC2822Date);
  }
  if (!at.isValid()) return 0;
  const std::int64_t seconds = at.toSecsSinceEpoch();
  return seconds > 0 ? seconds : 0;
}

FeedRead ReadFeed(std::string_view document, const FeedOptions& options) {
  FeedRead out;
  Reader reader(document, options.address);
  QXmlStreamReader& xml = reader.Xml();
  Feed feed;
  bool root = false, rdf = false;
  while (reader.Next()) {
    if (!xml.isStartElement()) continue;
    const QStringView name = xml.name();
    if (!root) {
      root = true;
      feed.atom = name == u"feed" && xml.namespaceUri() == kAtom;
      const bool rss = name == u"rss" && xml.namespaceUri().isEmpty();
      rdf = name == u"RDF";
      if (!feed.atom && !rss && !rdf) {
        xml.raiseError("the document is not an RSS or Atom feed");
        break;
      }
      if (feed.atom) feed.ns = kAtom.toString();
      continue;
    }
    // RSS 1.0 and 0.90 name their channel and items in their own namespace.
    if (rdf && feed.ns.isEmpty() && (xml.namespaceUri() == kRss1 || xml.namespaceUri() == kRss090))
      feed.ns = xml.namespaceUri().toString();
    if (!feed.Own(xml)) continue;
    if (name == u"item" || name == u"entry") {
      ReadItem(reader, feed, options, out);
    } else if (name == u"title" && out.channelTitle.empty() &&
               (reader.Parent() == u"channel" || reader.Parent() == u"feed")) {
      const TextKind kind = feed.atom ? AtomKind(xml) : TextKind::kGuess;
      const QString text = reader.ElementText();
      out.channelTitle = TextOf(text, kind, options);
    }
  }
  if (xml.hasError()) {
    out.error = xml.errorString().toStdString();
    out.items.clear();
    return out;
  }
  if (!root) {
    out.error = "the document is empty";
    return out;
  }
  out.ok = true;
  return out;
}

FeedListRead ReadFeedList(std::string_view opml, const FeedOptions& options) {
  FeedListRead out;
  Reader reader(opml, options.address);
  QXmlStreamReader& xml = reader.Xml();
  bool root = false;
  while (reader.Next()) {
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
    blog.xmlUrl = WebLink(a.value("xmlUrl").toString(), reader.Base());
    if (blog.xmlUrl.empty()) continue;
    blog.text = TextOf(a.hasAttribute("text") ? a.value("text").toString() : a.value("title").toString(),
                       TextKind::kGuess, options);
    blog.description = TextOf(a.value("description").toString(), TextKind::kGuess, options);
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
