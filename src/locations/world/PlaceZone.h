#pragma once

// A place's clock from the true time: its standard offset from UTC and its
// daylight-saving rule, as its location record holds them, bent by the
// program's daylight-saving mode and by Morocco's Ramadan hour. The home
// location's zone is the program's civil zone (platform/DateTime.h), so
// every "now" the program reads is the home's time whatever the system's
// zone; each favourite's clock is the same UTC instant in its own zone.
//
// Times are date-time values (days from 30/12/1899); offsets are hours east
// of UTC in standard time (New York -5, Kathmandu 5.75). A rule's change
// hours are local standard time (see astronomy/calendar/DaylightSaving.h).

#include "locations/LocationFiles.h"
#include "platform/DateTime.h"

namespace orbisal {

struct PlaceZone {
  double utcOffset = 0;         // hours east of UTC, standard time
  bool daylightSaving = false;  // the record's line 8 is "Yes"
  // The rule's sides as DstSideDayOfYear takes them.
  int startOccurrence = 0, startWeekday = 0, startMonth = 0;
  int endOccurrence = 0, endWeekday = 0, endMonth = 0;
  double startHour = 0, endHour = 0;  // local standard time, hh + nn / 60
  bool moroccan = false;              // its country text contains "Morocco"
};

// What the program sets for every place: `DaylightRule` (0 by each place's
// rule, 1 always an hour ahead, 2 never) and the Ramadan period in which
// Morocco's clocks go an hour back (`RamadanMoroccoActive`, `RamadanStart`,
// `RamadanEnd`, Moroccan civil times, both ends included).
struct ClockModes {
  int daylightRule = 0;
  bool ramadanMoroccoActive = false;
  DateTime ramadanStart = 0, ramadanEnd = 0;
};

// The zone of a location record whose zone text gives `utcOffset`.
PlaceZone PlaceZoneOf(const LocationRecord& record, double utcOffset);

struct PlaceTime {
  DateTime standard = 0;    // local standard time
  DateTime civil = 0;       // what the place's clocks read
  bool ruleInForce = false;  // its daylight-saving hour is in force by the rule (and the mode)
  bool ramadanHour = false;  // Morocco's Ramadan hour is in force
  // Daylight saving as the place shows it: by the rule, but not in Ramadan.
  bool DaylightShown() const { return ruleInForce && !ramadanHour; }
};

// The place's times at the UTC instant `utc`. The rule is judged on the
// standard time of the place's own date (its year's change days); in the
// Ramadan period a Moroccan clock reads an hour less than its rule gives.
PlaceTime PlaceTimeAt(const PlaceZone& zone, const ClockModes& modes, DateTime utc);

// The UTC instant at which the place's clocks read `civil` (in an hour a
// change repeats, one of its two instants).
DateTime UtcFromPlaceCivil(const PlaceZone& zone, const ClockModes& modes, DateTime civil);

// A place's zone as the program's civil zone.
class PlaceCivilZone : public CivilZone {
 public:
  PlaceCivilZone(PlaceZone zone, ClockModes modes) : zone_(zone), modes_(modes) {}
  double OffsetAt(DateTime utc) const override;
  const PlaceZone& Zone() const { return zone_; }
  const ClockModes& Modes() const { return modes_; }

 private:
  PlaceZone zone_;
  ClockModes modes_;
};

}  // namespace orbisal
