#pragma once

// The program entry's decisions, made before the main form exists: whether
// the program starts at all, hands over to a copy already running, or runs
// one of the maintenance actions chosen by a key held at start or by the
// first command-line parameter. Kept free of any window so it can be tested
// as a table.

#include "platform/HeldKeys.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal {

// The first command-line parameter, compared exactly (with case).
enum class StartParameter {
  None,       // no parameter, or any other word
  ResIni,     // "RESINI": restore the factory settings
  ResLoc,     // "RESLOC": restore the default locations
  Locations,  // "LOCATIONS": start after a location data update
};

StartParameter ParseStartParameter(std::string_view firstArgument);

// What the single-instance check found.
enum class OtherInstance {
  None,      // this is the only copy: it goes on
  Answered,  // a running copy took the "show" request and brings itself up
  Silent,    // a running copy holds the lock but did not answer
};

enum class EntryAction {
  ShowRunning,       // the running copy shows itself; this one ends (code 0)
  RunningMessage,    // tell the user a copy is running (message may be empty); end (0)
  AskStopDownloads,  // left Shift: ask, store the answer in OR2018.INI, end (0)
  AskStopSearches,   // right Shift: the same for the astronomy searches
  FactoryRestore,    // left Ctrl or "RESINI"
  LocationsRestore,  // right Ctrl or "RESLOC"
  AltAbort,          // Alt: say the program was not loaded, end (0)
  StartProgram,      // create the main form and run
};

struct EntryDecision {
  EntryAction action = EntryAction::StartProgram;
  std::string message;  // the text to show for RunningMessage and AltAbort
};

// The single instance is settled before any key is looked at, so a
// maintenance action never runs beside a running copy; then the first held
// key wins, in the order left Shift, right Shift, left Ctrl (or RESINI),
// right Ctrl (or RESLOC), Alt.
EntryDecision DecideEntry(StartParameter parameter, OtherInstance other, const HeldKeys& keys);

// Texts of the entry's questions and messages (line breaks as '\n').
inline constexpr const char* kAskStopDownloadsText =
    "Do you want to stop Orbisal downloading RSS/Weather/Currency data from the Internet?";
inline constexpr const char* kAskStopSearchesText =
    "Do you want to stop Orbisal calculating Apogee/Perigee/Eclipses in the Astro tab?";
inline constexpr const char* kAskFactoryRestoreText =
    "Are you sure you want to restore the default Orbisal settings?\n\n"
    "Please note - all settings will default to the factory setting!";
inline constexpr const char* kFactoryRestoredText =
    "All factory settings restored! Orbisal will now close down. \n\n"
    "Click Ok and then start Orbisal again.";
inline constexpr const char* kAskLocationsRestoreText =
    "Are you sure you want to restore your Orbisal locations?\n\n"
    "Please note - all memorised and user-defined locations will return to the factory setting!";
inline constexpr const char* kLocationsRestoredText =
    "All location settings restored! Orbisal will now close down. \n"
    "Click Ok and then start Orbisal again.";
inline constexpr const char* kAltAbortText =
    "Orbisal has not been loaded as the left ALT key was depressed!\n\n"
    "Click the OK button to return to the desktop!";

// Stores the answer of a Shift question in OR2018.INI of the program folder
// (the settings table's program-entry keys): the three Internet switches
// (`searches` false) or the five astronomy search switches (`searches`
// true), all set to `prevent`. False when the file could not be saved.
bool WriteStartSwitches(const std::filesystem::path& programFolder, bool searches, bool prevent);

struct RestoreReport {
  int copied = 0;
  std::vector<std::string> failures;  // one line per file or folder that was not restored
  bool ok() const { return failures.empty(); }
};

// Factory restore: the data backup (Backups\Data, a copy of the whole Data
// folder made on the first run) goes back into Data, and the settings backup
// (Backups\INI\*.ini) into the program folder. Every file is checked; a
// missing backup folder counts as a failure.
RestoreReport RestoreFactorySettings(const std::filesystem::path& programFolder);

// Locations restore: the favourites, the user-defined cities and the
// location settings go from Backups\Data back into Data, each overwritten.
RestoreReport RestoreDefaultLocations(const std::filesystem::path& programFolder);

// The message after a restore: `successText` when every copy succeeded,
// otherwise a message that names what could not be restored.
std::string RestoreOutcomeText(const RestoreReport& report, const char* successText);

}  // namespace orbisal
