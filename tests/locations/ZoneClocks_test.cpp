// The shipped cities' records against the system's zone files: each city's
// zone offset and daylight-saving rule must give its zone's wall clock on
// 15 January and 15 July and its change days, in every year from 2020 to
// 2035 that keeps the zone's current offsets. The expected clocks were taken
// from the zone files when the city data was made (scripts/datagen), so the
// test depends neither on this machine's zone nor on its tzdata release.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "locations/CityLists.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "locations/LocationFiles.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

fs::path Source() { return fs::path(ORBISAL_SOURCE_DIR); }

std::vector<std::vector<std::string>> ReadTable(const fs::path& path) {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadTextLines(path, lines)) << path;
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

struct ZoneYear {
  int januaryMinutes = 0, julyMinutes = 0;
  std::string start, end;  // "MM-DD HH:MM" of local standard time, or "-"
};

// Zones whose rule the record's form cannot hold, with the years in which
// the record's clock may differ from the zone's (0: any year, this one too).
// The data README names each and the rule chosen.
const std::map<std::string, std::set<int>>& KnownLimits() {
  static const std::map<std::string, std::set<int>> limits = {
      // Daylight time begins on the Friday before the last Sunday of March;
      // the record keeps the fourth Friday, a week early when that is the 22nd.
      {"Asia/Jerusalem", {2024, 2030}},
      // A change on the Saturday before the last Sunday (00:00 of daylight
      // time, or 01:00 UTC two hours west): the record keeps the fourth
      // Saturday where this year's change is the 24th (a week early when the
      // month's last Sunday is the 30th or 31st) and the last Saturday
      // otherwise (a week late when the last Sunday is the 25th).
      {"Asia/Beirut", {2021, 2022, 2027, 2032, 2033}},
      {"America/Nuuk", {2027, 2029, 2032, 2033, 2035}},
      {"America/Scoresbysund", {2027, 2029, 2032, 2033, 2035}},
      // Daylight time waits for the end of Ramadan in some years and the rule
      // has changed since 2020; the record keeps this year's rule.
      {"Asia/Gaza", {2020, 2021, 2022, 2023, 2024, 2025, 2027, 2029, 2032, 2033, 2035}},
      {"Asia/Hebron", {2020, 2021, 2022, 2023, 2024, 2025, 2027, 2029, 2032, 2033, 2035}},
      // Chile starts on the first Sunday after 1 September (a week late when
      // that is a Sunday) and moved the start once, in 2022.
      {"America/Santiago", {2022, 2024, 2030}},
      {"Pacific/Easter", {2022}},
      // One-off years under the zone's earlier rule.
      {"America/Ciudad_Juarez", {2022}},
      {"Pacific/Fiji", {2020}},
      // A half-hour shift, which the program keeps as one hour.
      {"Australia/Lord_Howe", {0}},
      // Standard time of +1 with an hour back in Ramadan, which the program
      // handles apart from the record.
      {"Africa/Casablanca", {0}},
      {"Africa/El_Aaiun", {0}},
  };
  return limits;
}

bool MayDiffer(const std::string& zone, int year) {
  const auto found = KnownLimits().find(zone);
  return found != KnownLimits().end() && (found->second.count(0) || found->second.count(year));
}

// The record's clock (minutes east of UTC) at 12:00 UTC on day/month of year.
int RecordClockMinutes(const LocationRecord& r, double standardHours, int year, unsigned month, unsigned day) {
  const int standard = static_cast<int>(std::lround(standardHours * 60));
  const sys_days utcDay{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  const sys_time<minutes> local = sys_time<minutes>{utcDay} + minutes{12 * 60 + standard};
  const sys_days localDay = floor<days>(local);
  const year_month_day ymd{localDay};
  const hh_mm_ss clock{local - localDay};
  if (Line(r, kLocDaylight) != "Yes") return standard;
  const int y = static_cast<int>(ymd.year());
  const int startDay = DstSideDayOfYear(LeadingInteger(Line(r, kLocStartOccurrence)),
                                        LeadingInteger(Line(r, kLocStartWeekday)),
                                        LeadingInteger(Line(r, kLocStartMonth)), y);
  const int endDay = DstSideDayOfYear(LeadingInteger(Line(r, kLocEndOccurrence)), LeadingInteger(Line(r, kLocEndWeekday)),
                                      LeadingInteger(Line(r, kLocEndMonth)), y);
  const bool saving = DaylightInForce(startDay, endDay, kDaylightByRule, ClockTextHours(Line(r, kLocStartTime)),
                                      ClockTextHours(Line(r, kLocEndTime)), y,
                                      static_cast<int>(static_cast<unsigned>(ymd.month())),
                                      static_cast<int>(static_cast<unsigned>(ymd.day())),
                                      static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
  return standard + (saving ? 60 : 0);
}

// The record's change of one side in `year` as "MM-DD HH:MM".
std::string RecordChange(const LocationRecord& r, int occurrenceLine, int year) {
  const int dayOfYear = DstSideDayOfYear(LeadingInteger(Line(r, occurrenceLine)), LeadingInteger(Line(r, occurrenceLine + 1)),
                                         LeadingInteger(Line(r, occurrenceLine + 2)), year);
  if (dayOfYear == 0) return "none";
  const year_month_day ymd{sys_days{std::chrono::year{year} / January / 1} + days{dayOfYear - 1}};
  char text[32];
  std::snprintf(text, sizeof text, "%02u-%02u %s", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                Line(r, occurrenceLine + 3).c_str());
  return text;
}

TEST(ZoneClocks, EveryShippedCityKeepsItsZonesClock) {
  std::map<std::pair<std::string, std::string>, std::string> zoneOfCity;
  for (const auto& row : ReadTable(Source() / "tests" / "locations" / "data" / "city_zones.tsv")) {
    ASSERT_EQ(row.size(), 3u);
    zoneOfCity[{row[0], row[1]}] = row[2];
  }
  std::map<std::string, std::map<int, ZoneYear>> clocks;
  for (const auto& row : ReadTable(Source() / "tests" / "locations" / "data" / "zone_clocks.tsv")) {
    ASSERT_EQ(row.size(), 6u);
    clocks[row[0]][std::stoi(row[1])] = {std::stoi(row[2]), std::stoi(row[3]), row[4], row[5]};
  }
  ASSERT_GT(zoneOfCity.size(), 400u);

  const fs::path data = Source() / "data" / "program" / "Data";
  std::vector<std::string> zones;
  ASSERT_TRUE(ReadTextLines(data / "TimeZones.TXT", zones));
  const int thisYear = 2026;
  std::set<std::string> differing;  // zone, year and what differs, once per zone and year
  int checked = 0;
  for (int list = 0; list < kCityListCount; ++list) {
    if (list == 9) continue;  // the user's own places, not cities of a zone
    for (const LocationRecord& r : ReadCityList(data, list, zones).records) {
      const auto zone = zoneOfCity.find({Line(r, kLocCity), Line(r, kLocCode).substr(0, 2)});
      ASSERT_NE(zone, zoneOfCity.end()) << Line(r, kLocCity) << " of list " << list << " has no zone";
      const auto& years = clocks.at(zone->second);
      const ZoneYear& now = years.at(thisYear);
      const double standard = ZoneOffsetHours(zones.at(static_cast<std::size_t>(LeadingInteger(Line(r, kLocZone)) - 1)));
      for (const auto& [year, expected] : years) {
        // A year under other offsets (before or after a change of the zone's rule) is not this rule's.
        if (expected.januaryMinutes != now.januaryMinutes || expected.julyMinutes != now.julyMinutes) continue;
        ++checked;
        std::string what;
        const int january = RecordClockMinutes(r, standard, year, 1, 15);
        const int july = RecordClockMinutes(r, standard, year, 7, 15);
        if (january != expected.januaryMinutes) what += " 15 January " + std::to_string(january);
        if (july != expected.julyMinutes) what += " 15 July " + std::to_string(july);
        const bool rule = Line(r, kLocDaylight) == "Yes";
        const std::string start = rule ? RecordChange(r, kLocStartOccurrence, year) : "-";
        const std::string end = rule ? RecordChange(r, kLocEndOccurrence, year) : "-";
        if (start != expected.start) what += " start " + start + " not " + expected.start;
        if (end != expected.end) what += " end " + end + " not " + expected.end;
        if (!what.empty() && !MayDiffer(zone->second, year))
          differing.insert(zone->second + " " + std::to_string(year) + ":" + what);
      }
    }
  }
  EXPECT_GT(checked, 478 * 10);
  std::string report;
  for (const std::string& line : differing) report += line + "\n";
  EXPECT_TRUE(differing.empty()) << differing.size() << " zone years differ:\n" << report;
}

// A zone listed for some years still keeps this year right, and rules that
// span the new year (southern daylight saving) are among those checked.
TEST(ZoneClocks, TheLimitsKeepThisYearAndSouthernRulesAreChecked) {
  for (const auto& [zone, years] : KnownLimits()) EXPECT_FALSE(years.count(2026)) << zone;
  std::vector<std::string> zones;
  const fs::path data = Source() / "data" / "program" / "Data";
  ASSERT_TRUE(ReadTextLines(data / "TimeZones.TXT", zones));
  int southern = 0;
  for (const LocationRecord& r : ReadCityList(data, 12, zones).records) {
    if (Line(r, kLocDaylight) != "Yes") continue;
    const int start = DstSideDayOfYear(LeadingInteger(Line(r, kLocStartOccurrence)), LeadingInteger(Line(r, kLocStartWeekday)),
                                       LeadingInteger(Line(r, kLocStartMonth)), 2026);
    const int end = DstSideDayOfYear(LeadingInteger(Line(r, kLocEndOccurrence)), LeadingInteger(Line(r, kLocEndWeekday)),
                                     LeadingInteger(Line(r, kLocEndMonth)), 2026);
    if (start > end) ++southern;
  }
  EXPECT_GE(southern, 5);  // Sydney, Auckland, Santiago, Asuncion...
}

}  // namespace
}  // namespace orbisal
