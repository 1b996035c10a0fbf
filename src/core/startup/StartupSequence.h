#pragma once

// The start-up of the main form, in its order: the run log, the PC date, the
// files the program cannot run without (the first missing one stops it with
// its message and an error-log line), the settings, the first-run backups and
// install values, the favourites and home location, the version texts, and
// the first-run, upgrade and welcome messages chosen by the start count.
// What needs a window (boxes, sounds, the pictures' decoding) goes through
// StartupHost; the main form applies the result.

#include "core/diagnostics/Stop.h"
#include "core/settings/Settings.h"
#include "core/startup/HomeLocation.h"
#include "core/startup/RunFirst.h"
#include "platform/DateTime.h"
#include "platform/RegistryStore.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orbisal {

class StartupHost : public StopHost {
 public:
  virtual DateTime Now() = 0;
  virtual void ShowInformation(const std::string& text) = 0;
  virtual bool AskYesNo(const std::string& text) = 0;
  virtual void PlaySound(const std::filesystem::path& file) = 0;
  // This PC's standard-time offset from UTC, hours east.
  virtual double PcTimeZoneOffset() = 0;
  // The operating system's name and version, and whether it is 64-bit.
  virtual std::string SystemVersionText() = 0;
  virtual bool Is64Bit() = 0;
  // True when the picture file can be decoded.
  virtual bool PictureDecodes(const std::filesystem::path& file) = 0;
};

// The texts the start-up shows.
inline constexpr const char* kYearStopText =
    "Your PC System date is before 2000 AD! \rPlease change your system date to the correct year!\r\r"
    "Orbisal will now close down.";
inline constexpr const char* kInstalledText =
    "Orbisal 2019, v1.06 successfully installed!\rBuild 1126, Monday 26th November 2018.";
inline constexpr const char* kUpgradedText =
    "Upgrade to Orbisal 2019, v1.06 successful.\rBuild 1126, Monday 26th November 2018.";
inline constexpr const char* kAboutVersionText = "v1.06 (Build 1126), 26th November 2018";
inline constexpr const char* kFontsMissingStart = "Orbisal fonts missing! \r\r";

// The marker in the program folder that the first start has been made from
// it (its backups and install values stored).
inline constexpr const char* kFirstStartDoneName = ".orbisal-first-start";

// The install values written on the first run (under kProgramRegistryKey).
struct InstallValue {
  const char* name;
  const char* data;  // nullptr: the program's own path
};
inline constexpr InstallValue kInstallValues[] = {
    {"Path", nullptr}, {"Product", "2019"}, {"Version", "v1.06"}, {"Build", "1126"}, {"Date", "26th November 2018"}};

struct StartupResult;

struct StartupInputs {
  std::filesystem::path programFolder;
  std::filesystem::path executable;  // written as "Path" on the first run
  StartParameter parameter = StartParameter::None;
  // The first tick of the main timer and the first view (the window shown,
  // or the start in the tray only), run at their place in the sequence: after
  // the settings, locations and version texts, before the upgrade and welcome
  // messages, so that those appear over the program's window.
  std::function<void(const StartupResult&)> firstView;
  // Where the start's own save of its settings (the start count) may go:
  // given, it is handed that save, to run once the window has shown its
  // first picture, which does not need it (the save flushes the file to the
  // disk, and the disk may be slow); the save returns its problems. Without
  // it, after an upgrade (whose stage is recorded at once), or before an
  // install or welcome message (which may stay up until the program is
  // ended), the save runs in its place and its problems join the result's.
  std::function<void(std::function<std::vector<std::string>()>)> saveLater;
};

struct StartupResult {
  bool stopped = false;  // a stop ended the start (the host was asked to halt)
  CivilDate selected;    // the selected date: today's date of the PC clock
  Settings settings;
  FavouritesLoad locations;
  bool firstRun = false;  // the folder had no first start yet (and the start count read 0)
  bool upgraded = false;  // the upgrade path was taken
  std::string about83;    // version line of the About tab
  std::string help19;     // version line of the Help tab
  std::string caption;    // the main window's caption
  int openPage = -1;      // a welcome question asked to open this page (5 or 10)
  bool showWindow = true; // false: start in the tray only
  std::vector<std::string> problems;  // reported, not fatal
};

// Which of the start-up's choice files (one of a group) this start checks:
// the month picture of today's month in the chosen nature set (or none when
// the user's own calendar picture is used), the set's template, the chosen
// city list and event scheme, and today's On This Day file.
std::vector<std::string> ChosenStartupFiles(const Settings& settings, DateTime now);

// The welcome question of a start (after the count went up): 2 asks about the
// time zone, 5 about the event scheme; "" for other starts.
std::string WelcomeQuestion(int startCount, double pcOffset, double homeZone, const std::string& homeText);

// The favourites and the home as the program folder's files hold them now,
// under the settings' daylight-saving mode and Ramadan dates: the start-up's
// load, and again whenever the Location tab stores a favourite or a new home.
FavouritesLoad LoadLocations(const std::filesystem::path& programFolder, const Settings& settings, DateTime now);
// The same, making the home's clock the program's civil time first
// (FollowHomeClock): `now` is read again once the home's zone is in force,
// so the load is made at the home's own time.
FavouritesLoad LoadLocationsFollowingHome(const std::filesystem::path& programFolder, const Settings& settings,
                                          const std::function<DateTime()>& now);

StartupResult RunStartupSequence(const StartupInputs& inputs, StartupHost& host, RegistryStore& registry);

}  // namespace orbisal
