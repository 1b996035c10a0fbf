/*
 * Reads the news settings from an ini file, and checks a candidate file before it takes the
 * installed one's place. InstallNewsFile runs ValidateNewsFile first and renames only when that
 * reports nothing. ReadNewsFile and ValidateNewsFile both take the Ramadan dates through
 * ReadRamadanPeriod, so the two can't disagree about which dates are acceptable; a change to the
 * date rules belongs there. Address rules are applied only during validation, by
 * IsAllowedWebAddress, while the reader takes the [Web] texts as they stand.
 */
#include "core/settings/NewsFile.h"

#include <algorithm>
#include <system_error>

#include "platform/AsciiCase.h"
#include "platform/ConvertError.h"
#include "platform/DateTime.h"
#include "platform/IniFile.h"

namespace orbisal {
namespace {

// Two decimal digits at `at` of the time text, 0 when they are not digits.
int Pair(const std::string& text, std::size_t at) {
  if (text.size() < at + 2) return 0;
  char a = text[at], b = text[at + 1];
  if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
  return (a - '0') * 10 + (b - '0');
}

struct RamadanDate {
  int day = 0, month = 0, year = 0;
  std::string time;
};

// Missing keys read as 0 and an empty time, so an absent section arrives in MakeRamadanDate as day
// 0 of month 0 and is reported there as no date.
RamadanDate ReadRamadanDate(const IniFile& ini, const char* section) {
  RamadanDate d;
  d.day = ini.ReadInteger(section, "Day:", 0);
  d.month = ini.ReadInteger(section, "Month:", 0);
  d.year = ini.ReadInteger(section, "Year:", 0);
  d.time = ini.ReadString(section, "Time:", "");
  return d;
}

// The date-time of a Ramadan section, or a problem text.
bool MakeRamadanDate(const RamadanDate& d, const char* section, DateTime& value, std::string& problem) {
  // The time is read by position, skipping the separator at index 2: "19:45" gives 19 from offset
  // 0 and 45 from offset 3.
  int hours = Pair(d.time, 0);
  int minutes = Pair(d.time, 3);
  if (TryEncodeDateTime(d.year, d.month, d.day, hours, minutes, 0, 0, value)) return true;
  problem = std::string(kNewsFileName) + " [" + section + "]: " + std::to_string(d.day) + "/" +
            std::to_string(d.month) + "/" + std::to_string(d.year) + " " + d.time +
            " is not a date and time; no Ramadan rule is used";
  return false;
}

// The [Web] keys that hold numbers; validation tests these as integers and treats every other key
// there as an address.
const char* const kNumberKeys[] = {"DownloadSize", "LocationSize", "WeatherFeed"};

bool IsNumberKey(std::string_view key) {
  return std::find(std::begin(kNumberKeys), std::end(kNumberKeys), key) != std::end(kNumberKeys);
}

// The Ramadan dates as both the reader and the check of a download see
// them: a file that gives either section must give both, each a real date
// and time.
struct RamadanPeriod {
  bool given = false;
  bool ok = false;
  DateTime start = 0, end = 0;
  std::vector<std::string> problems;  // one per section that is no date
};

RamadanPeriod ReadRamadanPeriod(const IniFile& ini) {
  RamadanPeriod p;
  // One section is enough to demand both. With neither, `given` stays false and no problem is
  // recorded, so a file without Ramadan dates is acceptable.
  p.given = ini.SectionExists("Ramadan Start") || ini.SectionExists("Ramadan End");
  if (!p.given) return p;
  std::string problem;
  if (!MakeRamadanDate(ReadRamadanDate(ini, "Ramadan Start"), "Ramadan Start", p.start, problem)) {
    p.problems.push_back(problem);
  }
  // Checked even when the start date has failed, so that one pass reports both sections.
  if (!MakeRamadanDate(ReadRamadanDate(ini, "Ramadan End"), "Ramadan End", p.end, problem)) {
    p.problems.push_back(problem);
  }
  p.ok = p.problems.empty();
  return p;
}

}  // namespace

const std::vector<std::string>& NewsWebKeys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> k = {"Updates",   "Bugs",     "Revisions", "Nasa",       "Sky",       "News",
                                  "NewsUS",    "Sports",   "SportsUS",  "WeatherUK",  "Weather",   "Currency",
                                  "TV",        "TVUS",     "History2",  "Finance",    "FinanceUS", "Chronicle2",
                                  "Chronicle", "Clothing", "Unit",      "Convert",    "Body",      "CIA",
                                  "Getty",     "Eclipses", "Eclipses2", "Eclipses3",  "Flexible",  "Tax",
                                  "Tourist"};
    // Numbers below 10 are padded, giving "Weather01" to "Weather17"; the keys must match the
    // file's spelling.
    for (int n = 1; n <= 17; ++n) k.push_back((n < 10 ? "Weather0" : "Weather") + std::to_string(n));
    for (int n = 1; n <= 4; ++n) k.push_back("Comic" + std::to_string(n));
    for (const char* key : {"Download", "LocationUpdates", "WeatherRSS1", "WeatherRSS2", "DSTNews", "DSTNews2"}) {
      k.push_back(key);
    }
    return k;
  }();
  return keys;
}

SettingsReport ReadNewsFile(const std::filesystem::path& file, NewsValues& news) {
  SettingsReport report;
  IniFile ini(file, IniFile::Mode::kBatch);
  if (!ini.Damage().empty()) {
    // Damage is recorded twice, as a problem text and as an entry naming the file, and reading
    // then goes on with what the ini object holds.
    report.problems.push_back(ini.Path().string() + ": " + ini.Damage());
    report.damaged.push_back({file.filename().string(), file, ini.Damage()});
  }
  news.MoroccoRamadanActive = ini.ReadBool("Ramadan Morocco", "Status:", news.MoroccoRamadanActive);
  const RamadanPeriod ramadan = ReadRamadanPeriod(ini);
  if (ramadan.given) {
    // A file that gives bad dates switches the rule off but leaves the old start and end in
    // `news`, so RamadanRule must be tested before they are used. A file with neither section
    // leaves all three as they were.
    news.RamadanRule = ramadan.ok;
    if (ramadan.ok) {
      news.RamadanStart = ramadan.start;
      news.RamadanEnd = ramadan.end;
    } else {
      report.problems.insert(report.problems.end(), ramadan.problems.begin(), ramadan.problems.end());
    }
  }
  for (const std::string& key : NewsWebKeys()) {
    news.Web[key] = ini.ReadString("Web", key, news.WebText(key));
  }
  news.DownloadSize = ini.ReadInteger("Web", "DownloadSize", news.DownloadSize);
  news.LocationSize = ini.ReadInteger("Web", "LocationSize", news.LocationSize);
  news.WeatherFeed = static_cast<std::uint16_t>(ini.ReadInteger("Web", "WeatherFeed", news.WeatherFeed));
  for (const char* key : {"Version", "Build", "Date", "Locations", "ProductVersion"}) {
    // Looked up with find because a key may not be in the map yet; its default is then empty text,
    // and the assignment adds it.
    auto it = news.Latest.find(key);
    news.Latest[key] = ini.ReadString("Latest", key, it == news.Latest.end() ? "" : it->second);
  }
  return report;
}

bool IsAllowedWebAddress(std::string_view address, const std::vector<std::string>& allowedHosts) {
  // Lowering the whole address, and each allowed host below, makes the comparison ignore ASCII
  // case.
  std::string text = AsciiLowered(address);
  std::size_t start;
  if (text.rfind("https://", 0) == 0) {
    start = 8;
  } else if (text.rfind("http://", 0) == 0) {
    start = 7;
  } else {
    return false;
  }
  std::size_t end = text.find_first_of("/?#", start);
  std::string authority = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
  if (authority.find('@') != std::string::npos) return false;
  std::string host = authority.substr(0, authority.find(':'));
  if (host.empty() || host.find_first_of(" \t\\") != std::string::npos) return false;
  // An empty list lifts only the host restriction; the scheme, '@' and host form have been checked
  // by now.
  if (allowedHosts.empty()) return true;
  for (const std::string& allowed : allowedHosts) {
    std::string a = AsciiLowered(allowed);
    if (host == a || (host.size() > a.size() && host.compare(host.size() - a.size(), a.size(), a) == 0 &&
                      host[host.size() - a.size() - 1] == '.')) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> ValidateNewsFile(const std::filesystem::path& file,
                                          const std::vector<std::string>& allowedHosts) {
  std::vector<std::string> problems;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) {
    problems.push_back(file.string() + " is not there");
    return problems;
  }
  IniFile ini(file, IniFile::Mode::kBatch);
  if (!ini.LastError().empty()) problems.push_back(ini.LastError());
  if (!ini.Damage().empty()) problems.push_back(file.string() + ": " + ini.Damage());
  const RamadanPeriod ramadan = ReadRamadanPeriod(ini);
  problems.insert(problems.end(), ramadan.problems.begin(), ramadan.problems.end());
  // Walks the keys present in the file, not NewsWebKeys, so a key the reader doesn't know must
  // also hold an allowed address or be empty.
  for (const std::string& key : ini.Keys("Web")) {
    std::string value = ini.ReadString("Web", key, "");
    if (value.empty()) continue;
    if (IsNumberKey(key)) {
      // Two different defaults tell a fallback from a real value: "abc" returns 0 and then 1 and
      // is reported, while "0" returns 0 both times and "1" already fails the first test.
      if (ini.ReadInteger("Web", key, 0) == 0 && ini.ReadInteger("Web", key, 1) == 1) {
        problems.push_back("[Web] " + key + ": \"" + value + "\" is not a number");
      }
    } else if (!IsAllowedWebAddress(value, allowedHosts)) {
      problems.push_back("[Web] " + key + ": \"" + value + "\" is not an allowed web address");
    }
  }
  return problems;
}

SettingsReport InstallNewsFile(const std::filesystem::path& candidate, const std::filesystem::path& installed,
                               const std::vector<std::string>& allowedHosts) {
  SettingsReport report;
  report.problems = ValidateNewsFile(candidate, allowedHosts);
  std::error_code ec;
  if (report.ok()) {
    std::filesystem::rename(candidate, installed, ec);
    if (ec) report.problems.push_back("Unable to write to " + installed.string() + ": " + ec.message());
  }
  // Tested again because a failed rename has added a problem since; the candidate is then removed
  // too. A failure to remove it is not reported.
  if (!report.ok()) std::filesystem::remove(candidate, ec);
  return report;
}

}  // namespace orbisal
