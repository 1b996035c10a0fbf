#include "calendar/CalendarController.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "astronomy/calendar/CalendarArithmetic.h"
#include "calendar/DateStatistics.h"
#include "calendar/DaylightDays.h"
#include "calendar/JewishDateText.h"
#include "calendar/MonthPictures.h"
#include "core/texts/NameTexts.h"
#include "core/texts/NumberTexts.h"
#include "astronomy/calendar/DaylightSaving.h"

namespace orbisal {

namespace {

constexpr CalendarMode kGregorian{0, 0};

CalendarEvents gNoEvents;
CalendarDiary gNoDiary;
CalendarMoonDisplays gNoMoon;
CalendarOptionsPreview gNoPreview;

class NoFiles : public CalendarFiles {
 public:
  std::optional<std::filesystem::path> Find(const std::string&) override { return std::nullopt; }
};
NoFiles gNoFiles;

int DayNumberOfDate(CivilDate d) { return DayNumber(d.year, d.month, d.day); }

CivilDate ClampToSelectable(CivilDate d) {
  if (DayNumberOfDate(d) < DayNumberOfDate(kFirstSelectableDate)) return kFirstSelectableDate;
  if (DayNumberOfDate(d) > DayNumberOfDate(kLastSelectableDate)) return kLastSelectableDate;
  return d;
}

double SteadyMilliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

CalendarController::CalendarController(CalendarView& view, CalendarCollaborators services, CalendarOptions options,
                                       const Clock& clock)
    : view_(view), services_(services), options_(std::move(options)), clock_(clock), stopwatch_(SteadyMilliseconds) {
  if (!services_.events) services_.events = &gNoEvents;
  if (!services_.diary) services_.diary = &gNoDiary;
  if (!services_.moon) services_.moon = &gNoMoon;
  if (!services_.preview) services_.preview = &gNoPreview;
  if (!services_.files) services_.files = &gNoFiles;
  if (!services_.moonTexts) services_.moonTexts = &libraryMoon_;
  const CivilDate today = Today();
  selectedYear_ = today.year;
  selectedMonth_ = today.month;
  selectedDay_ = today.day;
}

void CalendarController::Connect(const CalendarCollaborators& s) {
  if (s.events) services_.events = s.events;
  if (s.diary) services_.diary = s.diary;
  if (s.moon) services_.moon = s.moon;
  if (s.preview) services_.preview = s.preview;
  if (s.files) services_.files = s.files;
  if (s.moonTexts) services_.moonTexts = s.moonTexts;
}

CivilDate CalendarController::Today() const { return DecodeDate(clock_.Now()); }

// The clock is the program's civil clock, the home's own time.
double CalendarController::HomeNowHours() const {
  const ClockTime shown = DecodeTime(clock_.Now());
  return shown.hour + shown.minute / 60.0;
}

std::string CalendarController::DurationCaption(double milliseconds) {
  std::string text = std::to_string(std::max(0L, std::lround(milliseconds)));
  if (text.size() < 2) text.insert(text.begin(), '0');
  return text + " ms";
}

void CalendarController::LoadPicture(int month) {
  std::string path = options_.OwnPicturePath;
  if (!options_.UseOwnPicture) MonthPicturePath(month, options_.PictureSet, options_.place.latitude, path);
  loadedPictureMonth_ = month;
  if (const auto file = services_.files->Find(path)) {
    view_.ShowMonthPicture(file->string());
    return;
  }
  view_.ShowMonthPicture("");
  view_.ReportProblem("The month picture \"" + path + "\" is missing.");
}

bool CalendarController::KeepDiaryText() {
  if (!services_.diary->HasUnsavedText()) return true;
  if (services_.diary->SaveUnsavedText()) return true;
  view_.ReportProblem("The diary note could not be saved; it stays in the memo.");
  return false;
}

void CalendarController::DateTimePicker1Change(CivilDate date, ModifierKeys keys) {
  const double t0 = stopwatch_();
  date = ClampToSelectable(date);
  const CivilDate previous = previous_;
  const int y = date.year, m = date.month, d = date.day;

  selectedYear_ = y;
  selectedMonth_ = m;
  selectedDay_ = d;
  selectedWeekday_ = WeekdayFromMonday(EncodeDate(y, m, d));

  mini_ = CalcMiniCalendar(y, m, options_.MiniCalendarMode, options_.WeekStartsSunday);
  view_.ShowMiniCalendars(mini_);
  view_.ShowYearAndMonth(y, m);
  if (m != loadedPictureMonth_) LoadPicture(m);

  if (y != daylightYear_) {
    const DaylightDays days = HomeDaylightDays(options_.HomeLocationFields, options_.place.daylightRule, y);
    options_.place.daylightStartDay = days.startDay;
    options_.place.daylightEndDay = days.endDay;
    if (!days.problem.empty()) view_.ReportProblem(days.problem);
    daylightYear_ = y;
  }

  const CivilDate today = Today();
  grid_ = FillCalendarGrid(y, m, d, today, options_.WeekStartsSunday);
  MarkGrid();
  view_.OldCalDisplay(grid_);
  if (PrefCalPending_) {
    services_.preview->PrefCalDisplay(grid_);
    PrefCalPending_ = false;
  }
  printGridCells_ = grid_.cells;

  if ((m != previous.month || y != previous.year) && options_.MiniCalendarMode == kViewMoonPhases) {
    services_.moon->MoonPhaseDisplayAX(y, m);
  }

  const CivilDate reference =
      options_.StatisticsFromToday ? today : DecodeDate(options_.StatisticsDate);
  const DateStatisticsTexts statistics = DateStatistics(reference, date);
  view_.ShowStatistics(statistics.weekdayText, statistics.line);

  SunTextInputs sun;
  sun.date = date;
  sun.place = options_.place;
  sun.ShowSunriseTimes = options_.ShowSunriseTimes;
  sun.SolarCountdown = options_.SolarCountdown;
  sun.isReferenceDate = date == reference;
  sun.returnToToday = returnToToday_;
  sun.nowHomeHours = HomeNowHours();
  sun.pcWeekday = WeekdayFromMonday(clock_.Now());
  sun.keys = keys;
  const SunTextResult sunTexts = SunTexts(sun, daylightActive_);
  if (sunTexts.sunLine) view_.ShowSunLine(*sunTexts.sunLine);
  view_.ShowJulianSunTexts(sunTexts.julianSunLine, sunTexts.julianTransit, sunTexts.julianTwilight);

  if (y != previous.year) {
    if (options_.EventSortKey) {
      services_.events->SortByNameButton2010Click();
    } else {
      services_.events->SortByDateButton2010Click();
    }
    services_.events->FillEventRows();
  }
  services_.events->ShowDayInfo(date);

  // The Julian tab's moon, year and Easter texts follow every date; only the
  // Calendar tab's moon line obeys the "View Moonrise Times" option.
  const MoonDayTexts moon = services_.moonTexts->MoonTexts(date, options_.place, daylightActive_);
  view_.ShowJulianMoonTexts(keys.shift ? moon.riseTransitSet : moon.riseSetAzimuth, moon.transit,
                            services_.moon->LastNextPhaseTextForDate(date));
  const DayMonth easter = GregorianEaster(y);
  std::string easterMonth;
  LocalLongMonthName(easter.month, kLanguageEnglish, easterMonth);
  view_.ShowYearTexts(RomanNumeral(y), "Easter Sunday: " + std::to_string(easter.day) + " " + easterMonth + " " +
                                           std::to_string(y));
  view_.ShowMoonLine(options_.ShowMoonriseTimes ? (keys.ctrl ? moon.riseSetCompass : moon.riseTransitSet) : "");

  previous_ = date;

  if (KeepDiaryText()) services_.diary->ShowDiaryForSelectedDate(date, options_.MiniCalendarMode);

  view_.ShowPickerDate(date);
  std::string caption;
  if (view_.ActivePage() == kEventsPage) {
    std::string month;
    MonthName(m, month);
    caption = "Selected Date: " + std::to_string(d) + " " + month + " " + std::to_string(y);
  } else {
    caption = "Orbisal 2019 - " + options_.HomeCountryText;
  }
  lastDurationMs_ = stopwatch_() - t0;
  if (options_.KeepWindowCaption) caption = DurationCaption(lastDurationMs_);
  view_.SetCaption(caption);
}

// A chosen day shows its sun line whatever the option; the moon line keeps
// to "View Moonrise Times" on this path as on all others, so a day click and
// a month change never disagree about it.
void CalendarController::WithSunTextsShown(CivilDate date, ModifierKeys keys) {
  const bool sun = options_.ShowSunriseTimes;
  options_.ShowSunriseTimes = true;
  DateTimePicker1Change(date, keys);
  options_.ShowSunriseTimes = sun;
}

void CalendarController::RightButtonCal(bool julianMode) {
  returnToToday_ = true;
  const CivilDate today = Today();
  if (!julianMode) {
    if (InDiaryYears(today.year)) view_.SetDiaryButtonsEnabled(true, true);
    WithSunTextsShown(today, {});
    if (options_.ShowQuotations) view_.ShowCurrentQuotation();
  }
  services_.moon->UpdateSunGraphButtonClick(today);
}

void CalendarController::LeftButtonCal(CivilDate date, ModifierKeys keys) {
  returnToToday_ = false;
  WithSunTextsShown(date, keys);
}

void CalendarController::DayCellPressed(int position, ModifierKeys keys) {
  const int day = DayOfGridPosition(position, grid_.firstWeekday, options_.WeekStartsSunday, grid_.monthLength);
  if (day == 0) return;
  LeftButtonCal({selectedYear_, selectedMonth_, day}, keys);
}

void CalendarController::ClampDay() {
  selectedDay_ = std::min(selectedDay_, DaysInMonthOfYear(selectedMonth_, selectedYear_, kGregorian));
}

void CalendarController::PageRefresh(ModifierKeys keys) { DateTimePicker1Change(Selected(), keys); }

void CalendarController::MonthMenu(int month) {
  if (month < 1 || month > 12) return;
  selectedMonth_ = month;
  ClampDay();
  DateTimePicker1Change(Selected());
  if (view_.ActivePage() == kMoonPhasesPage) services_.moon->MoonPhaseDisplayBX(selectedYear_, selectedMonth_);
}

void CalendarController::DiaryControlsForYear(int year) {
  const bool diaryView =
      options_.MiniCalendarMode == kViewDailyDiary || options_.MiniCalendarMode == kViewWeeklyDiary;
  if (InDiaryYears(year)) {
    view_.SetDiaryButtonsEnabled(true, true);
    services_.diary->SetMemosEditable(true, true);
    return;
  }
  if (diaryView) view_.SetDiaryButtonsEnabled(true, false);
  // Outside the diary years there is no diary behind the memos: nothing
  // typed there could be kept, so they take no text.
  if (KeepDiaryText()) services_.diary->ClearDailyMemo();
  services_.diary->SetMemosEditable(false, false);
}

void CalendarController::UpDown7Click(int position) {
  selectedYear_ = std::clamp(position, kFirstSelectableDate.year, kLastSelectableDate.year);
  DiaryControlsForYear(selectedYear_);
  ClampDay();
  PageRefresh();
}

void CalendarController::UpDown10Click(int position) {
  int month = position, year = selectedYear_;
  if (month >= 13) {
    if (year < kLastSelectableDate.year) {
      month = 1;
      ++year;
    } else {
      month = 12;
    }
  } else if (month <= 0) {
    if (year > kFirstSelectableDate.year) {
      month = 12;
      --year;
    } else {
      month = 1;
    }
  }
  selectedMonth_ = month;
  selectedYear_ = year;
  DiaryControlsForYear(year);
  ClampDay();
  PageRefresh();
}

void CalendarController::StepDay(int delta) {
  const DateTime moved = EncodeDate(selectedYear_, selectedMonth_, selectedDay_) + delta;
  const CivilDate d = ClampToSelectable(DecodeDate(moved));
  selectedYear_ = d.year;
  selectedMonth_ = d.month;
  selectedDay_ = d.day;
  PageRefresh();
}

void CalendarController::StepMonth(int delta) {
  int index = selectedYear_ * 12 + (selectedMonth_ - 1) + delta;
  index = std::clamp(index, kFirstSelectableDate.year * 12, kLastSelectableDate.year * 12 + 11);
  selectedYear_ = index / 12;
  selectedMonth_ = index % 12 + 1;
  ClampDay();
  PageRefresh();
}

void CalendarController::StepYear(int delta) {
  selectedYear_ = std::clamp(selectedYear_ + delta, kFirstSelectableDate.year, kLastSelectableDate.year);
  ClampDay();
  PageRefresh();
}

void CalendarController::SetWeekStart(bool weekStartsSunday) {
  options_.WeekStartsSunday = weekStartsSunday;
  PrefCalPending_ = true;
  view_.WeekStartChanged(weekStartsSunday);
}

void CalendarController::Label81MouseDown() {
  options_.WeekStartsSunday = !options_.WeekStartsSunday;
  PrefCalPending_ = true;
  view_.WeekStartChanged(options_.WeekStartsSunday);
  RightButtonCal();
}

void CalendarController::DayChanged() { DateTimePicker1Change(Selected()); }

void CalendarController::MarkGrid() {
  grid_.marks = {};
  grid_.notes = {};
  MarkEventDays(grid_, services_.events->EventsOfMonth(selectedYear_, selectedMonth_));
  // Under a permanent saving there is no change day to mark.
  if (options_.place.daylightRule == 0) {
    MarkDaylightDays(grid_, selectedYear_, selectedMonth_, options_.place.daylightStartDay,
                     options_.place.daylightEndDay);
  }
}

void CalendarController::RefreshGridMarks() {
  if (grid_.monthLength == 0) return;  // no date change yet
  MarkGrid();
  view_.OldCalDisplay(grid_);
}

std::string CalendarController::JewishDateConversion() {
  const int mode = options_.MiniCalendarMode;
  if ((mode == kViewDailyDiary || mode == kViewWeeklyDiary) && KeepDiaryText()) {
    services_.diary->LoadDiaryPosition(Selected(), mode);
  }
  return orbisal::JewishDateConversion(Selected());
}

void CalendarController::SetMiniCalendarMode(int mode) {
  options_.MiniCalendarMode = std::clamp(mode, 0, 4);
  if (options_.MiniCalendarMode == kViewMoonPhases) services_.moon->MoonPhaseDisplayAX(selectedYear_, selectedMonth_);
  DateTimePicker1Change(Selected());
}

}  // namespace orbisal
