#pragma once

// What the date change asks of the subsystems around the Calendar tab: the
// events list, the diary memos, the moon displays, the Options preview and
// the files. Each is a narrow interface, so the owner of that subsystem
// implements it and tests put in fakes; the defaults do nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "calendar/CalendarGrid.h"
#include "platform/DateTime.h"

namespace orbisal {

// The events subsystem: this year's event list.
class CalendarEvents {
 public:
  virtual ~CalendarEvents() = default;
  // "Sort By Name" and "Sort By Date" of this year's event list.
  virtual void SortByNameButton2010Click() {}
  virtual void SortByDateButton2010Click() {}
  // The event display's row fill.
  virtual void FillEventRows() {}
  // The event and saint of the selected date and the countdown to the next
  // event, after every date change.
  virtual void ShowDayInfo(CivilDate date) { (void)date; }
  // This year's active events that fall in the month (its holidays among
  // them), for the marks of the month grid.
  virtual std::vector<CalendarDayEvent> EventsOfMonth(int year, int month) {
    (void)year;
    (void)month;
    return {};
  }
};

// The diary memos of the side panel (daily and weekly).
class CalendarDiary {
 public:
  virtual ~CalendarDiary() = default;
  // Typed text that is not yet in the diary file.
  virtual bool HasUnsavedText() { return false; }
  // Saves it; false when the save failed (the text must then stay).
  virtual bool SaveUnsavedText() { return true; }
  // Shows the stored notes of the date in the view `miniCalendarMode`.
  virtual void ShowDiaryForSelectedDate(CivilDate date, int miniCalendarMode) {
    (void)date;
    (void)miniCalendarMode;
  }
  // Whether the memos may be edited (false outside the diary years).
  virtual void SetMemosEditable(bool daily, bool weekly) {
    (void)daily;
    (void)weekly;
  }
  virtual void ClearDailyMemo() {}
  // Refills the diary memos for the date before a message about it (the
  // double click on a day); the date change's refill serves.
  virtual void LoadDiaryPosition(CivilDate date, int miniCalendarMode) {
    ShowDiaryForSelectedDate(date, miniCalendarMode);
  }
};

// The moon displays.
class CalendarMoonDisplays {
 public:
  virtual ~CalendarMoonDisplays() = default;
  // The side panel's list of the month's principal phases.
  virtual void MoonPhaseDisplayAX(int year, int month) {
    (void)year;
    (void)month;
  }
  // The Moon Phases tab's month.
  virtual void MoonPhaseDisplayBX(int year, int month) {
    (void)year;
    (void)month;
  }
  // "Full Moon, Thu 25 Jan 2024 at 17:54": the first principal phase at or
  // after 0:00 of the date.
  virtual std::string LastNextPhaseTextForDate(CivilDate date) {
    (void)date;
    return {};
  }
  // The Sun tab's graph for today.
  virtual void UpdateSunGraphButtonClick(CivilDate today) { (void)today; }
};

// The Options tab's preview grid.
class CalendarOptionsPreview {
 public:
  virtual ~CalendarOptionsPreview() = default;
  virtual void PrefCalDisplay(const CalendarMonthGrid& grid) { (void)grid; }
};

// Files of the program folder.
class CalendarFiles {
 public:
  virtual ~CalendarFiles() = default;
  // The file a program-folder path ("Seasons_Nature_01\January.JPG") names,
  // or an absolute path as it stands; nothing when it does not exist.
  virtual std::optional<std::filesystem::path> Find(const std::string& path) = 0;
};

}  // namespace orbisal
