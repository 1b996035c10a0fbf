/*
 * Runs one complete window start against a temporary folder, a fixed clock and a silent host, then
 * checks the run log that start leaves behind. The log is read into lines, split by prefix into
 * the start's own markers and those of the timer's tick, and each list is compared in order with a
 * literal one. Since that split loses how the two were interleaved, separate position checks on
 * the unsplit log restore it. The clock, the registry switch and the seeded folder must all be in
 * place before the sequence runs.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/diagnostics/Logs.h"
#include "app/MainWindowInstall.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/StartupSequence.h"
#include "core/system/RegistryHelpers.h"
#include "platform/ProgramFolder.h"
#include "QuietStartupHost.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

namespace fs = std::filesystem;

// A file that can't be opened gives an empty list rather than an error, so callers check the size
// before they index. A final newline adds no extra entry: "a\n" gives one line, while "a\n\n"
// gives two, the last of them empty.
std::vector<std::string> Lines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of `log` that start with `prefix`, without it.
std::vector<std::string> Markers(const std::vector<std::string>& log, const std::string& prefix) {
  std::vector<std::string> markers;
  // Searching backwards from position 0 can match only at the start of the line, so a prefix
  // further along doesn't count. "FormCreate: START" with the 12-character prefix "FormCreate: "
  // yields "START".
  for (const std::string& line : log)
    if (line.rfind(prefix, 0) == 0) markers.push_back(line.substr(prefix.size()));
  return markers;
}

// Says where two marker lists part, rather than printing both whole.
void ExpectMarkers(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  // Going up to the longer size catches a list that is a mere beginning of the other; the absent
  // side reads as "(none)".
  for (std::size_t i = 0; i < std::max(actual.size(), expected.size()); ++i) {
    const std::string a = i < actual.size() ? actual[i] : "(none)";
    const std::string e = i < expected.size() ? expected[i] : "(none)";
    if (a != e) {
      // With A, B, C expected and A, C logged, this reports marker 2 as "C", expected "B" after
      // "A". The failure is non-fatal, so the caller's later checks still run.
      ADD_FAILURE() << "marker " << i + 1 << " is \"" << a << "\", expected \"" << e << "\""
                    << (i > 0 ? " after \"" + expected[i - 1] + "\"" : std::string());
      // One missing marker shifts all that follow, so only the first difference tells anything.
      return;
    }
  }
}

// A first start of the whole window with the run-log switch on, as the
// program's entry runs it, the main timer's first tick included (at half a
// minute past, so no chime and no download is due).
TEST(StartupRunLog, AStartedWindowLogsEveryStepInOrder) {
  testing::TempDir dir;
  const fs::path folder = dir.path() / "program";
  // The first start's launcher entry goes to this test's own folder.
  setenv("XDG_DATA_HOME", (dir.path() / "share").c_str(), 1);
  // The clock is declared before the scope that refers to it and so outlives it. Its time comes
  // back, day first, as the log's first line.
  FixedClock clock{EncodeDateTime(2026, 1, 15, 12, 0, 30)};
  ScopedClock scoped{clock};
  testing::QuietStartupHost host;
  RegistryStore registry{dir.path() / "config"};
  // The switch has to be set before the sequence runs, and goes into a store under the temporary
  // folder.
  RegWriteMachineString(registry, kProgramStateKey, kRunLogSwitchValue, "1");
  const SeedResult seed = SeedProgramFolder(ORBISAL_INSTALL_TREE_DIR, folder);
  ASSERT_TRUE(seed.ok) << seed.message;

  ProgramCore core;
  TForm1 form;
  MainWindowEntry entry;
  entry.installTree = ORBISAL_INSTALL_TREE_DIR;
  // The timer is started from inside the installation, which is how its first tick comes to fall
  // among the start's own markers.
  entry.startWindow = [&form, &core, &folder](const StartupResult&) { core.timer.Start(form, core, folder); };
  StartupInputs inputs;
  inputs.programFolder = folder;
  inputs.executable = "/usr/bin/orbisal";
  // Control passes from the sequence to this callback, on to the installation, and from there to
  // `startWindow`. The lambdas hold references to these locals, which therefore have to live until
  // the sequence returns.
  inputs.firstView = [&](const StartupResult& r) { InstallMainWindow(form, core, r, folder, entry); };
  const StartupResult started = RunStartupSequence(inputs, host, registry);
  ASSERT_FALSE(started.stopped);
  // Stopped before the log is read, so no later tick can follow the one expected below.
  core.timer.Timer1()->stop();

  const std::vector<std::string> log = Lines(folder / "Diagnostics" / "ORRUNLOG.TXT");
  // Three lines are the least for which the header, the empty line after it and the closing empty
  // line are separate entries. This also stops the test if the log is missing, before anything is
  // indexed.
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[0], "15/01/2026 12:00:30");  // the header: when the log was made, then an empty line
  EXPECT_EQ(log[1], "");
  EXPECT_EQ(log.back(), "");
  EXPECT_FALSE(RunLogSwitchOn(registry));  // one start is traced

  // The comparison is exact, so a marker added, dropped or moved in the start needs the same
  // change here. The run counter appears twice, first as 0 and later as 1.
  ExpectMarkers(
      Markers(log, "FormCreate: "),
      {"START", "LUNAR_DX_32H INITIALISED", "DATETIMEPICKERS 6/7/8", "ADJUSTBITMAPBRIGHTNESS 1/2", "SHORTDATEFORMAT",
       "LOADENVIRONMENT", "CREATEFILELAYER", "QUOTES.DAT", "PREPAREDATEFORMATS", "DATEPICKER1", "ONTHISDAYPICKER",
       "DATEPICKER3", "DATEPICKER2", "COMBOBOX 8/20/4 COLORS", "LOAD_APPOINTMENT_ICONS", "LOAD_WEATHER_ICONS",
       "LOAD_MOON_BITMAPS", "CREATE_COMPARE_CLOCK_WINDOW", "APPEND_MAINMENU1_ITEMS",
       "START OF FIRST SET OF DATE ENCODES", "DTP1_MAX_ENCODE", "DTP1_MIN_ENCODE", "DTP2_MAX_ENCODE",
       "DTP2_MIN_ENCODE", "DTP3_MAX_ENCODE", "DTP3_MIN_ENCODE", "OTD_MAX_ENCODE", "OTD_MIN_ENCODE",
       "DATE ENCODE 1 SUCCESSFUL", "BACKUP/LOCATION FILES READ OK", "GETRESOLUTION OK", "TASKBAR ICON INITIALISED",
       "DECODEDATE NOW", "DECODETIME NOW", "PC DATE 2000 CHECK OK", "ON THIS DAYE FILE READ OK", "OTD NOW OK",
       "DT3 NOW OK", "INIFILEB READ OK", "INIFILEC READ OK", "RAMADAN DATE CALC NO 1 OK",
       "RAMADAN DATE CALC NO 2 OK", "NEWS FILE READ OK", "CURRENCY RATES READ OK", "INIFILE6 OK", "INNIFILE6 OK 2",
       "ALARMS READ OK", "JVTOOLBUTTON49 OK", "FONT BOXES OK", "SCHEMES OK", "ALTER MENU SIZE",
       "ALTER MENU SIZES OK",
       // The first run: no uninstall entry and no On This Day split here
       // (the day files ship split), so neither of their markers.
       "TIMESORRUN = 0", "XP SHORTCUTS GENERATED", "PATH / PRODUCT /BUILD ETC STORED", "BACKUPS\\INI COPIED",
       "BACKUPS\\ COPIED", "ACTIVEPAGEINDEX OK", "MOON 1/2/3/4/5 LOADED OK", "WORLDZONEBMP OK",
       "QUARTER MOONS BMP OK", "TYPE_42 OK", "OTD2 JPG OK", "CLOUDSJPG OK", "PLANETS.JPG OK", "NOVEMBER.JPG OK",
       "READ SOUNDS OK", "BITMAP BRIGHTNESS OK", "ABOUTJPG OK", "TIMEZONES.TXT OK", "MEMORIZED_LOCATIONS_4 OK",
       "LOCATION FILES READ OK", "DTP6 SET OK", "JVDTP5 SET OK", "INIFILE3 / INIFILEA OK",
       "COMOBOX 8 / 20 / 12 / 18 OK", "JVT47 OK", "ININFILE 1 OK", "JVT55 OK", "INIFILE 4 / 2/ 7 OK", "VER INFO OK",
       "READ EVENTS OK", "TIMER1 OK", "UPDATE WORLD LOCATIONS OK", "UPDATE WORLD CLOCKS OK", "RANDOM OK", "DIARY OK",
       "DTP1 CHANGE OK", "JVT56 OK", "NATURE_01 OK", "TIMESORRUN = 1", "CLOCK VISIBLE OK", "JVT55 OK", "JVALARM OK",
       "FREEWINCONTROL OK", "END"});

  // The first tick runs within the start, between the events and "TIMER1 OK".
  const auto at = [&log](const std::string& line) { return std::find(log.begin(), log.end(), line) - log.begin(); };
  // Positions are those of whole lines, prefix included. A line not found gets `log.size()`, so an
  // absent right-hand line would not fail here; the marker lists are what catch it.
  EXPECT_LT(at("FormCreate: READ EVENTS OK"), at("Timer1Time: TASKBAR ICON ADDED"));
  // These are the first and last markers of the tick, so the two checks together place all of it
  // between the start's two steps.
  EXPECT_LT(at("Timer1Time: MOON IMAGE UPDATED 2B"), at("FormCreate: TIMER1 OK"));
  // London on 15 January 2026: the moon transits that day.
  ExpectMarkers(Markers(log, "Timer1Time: "),
                {"TASKBAR ICON ADDED", "LUNAR_DX ADDRESSED", "RIGHTBUTTONCAL OK", "NEWS CHECKED", "WEATHER CHECKED",
                 "ABOUT TO REDRAW GLOBES", "GLOBES REDRAWN", "RISEANDSET SUN", "RISEANDSET SUN COMPLETE",
                 "ASTROEXTRAS1", "NOWTIMES1 COMPLETE", "NOWTIMES2 COMPLETE", "MOONRISETIMESPDS COMPLETE",
                 "RISEANDSET MOON COMPLETE", "ABOUT TO UPDATE LOCATIONS/CLOCKS", "ABOUT TO DO CITYCOMBO CHANGE",
                 "CITYCOMBO CHANGE DONE", "GREGJUL ADDRESSED", "JVMOONIMAGEBOX ACCESSED", "DECODE MOON DATE AND TIME",
                 "NOWTIMES ACCESSED", "MOONS_ANGLE DONE", "GETMOONAZIMUTHANDALTITUDE DONE",
                 "CALCMOONSFRACTION ACCESSED", "CALCMOONSFRACTION CALCULATED",
                 "CALCMOONSFRACTION PREPARE WINDOW UPDATE", "CALCMOONSFRACTION UPDATE 0",
                 "CALCMOONSFRACTION UPDATE 1", "CALCMOONSFRACTION UPDATE 2", "CALCMOONSFRACTION UPDATE 3",
                 "MOON IMAGE UPDATED", "03012016 - 01", "03012016 - 02", "03012016 - 03", "03012016 - 04",
                 "03012016 - 05", "03012016 - 06", "03012016 - 07", "03012016 - 08", "03012016 - 09",
                 "03012016 - 10", "03012016 - 11", "03012016 - 12", "03012016 - 24B", "MOON IMAGE UPDATED 2",
                 "MOON IMAGE UPDATED 2A", "MOON IMAGE UPDATED 2B"});
}

}  // namespace
}  // namespace orbisal
