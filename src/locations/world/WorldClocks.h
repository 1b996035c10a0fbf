#pragma once

// The eight world clocks: each favourite's local clock from the PC clock and
// the zones, the wording of the difference between two clocks, the day state
// that colours a row, and the compare window's hour table. Zone offsets are
// hours east of UTC in standard time; daylight saving adds one hour.

#include <array>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace orbisal {

// The home location's standard time of day in hours, from the PC clock's
// hour and minute: one hour back while the home saves daylight (unless the
// mode is "never"), one forward in Morocco's Ramadan hour.
double HomeStandardHours(int pcHour, int pcMinute, bool homeDstActive, int daylightRule, bool moroccoRamadanHour);

struct FavouriteLocalClock {
  int hour = 0;             // 0..23
  int minute = 0;           // 0..59
  CivilDate date;           // its local date
  int dayOfYear = 0;        // 1..366
  double hours = 0;         // hour + minute / 60 (`FavouriteLocalHours`)
};

// A favourite's clock when the PC shows `pcDate` and the home's standard time
// is `homeStandardHours`. The shift is counted in whole minutes and carried
// over as many days as it spans (home -12 and favourite +14 with daylight
// saving is more than one day), so the clock always reads 00:00 to 23:59.
FavouriteLocalClock FavouriteClockAt(CivilDate pcDate, double homeStandardHours, double observerTimeZone,
                                     double favouriteUtcOffset, bool favouriteDstActive, int daylightRule);

// "+5 hrs 30 mins" (short form, shortForm != 0) or "+5 hours, 30 mins": the
// favourite's clock reading against the home's, the hour and minute texts
// holding whole numbers and the days being days of the year. Dates a year
// end apart are compared as the dates they are.
std::string TimeDifferenceText(const std::string& favouriteHours, const std::string& favouriteMinutes,
                               const std::string& homeHours, const std::string& homeMinutes, int favouriteYear,
                               int homeYear, int favouriteDay, int homeDay, int shortForm);

// The state of a place's day at a local time.
enum class DayState { kNight = 0, kDay = 1, kMorningTwilight = 2, kEveningTwilight = 3 };

// One favourite's sun for its local day, as fractions of the day. A dawn or
// dusk that is not available (it would fall on the day before or after, or
// there is no twilight of the kind asked) is left empty, never taken from an
// earlier day.
struct FavouriteSunDay {
  bool riseAndSet = false;    // false: the sun neither rises nor sets today
  bool aboveHorizon = false;  // when it does not: up all day
  double sunrise = 0, sunset = 0;
  bool twilight = false;      // a twilight of the chosen kind exists
  std::optional<double> dawn, dusk;
};

// The day state at local fraction `u` of the day. Twilight that begins
// before midnight counts from midnight; one that ends after midnight runs to
// the day's end.
DayState DayStateAt(double u, const FavouriteSunDay& sun);

struct Rgb {
  int red = 0, green = 0, blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
struct RowColours {
  Rgb background, text;
};
// The colours of a row in `state`: the home row on grey; a Moroccan row in
// Ramadan's hour yellow with black text.
RowColours HighlightColours(DayState state, bool homeSlot, bool moroccoRamadanHour);

// The compare window's table: row i is the home clock's hour i.
struct CompareRow {
  std::string homeHour, homeMinute, awayHour, awayMinute;
};
// `offsetHours`:`offsetMinutes` is the forward distance from the PC clock to
// the favourite's clock. The current hour's row shows the PC's minutes and
// the favourite's own clock reading (its hour can differ from the hours
// beside it when the zone has minutes).
std::array<CompareRow, 24> CompareHourTable(int pcHour, int pcMinute, int offsetHours, int offsetMinutes,
                                            int favouriteHour, int favouriteMinute);

}  // namespace orbisal
