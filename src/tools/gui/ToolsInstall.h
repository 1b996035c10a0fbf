#pragma once

// What the tools bring to the main form: the Convert tab's page, the
// conversion window and the financial calculator, created on first use.

#include <filesystem>

namespace orbisal {
class TForm1;
}

namespace orbisal::tools {

// `programFolder` is the per-user program folder; `factoryFolder` the
// install tree, whose rates stand in for any the user's file lacks.
void InstallTools(TForm1& form, const std::filesystem::path& programFolder,
                  const std::filesystem::path& factoryFolder);

// The Clocks tab's bottom line `Label83`, the countdown to the next New
// Year, rewritten by the main timer's every tick (UpdateAboutCountdown).
void InstallNewYearCountdown(TForm1& form);

// What the tools add to controls the application core makes after
// InstallTools: the Help tab's "Backup" button's other mouse buttons (the
// program's Internet links copied into the folder of the day; the left
// button is the File Operations window's), the Options tab's "Auto-Run
// Editor" button, and the window menu's "Hide Desktop Icons", which turns
// the Options tab's "Hide Desk Icons" box.
void InstallToolsAfterCore(TForm1& form, const std::filesystem::path& programFolder);
// "Hide Desktop Icons" / "Show Desktop Icons": turns the Options tab's
// "Hide Desk Icons" box, whose handler asks the desktop's own setting; the
// two others set it one way. Nothing happens where the desktop has no such
// setting (the box is hidden there).
void HideDesktopIconsInMenuClick(TForm1& form);
void HideWin8IconsClick(TForm1& form);
void ShowWin8IconsClick(TForm1& form);
void InstallBackupOtherPress(TForm1& form, const std::filesystem::path& programFolder);

}  // namespace orbisal::tools
