#include "feeds/WeatherChain.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace orbisal::feeds {
namespace {

// QString::number writes "." whatever the C or Qt locale says.
QString Degrees(double value) {
  QString text = QString::number(value, 'f', 4);
  if (text == "-0.0000") text = "0.0000";
  return text;
}

struct Fields {
  QString lat, lon, code, suffix;
};

// The placeholders of `text` replaced by their values, as they are.
QString Filled(QString text, const Fields& f) {
  text.replace("{lat}", f.lat);
  text.replace("{lon}", f.lon);
  text.replace("{code}", f.code);
  text.replace("{suffix}", f.suffix);
  return text;
}

std::string Address(std::string_view urlTemplate, const Fields& fields) {
  if (urlTemplate.empty()) return {};
  QString text = QString::fromUtf8(urlTemplate.data(), static_cast<qsizetype>(urlTemplate.size()));
  QString fragment;
  if (const qsizetype hash = text.indexOf('#'); hash >= 0) {
    fragment = text.mid(hash);
    text.truncate(hash);
  }
  QString query;
  const qsizetype mark = text.indexOf('?');
  if (mark >= 0) {
    query = text.mid(mark + 1);
    text.truncate(mark);
  }
  // Before the query: each value percent-encoded as a path segment's text.
  Fields encoded;
  for (auto [from, to] : {std::pair{&fields.lat, &encoded.lat}, std::pair{&fields.lon, &encoded.lon},
                          std::pair{&fields.code, &encoded.code}, std::pair{&fields.suffix, &encoded.suffix}})
    *to = QString::fromLatin1(QUrl::toPercentEncoding(*from, ","));
  QString out = Filled(text, encoded);
  if (mark >= 0) {
    // The query item by item: a value can hold nothing that changes the
    // items around it.
    QUrlQuery items(query);
    QList<std::pair<QString, QString>> filled;
    for (const auto& [key, value] : items.queryItems(QUrl::FullyDecoded))
      filled.append({Filled(key, fields), Filled(value, fields)});
    QUrlQuery rebuilt;
    rebuilt.setQueryItems(filled);
    out += '?' + rebuilt.query(QUrl::FullyEncoded);
  }
  return (out + fragment).toStdString();
}

QString SuffixOf(bool fahrenheit) { return fahrenheit ? "_f.xml" : "_c.xml"; }

}  // namespace

std::string WeatherRequestUrl(std::string_view urlTemplate, double latitude, double longitudeWest,
                              std::string_view code, bool fahrenheit) {
  Fields f{Degrees(latitude), Degrees(-longitudeWest),
           QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size())), SuffixOf(fahrenheit)};
  return Address(urlTemplate, f);
}

std::string WeatherRequestUrl(std::string_view urlTemplate, const std::vector<WeatherPoint>& places,
                              bool fahrenheit) {
  QStringList lats, lons;
  for (const WeatherPoint& p : places) {
    lats << Degrees(p.latitude);
    lons << Degrees(-p.longitudeWest);
  }
  return Address(urlTemplate, Fields{lats.join(','), lons.join(','), QString(), SuffixOf(fahrenheit)});
}

bool WeatherChain::Start(bool secondFirst, std::function<std::string(int)> codeOf, Finished finished) {
  if (running_) return false;
  running_ = true;
  secondFirst_ = secondFirst;
  codeOf_ = std::move(codeOf);
  finished_ = std::move(finished);
  Slot(1);
  return true;
}

void WeatherChain::Slot(int slot) {
  if (slot > 8) return Done(0);
  auto next = [this, slot](bool ok) {
    if (ok) Slot(slot + 1);
    else Done(slot);
  };
  if (secondFirst_ && codeOf_ && codeOf_(slot) != kNoWeatherCode) {
    fetch_(slot, WeatherService::kSecond, [this, slot, next](bool ok) {
      if (ok) next(true);
      else fetch_(slot, WeatherService::kFirst, next);
    });
  } else {
    fetch_(slot, WeatherService::kFirst, next);
  }
}

void WeatherChain::Done(int failedSlot) {
  running_ = false;
  Finished finished = std::move(finished_);
  finished_ = nullptr;
  if (finished) finished(failedSlot);
}

}  // namespace orbisal::feeds
