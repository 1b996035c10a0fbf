#pragma once

// Puts the moon displays into the main window: the Moon Phases, Moon, Sun
// and Sundial tabs, and the Calendar tab's moon-phase view, next-phase text
// and small moon picture drawn from the same phase instants. The Sundial
// tab's world cities follow the world clocks and its globe the Location
// tab's look; the desk clock's column shows the same moon, and its
// full-screen sundial request opens the enlarged Sundial tab.

#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace orbisal {

struct CalendarTabs;
class LocationsLinks;
class MoonPage;
class MoonPhasesPage;
struct ProgramCore;
class SunPage;
class SundialPage;
class TForm1;
class TMoonForm;

// The displays' tabs, and what they ask of tabs installed after them.
struct MoonDisplays {
  MoonPhasesPage* moonPhases = nullptr;
  MoonPage* moon = nullptr;
  SunPage* sun = nullptr;
  SundialPage* sundial = nullptr;
  TMoonForm* moonWindow = nullptr;  // made when first shown
  // One brightness bar at a time: the Moon Phases tab's came up, the
  // Events tab's goes.
  std::function<void()> hideOtherBrightnessBar;
  // The Sundial tab's magnifier over the window.
  std::function<void(QWidget& window)> openMagnifier;
};

MoonDisplays& InstallMoonDisplays(TForm1& form, ProgramCore& core, CalendarTabs& tabs, LocationsLinks& locations,
                                  const std::filesystem::path& programFolder,
                                  std::function<void(const std::string&)> report);

// The About tab's "Show Moon": the moon window with the Moon tab's picture
// (drawn now when the tab has not drawn one yet).
void ShowMoonWindow(TForm1& form, ProgramCore& core, MoonDisplays& displays);

}  // namespace orbisal
