#include "locations/NewCity.h"
#include "platform/ClassicFormat.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace orbisal {
namespace {

// A number only when the whole text is one.
std::optional<double> WholeNumber(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || p != end) return std::nullopt;
  return value;
}

std::string Two(int v) {
  return ClassicFormat("%02d", v);
}

std::string Five(double v) {
  return ClassicFormat("%.5f", v);
}

bool SideChosen(const DstRuleSide& s) { return s.occurrence >= 0 && s.weekday >= 0 && s.monthIndex >= 0; }
bool SideValid(const DstRuleSide& s) {
  return s.occurrence <= 31 && s.weekday <= 7 && s.monthIndex <= 11 && s.hour >= 0 && s.hour <= 23 &&
         s.minute >= 0 && s.minute <= 59;
}

}  // namespace

NewCityCheck CheckNewCity(const NewCityInput& in) {
  NewCityCheck c;
  std::optional<double> latitude = WholeNumber(in.latitudeText), longitude = WholeNumber(in.longitudeText);
  double latDeg = 0, latMin = 0, lonDeg = 0, lonMin = 0;
  if (in.degreesMinutes) {
    const auto ld = WholeNumber(in.latitudeDegrees), lm = WholeNumber(in.latitudeMinutes);
    const auto od = WholeNumber(in.longitudeDegrees), om = WholeNumber(in.longitudeMinutes);
    latDeg = ld.value_or(-1), latMin = lm.value_or(-1), lonDeg = od.value_or(-1), lonMin = om.value_or(-1);
    // The decimal fields take the converted values; the degrees and minutes
    // are checked on their own below.
    latitude = ld && lm ? std::optional<double>(latDeg + latMin / 60) : std::nullopt;
    longitude = od && om ? std::optional<double>(lonDeg + lonMin / 60) : std::nullopt;
  }
  c.latitudeText = in.degreesMinutes && latitude ? Five(*latitude) : in.latitudeText;
  c.longitudeText = in.degreesMinutes && longitude ? Five(*longitude) : in.longitudeText;
  const auto fail = [&](const char* message) {
    c.message = message;
    return c;
  };
  if (in.city.empty()) return fail("You must enter a city name!");
  if (in.country.empty()) return fail("You must enter a country name!");
  if (in.city == in.country) return fail("Please ensure the name of your city and country differ!");
  if (!latitude) return fail("Latitude must be between 0 and 90");
  if (!longitude) return fail("Longitude must be between 0 and 180");
  if (!(*latitude >= 0 && *latitude <= 90)) return fail("Latitude must be between 0 and 90");
  if (!(*longitude >= 0 && *longitude <= 180)) return fail("Longitude must be between 0 and 180");
  if (in.northSouth < 0) return fail("Latitude must be North or South!");
  if (in.westEast < 0) return fail("Longitude must be West or East!");
  if (in.degreesMinutes) {
    if (latMin < 0 || latMin > 59) return fail("Latitude minutes must be in range 0 to 59!");
    if (lonMin < 0 || lonMin > 59) return fail("Longitude minutes must be in range 0 to 59!");
    if (latDeg < 0 || latDeg > 90) return fail("Latitude must be in range 0 to 90!");
    if (lonDeg < 0 || lonDeg > 180) return fail("Longitude minutes must be in the range 0 to 180!");
  }
  // A typed zone has no line in the zone table.
  if (in.zoneIndex < 0 || in.zoneIndex >= in.zoneCount) return fail("Please choose a time zone from the list!");
  if (in.dst == NewCityDst::kRule) {
    // A month of "N/A" has no days: the rule would give no dates.
    if (!SideChosen(in.start) || !SideChosen(in.end) || !SideValid(in.start) || !SideValid(in.end))
      return fail("You have not selected valid dates for Daylight Saving Time!");
  }
  c.confirmNoDst = in.dst == NewCityDst::kNone;
  return c;
}

LocationRecord BuildNewCityRecord(const NewCityInput& in, const NewCityCheck& check) {
  LocationRecord r{};
  r[kLocCity - 1] = in.city;
  r[kLocCountry - 1] = in.country;
  r[kLocLatitude - 1] = check.latitudeText;
  r[kLocNorthSouth - 1] = in.northSouth == 0 ? "N" : "S";
  r[kLocLongitude - 1] = check.longitudeText;
  r[kLocEastWest - 1] = in.westEast == 0 ? "W" : "E";
  r[kLocZone - 1] = std::to_string(in.zoneIndex + 1);
  DstRuleSide start = in.start, end = in.end;
  if (in.dst == NewCityDst::kPermanent) {
    start = {1, 7, 0, 0, 0};
    end = {31, 7, 11, 23, 59};
  }
  if (in.dst == NewCityDst::kNone) {
    r[kLocDaylight - 1] = "No";
    for (int line : {kLocStartOccurrence, kLocStartWeekday, kLocStartMonth, kLocEndOccurrence, kLocEndWeekday,
                     kLocEndMonth})
      r[line - 1] = "0";
    r[kLocStartTime - 1] = r[kLocEndTime - 1] = "00:00";
  } else {
    r[kLocDaylight - 1] = "Yes";
    r[kLocStartOccurrence - 1] = std::to_string(start.occurrence);
    r[kLocStartWeekday - 1] = std::to_string(start.weekday);
    r[kLocStartMonth - 1] = std::to_string(start.monthIndex + 1);
    r[kLocStartTime - 1] = Two(start.hour) + ":" + Two(start.minute);
    r[kLocEndOccurrence - 1] = std::to_string(end.occurrence);
    r[kLocEndWeekday - 1] = std::to_string(end.weekday);
    r[kLocEndMonth - 1] = std::to_string(end.monthIndex + 1);
    r[kLocEndTime - 1] = Two(end.hour) + ":" + Two(end.minute);
  }
  r[kLocCode - 1] = r[kLocForecastId - 1] = "XXXXXXXX";
  return r;
}

const std::vector<DstPreset>& DstPresets() {
  constexpr int kSunday = 6;
  static const std::vector<DstPreset> presets = {
      {"UK", {0, kSunday, 2, 1, 0}, {0, kSunday, 9, 1, 0}},      // 01:00 GMT both ways
      {"US/CAN", {2, kSunday, 2, 2, 0}, {1, kSunday, 10, 1, 0}}, // 2 am daylight time is 1 am standard
      {"Aus", {1, kSunday, 9, 2, 0}, {1, kSunday, 3, 2, 0}},     // 3 am daylight time is 2 am standard
      {"EU", {0, kSunday, 2, 2, 0}, {0, kSunday, 9, 2, 0}},      // 01:00 UTC, 02:00 CET
  };
  return presets;
}

UserCityMerge MergeUserCity(std::vector<LocationRecord> records, LocationRecord city, bool amend,
                            const std::string& amendedRank) {
  UserCityMerge m;
  if (records.size() != static_cast<std::size_t>(kFavouriteSlots)) {
    m.error = "The user-defined city list does not hold eight cities; it is left as it is.";
    return m;
  }
  if (amend) {
    int target = -1;
    for (std::size_t i = 0; i < records.size(); ++i)
      if (Line(records[i], kLocCity) == Line(city, kLocCity)) target = static_cast<int>(i);
    if (target < 0) {
      m.error = "The city to amend is no longer in your user-defined list.";
      return m;
    }
    city[kLocRank - 1] = amendedRank;
    records[static_cast<std::size_t>(target)] = city;
  } else {
    int target = -1;
    for (std::size_t i = 0; i < records.size(); ++i)
      if (LeadingInteger(Line(records[i], kLocRank)) == 1) target = static_cast<int>(i);
    if (target < 0) {
      m.error = "The user-defined city list has no oldest city to replace; it is left as it is.";
      return m;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (static_cast<int>(i) == target) continue;
      const int v = LeadingInteger(Line(records[i], kLocRank));
      records[i][kLocRank - 1] = std::to_string(((v + 7) % 8 + 8) % 8);
    }
    city[kLocRank - 1] = "8";
    records[static_cast<std::size_t>(target)] = city;
    std::stable_sort(records.begin(), records.end(), [](const LocationRecord& a, const LocationRecord& b) {
      return Line(a, kLocCity) < Line(b, kLocCity);
    });
  }
  for (std::size_t i = 0; i < records.size(); ++i)
    if (Line(records[i], kLocCity) == Line(city, kLocCity) && Line(records[i], kLocCountry) == Line(city, kLocCountry))
      m.position = static_cast<int>(i);
  m.records = std::move(records);
  return m;
}

}  // namespace orbisal
