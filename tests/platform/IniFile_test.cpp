#include "platform/IniFile.h"

#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbisal {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::TempDir;

constexpr const char* kSettings =
    "; written by hand\n"
    "[Settings]\n"
    "Distance Type: =1\n"
    "Scheme Count:=4\n"
    "  24 Hour Clock:   =   1   \n"
    "Distance Type: =3\n"
    ";Twilight Type: =2\n"
    "Unknown Key=kept\n"
    "\n"
    "[ Fonts ]\n"
    "Font Name: 1=Arial Narrow\n"
    "\n"
    "[settings]\n"
    "Twilight Type: =2\n";

TEST(IniFile, LookupIgnoresCaseAndBlanksAndTakesTheFirstMatch) {
  TempDir dir;
  IniFile ini(dir.Write("OR600.INI", kSettings));
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Settings", "Scheme Count: ", "4"},       // file spells it without the blank
      {"SETTINGS", "scheme count:", "4"},
      {" settings ", "24 HOUR CLOCK:", "1"},     // blanks around key and value dropped
      {"Settings", "Distance Type: ", "1"},      // first of two lines
      {"Fonts", "Font Name: 1", "Arial Narrow"},  // header "[ Fonts ]"
      {"Settings", "Twilight Type: ", "none"},   // only commented out here; the later
                                                 // [settings] section is not looked at
      {"Settings", "Unknown Key", "kept"},
      {"Settings", "Font Name: 1", "none"},      // other section
      {"Missing", "Distance Type: ", "none"},
      {"Settings", "Distance", "none"},          // no prefix matching
  };
  // Twice: a file asked many times finds its names another way than one
  // asked a few times; both answer alike.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.section) + "/" + c.key + " pass " + std::to_string(pass));
      EXPECT_EQ(ini.ReadString(c.section, c.key, "none"), c.expected);
      EXPECT_EQ(ini.ValueExists(c.section, c.key), std::string(c.expected) != "none");
    }
  }
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Settings", "Fonts"}));
  EXPECT_EQ(ini.Keys("SETTINGS"),
            (std::vector<std::string>{"Distance Type:", "Scheme Count:", "24 Hour Clock:", "Unknown Key"}));
  EXPECT_TRUE(ini.SectionExists("fonts"));
  EXPECT_FALSE(ini.SectionExists("Colours"));
}

TEST(IniFile, KeysMissingFromAnotherFileAreThoseItsLookupsWouldMiss) {
  struct Case {
    const char* what;
    std::string mine, theirs;
    int count;
    std::string section, key;  // the first missing
  };
  const std::vector<Case> cases = {
      {"all there in any case and spacing", "[A]\nx=1\ny=2\n[B]\nz=3\n", "[b]\n Z =9\n[a]\nY=\nX=0\n", 0, "", ""},
      {"the first missing in line order", "[A]\nx=1\ny=2\n[B]\nz=3\nw=4\n", "[A]\nx=1\n[B]\nw=4\n", 2, "A", "y"},
      {"a key counted once", "[A]\nx=1\nX=2\n", "[A]\n", 1, "A", "x"},
      {"only the first section of a name is theirs",
       "[A]\nx=1\n", "[A]\ny=1\n[B]\n[a]\nx=1\n", 1, "A", "x"},
      {"only the first section of a name is mine", "[A]\nx=1\n[B]\n[A]\ny=1\n", "[A]\nx=1\n", 0, "", ""},
      {"comments and lines before any section hold no keys",
       "k=1\n[A]\n;c=1\nx=1\n", "[A]\nx=1\n", 0, "", ""},
      {"a section of theirs missing", "[Prefs 2003]\nShow Quotes=1\n", "[Other]\nShow Quotes=1\n", 1,
       "Prefs 2003", "Show Quotes"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const IniFile mine(dir.Write("MINE.INI", c.mine), IniFile::Mode::kBatch);
    const IniFile theirs(dir.Write("THEIRS.INI", c.theirs), IniFile::Mode::kBatch);
    const IniFile::MissingKeys missing = mine.KeysMissingFrom(theirs);
    EXPECT_EQ(missing.count, c.count) << c.what;
    EXPECT_EQ(missing.section, c.section) << c.what;
    EXPECT_EQ(missing.key, c.key) << c.what;
    // The same answer as asking key by key.
    int asked = 0;
    for (const std::string& section : mine.Sections())
      for (const std::string& key : mine.Keys(section)) asked += theirs.ValueExists(section, key) ? 0 : 1;
    EXPECT_EQ(missing.count, asked) << c.what;
  }
}

TEST(IniFile, IntegersAreDecimalOrHexAndGarbageGivesTheDefault) {
  struct Case {
    const char* text;
    std::int32_t expected;  // with default 77
  };
  const Case cases[] = {
      {"12", 12},
      {"-7", -7},
      {"+5", 5},
      {" 42 ", 42},
      {"0x1F", 31},
      {"0XfF", 255},
      {"$10", 16},
      {"-$10", -16},
      {"$FFFFFFFF", -1},  // hexadecimal is the 32-bit pattern
      {"0x80000000", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", 77},
      {"0x100000000", 77},
      {"12abc", 77},
      {"1.5", 77},
      {"1 2", 77},
      {"0x", 77},
      {"$", 77},
      {"--1", 77},
      {"abc", 77},
      {"", 77},
  };
  TempDir dir;
  std::string text = "[Colours]\n";
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    text += "Top Text: " + std::to_string(i) + "=" + cases[i].text + "\n";
  }
  IniFile ini(dir.Write("OR600.INI", text));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].text);
    EXPECT_EQ(ini.ReadInteger("Colours", "Top Text: " + std::to_string(i), 77), cases[i].expected);
  }
  EXPECT_EQ(ini.ReadInteger("Colours", "Top Back: 1", -3), -3);  // missing key
}

TEST(IniFile, BooleansReadAsIntegers) {
  struct Case {
    const char* text;
    bool withFalseDefault;
    bool withTrueDefault;
  };
  const Case cases[] = {
      {"1", true, true},     {"0", false, false},   {"2", true, true},
      {"-1", true, true},    {"0x0", false, false}, {"yes", false, true},
      {"true", false, true}, {"", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    IniFile ini(dir.Write("OR2003.INI", std::string("[Prefs 2003]\nShow Quotes: =") + c.text + "\n"));
    EXPECT_EQ(ini.ReadBool("Prefs 2003", "Show Quotes: ", false), c.withFalseDefault);
    EXPECT_EQ(ini.ReadBool("Prefs 2003", "Show Quotes: ", true), c.withTrueDefault);
  }
  TempDir dir;
  IniFile ini(dir.path() / "OR2003.INI");
  ASSERT_TRUE(ini.WriteBool("Prefs 2003", "Show Quotes: ", true));
  ASSERT_TRUE(ini.WriteBool("Prefs 2003", "Restart Prompt: ", false));
  EXPECT_EQ(ReadFile(ini.Path()), "[Prefs 2003]\nShow Quotes: =1\nRestart Prompt: =0\n");
}

TEST(IniFile, DatesAreDayMonthYear) {
  const DateTime fallback = EncodeDate(2001, 2, 3);
  struct Case {
    const char* text;
    DateTime expected;
  };
  const Case cases[] = {
      {"31/12/2019", EncodeDate(2019, 12, 31)},
      {" 5/1/2000 ", EncodeDate(2000, 1, 5)},
      {"29/02/2020", EncodeDate(2020, 2, 29)},
      {"29/02/2021", fallback},  // no such day
      {"12/31/2019", fallback},  // month and day the other way round
      {"2019-12-31", fallback},
      {"31.12.2019", fallback},
      {"", fallback},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TempDir dir;
    IniFile ini(dir.Write("OR600.INI", std::string("[Statistics]\nChosen Date =") + c.text + "\n"));
    EXPECT_EQ(ini.ReadDate("Statistics", "Chosen Date ", fallback), c.expected);
  }

  TempDir dir;
  IniFile ini(dir.path() / "OR600.INI");
  ASSERT_TRUE(ini.WriteDate("Statistics", "Chosen Date ", EncodeDateTime(2000, 1, 5, 18, 30)));
  EXPECT_EQ(ReadFile(ini.Path()), "[Statistics]\nChosen Date =05/01/2000\n");
  EXPECT_FALSE(ini.WriteDate("Statistics", "Chosen Date ", 1e9));  // beyond the year 9999
  EXPECT_NE(ini.LastError(), "");
  EXPECT_EQ(ReadFile(ini.Path()), "[Statistics]\nChosen Date =05/01/2000\n");
}

TEST(IniFile, WritesKeepSpellingOrderAndEveryOtherLine) {
  TempDir dir;
  const fs::path file = dir.Write("OR600.INI", kSettings);
  IniFile ini(file);
  ASSERT_TRUE(ini.WriteInteger("SETTINGS", "Scheme Count: ", 5));    // file's spelling stays
  ASSERT_TRUE(ini.WriteBool("settings", "24 Hour Clock: ", false));  // blanks before "=" stay
  ASSERT_TRUE(ini.WriteInteger("Settings", "Distance Type: ", -2));  // first of two lines
  ASSERT_TRUE(ini.WriteString("Settings", "Page Index: ", "0"));     // new: after last entry
  ASSERT_TRUE(ini.WriteString("Fonts", "Font Name: 2", "Times\r\nNew"));
  ASSERT_TRUE(ini.WriteInteger("Colours", "Top Text: 1", 16777215));  // new section at the end
  EXPECT_EQ(ReadFile(file),
            "; written by hand\n"
            "[Settings]\n"
            "Distance Type: =-2\n"
            "Scheme Count:=5\n"
            "  24 Hour Clock:   =0\n"
            "Distance Type: =3\n"
            ";Twilight Type: =2\n"
            "Unknown Key=kept\n"
            "Page Index: =0\n"
            "\n"
            "[ Fonts ]\n"
            "Font Name: 1=Arial Narrow\n"
            "Font Name: 2=Times  New\n"
            "\n"
            "[settings]\n"
            "Twilight Type: =2\n"
            "\n"
            "[Colours]\n"
            "Top Text: 1=16777215\n");

  // Reading it all back gives what was written.
  IniFile again(file);
  EXPECT_EQ(again.ReadInteger("Settings", "Scheme Count: ", 0), 5);
  EXPECT_FALSE(again.ReadBool("Settings", "24 Hour Clock: ", true));
  EXPECT_EQ(again.ReadInteger("Settings", "Distance Type: ", 0), -2);
  EXPECT_EQ(again.ReadString("Fonts", "Font Name: 2", ""), "Times  New");
  EXPECT_EQ(again.ReadInteger("Colours", "Top Text: 1", 0), 16777215);
}

TEST(IniFile, MissingFileIsCreatedOnFirstWrite) {
  TempDir dir;
  const fs::path file = dir.path() / "OR2016.INI";
  IniFile ini(file);
  EXPECT_EQ(ini.LastError(), "");
  EXPECT_EQ(ini.ReadInteger("Speed", "Speed 1: ", 9), 9);
  EXPECT_FALSE(fs::exists(file));  // reading creates nothing
  ASSERT_TRUE(ini.WriteInteger("Speed", "Speed 1: ", 3)) << ini.LastError();
  EXPECT_EQ(ReadFile(file), "[Speed]\nSpeed 1: =3\n");
}

TEST(IniFile, ValuesAreCutTo2047Characters) {
  struct Case {
    const char* name;
    std::string stored;
    std::string expected;
  };
  const std::string a2047(2047, 'a');
  const Case cases[] = {
      {"exactly the limit", a2047, a2047},
      {"longer", a2047 + "bcd", a2047},
      {"blanks around do not count", "   " + a2047 + "   ", a2047},
      {"multi-byte characters counted once", std::string(2046, 'a') + "\xC3\xA9\xC3\xA9",
       std::string(2046, 'a') + "\xC3\xA9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    IniFile ini(dir.Write("OR600.INI", "[MSINFO]\nMSInfo Path =" + c.stored + "\n"));
    EXPECT_EQ(ini.ReadString("MSINFO", "MSInfo Path ", ""), c.expected);
  }
}

TEST(IniFile, AcceptsCrlfAndByteOrderMarkAndKeepsThemOnSave) {
  TempDir dir;
  const fs::path file = dir.Write("OR2014.INI", "\xEF\xBB\xBF[Weather]\r\nFeed:=2\r\n\r\n[Updates]\r\nAutomatic:=1\r\n");
  IniFile ini(file);
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Weather", "Updates"}));
  EXPECT_EQ(ini.ReadInteger("Weather", "Feed:", 0), 2);
  EXPECT_TRUE(ini.ReadBool("Updates", "Automatic:", false));
  ASSERT_TRUE(ini.WriteInteger("Updates", "Downloaded:", 0));
  EXPECT_EQ(ReadFile(file),
            "\xEF\xBB\xBF[Weather]\r\nFeed:=2\r\n\r\n[Updates]\r\nAutomatic:=1\r\nDownloaded:=0\r\n");
}

// Reads between writes: each added, changed or removed key or section is
// seen by the next read, however often the file was read before.
TEST(IniFile, EveryReadSeesTheWritesBeforeIt) {
  TempDir dir;
  IniFile ini(dir.Write("OR600.INI", kSettings), IniFile::Mode::kBatch);
  const auto readOften = [&ini](const char* section, const char* key) {
    std::string value;
    for (int k = 0; k < 10; ++k) value = ini.ReadString(section, key, "none");
    return value;
  };
  EXPECT_EQ(readOften("Settings", "Scheme Count:"), "4");
  ASSERT_TRUE(ini.WriteString("Settings", "Scheme Count:", "5"));
  EXPECT_EQ(readOften("SETTINGS", "scheme count:"), "5");
  ASSERT_TRUE(ini.WriteString("Settings", "New Key", "new"));
  EXPECT_EQ(readOften("Settings", "new key"), "new");
  EXPECT_EQ(readOften("Fonts", "Font Name: 1"), "Arial Narrow");  // lines after the insert
  ASSERT_TRUE(ini.WriteString("Colours", "Back", "7"));
  EXPECT_EQ(readOften("colours", "back"), "7");
  ASSERT_TRUE(ini.DeleteKey("Settings", "Distance Type:"));
  EXPECT_EQ(readOften("Settings", "Distance Type:"), "none");
  EXPECT_EQ(readOften("Settings", "Unknown Key"), "kept");
  ASSERT_TRUE(ini.EraseSection("Settings"));
  EXPECT_EQ(readOften("Settings", "Unknown Key"), "none");
  EXPECT_EQ(readOften("Fonts", "Font Name: 1"), "Arial Narrow");
  EXPECT_EQ(readOften("Colours", "Back"), "7");
}

TEST(IniFile, EraseSectionAndDeleteKey) {
  TempDir dir;
  const fs::path file = dir.Write("OR600.INI", kSettings);
  IniFile ini(file);
  ASSERT_TRUE(ini.DeleteKey("settings", "Distance Type:"));  // both lines of the first section
  ASSERT_TRUE(ini.EraseSection("SETTINGS"));                 // every section of the name
  ASSERT_TRUE(ini.DeleteKey("Fonts", "No Such Key"));
  ASSERT_TRUE(ini.EraseSection("No Such Section"));
  EXPECT_EQ(ReadFile(file), "; written by hand\n[ Fonts ]\nFont Name: 1=Arial Narrow\n\n");
  EXPECT_EQ(ini.Sections(), std::vector<std::string>{"Fonts"});
}

TEST(IniFile, WriteThroughSeesOtherWritersAndBatchSavesOnce) {
  TempDir dir;
  const fs::path file = dir.Write("OR2014.INI", "[Weather]\nFeed:=1\n");
  IniFile startup(file);
  IniFile chooser(file);
  ASSERT_TRUE(chooser.WriteInteger("Weather", "Temperature:", 1));
  EXPECT_EQ(startup.ReadInteger("Weather", "Temperature:", 0), 1);
  ASSERT_TRUE(startup.WriteInteger("Weather", "Feed:", 2));  // the chooser's key survives
  EXPECT_EQ(ReadFile(file), "[Weather]\nFeed:=2\nTemperature:=1\n");

  IniFile batch(file, IniFile::Mode::kBatch);
  ASSERT_TRUE(batch.WriteInteger("Weather", "Feed:", 3));
  ASSERT_TRUE(batch.WriteInteger("Weather", "Speed:", 1));
  EXPECT_TRUE(batch.HasUnsavedChanges());
  EXPECT_EQ(batch.ReadInteger("Weather", "Feed:", 0), 3);
  EXPECT_EQ(ReadFile(file), "[Weather]\nFeed:=2\nTemperature:=1\n");  // nothing on disk yet
  ASSERT_TRUE(batch.Save()) << batch.LastError();
  EXPECT_FALSE(batch.HasUnsavedChanges());
  EXPECT_EQ(ReadFile(file), "[Weather]\nFeed:=3\nTemperature:=1\nSpeed:=1\n");
}

TEST(IniFile, FailedSaveReportsAndKeepsTheOldFile) {
  TempDir dir;
  const fs::path file = dir.Write("OR600.INI", "[Settings]\nDistance Type: =1\n");
  IniFile ini(file);
  bool ok;
  {
    testing::ScopedFileSizeLimit limit(40);
    ok = ini.WriteString("Pictures", "Events Image ", std::string(200, 'p'));
  }
  EXPECT_FALSE(ok);
  EXPECT_NE(ini.LastError().find("Unable to write to " + file.string()), std::string::npos) << ini.LastError();
  EXPECT_EQ(ReadFile(file), "[Settings]\nDistance Type: =1\n");

  // A settings file whose folder is a file cannot be created.
  dir.Write("Data", "not a folder");
  IniFile orphan(dir.path() / "Data" / "SCHEMES.INI");
  EXPECT_FALSE(orphan.WriteInteger("Location", "Scheme Count: ", 1));
  EXPECT_NE(orphan.LastError().find("SCHEMES.INI"), std::string::npos) << orphan.LastError();

  // A path that names a folder is never written over.
  fs::create_directory(dir.path() / "OR2011.INI");
  IniFile folder(dir.path() / "OR2011.INI");
  EXPECT_EQ(folder.ReadInteger("RSS", "Feed:", 4), 4);
  EXPECT_FALSE(folder.WriteInteger("RSS", "Feed:", 1));
  EXPECT_NE(folder.LastError().find("OR2011.INI"), std::string::npos);
  EXPECT_TRUE(fs::is_directory(dir.path() / "OR2011.INI"));
}


TEST(IniFile, ALineEndWithDoubledCarriageReturnsLosesThemAll) {
  TempDir dir;
  const fs::path file = dir.Write("OR2014.INI", "[Weather]\r\r\nFeed:=2\r\r\nCity:=Oslo\r\r\r\n");
  IniFile ini(file);
  EXPECT_EQ(ini.Sections(), std::vector<std::string>{"Weather"});
  EXPECT_EQ(ini.ReadInteger("Weather", "Feed:", 0), 2);
  EXPECT_EQ(ini.ReadString("Weather", "City:", ""), "Oslo");
  EXPECT_EQ(ini.Damage(), "");
  ASSERT_TRUE(ini.WriteInteger("Weather", "Feed:", 3));
  EXPECT_EQ(ReadFile(file), "[Weather]\r\nFeed:=3\r\nCity:=Oslo\r\n");
}

TEST(IniFile, DamagedTextIsNamedAndStillReadAsFarAsItGoes) {
  struct Case {
    const char* name;
    std::string text;
    const char* damage;
  };
  const Case cases[] = {
      {"sound", "[Settings]\nStart=1\n", ""},
      {"sound without a last line end after a blank", "[Settings]\nStart=1\n  ", ""},
      {"empty", "", ""},
      {"cut mid-line", "[Settings]\nStart=1\nTimes Orbisal Us", "it ends in the middle of a line"},
      {"binary junk", std::string("[Settings]\nStart=1\n\x00\x13\xFF\x02junk\n", 21), "it holds bytes that are not text"},
      {"a DEL byte", "[Settings]\nStart=1\n\x7F\n", "it holds bytes that are not text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    IniFile ini(dir.Write("OR600.INI", c.text));
    EXPECT_EQ(ini.Damage(), c.damage);
    if (!c.text.empty()) {
      EXPECT_EQ(ini.ReadInteger("Settings", "Start", 0), 1);
    }
  }
  TempDir dir;
  EXPECT_EQ(IniFile(dir.path() / "absent.ini").Damage(), "");
}

}  // namespace
}  // namespace orbisal
