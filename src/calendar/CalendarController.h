#pragma once

// The selected date of the whole program and the date change that brings
// every view depending on it up to date, in a fixed order: store the date,
// the mini calendars, the Events and Reports years, the month picture (only
// on a month change), the grid with its markers, the moon-phase side view,
// the statistics, the sun texts, the events (on a year change), the moon
// texts, the Roman year and Easter, the diary, the caption. The Qt tab only
// shows what the controller hands its view; every road to a new date (the
// picker, a day cell, the month menu, the up-downs, the steps, the return to
// today, the day change at midnight) goes through here.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "calendar/CalendarGrid.h"
#include "calendar/CalendarServices.h"
#include "calendar/MiniCalendar.h"
#include "calendar/MoonTexts.h"
#include "calendar/SunTexts.h"
#include "locations/LocationFiles.h"

namespace orbisal {

inline constexpr int kCalendarPage = 0;
inline constexpr int kMoonPhasesPage = 1;
inline constexpr int kEventsPage = 2;
inline constexpr int kAstronomyPage = 3;
inline constexpr int kReportsPage = 9;
inline constexpr int kJulianPage = 12;

// Side-panel views.
inline constexpr int kViewMoonPhases = 0;
inline constexpr int kViewDailyDiary = 3;
inline constexpr int kViewWeeklyDiary = 4;

// The settings and home location the date change reads.
struct CalendarOptions {
  bool WeekStartsSunday = false;
  int MiniCalendarMode = 0;
  bool ShowSunriseTimes = true;
  bool ShowMoonriseTimes = true;
  bool SolarCountdown = false;
  bool EventSortKey = true;
  bool UseOwnPicture = false;
  std::string OwnPicturePath;
  int PictureSet = 1;
  bool StatisticsFromToday = true;
  DateTime StatisticsDate = 0;
  bool KeepWindowCaption = false;
  bool ShowQuotations = false;
  std::string HomeCountryText;
  LocationRecord HomeLocationFields{};  // the home record's daylight-saving texts (lines 8 to 15)
  // latitude, west-positive longitude, zone, rule, change hours, clock and
  // twilight settings; the controller writes the year's saving days.
  RiseSetSettings place;
};

// What the date change writes. Every call is one step; the tab widgets
// implement it, tests record the order.
class CalendarView {
 public:
  virtual ~CalendarView() = default;
  virtual int ActivePage() const = 0;
  // DateTimePicker1 and the Julian tab's picker (without firing a change).
  virtual void ShowPickerDate(CivilDate date) = 0;
  // The Events, Reports and Calendar year and month controls.
  virtual void ShowYearAndMonth(int year, int month) = 0;
  virtual void ShowMiniCalendars(const MiniCalendars& calendars) = 0;
  // An empty path shows an empty picture.
  virtual void ShowMonthPicture(const std::string& file) = 0;
  virtual void OldCalDisplay(const CalendarMonthGrid& grid) = 0;
  virtual void ShowStatistics(const std::string& weekdayText, const std::string& line) = 0;
  virtual void ShowSunLine(const std::string& text) = 0;
  virtual void ShowJulianSunTexts(const std::string& sun, const std::string& transit,
                                  const std::string& twilight) = 0;
  // The moon line under its heading; empty while "View Moonrise Times" is off.
  virtual void ShowMoonLine(const std::string& text) = 0;
  virtual void ShowJulianMoonTexts(const std::string& moon, const std::string& transit,
                                   const std::string& nextPhase) = 0;
  virtual void ShowYearTexts(const std::string& romanYear, const std::string& easter) = 0;
  virtual void SetCaption(const std::string& caption) = 0;
  // A file or rule that does not read: said once, the program goes on.
  virtual void ReportProblem(const std::string& text) = 0;
  // The diary buttons of the side panel.
  virtual void SetDiaryButtonsEnabled(bool viewButtons, bool julianButton) = 0;
  // The quotation editor's current quotation into the statistics lines
  // (the return to today with "Show Quotations" on).
  virtual void ShowCurrentQuotation() {}
  // The week start changed (the Options tab's check box follows it).
  virtual void WeekStartChanged(bool weekStartsSunday) { (void)weekStartsSunday; }
};

struct CalendarCollaborators {
  CalendarEvents* events = nullptr;
  CalendarDiary* diary = nullptr;
  CalendarMoonDisplays* moon = nullptr;
  CalendarOptionsPreview* preview = nullptr;
  CalendarFiles* files = nullptr;
  CalendarMoonTexts* moonTexts = nullptr;  // null: the astronomy routines' table
};

class CalendarController {
 public:
  CalendarController(CalendarView& view, CalendarCollaborators services, CalendarOptions options,
                     const Clock& clock = CurrentClock());

  // Puts in the subsystems given (the non-null ones) once they exist.
  void Connect(const CalendarCollaborators& services);

  CalendarOptions& Options() { return options_; }
  const CalendarOptions& Options() const { return options_; }

  // The date change: makes `date` the selected date (clamped to 1753..2150)
  // and refreshes everything. `keys`: the modifiers held by the user's action.
  void DateTimePicker1Change(CivilDate date, ModifierKeys keys = {});
  // The same date again (after a change of option or place).
  void Refresh(ModifierKeys keys = {}) { DateTimePicker1Change(Selected(), keys); }
  // A new home: the next date change works out its summer-time days again,
  // also within the year already shown (they are otherwise kept per year).
  void ForgetDaylightDays() { daylightYear_ = 0; }

  // Return to today: the selected date becomes today with the sun texts
  // shown for the pass (the moon line keeps to its option, as on every
  // path). In Julian mode only the Sun tab moves.
  void RightButtonCal(bool julianMode = false);
  // A date chosen in the grid or elsewhere on the tab.
  void LeftButtonCal(CivilDate date, ModifierKeys keys = {});
  // A left press on grid position 0..41: a day of the shown month selects it.
  void DayCellPressed(int position, ModifierKeys keys = {});
  // Month menu (1..12) in normal mode.
  void MonthMenu(int month);
  // The year up-down's new position (1753..2150) and the month up-down's (0..13).
  void UpDown7Click(int position);
  void UpDown10Click(int position);
  // The day steps "+D" and "-D", and the month steps "+M" and "-M" (also the
  // Julian tab's month buttons in normal mode), held within 1753 to 2150.
  void SpeedButton1Click() { StepDay(1); }
  void DayLessButtonClick() { StepDay(-1); }
  void SpeedButton13Click() { StepMonth(1); }
  void SpeedButton2Click() { StepMonth(-1); }
  // The Julian tab's year buttons in normal mode (+1 or -1).
  void StepYear(int delta);
  // Right press on a weekday header: the week start swaps, the calendar returns to today.
  void Label81MouseDown();
  // Sets the week start without a date change (the Julian tab redraws itself).
  void SetWeekStart(bool weekStartsSunday);
  // The PC's date moved on (midnight): today's colours, markers and the
  // statistics follow, the selected date and any typed diary text stay.
  void DayChanged();
  // The double click on a day: the diary views refill their memos for the
  // selected date (typed text saved first), then the text of the message
  // converting that date to the Jewish calendar.
  std::string JewishDateConversion();
  // The grid's event and daylight-saving marks again (this year's events
  // may have changed on another tab), without a date change.
  void RefreshGridMarks();
  // The side-panel view (0..4); the panel's widgets follow the view.
  void SetMiniCalendarMode(int mode);

  CivilDate Selected() const { return {selectedYear_, selectedMonth_, selectedDay_}; }
  int SelectedYear() const { return selectedYear_; }
  int SelectedMonth() const { return selectedMonth_; }
  int SelectedDay() const { return selectedDay_; }
  int SelectedWeekday() const { return selectedWeekday_; }  // 0 = Monday
  // The 16-bit copies of month and day other tabs read.
  std::uint16_t SelectedMonthWord() const { return static_cast<std::uint16_t>(selectedMonth_); }
  std::uint16_t SelectedDayWord() const { return static_cast<std::uint16_t>(selectedDay_); }
  // The date the last change ended on (the one the next change is measured against).
  DateTime SelectedDate() const {
    return previous_.year == 0 ? 0 : EncodeDate(previous_.year, previous_.month, previous_.day);
  }
  int GridFirstWeekday() const { return grid_.firstWeekday; }
  const CalendarMonthGrid& CalendarGridCells() const { return grid_; }
  const MonthGridCells& PrintGridCells() const { return printGridCells_; }
  const MiniCalendars& MiniCalendarCells() const { return mini_; }
  const MonthGridCells& MiniCalendarCells1() const { return mini_.left.cells; }
  const MonthGridCells& MiniCalendarCells2() const { return mini_.right.cells; }
  int DaylightStartDay() const { return options_.place.daylightStartDay; }
  int DaylightEndDay() const { return options_.place.daylightEndDay; }
  int DaylightActive() const { return daylightActive_; }
  bool ReturnToTodayFlag() const { return returnToToday_; }
  int LoadedPictureMonth() const { return loadedPictureMonth_; }
  void SetPrefCalPending() { PrefCalPending_ = true; }
  // Loads and shows the selected month's picture now (after a change of
  // picture set or of home): the user's own picture while that option is on.
  void ChangeView() { LoadPicture(selectedMonth_); }
  // Duration of the last date change in milliseconds.
  double LastDurationMs() const { return lastDurationMs_; }
  // Tests replace the elapsed-time source (milliseconds).
  void SetStopwatch(std::function<double()> stopwatch) { stopwatch_ = std::move(stopwatch); }

  // The caption while KeepWindowCaption is set: "1047 ms", "05 ms".
  static std::string DurationCaption(double milliseconds);
  static bool InDiaryYears(int year) { return year >= 2000 && year <= 2030; }

 private:
  void StepDay(int delta);
  void StepMonth(int delta);
  CivilDate Today() const;
  double HomeNowHours() const;
  void LoadPicture(int month);
  void PageRefresh(ModifierKeys keys = {});
  void ClampDay();
  void WithSunTextsShown(CivilDate date, ModifierKeys keys);
  // Saves typed diary text before anything refills or empties the memos;
  // false (and said) when it could not be saved.
  bool KeepDiaryText();
  void DiaryControlsForYear(int year);
  void MarkGrid();

  CalendarView& view_;
  CalendarCollaborators services_;
  CalendarOptions options_;
  const Clock& clock_;
  LibraryMoonTexts libraryMoon_;
  std::function<double()> stopwatch_;

  int selectedYear_ = 0, selectedMonth_ = 0, selectedDay_ = 0;
  int selectedWeekday_ = 0;
  CivilDate previous_{};  // SelectedDate: the date shown before the change
  CalendarMonthGrid grid_;
  MonthGridCells printGridCells_;
  MiniCalendars mini_;
  int loadedPictureMonth_ = 0;
  bool PrefCalPending_ = true;
  int daylightActive_ = 0;
  bool returnToToday_ = false;
  int daylightYear_ = 0;
  double lastDurationMs_ = 0;
};

}  // namespace orbisal
