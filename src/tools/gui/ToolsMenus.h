#pragma once

// The tools' items of the tray menu and the window menu: the desktop's
// programs by the launcher table, shown when installed, and the power
// commands, shown when the session's services offer them.

#include <memory>
#include <string>

class QWidget;

namespace orbisal {
struct Settings;
class TForm1;
}

namespace orbisal::tools {

class PowerService;

// "Create Shortcuts/URLs": writes the launcher entry and a desktop copy and
// says what happened.
void CreateShortcut1Click(QWidget& owner);

struct LauncherEntry;

// Starts the launcher's first installed program; false when none is.
bool StartLauncher(const LauncherEntry& entry);
// Opens a folder in the desktop's file manager.
bool ExploreFolder(const std::string& folder);
// The desktop's date and time settings (also what the Location tab and the
// desk clock ask for); false where the desktop has none.
bool SetDateTime1Click();

// "Solitaire", "Word Processor" and "Hibernate Computer" show on a screen taller
// than 600 pixels only, and follow the screen as its height changes.
bool TallScreenItemShown(int screenHeight);

// "Activate Screen Saver": lets a screen saver the program holds off go
// (the "Prevent Screen Saver" check clears) and starts it now.
void ActivateScreenSaverClick(TForm1& form);

// `settings` are the settings in force ("Prompt On Restart").
void InstallToolsMenus(TForm1& form, const Settings& settings, std::shared_ptr<PowerService> power);

}  // namespace orbisal::tools
