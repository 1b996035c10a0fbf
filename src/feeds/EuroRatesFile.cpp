#include "feeds/EuroRatesFile.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QXmlStreamReader>

#include "feeds/SafeXml.h"
#include "platform/IniFile.h"

namespace orbisal::feeds {
namespace {

constexpr QStringView kRatesNamespace = u"http://www.ecb.int/vocabulary/2002-08-01/eurofxref";

bool DecimalRate(const QString& text) {
  if (text.isEmpty() || text.size() > 20) return false;
  bool point = false, digit = false, nonZero = false;
  for (QChar c : text) {
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      nonZero = nonZero || c != '0';
    } else {
      return false;
    }
  }
  return digit && nonZero && text.front() != '.' && text.back() != '.';
}

bool CurrencyCode(const QString& code) {
  if (code.size() != 3) return false;
  for (QChar c : code)
    if (c < 'A' || c > 'Z') return false;
  return true;
}

}  // namespace

EcbRates ReadEcbRates(std::string_view document) {
  EcbRates out;
  QXmlStreamReader xml(QByteArray(document.data(), static_cast<qsizetype>(document.size())));
  bool inDay = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (RefuseDoctype(xml)) break;
    if (!xml.isStartElement() || xml.name() != u"Cube" || xml.namespaceUri() != kRatesNamespace) continue;
    const auto a = xml.attributes();
    if (a.hasAttribute("time")) {
      if (inDay) break;  // a history file: only its newest day counts
      const QDate date = QDate::fromString(a.value("time").toString(), Qt::ISODate);
      if (!date.isValid()) {
        xml.raiseError("the rates' date is not a date");
        break;
      }
      out.date = date.toString(Qt::ISODate).toStdString();
      inDay = true;
    } else if (inDay && a.hasAttribute("currency")) {
      const QString code = a.value("currency").toString().trimmed();
      const QString rate = a.value("rate").toString().trimmed();
      if (!CurrencyCode(code) || !DecimalRate(rate)) {
        xml.raiseError("a rate is not a positive decimal number");
        break;
      }
      out.rates.emplace_back(code.toStdString(), rate.toStdString());
    }
  }
  if (xml.hasError()) {
    out.error = xml.errorString().toStdString();
    out.rates.clear();
    return out;
  }
  if (out.date.empty() || out.rates.empty()) {
    out.error = "the document holds no euro reference rates";
    out.rates.clear();
    return out;
  }
  out.ok = true;
  return out;
}

bool WriteEuroRatesFile(const std::filesystem::path& path, const EcbRates& rates, std::string* error) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (!rates.ok) return fail(rates.error.empty() ? "no rates to write" : rates.error);
  if (rates.rates.empty()) return fail("the download holds no rates");
  IniFile ini(path, IniFile::Mode::kBatch);
  if (!ini.Readable()) return fail("Unable to read " + path.string());
  const std::string previousDate = ini.ReadString("DATES", "Date:", "");
  // The codes the file holds that today's rates lack keep their rate, under
  // the date it was of.
  for (const std::string& key : ini.Keys("EURORATES")) {
    std::string code = key;
    std::erase_if(code, [](char c) { return c == ':' || c == ' '; });
    bool published = false;
    for (const auto& rate : rates.rates) published = published || rate.first == code;
    if (published || ini.ValueExists(kRateDatesSection, code + ":")) continue;
    ini.WriteString(kRateDatesSection, code + ":", previousDate.empty() ? "unknown" : previousDate);
  }
  for (const auto& [code, rate] : rates.rates) {
    ini.WriteString("EURORATES", code + ":", rate);
    ini.DeleteKey(kRateDatesSection, code + ":");
  }
  ini.WriteString("DATES", "Date:", rates.date);
  if (!ini.Save()) return fail(ini.LastError());
  if (error) error->clear();
  return true;
}

}  // namespace orbisal::feeds
