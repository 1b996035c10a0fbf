#pragma once

// The main window's first view: the start-up's values in the core and on
// the window, then every subsystem's tabs and windows installed in the order
// of their links: each installer takes the interfaces of the subsystems it
// uses, so it can only run after them. What two subsystems ask of each other
// without either knowing the other is joined here. The program's entry runs
// it once the start-up has read the settings and favourites; a test runs the
// same sequence on a window of its own.

#include <filesystem>
#include <functional>
#include <string>

namespace orbisal {

struct CalendarTabs;
struct EventsInstalled;
class LocationsLinks;
struct MoonDisplays;
class OptionsSections;
struct PlanetsPages;
struct ProgramCore;
class TForm1;
struct StartupResult;

namespace feeds {
struct FeedsPages;
}
namespace printing {
struct ReportEngines;
}
namespace tools {
struct ToolsLinks;
}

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

// The installed subsystems, each living as long as the window.
struct MainWindowParts {
  LocationsLinks* locations = nullptr;
  printing::ReportEngines* reports = nullptr;
  CalendarTabs* calendar = nullptr;
  MoonDisplays* displays = nullptr;
  OptionsSections* options = nullptr;
  tools::ToolsLinks* tools = nullptr;
  feeds::FeedsPages* feeds = nullptr;
  EventsInstalled* events = nullptr;
  PlanetsPages* planets = nullptr;
};

// `core` must outlive `form`.
MainWindowParts InstallMainWindow(TForm1& form, ProgramCore& core, const StartupResult& started,
                                  const std::filesystem::path& programFolder, const MainWindowEntry& entry);

}  // namespace orbisal
