#pragma once

// Puts the locations subsystem into the main window: the Clocks tab's world
// clocks and their compare window, the clock synchronisation window and the
// desk clock in the tray menu, and the Location tab with its favourite
// blocks, favourites menu and map look. A favourite stored or a new home
// made there reaches the world clocks, the main timer, the status texts and
// (through the form's `homeChanged`) every other tab at once.

#include <filesystem>

namespace orbisal {

class ClocksPage;
class TForm1;
struct FavouritesLoad;
struct StartupResult;

// The home and the favourites where the main timer and the status texts read them.
void ApplyLocations(const FavouritesLoad& locations, TForm1& form);

// Builds the Clocks and Location tabs and the two clock windows on `form`
// from the start-up's favourites (ApplyLocations included).
ClocksPage* InstallLocations(TForm1& form, const StartupResult& started, const std::filesystem::path& programFolder);

// The desk clock's information column follows the minute's sun and moon
// texts (added to the form's `minuteStatusShown`); nothing without a desk clock.
void InstallDeskClockInformation(TForm1& form);

}  // namespace orbisal
