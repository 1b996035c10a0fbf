#pragma once

// The main window's first view: the start-up's values on the form, then
// every subsystem's tabs and windows installed in the order their links
// need. The program's entry runs it once the start-up has read the settings
// and favourites; a test runs the same sequence on a form of its own.

#include <filesystem>
#include <functional>
#include <string>

namespace orbisal {

class TForm1;
struct StartupResult;

// What only the running program lends the installs.
struct MainWindowEntry {
  // The install tree, whose shipped files stand in for any the user's lack.
  std::filesystem::path installTree;
  // A problem shown and logged under its heading ("Calendar", "Diary", ...).
  std::function<void(const std::string& text, const std::string& heading)> reportProblem;
  // The Options tab's save of every setting (false when a file was refused;
  // it has said so).
  std::function<bool(bool silent)> saveAllSettings;
  // The window on the desktop: its place, the tray icon, the link to a
  // later start and the main timer; run at its place in the sequence,
  // before the installs that need the timer. Left out, those installs skip
  // what the timer would drive (the alarm clocks' group).
  std::function<void(const StartupResult&)> startWindow;
};

void InstallMainWindow(TForm1& form, const StartupResult& started, const std::filesystem::path& programFolder,
                       const MainWindowEntry& entry);

}  // namespace orbisal
