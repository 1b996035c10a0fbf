#include "displays/NamedMoons.h"

#include <cstdint>

#include "astronomy/texts/SeasonTexts.h"
#include "planets/NextFriday13th.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {

namespace {

int PhaseKindOf(PhaseCode code) {
  switch (code) {
    case kPhaseNew:
      return kNewMoonsOnly;
    case kPhaseFirstQuarter:
      return kFirstQuartersOnly;
    case kPhaseFull:
      return kFullMoonsOnly;
    default:
      return 4;
  }
}

// Month scans end well within these bounds; a year past the phase routines'
// range raises from them first.
constexpr int kMonthsSearched = 24 * 12;

SeasonTextSettings SeasonSettingsOf(const RiseSetSettings& home) {
  SeasonTextSettings s;
  s.hour24Clock = home.hour24Clock;
  s.timeZone = home.timeZone;
  s.daylightRule = home.daylightRule;
  s.daylightStartDay = home.daylightStartDay;
  s.daylightEndDay = home.daylightEndDay;
  s.dstStartHour = home.dstStartHour;
  s.dstEndHour = home.dstEndHour;
  return s;
}

}  // namespace

DateTime NextPhaseInstant(PhaseCode code, DateTime from, const RiseSetSettings& home) {
  CivilDate d = DecodeDate(from);
  for (int n = 0; n < kMonthsSearched; ++n) {
    int count = 0;
    PhaseTimeList list;
    MonthMoonPhases(1, d.month, d.year, home.timeZone, PhaseKindOf(code), kMonthRange, home, count, list);
    for (int i = 1; i <= count; ++i) {
      if (list.instants[i] >= from) return list.instants[i];
    }
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return 0;
}

DateTime NextBlueMoon(DateTime from, const RiseSetSettings& home) {
  CivilDate d = DecodeDate(from);
  for (int n = 0; n < kMonthsSearched; ++n) {
    int count = 0;
    PhaseTimeList list;
    MonthMoonPhases(1, d.month, d.year, home.timeZone, kFullMoonsOnly, kMonthRange, home, count, list);
    if (count == 2 && list.instants[2] >= from) return list.instants[2];
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return 0;
}

void MoonPhasesHarvestHunters(int year, const RiseSetSettings& home, HarvestHunterTexts& texts) {
  const SeasonText equinox = AutumnEquinoxText(SeasonSettingsOf(home), year, home.timeZone);
  const DateTime at = EncodeDate(year, equinox.month, equinox.day) + (equinox.hour * 60 + equinox.minute) / kMinutesPerDay;
  int count = 0;
  PhaseTimeList list;
  MonthMoonPhases(1, 1, year, home.timeZone, kFullMoonsOnly, kYearRange, home, count, list);
  bool harvestFound = false;
  for (int i = 1; i <= count; ++i) {
    const DateTime moon = list.instants[i];
    if (!harvestFound) {
      if (moon < at) continue;
      harvestFound = true;
      texts.harvestShort = "Harvest Moon: " + FormatDateTime("dddd dd mmm yyyy", moon);
      texts.harvestLong = "Harvest Moon: " + FormatDateTime("dddd, d mmmm, yyyy", moon);
      continue;
    }
    texts.hunterShort = "Hunter's Moon: " + FormatDateTime("dddd dd mmm yyyy", moon);
    texts.hunterLong = "Hunter's Moon: " + FormatDateTime("dddd, d mmmm, yyyy", moon);
    return;
  }
}

std::string LongDateLine(const std::string& title, DateTime instant) {
  return title + FormatDateTime("dddd, d mmmm, yyyy", instant);
}

std::string ComingMoonsMessage(DateTime now, int harvestYear, const RiseSetSettings& home) {
  HarvestHunterTexts moons;
  MoonPhasesHarvestHunters(harvestYear, home, moons);
  const std::string cr = "\r";
  return LongDateLine("Next New Moon: ", NextPhaseInstant(kPhaseNew, now, home)) + cr +
         LongDateLine("Next Full Moon: ", NextPhaseInstant(kPhaseFull, now, home)) + cr + cr +
         LongDateLine("Next Blue Moon: ", NextBlueMoon(now, home)) + cr + cr + moons.harvestLong + cr +
         moons.hunterLong;
}

std::string FridayThirteenthMessage(CivilDate today, CivilDate selected, bool shift) {
  const auto monthYear = [](const planets::MonthOfYear& m) {
    return FormatDateTime("mmmm", EncodeDate(2000, m.month, 1)) + " " + std::to_string(m.year);
  };
  const auto next = [](CivilDate d) {
    return planets::NextFriday13th(static_cast<std::uint16_t>(d.day), static_cast<std::uint16_t>(d.month),
                                   static_cast<std::uint16_t>(d.year));
  };
  if (shift) {
    return "Selected Date: " + FormatDateTime("dddd, d mmmm yyyy", EncodeDate(selected.year, selected.month, selected.day)) +
           "\r\r" + "Next Friday 13th: " + monthYear(next(selected));
  }
  const planets::MonthOfYear first = next(today);
  const planets::MonthOfYear second = next({first.year, first.month, 14});
  return "Next Friday 13th: " + monthYear(first) + "\r\r" + "Subsequent Friday 13th: " + monthYear(second);
}

}  // namespace orbisal
