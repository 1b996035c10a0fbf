#include "printing/link/ReportTabsLink.h"

#include "calendar/CalendarController.h"
#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/ProgramCore.h"
#include "events/gui/CalendarDiaryPages.h"
#include "events/gui/EventsTabs.h"
#include "printing/qt/QtPageRender.h"
#include "printing/qt/ReportEngines.h"

#include <QPointer>

namespace orbisal::printing {

void LinkReportsToTabs(ReportEngines& reports, ProgramCore& core, CalendarTabs& tabs, EventsTabs& events,
                       const CalendarDiaryPages* diary) {
  ReportEngines::TabInputs& in = reports.inputs;
  in.dayCells = [&tabs](int month, int year) -> std::optional<DayCells> {
    const CalendarController& calendar = *tabs.calendar;
    if (calendar.SelectedMonth() != month || calendar.SelectedYear() != year) return std::nullopt;
    DayCells cells;
    const MonthGridCells& grid = calendar.PrintGridCells();
    for (std::size_t i = 0; i < cells.text.size(); ++i) {
      cells.text[i] = grid[i].DayText;
      cells.colour[i] = grid[i].Colour;
    }
    return cells;
  };
  in.monthPicture = [&tabs]() -> PictureRef { return FromQImage(tabs.calendarWidget->MonthPixmap().toImage()); };
  in.activeEvents = [&core, &events](int year) {
    // The table is this year's: another year is read first, as the Events
    // tab's year change does.
    if (events.Model().Year() != year && year > 0) {
      core.selected.year = year;
      events.Refresh();
    }
    std::vector<EventLine> lines;
    const MonthEventLines& table = events.Model().SortedSlots();
    for (std::size_t slot = 1; slot < table.size(); ++slot) {
      const ActiveEventSlot& s = table[slot];
      if (s.Placeholder()) {
        lines.push_back({});  // a cleared slot prints nothing
        continue;
      }
      const bool dated = s.day >= 1 && s.day <= 31 && s.dayText != ">>";
      lines.push_back({s.name, s.weekdayText, s.dayText, s.monthText, dated ? s.day : 0, dated ? s.month : 0});
    }
    return lines;
  };
  in.schemeName = [&events]() -> std::optional<std::string> {
    const SchemeList& schemes = events.Model().Schemes();
    if (schemes.chosen < 0 || schemes.chosen > schemes.count) return std::nullopt;
    return schemes.names[static_cast<std::size_t>(schemes.chosen)];
  };
  in.returnToToday = [&core] {
    if (core.timer.links.returnToToday) core.timer.links.returnToToday();
  };
  in.eventsYear = [&events] { return events.Model().Year(); };
  in.setEventsYear = [&core, &events](int year) {
    core.selected.year = year;
    events.Refresh();
  };
  in.EventDisplay2 = [&events] { events.Refresh(); };
  if (diary) {
    in.diaryStore = [diary]() { return &diary->Panel().Store(); };
    in.typedDiaryNotes = [diary] {
      std::vector<TypedDiaryNote> typed;
      for (const DiaryMemo& memo : diary->Panel().Memos())
        if (memo.changed && memo.editable) typed.push_back({memo.date, memo.text});
      return typed;
    };
  }
}

}  // namespace orbisal::printing
