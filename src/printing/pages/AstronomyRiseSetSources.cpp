#include "printing/pages/AstronomyRiseSetSources.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/epoch1900/U_Astronomy.h"
#include "astronomy/library/AstronomyTexts.h"
#include "astronomy/library/LunarLibrary.h"
#include "astronomy/texts/RiseSetTable.h"
#include "displays/MoonPhaseInstants.h"

namespace orbisal::printing {

AstronomyRiseSetSources::AstronomyRiseSetSources(RiseSetSettings settings, bool roundUpTimes,
                                                 std::array<PictureRef, 4> icons)
    : settings_(settings), round_(roundUpTimes), icons_(std::move(icons)) {}

std::string AstronomyRiseSetSources::SunText(int day, int month, int year) const {
  int daylightActive = 0;
  SunRiseSetResult result;
  SunRiseSetText(settings_, daylightActive, WeekdayOfJanuaryFirst(year, {0, 0}), day, month, year, 2, round_, result);
  return result.main;
}

std::string AstronomyRiseSetSources::MoonText(int day, int month, int year) const {
  int daylightActive = 0;
  RiseSetTableResult result;
  // The moon column is always on the 24-hour clock.
  RiseSetTable(Astronomy(), settings_, daylightActive, day, month, result, false, round_, 1, year);
  return result.texts[12];
}

double AstronomyRiseSetSources::LitFraction(int day, int month, int year) const {
  double jd = 0, fraction = 0;
  lunar::GregToJul(month, year, jd, day);
  lunar::CalcMoonsFraction(fraction, jd);
  return fraction;
}

PictureRef AstronomyRiseSetSources::PhaseIcon(int index) const {
  return index >= 0 && index < 4 ? icons_[static_cast<std::size_t>(index)] : nullptr;
}

std::vector<PhaseMark> ProgramPhaseMarks(const RiseSetSettings& s, int month, int year, bool hour24Clock) {
  int count = 0;
  PhaseTimeList list;
  MonthMoonPhases(1, month, year, s.timeZone, kAllPhases, kMonthRange, s, count, list);
  std::vector<LocalPhase> phases;
  for (int n = 1; n <= count && n < PhaseTimeList::kCapacity; ++n) {
    auto i = static_cast<std::size_t>(n);
    phases.push_back({list.codes[i], list.instants[i]});
  }
  return PhaseMarksOfLocalPhases(phases, hour24Clock);
}

std::vector<PhaseMark> LibraryPhaseMarks(const RiseSetSettings& s, int month, int year, bool hour24Clock) {
  std::array<int, 6> days{}, kinds{}, hours{}, minutes{};
  std::array<std::string, 6> texts;
  int count = 0, o1 = 0, o2 = 0, o3 = 0;
  lunar::CalcNextMoonPhases(0, month, year, WeekdayOfJanuaryFirst(year, {0, 0}), s.timeZone, 0, s.daylightRule,
                            hour24Clock ? 1 : 0, days, kinds, hours, minutes, count, o1, o2, o3, texts);
  std::vector<StandardPhase> phases;
  for (int k = 0; k < count && k < 6; ++k) {
    auto i = static_cast<std::size_t>(k);
    phases.push_back({days[i], kinds[i], hours[i], minutes[i]});
  }
  return PhaseMarksOfLibraryPhases(phases, hour24Clock, [&](int day, int hour) {
    int d = day, m = month, y = year;
    bool rolled = false;
    int h = hour;
    astro::ApplyDstHour(s.daylightStartDay, s.daylightEndDay, s.daylightRule, s.dstStartHour, s.dstEndHour, h, 0, d, m,
                        y, rolled);
    // Report the carry as an hour past 23 so the mark moves to the next day.
    return rolled ? h + 24 : h;
  });
}

namespace {
std::array<PictureRef, 4> LoadIcons(ReportServices& services, const char* suffix) {
  std::array<PictureRef, 4> icons;
  const char* names[] = {"NM3", "FQ3", "FM3", "LQ3"};
  for (std::size_t i = 0; i < icons.size(); ++i) {
    std::string path = std::string("Backgrounds\\") + names[i] + suffix + ".BMP";
    icons[i] = services.LoadPicture(path);
    if (!icons[i]) services.ReportMissingFile(path);
  }
  return icons;
}
}  // namespace

std::array<PictureRef, 4> PhaseIcons(ReportServices& services) { return LoadIcons(services, ""); }
std::array<PictureRef, 4> LargePhaseIcons(ReportServices& services) { return LoadIcons(services, "B"); }

}  // namespace orbisal::printing
