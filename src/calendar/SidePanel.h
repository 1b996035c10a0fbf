#pragma once

// The Calendar tab's side panel below the grid shows one of five views:
// the month's moon phases, two mini calendars (previous and next month, or
// the next two months), the daily diary or the weekly diary (which also
// covers the month picture with Monday to Friday).

namespace orbisal {

enum class SideButton { MoonPhases, MiniCalendars, DailyDiary, WeeklyDiary };

struct SidePanelLayout {
  SideButton buttonDown = SideButton::MoonPhases;
  bool moonPhases = false;     // Panel19
  bool miniCalendars = false;  // Panel17
  bool dailyDiary = false;     // the daily memo
  bool weeklyDiary = false;    // the seven weekly memos (over the picture and the side panel)
  bool header = true;          // the strip above the panel
  bool diskPicture = false;    // the diary/Julian button shows the disk (diary views) or the Roman numeral
};

// The layout of view 0..4 (values outside count as 0).
SidePanelLayout SidePanelFor(int miniCalendarMode);

// The view a view button selects: the Mini Calendars button always shows
// the next two months.
int ModeOfSideButton(SideButton button);

}  // namespace orbisal
