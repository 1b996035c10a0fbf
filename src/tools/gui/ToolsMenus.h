#pragma once

// The tools' items of the tray menu and the window menu: the desktop's
// programs by the launcher table, shown when installed, and the power
// commands, shown when the session's services offer them.

#include <memory>

class QWidget;

namespace orbisal {
class TForm1;
}

namespace orbisal::tools {

class PowerService;

// "Create Shortcuts/URLs": writes the launcher entry and a desktop copy and
// says what happened.
void CreateShortcut1Click(QWidget& owner);

void InstallToolsMenus(TForm1& form, std::shared_ptr<PowerService> power);

}  // namespace orbisal::tools
