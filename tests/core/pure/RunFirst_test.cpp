#include "core/startup/RunFirst.h"

#include "platform/IniFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using orbisal::EntryAction;
using orbisal::HeldKeys;
using orbisal::OtherInstance;
using orbisal::StartParameter;

TEST(RunFirst, ParameterIsComparedExactly) {
  EXPECT_EQ(orbisal::ParseStartParameter("RESINI"), StartParameter::ResIni);
  EXPECT_EQ(orbisal::ParseStartParameter("RESLOC"), StartParameter::ResLoc);
  EXPECT_EQ(orbisal::ParseStartParameter("LOCATIONS"), StartParameter::Locations);
  EXPECT_EQ(orbisal::ParseStartParameter("resloc"), StartParameter::None);
  EXPECT_EQ(orbisal::ParseStartParameter("RESLOC "), StartParameter::None);
  EXPECT_EQ(orbisal::ParseStartParameter(""), StartParameter::None);
}

struct EntryCase {
  const char* name;
  StartParameter parameter;
  OtherInstance other;
  HeldKeys keys;
  EntryAction expected;
  const char* messageEnd;  // the message's last words, or "" for none
};

HeldKeys Keys(bool ls, bool rs, bool lc, bool rc, bool alt) { return HeldKeys{ls, rs, lc, rc, alt}; }

TEST(RunFirst, EntryDecisionTable) {
  const HeldKeys none;
  const EntryCase cases[] = {
      {"plain start", StartParameter::None, OtherInstance::None, none, EntryAction::StartProgram, ""},
      {"running copy answers", StartParameter::None, OtherInstance::Answered, none,
       EntryAction::ShowRunning, ""},
      {"running copy answers, keys ignored", StartParameter::ResIni, OtherInstance::Answered,
       Keys(true, true, true, true, true), EntryAction::ShowRunning, ""},
      {"silent copy", StartParameter::None, OtherInstance::Silent, none, EntryAction::RunningMessage,
       "Click the Orbisal icon in your TaskBar to access the program."},
      {"silent copy, RESINI", StartParameter::ResIni, OtherInstance::Silent, none,
       EntryAction::RunningMessage, "before attempting to restore the factory settings."},
      {"silent copy, RESLOC", StartParameter::ResLoc, OtherInstance::Silent, none,
       EntryAction::RunningMessage, "before attempting to restore the default locations."},
      {"silent copy, LOCATIONS ends quietly", StartParameter::Locations, OtherInstance::Silent, none,
       EntryAction::RunningMessage, ""},
      {"silent copy, held key never acts", StartParameter::None, OtherInstance::Silent,
       Keys(false, false, true, false, false), EntryAction::RunningMessage, "access the program."},
      {"left Shift", StartParameter::None, OtherInstance::None, Keys(true, false, false, false, false),
       EntryAction::AskStopDownloads, ""},
      {"both Shifts: left wins", StartParameter::None, OtherInstance::None,
       Keys(true, true, false, false, false), EntryAction::AskStopDownloads, ""},
      {"right Shift", StartParameter::None, OtherInstance::None, Keys(false, true, false, false, false),
       EntryAction::AskStopSearches, ""},
      {"right Shift over left Ctrl", StartParameter::None, OtherInstance::None,
       Keys(false, true, true, false, false), EntryAction::AskStopSearches, ""},
      {"left Ctrl", StartParameter::None, OtherInstance::None, Keys(false, false, true, false, false),
       EntryAction::FactoryRestore, ""},
      {"RESINI", StartParameter::ResIni, OtherInstance::None, none, EntryAction::FactoryRestore, ""},
      {"RESINI with right Ctrl: factory first", StartParameter::ResIni, OtherInstance::None,
       Keys(false, false, false, true, false), EntryAction::FactoryRestore, ""},
      {"right Ctrl", StartParameter::None, OtherInstance::None, Keys(false, false, false, true, false),
       EntryAction::LocationsRestore, ""},
      {"RESLOC", StartParameter::ResLoc, OtherInstance::None, none, EntryAction::LocationsRestore, ""},
      {"left Shift over RESLOC", StartParameter::ResLoc, OtherInstance::None,
       Keys(true, false, false, false, false), EntryAction::AskStopDownloads, ""},
      {"Alt", StartParameter::None, OtherInstance::None, Keys(false, false, false, false, true),
       EntryAction::AltAbort, "return to the desktop!"},
      {"Ctrl over Alt", StartParameter::None, OtherInstance::None, Keys(false, false, true, false, true),
       EntryAction::FactoryRestore, ""},
      {"LOCATIONS starts", StartParameter::Locations, OtherInstance::None, none,
       EntryAction::StartProgram, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto decision = orbisal::DecideEntry(c.parameter, c.other, c.keys);
    EXPECT_EQ(decision.action, c.expected);
    const std::string end = c.messageEnd;
    if (end.empty()) {
      EXPECT_TRUE(decision.message.empty()) << decision.message;
    } else {
      ASSERT_GE(decision.message.size(), end.size());
      EXPECT_EQ(decision.message.substr(decision.message.size() - end.size()), end);
    }
  }
}

using orbisal::testing::ReadFile;
using orbisal::testing::TempDir;

TEST(RunFirst, FactoryRestorePutsDataBackIntoDataAndSettingsIntoTheFolder) {
  TempDir dir;
  dir.Write("BACKUPS/Data/SCHEMES.INI", "factory schemes");
  dir.Write("BACKUPS/Data/Memorised Locations_4.TXT", "factory favourites");
  dir.Write("BACKUPS/Data/Diaries/DIARY_2020.TXT", "factory diary");
  dir.Write("BACKUPS/INI/OR2002.INI", "factory OR2002");
  dir.Write("BACKUPS/INI/notes.txt", "not a settings file");
  dir.Write("Data/SCHEMES.INI", "changed schemes");
  dir.Write("OR2002.INI", "changed OR2002");

  const auto report = orbisal::RestoreFactorySettings(dir.path());
  EXPECT_TRUE(report.ok());
  EXPECT_EQ(ReadFile(dir.path() / "Data/SCHEMES.INI"), "factory schemes");
  EXPECT_EQ(ReadFile(dir.path() / "Data/Memorised Locations_4.TXT"), "factory favourites");
  EXPECT_EQ(ReadFile(dir.path() / "Data/Diaries/DIARY_2020.TXT"), "factory diary");
  EXPECT_EQ(ReadFile(dir.path() / "OR2002.INI"), "factory OR2002");
  // No stray data files in the program folder itself.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "SCHEMES.INI"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "notes.txt"));
  EXPECT_EQ(orbisal::RestoreOutcomeText(report, orbisal::kFactoryRestoredText),
            orbisal::kFactoryRestoredText);
}

TEST(RunFirst, FailedRestoreIsNotReportedAsSuccess) {
  TempDir dir;
  dir.Write("Backups/INI/OR2002.INI", "factory OR2002");  // no data backup at all
  const auto report = orbisal::RestoreFactorySettings(dir.path());
  ASSERT_FALSE(report.ok());
  const std::string text = orbisal::RestoreOutcomeText(report, orbisal::kFactoryRestoredText);
  EXPECT_EQ(text.find("All factory settings restored"), std::string::npos);
  EXPECT_NE(text.find("Backups\\Data"), std::string::npos);
}

TEST(RunFirst, LocationsRestoreCopiesTheThreeFilesAndNamesAMissingOne) {
  TempDir dir;
  dir.Write("Backups/Data/Memorised Locations_4.TXT", "factory favourites");
  dir.Write("Backups/Data/LOCATIONS_2017.INI", "factory location settings");
  dir.Write("Data/Memorised Locations_4.TXT", "user favourites");
  dir.Write("Data/User Defined_4.TXT", "user cities");

  const auto report = orbisal::RestoreDefaultLocations(dir.path());
  EXPECT_EQ(report.copied, 2);
  ASSERT_EQ(report.failures.size(), 1u);
  EXPECT_NE(report.failures[0].find("User Defined_4.TXT"), std::string::npos);
  EXPECT_EQ(ReadFile(dir.path() / "Data/Memorised Locations_4.TXT"), "factory favourites");
  EXPECT_EQ(ReadFile(dir.path() / "Data/LOCATIONS_2017.INI"), "factory location settings");
  EXPECT_EQ(ReadFile(dir.path() / "Data/User Defined_4.TXT"), "user cities");
  EXPECT_NE(orbisal::RestoreOutcomeText(report, orbisal::kLocationsRestoredText).find("User Defined_4.TXT"),
            std::string::npos);
}

}  // namespace

namespace {

TEST(RunFirst, ShiftAnswersAreStoredInOr2018) {
  orbisal::testing::TempDir dir;
  dir.Write("or2018.ini", "[Internet]\nPreventRSS: =0\n[Other]\nKeep: =1\n");
  ASSERT_TRUE(orbisal::WriteStartSwitches(dir.path(), /*searches=*/false, /*prevent=*/true));
  ASSERT_TRUE(orbisal::WriteStartSwitches(dir.path(), /*searches=*/true, /*prevent=*/false));
  orbisal::IniFile ini(dir.path() / "or2018.ini");
  for (const char* key : {"PreventRSS:", "PreventWeather:", "PreventCurrencies:"}) {
    EXPECT_TRUE(ini.ReadBool("Internet", key, false)) << key;
  }
  for (const char* key : {"PreventPerihelion:", "PreventPerigee:", "PreventClosest:", "PreventSolar:", "PreventLunar:"}) {
    EXPECT_TRUE(ini.ValueExists("Math", key)) << key;
    EXPECT_FALSE(ini.ReadBool("Math", key, true)) << key;
  }
  EXPECT_TRUE(ini.ReadBool("Other", "Keep:", false));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "OR2018.INI"));  // the existing spelling is kept
}

}  // namespace
