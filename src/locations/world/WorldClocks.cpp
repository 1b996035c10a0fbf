#include "locations/world/WorldClocks.h"

#include "platform/texts/ClockTexts.h"
#include "platform/texts/DigitTexts.h"

#include <cmath>
#include <cstdlib>

namespace orbisal {
namespace {

// A day count (see DayNumber) back to its civil date: Hinnant's
// civil_from_days on the 1899 epoch.
CivilDate DateOfDayNumber(int n) {
  const int z = n + 693899;  // days from 1/3/0
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int doe = z - era * 146097;                                       // [0, 146096]
  const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
  const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);                // [0, 365]
  const int mp = (5 * doy + 2) / 153;                                     // [0, 11]
  const int day = doy - (153 * mp + 2) / 5 + 1;
  const int month = mp < 10 ? mp + 3 : mp - 9;
  return {yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

long long FloorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

int ToInt(const std::string& s) { return std::atoi(s.c_str()); }

}  // namespace

double HomeStandardHours(int pcHour, int pcMinute, bool homeDstActive, int daylightRule, bool moroccoRamadanHour) {
  double w = pcHour + pcMinute / 60.0;
  if (homeDstActive && daylightRule < 2) w -= 1;
  if (moroccoRamadanHour) w += 1;
  return w;
}

FavouriteLocalClock FavouriteClockAt(CivilDate pcDate, double homeStandardHours, double observerTimeZone,
                                     double favouriteUtcOffset, bool favouriteDstActive, int daylightRule) {
  double t = homeStandardHours - observerTimeZone + favouriteUtcOffset;
  if (favouriteDstActive && daylightRule < 2) t += 1;
  const long long minutes = std::llround(t * 60);
  const long long days = FloorDiv(minutes, 1440);
  const int ofDay = static_cast<int>(minutes - days * 1440);
  FavouriteLocalClock c;
  c.hour = ofDay / 60;
  c.minute = ofDay % 60;
  c.hours = c.hour + c.minute / 60.0;
  const int n = DayNumber(pcDate.year, pcDate.month, pcDate.day) + static_cast<int>(days);
  c.date = DateOfDayNumber(n);
  c.dayOfYear = n - DayNumber(c.date.year, 1, 1) + 1;
  return c;
}

std::string TimeDifferenceText(const std::string& favouriteHours, const std::string& favouriteMinutes,
                               const std::string& homeHours, const std::string& homeMinutes, int favouriteYear,
                               int homeYear, int favouriteDay, int homeDay, int shortForm) {
  const long long favourite =
      (static_cast<long long>(DayNumber(favouriteYear, 1, 1)) + favouriteDay - 1) * 1440 +
      ToInt(favouriteHours) * 60 + ToInt(favouriteMinutes);
  const long long home = (static_cast<long long>(DayNumber(homeYear, 1, 1)) + homeDay - 1) * 1440 +
                         ToInt(homeHours) * 60 + ToInt(homeMinutes);
  const long long d = favourite - home;
  const std::string sign = d > 0 ? "+" : d < 0 ? "-" : "";
  const long long m = std::llabs(d);
  const std::string hours = std::to_string(m / 60), minutes = std::to_string(m % 60);
  return shortForm != 0 ? sign + hours + " hrs " + minutes + " mins" : sign + hours + " hours, " + minutes + " mins";
}

DayState DayStateAt(double u, const FavouriteSunDay& sun) {
  if (!sun.riseAndSet) return sun.aboveHorizon ? DayState::kDay : DayState::kNight;
  const double dawn = !sun.twilight ? sun.sunrise : sun.dawn.value_or(0.0);
  const double dusk = !sun.twilight ? sun.sunset : sun.dusk.value_or(1.0);
  if (u < dawn || u > dusk) return DayState::kNight;
  if (u < sun.sunrise) return DayState::kMorningTwilight;
  if (u > sun.sunset) return DayState::kEveningTwilight;
  return DayState::kDay;
}

RowColours HighlightColours(DayState state, bool homeSlot, bool moroccoRamadanHour) {
  const Rgb white{255, 255, 255}, black{0, 0, 0}, navy{0, 0, 128}, maroon{128, 0, 0}, grey{128, 128, 128},
      yellow{255, 255, 0};
  if (moroccoRamadanHour) return {yellow, black};
  switch (state) {
    case DayState::kNight: return homeSlot ? RowColours{grey, black} : RowColours{black, white};
    case DayState::kDay: return homeSlot ? RowColours{grey, white} : RowColours{white, black};
    case DayState::kMorningTwilight: return homeSlot ? RowColours{grey, navy} : RowColours{navy, white};
    case DayState::kEveningTwilight: return homeSlot ? RowColours{grey, maroon} : RowColours{maroon, white};
  }
  return {white, black};
}

std::array<CompareRow, 24> CompareHourTable(int pcHour, int pcMinute, int offsetHours, int offsetMinutes,
                                            int favouriteHour, int favouriteMinute) {
  std::array<CompareRow, 24> rows;
  const int b = ((offsetHours % 24) + 24) % 24;
  for (int i = 0; i < 24; ++i) {
    rows[i] = {TwoDigitsText(i), "00", TwoDigitsText((b + i) % 24), TwoDigitsText(offsetMinutes)};
  }
  if (pcHour >= 0 && pcHour < 24) {
    rows[pcHour].homeMinute = TwoDigitsText(pcMinute);
    rows[pcHour].awayHour = TwoDigitsText(favouriteHour);
    rows[pcHour].awayMinute = TwoDigitsText(favouriteMinute);
  }
  return rows;
}

}  // namespace orbisal
