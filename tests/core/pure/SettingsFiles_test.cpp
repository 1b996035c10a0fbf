#include "core/settings/SettingsFiles.h"

#include "core/settings/FontSchemes.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "platform/DateTime.h"
#include "platform/PathResolver.h"
#include "support/ScopedLocale.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

using orbisal::testing::ReadFile;
using orbisal::testing::TempDir;

// A program folder whose settings files hold only their section headers.
void WriteHeaderOnlyFiles(const TempDir& dir) {
  std::map<std::string, std::set<std::string>> sections;
  for (const SettingRow& row : SettingsTable()) sections[row.file].insert(row.section);
  for (const std::string& file : RequiredSettingsFiles()) sections[file];
  for (const auto& [file, names] : sections) {
    std::string text;
    for (const std::string& name : names) text += "[" + name + "]\r\n";
    std::string path = file;
    for (char& c : path) {
      if (c == '\\') c = '/';
    }
    dir.Write(path, text);
  }
}

std::string ReadSetting(const TempDir& dir, const std::string& relative) {
  auto path = PathResolver(dir.path()).Resolve(relative);
  return path ? ReadFile(*path) : std::string();
}

// Gives every row's setting a value of its own (the row number), so that a
// round trip through the files shows any key that is lost or misspelt.
void FillDistinctValues(Settings& s) {
  int n = 0;
  for (const SettingRow& row : SettingsTable()) {
    ++n;
    std::visit(
        [&](const auto& field) {
          auto& target = field(s);
          using T = std::decay_t<decltype(target)>;
          if constexpr (std::is_same_v<T, std::string>) {
            target = "text " + std::to_string(n);
          } else if constexpr (std::is_same_v<T, bool>) {
            target = n % 2 == 0;
          } else if constexpr (std::is_same_v<T, DateTime>) {
            target = 43000 + n;
          } else {
            target = 3 + n;
          }
        },
        row.field);
  }
  s.FontSchemeSlots[12].Size = 2;  // a scheme was saved: slots 1 to 11 are read
  s.SchemeCount = kMaxEventSchemes;
}

// Every setting of the table, one line each, for comparing two sets.
std::string Dump(Settings& s) {
  std::ostringstream out;
  for (const SettingRow& row : SettingsTable()) {
    out << row.file << "|" << row.section << "|" << row.key << "=";
    std::visit([&](const auto& field) { out << field(s); }, row.field);
    out << "\n";
  }
  return out.str();
}

TEST(SettingsFiles, FirstStartFromHeaderOnlyFilesGivesTheDefaults) {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  EXPECT_TRUE(MissingSettingsFiles(dir.path()).empty());
  Settings s;
  EXPECT_TRUE(ReadSettingsFiles(dir.path(), s).ok());
  EXPECT_TRUE(ApplyStartupRules(s));  // no font scheme yet: the caller saves one
  EXPECT_EQ(s.DistanceUnit, 0);       // miles
  EXPECT_EQ(s.TwilightKind, 0);       // civil
  EXPECT_FALSE(s.Hour24Clock);
  EXPECT_FALSE(s.WeekStartsSunday);
  EXPECT_EQ(s.StartPageIndex, 0);  // Calendar
  EXPECT_EQ(s.SundialBrightness, 128);
  EXPECT_EQ(s.NextFontSchemeSlot, 1);
  EXPECT_EQ(s.StartCount, 1);
  EXPECT_EQ(s.PrinterDpi, 300);
  EXPECT_EQ(s.EventNames[0], "Master Event File 2018");
}

TEST(SettingsFiles, InternetAddressesStartFromTheKeylessServicesAndFollowTheFile) {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  Settings s;
  ASSERT_TRUE(ReadSettingsFiles(dir.path(), s).ok());
  EXPECT_EQ(s.InternetServer, "");
  EXPECT_EQ(s.RatesAddress, "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml");
  EXPECT_EQ(s.FeedListAddress, "Data\\FEEDS.OPML");
  EXPECT_EQ(s.WeatherAddress1.rfind("https://api.open-meteo.com/v1/forecast?latitude={lat}&longitude={lon}", 0), 0u);
  EXPECT_EQ(s.WeatherAddress2, "");

  // A user's own addresses, and a first service switched off by an empty value.
  dir.Write("OR2018.INI",
            "[Internet]\r\nServer: =https://example.org\r\nWeather 1: =\r\n"
            "Weather 2: =https://w.example.org/{code}{suffix}\r\nFeed List: =https://example.org/feeds.opml\r\n");
  Settings t;
  ASSERT_TRUE(ReadSettingsFiles(dir.path(), t).ok());
  EXPECT_EQ(t.InternetServer, "https://example.org");
  EXPECT_EQ(t.WeatherAddress1, "");
  EXPECT_EQ(t.WeatherAddress2, "https://w.example.org/{code}{suffix}");
  EXPECT_EQ(t.FeedListAddress, "https://example.org/feeds.opml");
  EXPECT_EQ(t.RatesAddress, s.RatesAddress);
}

TEST(SettingsFiles, TheFirstStartSavesTheCalendarFontAsSchemeOne) {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  Settings s;
  ASSERT_TRUE(ReadSettingsFiles(dir.path(), s).ok());
  ASSERT_TRUE(ApplyStartupRules(s));
  FontScheme calendarFont{"DejaVu Sans", 8, 0x000000, 0xFFFFFF, 0x800000, 0xC0C0C0};
  EXPECT_EQ(StoreFontScheme(s, calendarFont), 1);
  ASSERT_TRUE(WriteSettings(dir.path(), s, kFontSchemeActions).ok());
  std::string or600 = ReadSetting(dir, "OR600.INI");
  EXPECT_NE(or600.find("Font Name: 12=CurrentPosition\r\nFont Size: 12=2\r\n"), std::string::npos) << or600;
  EXPECT_NE(or600.find("Font Name: 1=DejaVu Sans\r\nFont Size: 1=8\r\n"), std::string::npos);
  EXPECT_NE(or600.find("Font Name: 11=DejaVu Sans"), std::string::npos);
  EXPECT_NE(or600.find("Top Back: 1=16777215"), std::string::npos);
  EXPECT_NE(or600.find("Bottom Back: 12=0"), std::string::npos);

  Settings next;  // the second start finds the scheme
  ASSERT_TRUE(ReadSettingsFiles(dir.path(), next).ok());
  EXPECT_FALSE(ApplyStartupRules(next));
  EXPECT_EQ(next.NextFontSchemeSlot, 2);
  EXPECT_EQ(FontSchemeEntry(next.FontSchemeSlots[1]), "DejaVu Sans (8)");
  EXPECT_EQ(FontSchemeEntry(next.FontSchemeSlots[2]), " (0)");

  // The ring of ten: after slot 10 the next save fills slot 1 again.
  next.NextFontSchemeSlot = 10;
  EXPECT_EQ(StoreFontScheme(next, calendarFont), 10);
  EXPECT_EQ(next.NextFontSchemeSlot, 1);
  EXPECT_EQ(next.FontSchemeSlots[12].Size, 1);
}

// Saves a value of its own in every setting, reads the files back and
// expects the same values under the exact keys.
void ExpectSaveThenReadRoundTrip() {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  Settings saved;
  FillDistinctValues(saved);
  // Some settings live in two files; the later file's row wins on reading,
  // so give both rows that value before saving.
  saved.LocationListIndex1 = 11;
  saved.SchemeCount = kMaxEventSchemes;
  const unsigned everyWriter = ~0u;
  ASSERT_TRUE(WriteSettings(dir.path(), saved, everyWriter).ok());

  Settings read;
  ASSERT_TRUE(ReadSettingsFiles(dir.path(), read).ok());
  Settings expected = saved;
  for (const SettingRow& row : SettingsTable()) {
    if (!row.read || row.writers == kNotWritten) {  // written but never read, or read only
      std::visit([&](const auto& field) { field(expected) = field(read); }, row.field);
    }
  }
  EXPECT_EQ(Dump(read), Dump(expected));

  for (const SettingRow& row : SettingsTable()) {
    if (row.writers == kNotWritten) continue;
    std::string text = ReadSetting(dir, row.file);
    EXPECT_NE(text.find("\r\n" + row.key + "="), std::string::npos) << row.file << " lacks \"" << row.key << "\"";
  }
}

TEST(SettingsFiles, SaveThenReadGivesTheSameValuesUnderTheExactKeys) { ExpectSaveThenReadRoundTrip(); }

// The same round trip where the C and C++ locales write "2,5" for 2.5.
TEST(SettingsFiles, SaveThenReadGivesTheSameValuesUnderADecimalCommaLocale) {
  testing::ScopedLocale german(testing::kDecimalCommaLocale);
  ASSERT_TRUE(german.Active()) << german.Problem();
  ExpectSaveThenReadRoundTrip();
}

TEST(SettingsFiles, SaveAllWritesOnlyItsOwnKeys) {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  Settings s;
  ASSERT_TRUE(SaveSettingsFiles(dir.path(), s).ok());
  // The files in the order of the save.
  EXPECT_EQ(FilesWrittenBy(kSaveAll),
            (std::vector<std::string>{"OR600.INI", "OR2002.INI", "OR2003.INI", "Data\\LOCATIONS_2017.INI",
                                      "Data\\SCHEMES.INI", "OR2014.INI", "OR2004.INI", "OR2005.INI", "CONTRAST.INI",
                                      "OR2006.INI", "OR2011.INI", "OR2016.INI", "OR2018.INI"}));
  std::string or600 = ReadSetting(dir, "OR600.INI");
  EXPECT_NE(or600.find("[Settings]\r\nDistance Type: =0\r\nTwilight Type: =0\r\n"), std::string::npos) << or600;
  EXPECT_NE(or600.find("Chosen Date =30/12/1899"), std::string::npos);
  EXPECT_EQ(or600.find("Font Name: 1"), std::string::npos);   // the font-scheme actions' keys
  EXPECT_EQ(or600.find("MSInfo Path"), std::string::npos);    // read only
  EXPECT_EQ(ReadSetting(dir, "OR2017.INI").find("DPI:"), std::string::npos);  // "Save Margins" only
  EXPECT_EQ(ReadSetting(dir, "OR2014.INI").find("Language:"), std::string::npos);
  EXPECT_NE(ReadSetting(dir, "OR2014.INI").find("Feed:=0"), std::string::npos);
  EXPECT_NE(ReadSetting(dir, "OR2018.INI").find("PreventRSS:=0"), std::string::npos);
  EXPECT_NE(ReadSetting(dir, "Data\\SCHEMES.INI").find("Scheme Count: =0"), std::string::npos);
}

TEST(SettingsFiles, StoredValuesAreReadAndNormalisedAsTheStartUpDoes) {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  dir.Write("OR600.INI",
            "[Settings]\r\nDaylight Type: =1\r\nPage Index: =9\r\nDisable Sundial: =1\r\n24 Hour Clock: =2\r\n"
            "Location Code: =5\r\nScheme Count: =9\r\nTimes Orbisal Used: =41\r\n"
            "[Statistics]\r\nChosen Date =31/12/2019\r\n[Fonts]\r\nFont Size: 12=2\r\nFont Name: 11=Arial\r\n");
  dir.Write("Data/LOCATIONS_2017.INI", "[Location]\r\nLocation Code: =7\r\n");
  dir.Write("Data/SCHEMES.INI",
            "[location]\r\nscheme count:=2\r\n[Events]\r\nScheme Name: 1=Home\r\nScheme Name: 2=Work\r\n"
            "Scheme Name: 3=Old\r\n");
  dir.Write("OR2003.INI", "[Prefs 2003]\r\nAuto-Detect News: =0\r\n[Alarm Clock]\r\nDay: =65537\r\n");
  dir.Write("OR2004.INI", "[Zone]\r\nZone Map: =1\r\n[Cursor]\r\nCursor Position: =1\r\n");
  dir.Write("OR2017.INI", "[Print Preview]\r\nDPI:=360\r\nX Offset 3:=1.5\r\n[Print Selection]\r\nItalic 3:=1\r\n");
  dir.Write("OR2018.INI", "[World]\r\nColour:=7\r\n");
  dir.Write("OR2014.INI", "[PrinterLanguage]\r\nLanguage:=-1\r\n");

  Settings s;
  s.AutoDetectNews = true;
  ASSERT_TRUE(ReadSettingsFiles(dir.path(), s).ok());
  EXPECT_FALSE(ApplyStartupRules(s));
  EXPECT_EQ(s.DaylightRule, 0);
  EXPECT_EQ(s.StartPageIndex, 0);
  EXPECT_FALSE(s.DisableSundial);
  EXPECT_TRUE(s.Hour24Clock);
  EXPECT_EQ(s.LocationListIndex1, 7);  // the data-folder file overrides OR600.INI
  EXPECT_EQ(s.SchemeCount, 2);         // found under "scheme count:" without the blank
  EXPECT_EQ(s.EventNames[1], "Home");
  EXPECT_EQ(s.EventNames[2], "Work");
  EXPECT_EQ(s.EventNames[3], "");      // past the scheme count
  EXPECT_EQ(SchemeFileName(2), "Scheme602.TXT");
  EXPECT_EQ(SchemeFileName(0), "Scheme600.TXT");
  EXPECT_EQ(s.StartCount, 42);
  EXPECT_EQ(s.StatisticsChosenDate, EncodeDate(2019, 12, 31));
  EXPECT_EQ(s.NextFontSchemeSlot, 2);
  EXPECT_EQ(s.FontSchemeSlots[11].Name, "Arial");
  EXPECT_FALSE(s.AutoDetectNews);      // the stored choice is kept
  EXPECT_EQ(s.AlarmClocks[0].day, 1);  // 16 bits
  EXPECT_FALSE(s.ShowCursorPosition);  // the zone map decides
  EXPECT_EQ(s.PrinterDpi, 360);
  EXPECT_EQ(s.ReportSlots[3].XOffset, "1.5");
  EXPECT_TRUE(s.ReportSlots[3].Italic);
  EXPECT_EQ(s.WorldColourScheme, 3);
  EXPECT_TRUE(s.PrinterLanguageFlag);

  ASSERT_TRUE(SaveSettingsFiles(dir.path(), s).ok());
  std::string or600 = ReadSetting(dir, "OR600.INI");
  EXPECT_NE(or600.find("Daylight Type: =0"), std::string::npos);
  EXPECT_NE(or600.find("Page Index: =0"), std::string::npos);
  EXPECT_NE(or600.find("Disable Sundial: =0"), std::string::npos);
  EXPECT_NE(or600.find("24 Hour Clock: =1"), std::string::npos);
  EXPECT_NE(ReadSetting(dir, "OR2003.INI").find("Auto-Detect News: =0"), std::string::npos);
  // The existing spelling of a key is kept: one entry, not a second one.
  std::string schemes = ReadSetting(dir, "Data\\SCHEMES.INI");
  EXPECT_NE(schemes.find("scheme count:=2"), std::string::npos) << schemes;
  EXPECT_EQ(schemes.find("Scheme Count: ="), std::string::npos) << schemes;
}

TEST(SettingsFiles, AValueThatCannotBeReadKeepsTheSettingAndIsReported) {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  dir.Write("OR600.INI",
            "[Settings]\r\nDistance Type: =far\r\nTwilight Type: =2\r\n[Statistics]\r\nChosen Date =2019-12-31\r\n");
  Settings s;
  s.DistanceUnit = 1;
  s.StatisticsChosenDate = EncodeDate(2020, 1, 1);
  SettingsReport report = ReadSettingsFiles(dir.path(), s);
  EXPECT_EQ(s.DistanceUnit, 1);
  EXPECT_EQ(s.TwilightKind, 2);  // the rest is read
  EXPECT_EQ(s.StatisticsChosenDate, EncodeDate(2020, 1, 1));
  ASSERT_EQ(report.problems.size(), 2u);
  EXPECT_EQ(report.problems[0], "OR600.INI [Settings] \"Distance Type: \": \"far\" is not a number; kept 1");
  EXPECT_NE(report.problems[1].find("\"Chosen Date \": \"2019-12-31\" is not a date"), std::string::npos);
}

TEST(SettingsFiles, TheStartUpReadTakesTheNewsFileAndSurvivesABadRamadanDate) {
  struct Case {
    const char* what;
    const char* startYear;
    bool rule;
    std::size_t problems;
  } cases[] = {
      {"valid dates", "2019", true, 0},
      {"year 0", "0", false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    WriteHeaderOnlyFiles(dir);
    dir.Write("OR600.INI", "[Settings]\r\nTwilight Type: =2\r\n");
    dir.Write("News_2018_04.ini", std::string("[Ramadan Morocco]\r\nStatus:=1\r\n[Ramadan Start]\r\nDay:=5\r\n"
                                              "Month:=5\r\nYear:=") +
                                      c.startYear +
                                      "\r\nTime:=03:00\r\n[Ramadan End]\r\nDay:=9\r\nMonth:=6\r\nYear:=2019\r\n"
                                      "Time:=02:00\r\n[Web]\r\nWeather=https://www.weather.gov/\r\n");
    Settings s;
    SettingsReport report = ReadSettingsFiles(dir.path(), s);
    EXPECT_EQ(report.problems.size(), c.problems);
    EXPECT_EQ(s.TwilightKind, 2);  // the settings are read either way
    EXPECT_TRUE(s.News.MoroccoRamadanActive);
    EXPECT_EQ(s.News.RamadanRule, c.rule);
    if (c.rule) {
      EXPECT_EQ(s.News.RamadanStart, EncodeDateTime(2019, 5, 5, 3, 0));
      EXPECT_EQ(s.News.RamadanEnd, EncodeDateTime(2019, 6, 9, 2, 0));
    }
    EXPECT_EQ(s.News.WebWeatherUrl(), "https://www.weather.gov/");
  }
}

TEST(SettingsFiles, ARefusedFileKeepsItsContentWhileTheOthersAreSaved) {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  // OR2016.INI cannot be written: a folder stands where the file should be.
  std::filesystem::remove(dir.path() / "OR2016.INI");
  std::filesystem::create_directory(dir.path() / "OR2016.INI");
  std::string before = ReadSetting(dir, "OR2018.INI");
  Settings s;
  s.PreventRss = true;
  s.SunriseStatus = true;
  SettingsReport report = SaveSettingsFiles(dir.path(), s);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_NE(report.problems[0].find("OR2016.INI"), std::string::npos) << report.problems[0];
  EXPECT_NE(ReadSetting(dir, "OR2018.INI").find("PreventRSS:=1"), std::string::npos);  // written after it
  EXPECT_NE(ReadSetting(dir, "CONTRAST.INI").find("AutoBrightness: =0"), std::string::npos);
  EXPECT_NE(before, ReadSetting(dir, "OR2018.INI"));
}

TEST(SettingsFiles, AnOwnerWritesOnlyItsKey) {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  Settings s;
  s.PreventWeather = true;
  s.PreventRss = true;
  ASSERT_TRUE(WriteSettingKey(dir.path(), s, kDisableLabels, "OR2018.INI", "Internet", "PreventWeather:").ok());
  std::string text = ReadSetting(dir, "OR2018.INI");
  EXPECT_NE(text.find("PreventWeather:=1"), std::string::npos);
  EXPECT_EQ(text.find("PreventRSS:"), std::string::npos);
}

TEST(SettingsFiles, AMissingRequiredFileIsNamedInCheckingOrder) {
  TempDir dir;
  WriteHeaderOnlyFiles(dir);
  std::filesystem::remove(dir.path() / "OR2004.INI");
  std::filesystem::remove(dir.path() / "ZUDOVED.INI");
  EXPECT_EQ(MissingSettingsFiles(dir.path()), (std::vector<std::string>{"OR2004.INI", "ZUDOVED.INI"}));
}

}  // namespace
}  // namespace orbisal
