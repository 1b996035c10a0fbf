/*
 * Maps a view number to the parts the side panel shows, and a view button back to a view number.
 * Both are stateless lookups; views 1 and 2 share one layout, so the way back yields 2 for either.
 */
#include "calendar/SidePanel.h"

namespace orbisal {

SidePanelLayout SidePanelFor(int mode) {
  SidePanelLayout layout;
  switch (mode) {
    case 1:
    case 2:
      layout.buttonDown = SideButton::MiniCalendars;
      layout.miniCalendars = true;
      break;
    case 3:
      layout.buttonDown = SideButton::DailyDiary;
      layout.dailyDiary = true;
      layout.diskPicture = true;
      break;
    case 4:
      layout.buttonDown = SideButton::WeeklyDiary;
      layout.weeklyDiary = true;
      layout.header = false;
      layout.diskPicture = true;
      break;
    // View 0 and any number outside 1 to 4 land here; buttonDown already defaults to MoonPhases,
    // so only the panel flag is set.
    default:
      layout.moonPhases = true;
      break;
  }
  return layout;
}

int ModeOfSideButton(SideButton button) {
  switch (button) {
    case SideButton::MiniCalendars: return 2;
    case SideButton::DailyDiary: return 3;
    case SideButton::WeeklyDiary: return 4;
    default: return 0;
  }
}

}  // namespace orbisal
