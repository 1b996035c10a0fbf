#pragma once

// What the tools bring to the main form: the Convert tab's page, the
// conversion window and the financial calculator (made on first use), the
// Help and About tabs, the tools' menu items, the Clocks tab's New Year
// countdown, the snapshot keys, and their controls on the Options tab and
// the Help tab's backup button.

#include <filesystem>
#include <functional>
#include <string>

class QPushButton;

namespace orbisal {
class OptionsSections;
struct ProgramCore;
struct StartupResult;
class TForm1;
}  // namespace orbisal

namespace orbisal::tools {

// What the tools offer the other tabs, and what they ask of them (set by
// whoever installs those; unset, that part does nothing).
struct ToolsLinks {
  // EURORATE2.INI was rewritten with the rates of `date`: the conversions
  // read it again and the conversion window's caption tells the date.
  std::function<void(const std::string& date)> ratesWritten;
  // The conversion window, brought up (the Convert tab's "Currency Converter").
  std::function<void()> showCurrencyConverter;
  // The Help tab's news pane: filled with `text` and brought forward, or
  // only brought forward again.
  std::function<void(const std::string& text)> showNewsPane;
  std::function<void()> revealNewsPane;
  // The developers' weather test on the About tab: one forecast into
  // WEATHER_TEST.TXT, `done(ok, why)` (the feeds').
  std::function<void(std::function<void(bool ok, const std::string& why)> done)> weatherTest;
};

// `programFolder` is the per-user program folder; `factoryFolder` the
// install tree, whose rates stand in for any the user's file lacks. The
// Options tab gets the "Auto-Run Editor" button, the window menu "Hide
// Desktop Icons" (the Options tab's "Hide Desk Icons" setting), and the
// Help tab's "Backup" button its other mouse buttons (the program's
// Internet links copied into the folder of the day; the left button is the
// File Operations window's). The links live as long as the window.
ToolsLinks& InstallTools(TForm1& form, ProgramCore& core, OptionsSections& options, QPushButton& helpBackupButton,
                         const StartupResult& started, const std::filesystem::path& programFolder,
                         const std::filesystem::path& factoryFolder);

// The Clocks tab's bottom line `Label83`, the countdown to the next New
// Year, rewritten by the main timer's every tick (UpdateAboutCountdown).
void InstallNewYearCountdown(TForm1& form, ProgramCore& core);

// "Hide Desktop Icons" / "Show Desktop Icons": turns the Options tab's
// "Hide Desk Icons" setting over, whose change asks the desktop's own
// setting; the two others set it one way. Nothing happens where the
// desktop has no such setting.
void HideDesktopIconsInMenuClick(ProgramCore& core);
void HideWin8IconsClick(TForm1& form, ProgramCore& core);
void ShowWin8IconsClick(TForm1& form, ProgramCore& core);
void InstallBackupOtherPress(TForm1& form, QPushButton& backup, const std::filesystem::path& programFolder);

}  // namespace orbisal::tools
