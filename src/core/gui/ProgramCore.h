#pragma once

// What the core offers every subsystem's installer: the settings in force,
// the selected date, the followers of a new home, the main timer, and the
// Options tab's and the backup controls' links. The program's entry (or a
// test) makes it before the main window and keeps it until the window has
// gone, so whatever the window's children hold of it outlives them.

#include "astronomy/calendar/MonthGrid.h"
#include "core/gui/MainTimerHost.h"
#include "core/gui/StatusLabelSet.h"
#include "core/options/Appearance.h"
#include "core/options/OptionsTab.h"
#include "core/settings/Settings.h"
#include "platform/DateTime.h"

#include <functional>
#include <string>
#include <vector>

class QString;

namespace orbisal {

struct HomeLocationState;

// What the Options tab offers the other tabs, and the tabs that follow its
// changes. The follower lists are there from the start; the Options tab's
// install fills in the rest, so a tab installed before it calls them at the
// user's click, not at its own install.
struct OptionsLinks {
  // The tabs that show the calendar font, the band colours, the header
  // pictures, the month picture or the clock colours follow each change the
  // Options tab makes through these (each tab adds its own).
  std::vector<AppearanceEffects*> appearanceFollowers;
  // The same for the switches that act on other tabs (the RSS and currency
  // notices, the Julian month, the sundial button, the clock faces, the mini
  // calendar, the week start, the Moon tab's switch).
  std::vector<OptionsEffects*> optionFollowers;
  // Every change of the options, with the settings after it (the Calendar
  // and Julian tabs take theirs from here).
  std::vector<std::function<void(const Settings&)>> settingsChanged;

  // The preview month: the Calendar tab's date change passes its cells here
  // while the main timer's CalendarRefreshFlag is set.
  std::function<void(const MonthGridCells&)> previewMonth;
  // "Real-Time Astronomy" switched over, as its box on the Options tab
  // would be, the box following.
  std::function<void()> toggleRealTimeAstronomy;
  // "Hide Desk Icons": whether the desktop has such a setting, whether the
  // icons are hidden, and setting it as the box's click would (nothing
  // where the desktop has none). Each change runs desktopIconsChanged.
  std::function<bool()> desktopIconsSupported;
  std::function<bool()> desktopIconsHidden;
  std::function<void(bool hidden)> setDesktopIconsHidden;
  std::vector<std::function<void(bool hidden)>> desktopIconsChanged;
  // A press on a colour band's line of the Calendar or Julian tab: the
  // colour dialog or grid of the band's group (target 1 the date band, 2
  // the rise and set band).
  std::function<void(int target, int mouseButton)> changeBandColour;
  // A setting that the Options tab shows was changed elsewhere (the Sundial
  // tab's enlarged layout): its controls show the settings again.
  std::function<void()> settingsChangedElsewhere;
  // The Options page's Save Settings button was pressed (before its save).
  std::vector<std::function<void()>> savePressed;
  // The saint of the selected day, in the preview's second line.
  std::function<void(const QString& saint)> showPreviewSaint;
};

// The Help tab's backup controls, which the backup window and the clock
// synchronisation write their outcome to.
struct BackupLinks {
  // The Help tab's status line (`Help526`): the last backup, or a clock
  // synchronisation's or download's outcome.
  std::function<void(const std::string&)> showHelpStatus;
  // The diaries read again after a diary restore (unset: nothing to read).
  std::function<void()> reloadDiaries;
};

struct ProgramCore {
  // The settings in force: the start-up's, as the tabs have changed them
  // since; the save of every setting writes these.
  Settings settings;
  // The date the Calendar tab (and the tabs that move it) has chosen.
  CivilDate selected;
  // A new home chosen on the Location tab reaches every tab that shows the
  // home's sky, seasons or events now, not at the next start: each
  // subsystem adds its part here as it puts its tabs up.
  std::vector<std::function<void(const HomeLocationState&)>> homeChanged;
  MainTimerHost timer;
  // The labels of every tab that show the minute's status texts, each added
  // by the tab that owns it.
  StatusLabelSet statusLabels;
  OptionsLinks options;
  BackupLinks backup;
};

class TForm1;

// Joins the window to the core: "Prevent Screen Saver" in either of the
// window's menus holds the screen saver off or lets it start again, with
// the main timer's status keeping the state.
void InstallCore(TForm1& window, ProgramCore& core);

}  // namespace orbisal
