/*
 * Runs the whole start-up against a throw-away program folder and checks what it returns, shows
 * and leaves on disk. Folder fills a temporary directory with sound, nearly empty files and hands
 * them to RunStartupSequence together with TestHost, which records message boxes and halts in
 * place of showing them. A test damages or sets something, calls Start and reads the result, the
 * host's lists and the files. Disk, registry and host live as long as the Folder, so a second
 * Start acts as the next launch, and the host's lists keep growing until a test clears them. The
 * closing part calls LoadLocations alone.
 */
#include "core/startup/StartupSequence.h"

#include "core/diagnostics/Logs.h"
#include "core/settings/NewsFile.h"
#include "core/startup/StartupManifest.h"
#include "core/system/RegistryHelpers.h"
#include "platform/IniFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <tuple>

#include "support/Printers.h"

namespace {

namespace fs = std::filesystem;
using orbisal::DateTime;
using orbisal::RegistryRoot;
using orbisal::ShippedFile;
using orbisal::testing::ReadFile;

// Halt just notes its code and returns, so a stopped start has to find its own way back to the
// caller with stopped set. Questions are answered No unless a test sets answer.
struct TestHost : orbisal::StartupHost {
  DateTime now = orbisal::EncodeDateTime(2024, 3, 14, 10, 30, 0);
  std::vector<std::string> errors, warnings, infos, questions;
  std::vector<int> halts;
  bool answer = false;
  double pcOffset = 0;
  std::set<std::string> corrupt;  // full paths of pictures that cannot be decoded

  void SetProgramStopping() override { stopping = true; }
  bool stopping = false;
  void StopTimers() override {}
  void ShowErrorBox(const std::string& text) override { errors.push_back(text); }
  void ShowWarningBox(const std::string& text) override { warnings.push_back(text); }
  void ReleaseAstronomyLibrary() override {}
  void Halt(int code) override { halts.push_back(code); }
  DateTime Now() override { return now; }
  // Runs before the text is recorded, while the start is still inside the box, so a test can look
  // at the disk as it stands at that moment. Error and warning boxes do not call it.
  std::function<void()> onMessage;  // called as each message box comes up
  void ShowInformation(const std::string& text) override {
    if (onMessage) onMessage();
    infos.push_back(text);
  }
  bool AskYesNo(const std::string& text) override {
    if (onMessage) onMessage();
    questions.push_back(text);
    return answer;
  }
  void PlaySound(const fs::path&) override {}
  double PcTimeZoneOffset() override { return pcOffset; }
  std::string SystemVersionText() override { return "Debian GNU/Linux 12"; }
  bool Is64Bit() override { return true; }
  // The shipped pictures hold a bare newline here, so this verdict stands in for real decoding.
  // The lookup is by exact text: a test has to insert the path spelled just as the start passes
  // it.
  bool PictureDecodes(const fs::path& file) override { return corrupt.count(file.string()) == 0; }
};

// The smallest sound text of a shipped file: no records, no settings.
std::string SoundEmpty(const ShippedFile& file) {
  const std::string& p = file.path;
  const auto ends = [&p](std::string_view tail) {
    return p.size() >= tail.size() && p.compare(p.size() - tail.size(), tail.size(), tail) == 0;
  };
  // Has to come before the test on the kind: this file is of kind Settings too, and with the bare
  // section below it would hold no exchange rate and be reported as damaged.
  if (p == "EURORATE2.INI") return "[EURORATES]\r\nUSD:=1.1405\r\n";
  if (file.kind == orbisal::ShippedFileKind::Settings) return "[Orbisal]\r\n";
  // The second line is the number of events that follow, so 0 with nothing after the blank line
  // agrees with itself; a 5 there would be reported as 5 events named and 0 held.
  if (p.rfind("Data\\Scheme6", 0) == 0) return "7.00\r\n0\r\n\r\n";
  if (p == "Data\\QUOTES.DAT") return "";
  if (p == "Data\\CONTACTS.TXT" || ends("_4.TXT")) return "0\r\n\r\n";
  return "\n";
}

// A program folder holding every shipped file (empty of content, which is
// all the start-up's checks look at), and a registry beside it.
struct Folder {
  // Members are built from top to bottom, and the order counts: program and registry take their
  // paths from dir, and clock takes its first time from host. Destruction runs the other way, so
  // the temporary directory goes last.
  orbisal::testing::TempDir dir;
  fs::path program = dir.path() / "program";
  orbisal::RegistryStore registry{dir.path() / "config"};
  TestHost host;
  // A test that moves the date sets both host.now and this clock, so that the two sources agree.
  orbisal::FixedClock clock{host.now};
  orbisal::ScopedClock scoped{clock};
  std::function<void(std::function<std::vector<std::string>()>)> saveLater;

  Folder() {
    for (const ShippedFile& file : orbisal::ShippedFiles()) {
      const fs::path path = program / orbisal::ToDiskPath(file.path);
      fs::create_directories(path.parent_path());
      // Binary mode keeps the line ends as spelled. The unnamed stream is closed at the end of the
      // statement, so the bytes are on disk before anything reads them; the later tests rely on
      // the same.
      std::ofstream(path, std::ios::binary) << SoundEmpty(file);
    }
  }
  fs::path Disk(const std::string& relative) const { return program / orbisal::ToDiskPath(relative); }
  orbisal::StartupResult Start(std::function<void(const orbisal::StartupResult&)> firstView = {}) {
    orbisal::StartupInputs in;
    in.programFolder = program;
    in.executable = "/usr/bin/orbisal";
    in.firstView = std::move(firstView);
    in.saveLater = saveLater;
    return orbisal::RunStartupSequence(in, host, registry);
  }
  // Plays the part of earlier launches: the next start adds one, so 10 stored gives StartCount 11.
  // A stored 0 makes it a first run, 1 and 4 bring a welcome question, 7 and 10 bring none.
  void SetStartCount(int count) {
    orbisal::IniFile(Disk("OR600.INI")).WriteInteger("Settings", "Times Orbisal Used: ", count);
  }
};

bool IsStock(const std::string& path) {
  return path == orbisal::kStockMoonPhasePicture || path == orbisal::kStockAstronomyPicture ||
         path == orbisal::kStockEventsPicture;
}

// One Folder serves the whole walk: each file is moved aside for a single start and put back, so a
// round sees exactly one file missing.
TEST(StartupSequence, FirstStopAtEachMissingFile) {
  Folder f;
  const std::string errorLog = (f.program / "DIAGNOSTICS/ORERRLOG.TXT").string();
  int checked = 0;
  for (const ShippedFile& file : orbisal::StartupCheckedFiles()) {
    if (IsStock(file.path)) continue;  // needed only in place of a missing user picture
    SCOPED_TRACE(file.path);
    const fs::path disk = f.Disk(file.path);
    const fs::path aside = disk.string() + ".aside";
    fs::rename(disk, aside);
    f.host.errors.clear();
    f.host.halts.clear();
    const auto result = f.Start();
    fs::rename(aside, disk);
    ++checked;
    EXPECT_TRUE(result.stopped);
    ASSERT_EQ(f.host.errors.size(), 1u);
    EXPECT_EQ(f.host.halts, std::vector<int>{1});
    const bool font = file.kind == orbisal::ShippedFileKind::Font;
    const std::string expected = (font ? "Orbisal fonts missing! \r\r" : "Orbisal file missing! \r\r") +
                                 disk.string() + "\r\rPlease re-install Orbisal.";
    EXPECT_EQ(f.host.errors[0], expected);
    const std::string log = ReadFile(f.program / "DIAGNOSTICS/ORERRLOG.TXT");
    // Only the tail of the log is compared, so what earlier rounds wrote does not disturb the
    // check. The time is the test's fixed 14 March 2024, 10:30.
    const std::string line = "Last Program Termination: 14/03/2024 10:30:00, " + disk.string() + "\n";
    ASSERT_GE(log.size(), line.size()) << errorLog;
    EXPECT_EQ(log.substr(log.size() - line.size()), line);
  }
  // Keeps the test from passing on an empty or cut list, where the loop would check next to
  // nothing.
  EXPECT_GT(checked, 100);
}

// These names follow from the date and the settings. On 14 March 2024 the picture is March's and
// the day file is 31 + 29 + 14 = 74; the settings files hold no values, so defaults pick the other
// two.
TEST(StartupSequence, ChosenFilesAreCheckedToo) {
  for (const char* relative : {"Seasons_Nature_01\\March.JPG", "Data\\UK_4.TXT", "Data\\Scheme600.TXT",
                               "On This Day\\061 - 091 March\\074MAR14.TXT"}) {
    SCOPED_TRACE(relative);
    Folder f;
    fs::remove(f.Disk(relative));
    EXPECT_TRUE(f.Start().stopped);
    ASSERT_EQ(f.host.errors.size(), 1u);
    EXPECT_NE(f.host.errors[0].find(f.Disk(relative).string()), std::string::npos);
  }
  Folder f;
  fs::remove(f.Disk("Seasons_Nature_01\\April.JPG"));  // another month's picture is not needed today
  EXPECT_FALSE(f.Start().stopped);
}

// The folder is complete, so the date is the one thing that can stop this start. It ends with its
// own text and, unlike a missing file, leaves no line in the error log.
TEST(StartupSequence, PcDateBefore2000Stops) {
  Folder f;
  f.host.now = orbisal::EncodeDateTime(1999, 12, 31, 23, 0, 0);
  f.clock.Set(f.host.now);
  const auto result = f.Start();
  EXPECT_TRUE(result.stopped);
  ASSERT_EQ(f.host.errors.size(), 1u);
  EXPECT_EQ(f.host.errors[0], orbisal::kYearStopText);
  EXPECT_FALSE(fs::exists(f.program / "DIAGNOSTICS/ORERRLOG.TXT"));
}

// A first run is recognised by the count: the OR600.INI written by Folder has no Times Orbisal
// Used entry, which counts as 0, and the start raises it to 1.
TEST(StartupSequence, FirstRunStoresInstallValuesBackupsAndWelcomes) {
  Folder f;
  orbisal::IniFile(f.Disk("OR2003.INI")).WriteString("Prefs", "Marker: ", "factory");
  f.registry.WriteString(RegistryRoot::kLocalMachine, orbisal::kProgramStateKey, orbisal::kRunLogSwitchValue, "1");
  const auto result = f.Start();
  ASSERT_FALSE(result.stopped);
  EXPECT_TRUE(result.firstRun);
  EXPECT_EQ(result.settings.StartCount, 1);
  EXPECT_EQ(f.host.infos, std::vector<std::string>{orbisal::kInstalledText});
  std::string value;
  EXPECT_EQ(f.registry.ReadString(RegistryRoot::kLocalMachine, orbisal::kProgramRegistryKey, "Build", value), 0);
  EXPECT_EQ(value, "1126");
  EXPECT_EQ(f.registry.ReadString(RegistryRoot::kLocalMachine, orbisal::kProgramRegistryKey, "Path", value), 0);
  EXPECT_EQ(value, "/usr/bin/orbisal");
  EXPECT_NE(ReadFile(f.program / "Backups/INI/OR2003.INI").find("factory"), std::string::npos);
  EXPECT_TRUE(fs::exists(f.program / "Backups/Data/TimeZones.TXT"));
  // The incremented count is stored, so the next start is not a first run.
  EXPECT_EQ(orbisal::IniFile(f.Disk("OR600.INI")).ReadInteger("Settings", "Times Orbisal Used: ", 0), 1);
  // The run log traced this one start and the switch is off again.
  const std::string log = ReadFile(f.program / "Diagnostics/ORRUNLOG.TXT");
  EXPECT_NE(log.find("\n\nFormCreate: START\nFormCreate: LUNAR_DX_32H INITIALISED\n"), std::string::npos);
  EXPECT_LT(log.find("FormCreate: PC DATE 2000 CHECK OK"), log.find("FormCreate: TIMESORRUN = 0"));
  EXPECT_LT(log.find("FormCreate: TIMESORRUN = 0"), log.find("FormCreate: MEMORIZED_LOCATIONS_4 OK"));
  EXPECT_NE(log.find("FormCreate: TIMESORRUN = 1\n"), std::string::npos);
  // 17 is the length of the closing text, 15 characters and two line feeds, so nothing may follow
  // it in the log.
  EXPECT_EQ(log.substr(log.size() - 17), "FormCreate: END\n\n");
  EXPECT_FALSE(orbisal::RunLogSwitchOn(f.registry));
  EXPECT_EQ(result.about83, "v1.06 (Build 1126), 26th November 2018");
  EXPECT_EQ(result.help19, "v1.06 (Build 1126), Debian GNU/Linux 12 (64 bit)");

  f.host.infos.clear();
  const auto second = f.Start();
  EXPECT_FALSE(second.firstRun);
  EXPECT_EQ(second.settings.StartCount, 2);
}

TEST(StartupSequence, TheStartsOwnSaveWaitsWhenAskedAndWritesOnlyItsKeys) {
  Folder f;
  f.SetStartCount(10);  // no welcome question
  std::function<std::vector<std::string>()> save;
  f.saveLater = [&save](std::function<std::vector<std::string>()> later) { save = std::move(later); };
  const auto result = f.Start();
  ASSERT_FALSE(result.stopped);
  EXPECT_EQ(result.settings.StartCount, 11);
  ASSERT_TRUE(save);
  const auto stored = [&f] {
    return orbisal::IniFile(f.Disk("OR600.INI")).ReadInteger("Settings", "Times Orbisal Used: ", 0);
  };
  EXPECT_EQ(stored(), 10);
  // What another owner writes in between stays.
  orbisal::IniFile(f.Disk("OR600.INI")).WriteInteger("Settings", "Page Index: ", 3);
  // Runs after Start has returned, so the function must own whatever it needs; the start's locals
  // are gone. An empty list means that nothing went wrong. It can be called more than once, as
  // happens below.
  EXPECT_EQ(save(), std::vector<std::string>{});
  EXPECT_EQ(stored(), 11);
  EXPECT_EQ(orbisal::IniFile(f.Disk("OR600.INI")).ReadInteger("Settings", "Page Index: ", 0), 3);
  // A refused save hands back its problem, naming the file.
  fs::remove(f.Disk("OR600.INI"));
  // A folder under the file's name makes the write fail for any user, whereas a read-only flag
  // would not hold back an administrator.
  fs::create_directory(f.Disk("OR600.INI"));
  const std::vector<std::string> problems = save();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("OR600.INI"), std::string::npos) << problems[0];
}

// A message may stay up until the program is ended: the count it is shown
// for is on the disk before it comes up, and only a start without one leaves
// its save for later.
TEST(StartupSequence, TheStartsOwnSaveIsMadeBeforeAnyMessage) {
  struct Case {
    int storedCount;
    bool upgrade;
    bool handedOn;
  };
  const Case cases[] = {{0, false, false}, {1, false, false}, {4, false, false}, {7, true, false}, {7, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.storedCount << (c.upgrade ? " upgrade" : ""));
    Folder f;
    f.SetStartCount(c.storedCount);
    if (c.upgrade) orbisal::IniFile(f.Disk("OR2002.INI")).WriteBool("Upgrade", "Stage: ", true);
    std::function<std::vector<std::string>()> save;
    f.saveLater = [&save](std::function<std::vector<std::string>()> later) { save = std::move(later); };
    std::vector<int> storedAtMessages;
    f.host.onMessage = [&] {
      // The default of -1 sets a missing count apart from a stored 0.
      storedAtMessages.push_back(
          orbisal::IniFile(f.Disk("OR600.INI")).ReadInteger("Settings", "Times Orbisal Used: ", -1));
    };
    const auto result = f.Start();
    ASSERT_FALSE(result.stopped);
    EXPECT_EQ(static_cast<bool>(save), c.handedOn);
    // One entry per box, built as count and value: a stored 4 expects {5}, while the handed-on
    // start expects an empty list.
    EXPECT_EQ(storedAtMessages, std::vector<int>(c.handedOn ? 0 : 1, c.storedCount + 1));
    if (c.upgrade) {
      // The default is true, so this passes only if false was really written; a key that had
      // merely gone missing would fail.
      EXPECT_FALSE(orbisal::IniFile(f.Disk("OR2002.INI")).ReadBool("Upgrade", "Stage: ", true));
    }
  }
}

// The stored counts 1 and 4 stand for the second and fifth launch. On the second, a PC offset that
// differs from the home zone brings the time zone question in place of the location reminder. In
// these rows Yes opens the page the question is about and No leaves openPage at -1.
TEST(StartupSequence, WelcomeQuestionsByStartCount) {
  struct Case {
    int storedCount;
    double pcOffset;
    bool answer;
    const char* questionStart;
    int openPage;
  };
  const Case cases[] = {
      {1, 5.0, true, "Your system time zone does not match your selected home time zone!", 5},
      {1, 0.0, false, "Remember to change your location to match your position on Earth!", -1},
      {4, 0.0, true, "Remember to change your events list to match your country!", 10},
      {7, 0.0, true, nullptr, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storedCount);
    Folder f;
    f.SetStartCount(c.storedCount);
    f.host.pcOffset = c.pcOffset;
    f.host.answer = c.answer;
    const auto result = f.Start();
    ASSERT_FALSE(result.stopped);
    if (c.questionStart) {
      ASSERT_EQ(f.host.questions.size(), 1u);
      EXPECT_EQ(f.host.questions[0].rfind(c.questionStart, 0), 0u) << f.host.questions[0];
    } else {
      EXPECT_TRUE(f.host.questions.empty());
    }
    EXPECT_EQ(result.openPage, c.openPage);
    EXPECT_TRUE(f.host.infos.empty());
  }
}

TEST(StartupSequence, FirstViewComesBeforeTheWelcomeMessages) {
  struct Case {
    int storedCount;
    bool upgrade;
    std::size_t messages;  // boxes shown after the first view
  };
  const Case cases[] = {{0, false, 1}, {1, false, 1}, {4, false, 1}, {7, false, 0}, {7, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storedCount);
    Folder f;
    f.SetStartCount(c.storedCount);
    if (c.upgrade) orbisal::IniFile(f.Disk("OR2002.INI")).WriteBool("Upgrade", "Stage: ", true);
    int views = 0;
    // A value no start here gives, so a view that was never called cannot pass for one that came
    // before the boxes.
    std::size_t boxesBefore = 99;
    orbisal::StartupResult seen;
    const auto result = f.Start([&](const orbisal::StartupResult& r) {
      ++views;
      boxesBefore = f.host.infos.size() + f.host.questions.size();
      seen = r;
    });
    ASSERT_FALSE(result.stopped);
    EXPECT_EQ(views, 1);
    EXPECT_EQ(boxesBefore, 0u);
    EXPECT_EQ(f.host.infos.size() + f.host.questions.size(), c.messages);
    // The view already has what the window shows: caption, version texts,
    // the selected date (today) and whether it starts in the tray.
    EXPECT_EQ(seen.caption, result.caption);
    EXPECT_EQ(seen.about83, result.about83);
    EXPECT_EQ(seen.selected, (orbisal::CivilDate{2024, 3, 14}));
    // A pending upgrade brings the window up even when the setting would keep it hidden.
    EXPECT_EQ(seen.showWindow, result.settings.ShowAtStartup || c.upgrade);
  }
}

// A picture that is there but cannot be decoded does not stop the start, unlike a missing file.
// The user's own gives way to another picture, and the shipped one is listed in problems.
TEST(StartupSequence, CorruptUserPictureGivesWayToTheStockPicture) {
  Folder f;
  const fs::path own = f.dir.Write("pictures/mine.jpg", "not a picture");
  orbisal::IniFile(f.Disk("OR600.INI")).WriteString("Pictures", "Moon Phase Image ", own.string());
  f.host.corrupt.insert(own.string());
  f.host.corrupt.insert(f.Disk("Backgrounds\\Planets.jpg").string());
  const auto result = f.Start();
  ASSERT_FALSE(result.stopped);
  EXPECT_TRUE(f.host.errors.empty());
  bool planetsReported = false;
  for (const auto& p : result.problems) planetsReported |= p.find("Planets.jpg") != std::string::npos;
  EXPECT_TRUE(planetsReported);
  EXPECT_NE(result.settings.MoonPhaseImagePath, own.string());
}


TEST(StartupSequence, ACutSettingsFileIsNoFirstRunAndKeepsTheBackups) {
  Folder f;
  ASSERT_FALSE(f.Start().stopped);
  const fs::path backup = f.program / "Backups/INI/OR600.INI";
  // The backup gets a count of its own, 7, so that the source of a later value can be told:
  // restored and raised by one it gives 8.
  std::ofstream(backup, std::ios::binary | std::ios::trunc) << "[Settings]\nTimes Orbisal Used: =7\n";
  std::ofstream(f.Disk("OR600.INI"), std::ios::binary | std::ios::trunc) << "[Settings]\nTimes Orbis";
  f.host.infos.clear();
  f.host.questions.clear();

  const auto declined = f.Start();
  ASSERT_FALSE(declined.stopped);
  // The count is lost with the cut line, but the damage decides: taken for an install, the start
  // could put the cut file over the good backup.
  EXPECT_FALSE(declined.firstRun);
  ASSERT_EQ(f.host.questions.size(), 1u);  // told once, with the backup offered
  const std::string& text = f.host.questions[0];
  EXPECT_NE(text.find("OR600.INI: it ends in the middle of a line"), std::string::npos) << text;
  EXPECT_NE(text.find("Do you want to restore the backup of OR600.INI?"), std::string::npos) << text;
  EXPECT_EQ(ReadFile(f.program / "OR600.INI.damaged"), "[Settings]\nTimes Orbis");
  EXPECT_EQ(ReadFile(backup), "[Settings]\nTimes Orbisal Used: =7\n");

  // Offered again at the next start while it stays damaged, and this time taken.
  std::ofstream(f.Disk("OR600.INI"), std::ios::binary | std::ios::trunc) << std::string("[Settings]\n\0\0\x01", 14);
  f.host.questions.clear();
  f.host.answer = true;
  const auto restored = f.Start();
  ASSERT_FALSE(restored.stopped);
  EXPECT_EQ(f.host.questions.size(), 1u);
  EXPECT_EQ(restored.settings.StartCount, 8);
  // The second copy gets a number, so the one from the first damage is not written over.
  EXPECT_TRUE(fs::exists(f.program / "OR600.INI.damaged-2"));
  EXPECT_EQ(orbisal::IniFile(f.Disk("OR600.INI")).ReadInteger("Settings", "Times Orbisal Used: ", 0), 8);
}

// OR600.INI itself is sound and has no count, so this remains a first run although two other files
// are damaged. The backup step has to pass those two over and still copy the sound ones.
TEST(StartupSequence, AFirstRunNeverBacksUpADamagedFile) {
  Folder f;
  const fs::path backup = f.program / "Backups/INI/OR2004.INI";
  fs::create_directories(backup.parent_path());
  std::ofstream(backup, std::ios::binary) << "[Fonts]\nfactory=1\n";
  std::ofstream(f.Disk("OR2004.INI"), std::ios::binary | std::ios::trunc) << "[Fonts]\n\x03\x04\xFF junk\n";
  fs::remove(f.program / "Backups/Data/SCHEMES.INI");
  std::ofstream(f.Disk("Data\\SCHEMES.INI"), std::ios::binary | std::ios::trunc) << "[Schemes]\nCount=";
  const auto result = f.Start();
  ASSERT_FALSE(result.stopped);
  EXPECT_TRUE(result.firstRun);
  // Both files share the one box, but a restore is offered just for the file that has a backup.
  ASSERT_EQ(f.host.questions.size(), 1u);
  const std::string& text = f.host.questions[0];
  EXPECT_NE(text.find("OR2004.INI: it holds bytes that are not text"), std::string::npos) << text;
  EXPECT_NE(text.find("SCHEMES.INI: it ends in the middle of a line"), std::string::npos) << text;
  EXPECT_NE(text.find("restore the backup of OR2004.INI?"), std::string::npos) << text;  // SCHEMES.INI has none
  EXPECT_EQ(ReadFile(backup), "[Fonts]\nfactory=1\n");
  EXPECT_FALSE(fs::exists(f.program / "Backups/Data/SCHEMES.INI"));
  EXPECT_TRUE(fs::exists(f.program / "Backups/INI/OR600.INI"));  // the sound files are backed up
}

// With nothing to restore there is nothing to ask, so the report comes in an information box and
// not as a question.
TEST(StartupSequence, DamagedFilesWithoutABackupAreReportedOnly) {
  Folder f;
  ASSERT_FALSE(f.Start().stopped);
  f.SetStartCount(10);  // no welcome question
  fs::remove(f.program / "Backups/INI" / orbisal::kNewsFileName);
  std::ofstream(f.Disk(orbisal::kNewsFileName), std::ios::binary | std::ios::trunc) << "[Web]\n\x01\x02\n";
  f.host.infos.clear();
  f.host.questions.clear();
  const auto result = f.Start();
  ASSERT_FALSE(result.stopped);
  EXPECT_TRUE(f.host.questions.empty());
  ASSERT_EQ(f.host.infos.size(), 1u);
  EXPECT_NE(f.host.infos[0].find(std::string(orbisal::kNewsFileName) + ": it holds bytes that are not text"),
            std::string::npos);
  EXPECT_NE(f.host.infos[0].find("There is no sound backup of it, so the settings it holds start from their defaults."), std::string::npos);
  EXPECT_TRUE(fs::exists(f.program / (std::string(orbisal::kNewsFileName) + ".damaged")));
}


// An emptied settings file, or one cut at the end of a line, reads as
// sound text: each is damage all the same, its backup is offered, and the
// count it lost does not make the start an install.
TEST(StartupSequence, AnEmptyOrCutSettingsFileIsDamageWithItsBackupOffered) {
  struct Case {
    const char* what;
    std::string content;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "OR600.INI: it is empty"},
      {"blank lines", "\r\n\r\n", "OR600.INI: it is empty"},
      {"no section", "Times Orbisal Used: =9\r\n", "OR600.INI: it holds no settings"},
      {"cut at a line end", "[Settings]\r\nTimes Orbisal Used: =9\r\n",
       "OR600.INI: it lacks 1 setting its backup holds (the first: [Settings] \"Page Index:\"); it looks cut off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Folder f;
    ASSERT_FALSE(f.Start().stopped);
    const fs::path backup = f.program / "Backups/INI/OR600.INI";
    // Two settings in the backup make the last row work: the cut file has the count but no Page
    // Index, so it lacks 1. Names are compared, not values, since 9 against 4 goes unmentioned.
    std::ofstream(backup, std::ios::binary | std::ios::trunc)
        << "[Settings]\r\nTimes Orbisal Used: =4\r\nPage Index: =0\r\n";
    std::ofstream(f.Disk("OR600.INI"), std::ios::binary | std::ios::trunc) << c.content;
    f.host.infos.clear();
    f.host.questions.clear();
    const auto declined = f.Start();
    ASSERT_FALSE(declined.stopped);
    EXPECT_FALSE(declined.firstRun);
    ASSERT_EQ(f.host.questions.size(), 1u);
    EXPECT_NE(f.host.questions[0].find(c.reason), std::string::npos) << f.host.questions[0];
    EXPECT_NE(f.host.questions[0].find("Do you want to restore the backup of OR600.INI?"), std::string::npos);
    EXPECT_EQ(ReadFile(f.program / "OR600.INI.damaged"), c.content);
    EXPECT_TRUE(f.host.infos.empty()) << f.host.infos.front();  // no "successfully installed!"
  }
}

// The clock synchronisation keeps its own settings file; it is judged alike.
TEST(StartupSequence, AnEmptyTimeSyncSettingsFileIsNamedToo) {
  Folder f;
  ASSERT_FALSE(f.Start().stopped);
  f.SetStartCount(10);
  std::ofstream(f.Disk("TIMEMEMO.INI"), std::ios::binary | std::ios::trunc);
  f.host.questions.clear();
  ASSERT_FALSE(f.Start().stopped);
  ASSERT_EQ(f.host.questions.size(), 1u);
  EXPECT_NE(f.host.questions[0].find("TIMEMEMO.INI: it is empty"), std::string::npos) << f.host.questions[0];
  EXPECT_NE(f.host.questions[0].find("restore the backup of TIMEMEMO.INI?"), std::string::npos);
}

// The user's data files and the lists the start reads are checked by their
// own readers: a damaged one is named in the start's one box, a copy is
// kept beside it, and the start leaves the file as it is.
TEST(StartupSequence, DamagedDataFilesAreNamedInTheOneBoxAndKept) {
  struct Case {
    const char* file;  // on disk, under the program folder
    std::string content;
    const char* named;
  };
  // Each content breaks a rule of its reader: 370 * 2 line feeds make 740 lines, 9 cities exceed
  // the limit of 8, and the two EURORATE2.INI rows separate a rate that is no number from bytes
  // that are no text.
  const Case cases[] = {
      {"Data/Scheme601.TXT", "7.00\r\n5\r\n\r\n", "Scheme601.TXT: it names 5 events but holds 0"},
      {"Data/CONTACTS.TXT", "0\r\nx\r\n", "CONTACTS.TXT: line 2 is not empty"},
      {"Data/QUOTES.DAT", "abc", "QUOTES.DAT: the last 3 bytes are no whole quotation"},
      {"Data/DIARIES/DIARY_2016.TXT", std::string(370 * 2, '\n'), "DIARY_2016.TXT: it holds 740 lines"},
      {"Data/Memorised Locations_4.TXT", "\x01junk\r\n",
       "Memorised Locations_4.TXT: it has no count of favourites on its first line"},
      {"Data/User Defined_4.TXT", "9\r\n\r\n", "User Defined_4.TXT: it holds 9 cities, at most 8 are allowed"},
      {"Data/UK_4.TXT", "junk\r\n", "UK_4.TXT: it has no number of cities on its first line"},
      {"EURORATE2.INI", "[EURORATES]\r\nUSD:=many\r\n", "EURORATE2.INI: it holds no exchange rate"},
      {"EURORATE2.INI", "[EURORATES]\r\n\x02\x03\r\n", "EURORATE2.INI: it holds bytes that are not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    Folder f;
    ASSERT_FALSE(f.Start().stopped);
    f.SetStartCount(10);  // no welcome question
    const fs::path file = f.program / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
    f.host.infos.clear();
    f.host.questions.clear();
    ASSERT_FALSE(f.Start().stopped);
    EXPECT_TRUE(f.host.questions.empty());
    ASSERT_EQ(f.host.infos.size(), 1u);
    EXPECT_NE(f.host.infos[0].find(c.named), std::string::npos) << f.host.infos[0];
    EXPECT_EQ(ReadFile(file.string() + ".damaged"), c.content);
    EXPECT_EQ(ReadFile(file), c.content);
  }
}

// A damaged scheme and an emptied OR600.INI: one box names both.
TEST(StartupSequence, SettingsAndDataDamageShareOneBox) {
  Folder f;
  ASSERT_FALSE(f.Start().stopped);
  // Two events are announced and one lone line follows, which is no whole event, so it counts as 0
  // held.
  std::ofstream(f.program / "Data/Scheme600.TXT", std::ios::binary | std::ios::trunc) << "7.00\r\n2\r\n\r\nA\r\n";
  std::ofstream(f.Disk("OR600.INI"), std::ios::binary | std::ios::trunc);
  f.host.infos.clear();
  f.host.questions.clear();
  ASSERT_FALSE(f.Start().stopped);
  ASSERT_EQ(f.host.questions.size(), 1u);  // the first-run backup of OR600.INI is offered
  EXPECT_TRUE(f.host.infos.empty());
  const std::string& text = f.host.questions[0];
  EXPECT_EQ(text.rfind("Orbisal could not read some of its files whole; they look damaged:", 0), 0u) << text;
  EXPECT_NE(text.find("OR600.INI: it is empty\r"), std::string::npos) << text;
  EXPECT_NE(text.find("Scheme600.TXT: it names 2 events but holds 0"), std::string::npos) << text;
  EXPECT_NE(text.find("What could be read of Scheme600.TXT is shown; it is not saved over"), std::string::npos);
  EXPECT_NE(text.find("Do you want to restore the backup of OR600.INI?"), std::string::npos) << text;
}

// A folder passes a plain test for existence, so the start has to tell it from a file. Settings,
// font and data file get the same text here, without the separate wording that a missing font has.
TEST(StartupSequence, AFolderInPlaceOfARequiredFileIsNamedAsSuch) {
  for (const char* relative : {"OR600.INI", "FONTS\\BROADWAY.TTF", "Data\\TimeZones.TXT"}) {
    SCOPED_TRACE(relative);
    Folder f;
    const fs::path disk = f.Disk(relative);
    fs::remove(disk);
    fs::create_directory(disk);
    EXPECT_TRUE(f.Start().stopped);
    ASSERT_EQ(f.host.errors.size(), 1u);
    EXPECT_EQ(f.host.errors[0], orbisal::FolderInPlaceText(disk.string()));
    EXPECT_NE(f.host.errors[0].find("is a folder, not a file"), std::string::npos);
  }
}

}  // namespace

namespace {

// A favourites file of London and Paris, `home` ranked "8".
std::string TwoFavourites(const std::string& home) {
  std::string text = "2\r\n\r\n";
  for (const auto& [city, country, zone] : {std::tuple{"London", "United Kingdom", "1"}, std::tuple{"Paris", "France", "2"}}) {
    text += std::string(city) + "\r\n" + country + "\r\n51.50\r\nN\r\n0.12\r\nW\r\n" + zone +
            "\r\nYes\r\n0\r\n6\r\n3\r\n01:00\r\n0\r\n6\r\n10\r\n01:00\r\n" + (home == city ? "8" : "1") +
            "\r\nXXXXXXXX\r\nXXXXXXXX\r\n\r\n";
  }
  return text;
}

// LoadLocations is called twice with the same settings and time while the favourites file changes
// in between, so a home kept from the first call would show up in the second.
TEST(LoadLocations, ReadsTheHomeTheFilesHoldNow) {
  orbisal::testing::TempDir dir;
  dir.Write("Data/TimeZones.TXT", "(+00.00) UTC London\r\n(+01.00) UTC+01:00 Paris\r\n");
  dir.Write("Data/Memorised Locations_4.TXT", TwoFavourites("London"));
  orbisal::Settings settings;
  const DateTime july = orbisal::EncodeDateTime(2026, 7, 15, 12, 0, 0);
  orbisal::FavouritesLoad before = orbisal::LoadLocations(dir.path(), settings, july);
  EXPECT_EQ(before.home.slot, 1);
  // The zone offset stays at its standard value of 0 in July; the summer hour is told by
  // dstActive.
  EXPECT_DOUBLE_EQ(before.home.timeZone, 0);
  EXPECT_TRUE(before.home.dstActive);
  // The Location tab makes Paris home: the next load (not the next start) has it.
  dir.Write("Data/Memorised Locations_4.TXT", TwoFavourites("Paris"));
  const orbisal::FavouritesLoad after = orbisal::LoadLocations(dir.path(), settings, july);
  // Slots count from 1 in file order, and the home is found by its rank, not by its place.
  EXPECT_EQ(after.home.slot, 2);
  EXPECT_DOUBLE_EQ(after.home.timeZone, 1);
  EXPECT_NE(after.home.countryText.find("Paris"), std::string::npos) << after.home.countryText;
  EXPECT_TRUE(after.problems.empty());
}

}  // namespace
