#include "locations/world/WorldClockRows.h"

#include "platform/texts/ClockTexts.h"
#include "platform/texts/DigitTexts.h"

#include <algorithm>
#include <cmath>

#include "astronomy/library/LunarLibrary.h"
#include "astronomy/texts/RiseSetTexts.h"

namespace orbisal {
namespace {

const char* const kDays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

int WeekdayOf(CivilDate d) {
  // Day 0 (30 December 1899) was a Saturday.
  const int n = DayNumber(d.year, d.month, d.day);
  return ((n % 7) + 7 + 6) % 7;
}

}  // namespace

FavouriteSunDay FavouriteSunOn(const FavouriteClockInput& slot, CivilDate date, int twilightKind, bool hour24Clock,
                               std::string& riseSet, std::string& twilight) {
  std::array<int, 9> times{};
  std::array<double, 9> reals{};
  std::string text;
  int code = 0;
  std::uint8_t above = 0;
  lunar::RiseAndSet(1, 0, 0, date.day, date.month, date.year, slot.latitude, slot.longitude, slot.utcOffset, 0, 0,
                    slot.dstActive ? 1 : 0, 0, 0, 0, times, reals, text, code, above);
  FavouriteSunDay sun;
  if (code == 1 || code == 2) {
    sun.riseAndSet = false;
    sun.aboveHorizon = above != 0;
    riseSet = sun.aboveHorizon ? "Above Horizon!" : "Below Horizon!";
    twilight = "Twilight: N/A";
    return sun;
  }
  sun.riseAndSet = true;
  // Times to the minute, as the captions show them.
  const auto minuteOf = [&](int k, int& h, int& m) {
    int total = times[k * 3] * 60 + times[k * 3 + 1] + (times[k * 3 + 2] >= 30 ? 1 : 0);
    total = std::min(total, 1439);
    h = total / 60;
    m = total % 60;
  };
  int rh = 0, rm = 0, th = 0, tm = 0, sh = 0, sm = 0;
  minuteOf(0, rh, rm);
  minuteOf(1, th, tm);
  minuteOf(2, sh, sm);
  double jd = 0;
  lunar::GregToJul(date.month, date.year, jd, date.day + 0.5);
  SunDistanceTwilight t;
  SunDistanceAndTwilight(0, 1, twilightKind, jd, slot.latitude, reals[2], reals[3], t);
  twilight = TwilightText(rh, rm, sh, sm, t.twilightHours, hour24Clock, sun);
  const int flag = hour24Clock ? 1 : 0;
  riseSet = HourMinuteText(rh, rm, flag) + "  " + HourMinuteText(th, tm, flag) + "  " + HourMinuteText(sh, sm, flag);
  return sun;
}

std::array<WorldClockRow, 8> UpdateWorldClockRows(const WorldClockInputs& in, DateTime pcNow) {
  std::array<WorldClockRow, 8> rows;
  const CivilDate pcDate = DecodeDate(pcNow);
  const ClockTime pcTime = DecodeTime(pcNow);
  const int home = std::clamp(in.homeSlot, 1, 8) - 1;
  const FavouriteClockInput& homeSlot = in.places[static_cast<std::size_t>(home)];
  const bool ramadanHour =
      in.moroccoRamadanHour || (in.ramadanMoroccoActive && pcNow >= in.ramadanStart && pcNow <= in.ramadanEnd);
  const auto moroccanClock = [&](const FavouriteClockInput& slot) {
    return ramadanHour && (slot.moroccan || slot.caption.find("Morocco") != std::string::npos);
  };
  // A Moroccan home's clock reads an hour behind its rule in Ramadan.
  const double w =
      HomeStandardHours(pcTime.hour, pcTime.minute, in.homeDstActive, in.daylightRule, moroccanClock(homeSlot));
  for (std::size_t n = 0; n < 8; ++n) {
    const FavouriteClockInput& slot = in.places[n];
    WorldClockRow& row = rows[n];
    row.dstActive = slot.dstActive && in.daylightRule < 2;
    // A Moroccan place with a rule has its daylight saving suspended in
    // Ramadan (its `dstActive` is off then); one without goes an hour back.
    const double offset = slot.utcOffset - (moroccanClock(slot) && !slot.keepsRule ? 1 : 0);
    row.clock = FavouriteClockAt(pcDate, w, in.observerTimeZone, offset, slot.dstActive, in.daylightRule);
    const FavouriteLocalClock& c = row.clock;
    const int wd = WeekdayOf(c.date);
    row.dateText = std::string(kDays[wd]) + " " + std::to_string(c.date.day) + " " + kMonths[c.date.month - 1];
    row.date = row.dateText + " " + std::to_string(c.date.year);
    row.time = HourMinuteText(c.hour, c.minute, in.hour24Clock ? 1 : 0);
    row.city = ShortenCityCaption(slot.caption);
    const int forward = ((c.hour * 60 + c.minute - (pcTime.hour * 60 + pcTime.minute)) % 1440 + 1440) % 1440;
    row.difHour = forward / 60;
    row.difMinute = forward % 60;
    row.sun = FavouriteSunOn(slot, c.date, in.twilightKind, in.hour24Clock, row.riseSet, row.twilight);
    row.state = DayStateAt((c.hour + c.minute / 60.0) / 24, row.sun);
    const bool moroccan = ramadanHour && slot.caption.find("Morocco") != std::string::npos;
    row.colours = HighlightColours(row.state, static_cast<int>(n) == home, moroccan);
    double d = 0;
    lunar::EarthDistance(d, homeSlot.latitude, homeSlot.longitude, slot.latitude, slot.longitude, in.distanceUnit);
    row.distance = DistanceText(d) + DistanceUnitText(in.distanceUnit);
  }
  const FavouriteLocalClock& h = rows[static_cast<std::size_t>(home)].clock;
  for (WorldClockRow& row : rows) {
    const FavouriteLocalClock& c = row.clock;
    const std::string hour = TwoDigitsText(c.hour), minute = TwoDigitsText(c.minute);
    const std::string homeHour = TwoDigitsText(h.hour), homeMinute = TwoDigitsText(h.minute);
    row.difference = TimeDifferenceText(hour, minute, homeHour, homeMinute, c.date.year, h.date.year, c.dayOfYear,
                                        h.dayOfYear, 1);
    row.longDifference = TimeDifferenceText(hour, minute, homeHour, homeMinute, c.date.year, h.date.year,
                                            c.dayOfYear, h.dayOfYear, 0);
  }
  for (std::size_t n = 0; n < 8; ++n)
    rows[n].zone = "TZ: " + in.places[n].zoneOffsetText + "; " + rows[n].difference;
  return rows;
}

}  // namespace orbisal
