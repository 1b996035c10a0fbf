#pragma once

// The Julian tab: months as the calendar reform left them (Julian reckoning
// before the reform of 1582 or 1752, the reform month with its missing days,
// Gregorian after it), with its own month, navigation limits, year edit, day
// astronomy and Easter. In normal mode the page shows the Calendar tab's
// selected date and forwards its buttons and cells to the Calendar tab.

#include <array>
#include <string>

#include "astronomy/calendar/MonthGrid.h"
#include "calendar/CalendarController.h"

namespace orbisal {

// What the page shows in Julian mode; the page's widgets draw it.
struct JulianPage {
  bool julianMode = false;
  int JulianMonth = 10, JulianYear = 1582;  // the month shown in Julian mode
  MonthGridCells JulianMonthCells;     // the page's own grid, never another caller's
  std::array<int, 6> weekNumbers{};
  bool showWeekNumbers = true;
  std::array<std::string, 7> headers;
  int JulianSelectedCell = -1;         // 0..41: the clicked day, on the navy marker
  std::string monthName;               // JulLabel
  std::string yearText;                // JulYearEdit2
  std::string reformText;              // Label493 until a day is clicked
  std::string sunLine, sunTransit, twilight;           // Label448, Label490, Label492
  std::string moonLine, moonTransit, nextPhase;        // Label446, Label493, Label498
  std::string romanYear, easter;                       // Label502, Label501
};

class JulianView {
 public:
  virtual ~JulianView() = default;
  virtual void JulCalDisplay(const JulianPage& page) = 0;
};

inline constexpr const char* kJulianClickHint = "Click on any date to view the rise/set times!";

class JulianTab {
 public:
  JulianTab(JulianView& view, CalendarController& calendar, bool changeover1752,
            CalendarMoonTexts* moonTexts = nullptr, CalendarMoonDisplays* moon = nullptr);

  const JulianPage& Page() const { return page_; }
  bool Changeover1752() const { return changeover1752_; }

  // The page is shown: the normal-mode fill for the selected date, then Julian mode.
  void OROriginalTabSheetShow();
  // The mode button: down enters Julian mode, up returns every date to today.
  void ToolButton9Click(bool on);
  // Another page is shown: back to normal mode.
  void ClearJulianCalendar();
  // A right press on the Help button: the reform month again, drawn with
  // all its texts in Julian mode (the page then shows what it holds); in
  // normal mode only the month Julian mode will open on.
  void ToolButton12MouseDown();
  // "AD 1752 Changeover": the page moves to the reform month.
  void SetChangeover1752(bool on);

  // Month forward and back, year forward and back: within 1 to 1752 in
  // Julian mode, the Calendar tab's steps in normal mode.
  void RxSpeedButton5Click();
  void RxSpeedButton7Click();
  void RxSpeedButton6Click();
  void RxSpeedButton8Click();
  // Every change of the year edit's text; returns the text the edit must
  // show (rewritten when the number was out of range).
  std::string JulYearEdit2Change(const std::string& text);
  void MonthMenu(int month);
  // The page's own date picker (normal mode): the date change for its date.
  void DateTimePicker3Change(CivilDate date, ModifierKeys keys = {}) { calendar_.DateTimePicker1Change(date, keys); }
  // A press on grid cell 0..41 (the day labels' mouse-down family).
  void DayPressed(int cell, bool rightButton, ModifierKeys keys = {});
  // A press on a weekday header (any button).
  void Label375MouseDown();
  // Right press on the grid's background.
  void Panel8MouseDown();

  // The colour bar's line: now and the day of the year with the days left
  // ("Tue, 29 Dec, 2026 at 9:30:12 am, Day: 363-2").
  static std::string ClockLine(DateTime now, bool hour24Clock);
  // Julian Easter for years the page shows in Julian reckoning, Gregorian after the reform.
  static std::string EasterText(int year, bool changeover1752);
  // The Gregorian date of a day of the page (Julian-reckoned before the reform).
  static CivilDate GregorianDateOf(int year, int month, int day, bool changeover1752);

 private:
  // Redraws the page for JulianMonth and JulianYear; resetTexts: back to
  // the reform text and the click hint.
  void RootJulianCal(bool resetTexts);
  void DrawGrid();
  void ToReformMonth();
  void JulianSunAstronomy(int day, ModifierKeys keys);
  void Show() { view_.JulCalDisplay(page_); }

  JulianView& view_;
  CalendarController& calendar_;
  bool changeover1752_;
  LibraryMoonTexts libraryMoon_;
  CalendarMoonTexts* moonTexts_;
  CalendarMoonDisplays* moon_;
  JulianPage page_;
};

}  // namespace orbisal
