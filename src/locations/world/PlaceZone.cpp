#include "locations/world/PlaceZone.h"

#include "astronomy/calendar/DaylightSaving.h"

namespace orbisal {
namespace {

constexpr double kHour = 1.0 / 24;

bool RuleInForce(const PlaceZone& zone, int daylightRule, DateTime standard) {
  if (!zone.daylightSaving || daylightRule >= 2) return false;
  CivilDate d;
  ClockTime t;
  DecodeDateTime(standard, d, t);
  const int start = DstSideDayOfYear(zone.startOccurrence, zone.startWeekday, zone.startMonth, d.year);
  const int end = DstSideDayOfYear(zone.endOccurrence, zone.endWeekday, zone.endMonth, d.year);
  return DaylightInForce(start, end, daylightRule, zone.startHour, zone.endHour, d.year, d.month, d.day, t.hour,
                         t.minute);
}

}  // namespace

PlaceZone PlaceZoneOf(const LocationRecord& r, double utcOffset) {
  PlaceZone z;
  z.utcOffset = utcOffset;
  z.daylightSaving = Line(r, kLocDaylight) == "Yes";
  z.startOccurrence = LeadingInteger(Line(r, kLocStartOccurrence));
  z.startWeekday = LeadingInteger(Line(r, kLocStartWeekday));
  z.startMonth = LeadingInteger(Line(r, kLocStartMonth));
  z.startHour = ClockTextHours(Line(r, kLocStartTime));
  z.endOccurrence = LeadingInteger(Line(r, kLocEndOccurrence));
  z.endWeekday = LeadingInteger(Line(r, kLocEndWeekday));
  z.endMonth = LeadingInteger(Line(r, kLocEndMonth));
  z.endHour = ClockTextHours(Line(r, kLocEndTime));
  z.moroccan = Line(r, kLocCountry).find("Morocco") != std::string::npos;
  return z;
}

PlaceTime PlaceTimeAt(const PlaceZone& zone, const ClockModes& modes, DateTime utc) {
  PlaceTime p;
  p.standard = utc + zone.utcOffset * kHour;
  p.ruleInForce = RuleInForce(zone, modes.daylightRule, p.standard);
  const DateTime byRule = p.standard + (p.ruleInForce ? kHour : 0);
  // The Ramadan dates are Moroccan clock times: those of the clock as it
  // reads before it goes back.
  p.ramadanHour = zone.moroccan && modes.ramadanMoroccoActive && byRule >= modes.ramadanStart &&
                  byRule <= modes.ramadanEnd;
  p.civil = byRule - (p.ramadanHour ? kHour : 0);
  return p;
}

DateTime UtcFromPlaceCivil(const PlaceZone& zone, const ClockModes& modes, DateTime civil) {
  // The standard time first, then the shift the rule gives that instant.
  const DateTime guess = civil - zone.utcOffset * kHour;
  const PlaceTime at = PlaceTimeAt(zone, modes, guess);
  return civil - (at.civil - guess);
}

double PlaceCivilZone::OffsetAt(DateTime utc) const { return PlaceTimeAt(zone_, modes_, utc).civil - utc; }

}  // namespace orbisal
