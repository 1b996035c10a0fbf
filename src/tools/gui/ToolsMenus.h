#pragma once

// The tools' items of the tray menu and the window menu: the desktop's
// programs by the launcher table, shown when installed, and the power
// commands, shown when the session's services offer them.

#include <memory>

namespace orbisal {
class TForm1;
}

namespace orbisal::tools {

class PowerService;

void InstallToolsMenus(TForm1& form, std::shared_ptr<PowerService> power);

}  // namespace orbisal::tools
