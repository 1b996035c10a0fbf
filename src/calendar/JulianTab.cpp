#include "calendar/JulianTab.h"

#include "platform/DateTimeFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/calendar/JulianDay.h"
#include "astronomy/calendar/JulianEaster.h"
#include "astronomy/library/LunarLibrary.h"
#include "calendar/SunTexts.h"
#include "core/texts/NameTexts.h"
#include "core/texts/NumberTexts.h"
#include "core/texts/TimeTexts.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {

namespace {

constexpr int kLastJulianYear = 1752;
CalendarMoonDisplays gNoMoonDisplays;

CalendarMode ReformMode(bool changeover1752) { return {1, static_cast<std::uint8_t>(changeover1752 ? 1 : 0)}; }

std::string LongName(int month) {
  std::string name;
  LongMonthName(month, name);
  return name;
}

// The whole degrees of an azimuth, at least two characters wide.
std::string Azimuth2(double azimuth) {
  std::string text = std::to_string(std::lround(azimuth));
  if (text.size() < 2) text.insert(text.begin(), ' ');
  return text;
}

}  // namespace

JulianTab::JulianTab(JulianView& view, CalendarController& calendar, bool changeover1752,
                     CalendarMoonTexts* moonTexts, CalendarMoonDisplays* moon)
    : view_(view),
      calendar_(calendar),
      changeover1752_(changeover1752),
      moonTexts_(moonTexts ? moonTexts : &libraryMoon_),
      moon_(moon ? moon : &gNoMoonDisplays) {
  ToReformMonth();
}

CivilDate JulianTab::GregorianDateOf(int year, int month, int day, bool changeover1752) {
  const CivilDate firstGregorian = changeover1752 ? CivilDate{1752, 9, 14} : CivilDate{1582, 10, 15};
  const bool julian = year * 10000 + month * 100 + day <
                      firstGregorian.year * 10000 + firstGregorian.month * 100 + firstGregorian.day;
  const long double jd = julian ? JulianDateToJulianDay(year, month, day) : GregorianDateToJulianDay(year, month, day);
  const CivilDate g = JulianDayToGregorianDate(jd);
  return {g.year, g.month, g.day};
}

std::string JulianTab::EasterText(int year, bool changeover1752) {
  // Easter falls in spring, before either reform took effect in its year.
  const int lastJulianEaster = changeover1752 ? 1752 : 1582;
  const DayMonth easter = year <= lastJulianEaster ? JulianEaster(year) : GregorianEaster(year);
  std::string month;
  LocalLongMonthName(easter.month, kLanguageEnglish, month);
  return "Easter Sunday: " + std::to_string(easter.day) + " " + month + " " + std::to_string(year);
}

void JulianTab::ToReformMonth() {
  page_.JulianMonth = changeover1752_ ? 9 : 10;
  page_.JulianYear = changeover1752_ ? 1752 : 1582;
}

void JulianTab::DrawGrid() {
  const bool sunday = calendar_.Options().WeekStartsSunday;
  const ReformMonthLayout layout = LayOutReformMonth(sunday, changeover1752_, page_.JulianMonth, page_.JulianYear);
  for (std::size_t k = 0; k < page_.JulianMonthCells.size(); ++k) {
    page_.JulianMonthCells[k].DayText = layout.dayTexts[k];
    page_.JulianMonthCells[k].Colour = layout.colours[k];
  }
  page_.weekNumbers = layout.weekNumbers;
  page_.showWeekNumbers = !sunday;
  page_.headers = WeekdayHeaders(sunday);
  page_.JulianSelectedCell = -1;
  page_.monthName = LongName(page_.JulianMonth);
  page_.yearText = std::to_string(page_.JulianYear);
  page_.romanYear = RomanNumeral(page_.JulianYear);
  page_.easter = EasterText(page_.JulianYear, changeover1752_);
}

void JulianTab::RootJulianCal(bool resetTexts) {
  DrawGrid();
  if (resetTexts) {
    page_.reformText = changeover1752_ ? "Gregorian Calendar starts 14th Sep 1752 AD"
                                       : "Gregorian Calendar starts 15th Oct 1582 AD";
    page_.moonTransit = page_.reformText;
    page_.sunTransit = kJulianClickHint;
    page_.sunLine.clear();
    page_.twilight.clear();
    page_.moonLine.clear();
    page_.nextPhase.clear();
  }
  Show();
}

void JulianTab::OROriginalTabSheetShow() {
  calendar_.Refresh();
  ToolButton9Click(true);
}

void JulianTab::ToolButton9Click(bool on) {
  if (on) {
    page_.julianMode = true;
    RootJulianCal(true);
    return;
  }
  page_.julianMode = false;
  Show();
  calendar_.RightButtonCal();
}

void JulianTab::ClearJulianCalendar() {
  if (!page_.julianMode) return;
  page_.julianMode = false;
  Show();
}

void JulianTab::SetChangeover1752(bool on) {
  changeover1752_ = on;
  ToReformMonth();
  if (page_.julianMode) RootJulianCal(true);
}

std::string JulianTab::ClockLine(DateTime now, bool hour24Clock) {
  constexpr CalendarMode kGregorianDays{0, 0};
  const CivilDate d = DecodeDate(now);
  const int n = DayNumberOfYear(d.day, d.month, d.year, kGregorianDays);
  const int left = DaysRemainingInYear(n, d.year, kGregorianDays);
  const char* pattern = hour24Clock ? "ddd, d mmm, yyyy \"at\" hh:nn:ss" : "ddd, d mmm, yyyy \"at\" h:nn:ss am/pm";
  return FormatDateTime(pattern, now) + ", Day: " + std::to_string(n) + "-" + std::to_string(left);
}

void JulianTab::ToolButton12MouseDown() {
  ToReformMonth();
  if (page_.julianMode) RootJulianCal(true);
}

void JulianTab::RxSpeedButton5Click() {
  if (!page_.julianMode) {
    calendar_.SpeedButton13Click();
    return;
  }
  if (page_.JulianMonth < 12) {
    ++page_.JulianMonth;
  } else if (page_.JulianYear < kLastJulianYear) {
    page_.JulianMonth = 1;
    ++page_.JulianYear;
  }
  RootJulianCal(false);
}

void JulianTab::RxSpeedButton7Click() {
  if (!page_.julianMode) {
    calendar_.SpeedButton2Click();
    return;
  }
  if (page_.JulianMonth > 1) {
    --page_.JulianMonth;
  } else if (page_.JulianYear > 1) {
    page_.JulianMonth = 12;
    --page_.JulianYear;
  }
  RootJulianCal(false);
}

void JulianTab::RxSpeedButton6Click() {
  if (!page_.julianMode) {
    calendar_.StepYear(1);
    return;
  }
  page_.JulianYear = std::min(page_.JulianYear + 1, kLastJulianYear);
  RootJulianCal(false);
}

void JulianTab::RxSpeedButton8Click() {
  if (!page_.julianMode) {
    calendar_.StepYear(-1);
    return;
  }
  page_.JulianYear = std::max(page_.JulianYear - 1, 1);
  RootJulianCal(false);
}

std::string JulianTab::JulYearEdit2Change(const std::string& text) {
  // The number its leading digits make; an empty text reads as 0, which is year 1.
  std::size_t start = 0;
  while (start < text.size() && text[start] == ' ') ++start;
  long long value = 0;
  const char* first = text.data() + start;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) value = first[0] == '-' ? -1 : kLastJulianYear + 1;
  (void)end;
  const int year = static_cast<int>(std::clamp<long long>(value, 1, kLastJulianYear));
  page_.JulianYear = year;
  RootJulianCal(false);
  // An empty edit or a 0 is left for the user to go on typing; a number
  // out of range is replaced by the year drawn, so edit and page agree.
  return value == year || value == 0 ? text : std::to_string(year);
}

void JulianTab::MonthMenu(int month) {
  if (month < 1 || month > 12) return;
  if (!page_.julianMode) {
    calendar_.MonthMenu(month);
    return;
  }
  page_.JulianMonth = month;
  RootJulianCal(false);
}

void JulianTab::DayPressed(int cell, bool rightButton, ModifierKeys keys) {
  if (cell < 0 || cell >= 42) return;
  if (!page_.julianMode) {
    if (rightButton) {
      calendar_.RightButtonCal();
    } else {
      calendar_.DayCellPressed(cell, keys);
    }
    return;
  }
  if (rightButton) {
    ToReformMonth();
    RootJulianCal(true);
    return;
  }
  const MonthGridCell& c = page_.JulianMonthCells[static_cast<std::size_t>(cell)];
  if (c.Colour == kGridOtherMonthColour) return;
  page_.JulianSelectedCell = cell;
  JulianSunAstronomy(std::stoi(c.DayText), keys);
  Show();
}

void JulianTab::Label375MouseDown() {
  if (!page_.julianMode) {
    calendar_.Label81MouseDown();
    return;
  }
  calendar_.SetWeekStart(!calendar_.Options().WeekStartsSunday);
  RootJulianCal(true);
}

void JulianTab::Panel8MouseDown() {
  if (!page_.julianMode) {
    calendar_.RightButtonCal();
    return;
  }
  ToReformMonth();
  RootJulianCal(true);
}

void JulianTab::JulianSunAstronomy(int day, ModifierKeys keys) {
  const CalendarOptions& o = calendar_.Options();
  const RiseSetSettings& p = o.place;
  // The astronomy routines read dates as Gregorian: a Julian-reckoned day
  // goes to them as the Gregorian date of the same Julian day.
  const CivilDate g = GregorianDateOf(page_.JulianYear, page_.JulianMonth, day, changeover1752_);
  const CalendarMode mode = ReformMode(changeover1752_);
  const int jan1 = WeekdayOfJanuaryFirst(page_.JulianYear, mode);
  const int w1 = WeekdayOfFirstOfMonth(page_.JulianMonth, page_.JulianYear, jan1, mode);
  const int dayCode = ((w1 + 4) % 7 + day - 1) % 7;

  int daylightActive = 0;  // no daylight-saving rule applies to these dates
  std::array<int, 9> times{};
  std::array<double, 9> reals{};
  std::string libraryText;
  int status = 0;
  std::uint8_t above = 0;
  lunar::RiseAndSet(1, dayCode, daylightActive, g.day, g.month, g.year, p.latitude, p.longitude, p.timeZone, 0, 0, 0,
                    0, 0, 0, times, reals, libraryText, status, above);
  const bool hour24 = p.hour24Clock != 0;
  if (status == 1 || status == 2) {
    page_.sunLine = above ? kSunAlwaysAbove : kSunAlwaysBelow;
    page_.sunTransit = "Transit: N/A";
    page_.twilight = "Twilight: N/A, Daylight: N/A";
  } else {
    RoundHMSToMinute(true, times[0], times[1], times[2]);
    RoundHMSToMinute(true, times[3], times[4], times[5]);
    RoundHMSToMinute(true, times[6], times[7], times[8]);
    const std::string rise = ClockText(times[0], times[1], hour24), transit = ClockText(times[3], times[4], hour24),
                      set = ClockText(times[6], times[7], hour24);
    page_.sunLine = keys.shift ? "Rise: " + rise + ", Transit: " + transit + ", Set: " + set
                               : "Rise: " + rise + " (" + Azimuth2(reals[0]) + "°), Set: " + set + " (" +
                                     Azimuth2(reals[1]) + "°)";
    double jd = 0;
    lunar::GregToJul(g.month, g.year, jd, g.day);
    SunDistanceTwilight twilight;
    SunDistanceAndTwilight(status, p.distanceUnit, p.twilightKind, jd, p.latitude, reals[2], reals[3], twilight);
    page_.twilight = TwilightText(times[0], times[1], times[6], times[7], twilight.twilightHours, hour24) +
                     ", Daylight: " + FormatDurationHM(times[0], times[1], times[6], times[7]);
    page_.sunTransit = "Transit: " + transit;
  }

  RiseSetSettings place = p;
  place.daylightRule = 2;
  const MoonDayTexts moon = moonTexts_->MoonTexts(g, place, daylightActive);
  page_.moonLine = keys.shift ? moon.riseTransitSet : moon.riseSetAzimuth;
  page_.moonTransit = moon.transit;
  page_.nextPhase = moon_->LastNextPhaseTextForDate(g);
  page_.romanYear = RomanNumeral(page_.JulianYear);
  page_.easter = EasterText(page_.JulianYear, changeover1752_);
}

}  // namespace orbisal
