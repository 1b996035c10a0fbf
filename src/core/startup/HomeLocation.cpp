#include "core/startup/HomeLocation.h"

#include "core/texts/DateTexts.h"
#include "core/texts/NumberTexts.h"
#include "platform/DateTimeFormat.h"
#include "astronomy/calendar/DaylightSaving.h"
#include "platform/ClassicFormat.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace orbisal {

std::string FitFavouriteCaption(const std::string& city, const std::string& country) {
  const std::size_t length = city.size() + 2 + country.size();
  if (length <= 21) return city + ", " + country;
  bool inWord = false;
  int breaks = 0;
  std::string initials, three;
  for (std::size_t i = 0; i < country.size() && i < 22; ++i) {
    const char c = country[i];
    if (!inWord) {
      initials += c;
      if (three.size() < 3) three += c;
      inWord = true;
    } else if (c == ' ') {
      inWord = false;
      ++breaks;
    } else if (three.size() < 3) {
      three += c;
    }
  }
  if (breaks >= 2) return city + ", " + initials;
  return length == 22 ? city + ", " + three : city + "," + three;
}

namespace {

std::string Fixed(double value, int width) {
  return ClassicFormat("%*.2f", width, value);
}

struct RulePeriod {
  int startDay = 0, endDay = 0;
  double startHour = 0, endHour = 0;
};

RulePeriod PeriodOf(const LocationRecord& r, int year) {
  RulePeriod p;
  p.startDay = DstSideDayOfYear(LeadingInteger(Line(r, kLocStartOccurrence)), LeadingInteger(Line(r, kLocStartWeekday)),
                                LeadingInteger(Line(r, kLocStartMonth)), year);
  p.endDay = DstSideDayOfYear(LeadingInteger(Line(r, kLocEndOccurrence)), LeadingInteger(Line(r, kLocEndWeekday)),
                              LeadingInteger(Line(r, kLocEndMonth)), year);
  p.startHour = ClockTextHours(Line(r, kLocStartTime));
  p.endHour = ClockTextHours(Line(r, kLocEndTime));
  return p;
}

std::string DayMonthText(int dayOfYear, int year) {
  std::string day, weekday, month, number;
  if (!DayOfYearText(dayOfYear, year, day, weekday, month, number)) return "?";
  return day + " " + month;
}

}  // namespace

FavouritesLoad LoadFavouriteLocations(const FavouritesFile& file, const std::vector<std::string>& timeZones,
                                      const LocationInputs& in) {
  FavouritesLoad load;
  if (!file.error.empty()) load.problems.push_back("Data\\Memorised Locations_4.TXT " + file.error);
  for (const std::string& skipped : file.skipped) {
    load.problems.push_back("Data\\Memorised Locations_4.TXT: " + skipped + "; the location is left out");
  }
  CivilDate today;
  ClockTime time;
  DecodeDateTime(in.now, today, time);
  const ClockModes modes = in.Modes();
  auto zoneLine = [&](const LocationRecord& r, const std::string& who) -> std::string {
    const int zone = LeadingInteger(Line(r, kLocZone));
    if (zone < 1 || zone > static_cast<int>(timeZones.size())) {
      load.problems.push_back(who + ": time zone " + std::to_string(zone) + " is not in Data\\TimeZones.TXT");
      return {};
    }
    return timeZones[static_cast<std::size_t>(zone - 1)];
  };
  auto zoneOf = [&](const LocationRecord& r) {
    const int zone = LeadingInteger(Line(r, kLocZone));
    const bool known = zone >= 1 && zone <= static_cast<int>(timeZones.size());
    return PlaceZoneOf(r, known ? ZoneOffsetHours(timeZones[static_cast<std::size_t>(zone - 1)]) : 0.0);
  };
  // The true time: the instant at which the home's clock reads `in.now`.
  const std::size_t slots = std::min(file.records.size(), load.favourites.size());
  std::size_t homeIndex = 0;
  for (std::size_t n = slots; n-- > 0;) {
    if (Line(file.records[n], kLocRank) == "8") homeIndex = n;
  }
  const DateTime utc = slots > 0 ? UtcFromPlaceCivil(zoneOf(file.records[homeIndex]), modes, in.now) : in.now;

  // The slots are a fixed table: records beyond it are never written past it.
  load.slotCount = static_cast<int>(std::min(file.records.size(), load.favourites.size()));
  for (int n = 0; n < load.slotCount; ++n) {
    const LocationRecord& r = file.records[static_cast<std::size_t>(n)];
    FavouriteLocation& f = load.favourites[static_cast<std::size_t>(n)];
    f.cityName = Line(r, kLocCity);
    f.country = Line(r, kLocCountry);
    f.key = f.cityName + f.country;
    f.caption = FitFavouriteCaption(f.cityName, f.country);
    const double lat = LeadingReal(Line(r, kLocLatitude));
    const double lon = LeadingReal(Line(r, kLocLongitude));
    f.latitude = Line(r, kLocNorthSouth) == "S" ? -lat : lat;
    f.longitude = Line(r, kLocEastWest) == "E" ? -lon : lon;
    f.coordText = Fixed(lat, 2) + "\xC2\xB0 " + Line(r, kLocNorthSouth) + ", " + Fixed(lon, 3) + "\xC2\xB0 " +
                  Line(r, kLocEastWest);
    f.coordDegMinText = FormatDegMin(lat) + " " + Line(r, kLocNorthSouth) + ", " + FormatDegMin(lon) + " " +
                        Line(r, kLocEastWest);
    const std::string zone = zoneLine(r, f.cityName);
    f.zoneOffsetText = ZoneOffsetText(zone);
    f.utcOffset = ZoneOffsetHours(zone);
    f.zone = PlaceZoneOf(r, f.utcOffset);
    if (Line(r, kLocDaylight) == "Yes") {
      const RulePeriod p = PeriodOf(r, today.year);
      f.dstStartDay = p.startDay;
      f.dstEndDay = p.endDay;
      f.dstStartHour = p.startHour;
      f.dstEndHour = p.endHour;
      f.dstActive = PlaceTimeAt(f.zone, modes, utc).DaylightShown();
    }
    f.weatherCode = Line(r, kLocCode);
    f.forecastId = Line(r, kLocForecastId);
    if (Line(r, kLocRank) == "8" && load.home.slot == 0) load.home.slot = n + 1;
    if (Line(r, kLocRank) == "1") load.home.replaceSlot = n + 1;
  }

  HomeLocationState& home = load.home;
  if (home.slot == 0) {
    if (load.slotCount > 0) load.problems.push_back("no favourite is marked as the home location; the first one is used");
    if (load.slotCount == 0) return load;
    home.slot = 1;
  }
  const FavouriteLocation& h = load.favourites[static_cast<std::size_t>(home.slot - 1)];
  home.fields = file.records[static_cast<std::size_t>(home.slot - 1)];
  home.fields[kLocLatitude - 1] = Fixed(LeadingReal(Line(home.fields, kLocLatitude)), 1);
  home.fields[kLocLongitude - 1] = Fixed(LeadingReal(Line(home.fields, kLocLongitude)), 1);
  home.countryText = h.cityName + ", " + h.country;
  home.latitude = h.latitude;
  home.longitude = h.longitude;
  home.timeZoneLine = zoneLine(home.fields, h.cityName);
  home.timeZone = h.utcOffset;
  if (Line(home.fields, kLocDaylight) == "Yes") {
    home.daylightStartDay = h.dstStartDay;
    home.daylightEndDay = h.dstEndDay;
    home.dstStartHour = h.dstStartHour;
    home.dstEndHour = h.dstEndHour;
    home.dstActive = PlaceTimeAt(h.zone, modes, utc).ruleInForce;
  }
  home.zone = h.zone;
  const std::string& coords = in.showDegMin ? h.coordDegMinText : h.coordText;
  home.caption = "GPS [" + coords + "], TZ: " + h.zoneOffsetText;
  home.daylightText = home.daylightStartDay != 0 ? ", DST: " + DayMonthText(home.daylightStartDay, today.year) + "-" +
                                                       DayMonthText(home.daylightEndDay, today.year)
                                                 : ", DST: N/A";
  home.caption += home.daylightText;
  home.text5 = h.caption + " [" + coords + "], TZ: " + h.zoneOffsetText + home.daylightText;
  home.text6 = "TZ: " + h.zoneOffsetText;
  return load;
}

std::string NewHomeDetailsText(const FavouritesLoad& load, bool showDegMin, const ClockModes& modes) {
  if (load.home.slot < 1 || load.home.slot > load.slotCount) return {};
  const FavouriteLocation& h = load.favourites[static_cast<std::size_t>(load.home.slot - 1)];
  std::string text = h.caption + " [" + (showDegMin ? h.coordDegMinText : h.coordText) + "]";
  if (h.country == "Morocco" && modes.ramadanMoroccoActive) {
    const auto when = [](DateTime t) {
      return FormatDateTime("dddd, d mmmm yyyy", t) + " at " + FormatDateTime("hh:nn", t);
    };
    text += "\r\rMorocco does not observe DST during Ramadan:\r" + when(modes.ramadanStart) + " - " +
            when(modes.ramadanEnd);
  }
  return text;
}

void FollowHomeClock(const FavouritesLoad& load, const ClockModes& modes) {
  if (load.slotCount == 0) {
    SetCivilZone(nullptr);
    return;
  }
  SetCivilZone(std::make_shared<PlaceCivilZone>(load.home.zone, modes));
}

}  // namespace orbisal
