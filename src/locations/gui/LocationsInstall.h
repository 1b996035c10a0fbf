#pragma once

// Puts the locations subsystem into the main window: the Clocks tab's world
// clocks and their compare window, the clock synchronisation window and the
// desk clock in the tray menu, and the Location tab with its favourite
// blocks, favourites menu and map look. A favourite stored or a new home
// made there reaches the world clocks, the main timer, the status texts and
// (through the core's `homeChanged`) every other tab at once. The other
// tabs reach the locations through the LocationsLinks it returns.

#include <filesystem>
#include <functional>

class QGroupBox;
class QWidget;

namespace orbisal {

class LocationsLinks;
class OptionsSections;
class TForm1;
struct FavouritesLoad;
struct ProgramCore;
struct Settings;
struct StartupResult;

// The home and the favourites where the window's caption, the main timer
// and the status texts read them.
void ApplyLocations(const FavouritesLoad& locations, TForm1& form, ProgramCore& core);

// Builds the Clocks and Location tabs and the two clock windows on `form`
// from the start-up's favourites (ApplyLocations included). The links live
// as long as the window.
LocationsLinks& InstallLocations(TForm1& form, ProgramCore& core, const StartupResult& started,
                                 const std::filesystem::path& programFolder);

// The desk clock's information column follows the minute's sun and moon
// texts (a follower of the main timer's status); nothing without a desk clock.
void InstallDeskClockInformation(ProgramCore& core, LocationsLinks& locations);

// The Options tab's daylight-saving mode ("Automatic", "Manual", "None")
// and "Degrees° Minutes'" switch: each change goes into `settings` (Manual
// is kept as Automatic) and then `changed` runs. With `openSync`, the
// "Atomic Clock Synchronizer" button (`AtomicClockButton`) beside them
// runs it. The group box is `parent`'s, or the caller's to place.
QGroupBox* LocationDisplayGroup(Settings& settings, std::function<void()> changed, QWidget* parent = nullptr,
                                std::function<void()> openSync = {});
// Adds that group to the Options tab; a change reloads the home and the
// favourites, so that every tab's home caption and the clocks follow.
void InstallLocationDisplayOptions(ProgramCore& core, OptionsSections& options, LocationsLinks& locations);

}  // namespace orbisal
