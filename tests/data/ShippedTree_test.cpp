// The program folder as the build assembles it: every file of the manifest is
// there and readable as its kind, and the factory data hold together (the
// home location exists, the lists count what they hold, the schemes keep
// within the active-event limit).
#include "core/settings/SettingsFiles.h"
#include "core/startup/DamagedFiles.h"
#include "core/startup/StartupManifest.h"
#include "locations/CityLists.h"
#include "locations/world/GlobeLayer.h"
#include "platform/ClassicFormat.h"
#include "platform/IniFile.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QImage>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace orbisal {
namespace {

namespace fs = std::filesystem;

const fs::path kTree = ORBISAL_INSTALL_TREE_DIR;

fs::path OnDisk(std::string_view programPath) { return kTree / ToDiskPath(programPath); }

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Lines of a CR LF text file; fails the test on a line that ends in LF alone.
std::vector<std::string> ReadLines(std::string_view programPath) {
  const std::string bytes = ReadBytes(OnDisk(programPath));
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(bytes.substr(start));
      break;
    }
    EXPECT_TRUE(end > start && bytes[end - 1] == '\r') << programPath << ": line " << lines.size() + 1
                                                       << " does not end in CR LF";
    lines.push_back(bytes.substr(start, end - start - (end > start && bytes[end - 1] == '\r' ? 1 : 0)));
    start = end + 1;
  }
  return lines;
}

std::uint32_t Le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

// A RIFF/WAVE file of PCM sound: the chunk sizes add up to the file.
void ExpectWave(const ShippedFile& file) {
  const std::string b = ReadBytes(OnDisk(file.path));
  ASSERT_GE(b.size(), 44u) << file.path;
  EXPECT_EQ(b.substr(0, 4), "RIFF") << file.path;
  EXPECT_EQ(Le32(b, 4), b.size() - 8) << file.path;
  EXPECT_EQ(b.substr(8, 4), "WAVE") << file.path;
  std::size_t at = 12;
  bool format = false, data = false;
  while (at + 8 <= b.size()) {
    const std::string id = b.substr(at, 4);
    const std::uint32_t size = Le32(b, at + 4);
    if (id == "fmt ") {
      format = true;
      EXPECT_EQ(static_cast<unsigned char>(b[at + 8]), 1) << file.path << ": not PCM";
    }
    if (id == "data") data = size > 0 && at + 8 + size <= b.size();
    at += 8 + size + (size & 1);
  }
  EXPECT_TRUE(format && data) << file.path << ": fmt or data chunk missing";
}

void ExpectPicture(const ShippedFile& file) {
  const std::string b = ReadBytes(OnDisk(file.path));
  const char* format = file.kind == ShippedFileKind::Bitmap ? "BMP" : file.kind == ShippedFileKind::Jpeg ? "JPG" : "PNG";
  const std::string magic = file.kind == ShippedFileKind::Bitmap ? std::string("BM")
                            : file.kind == ShippedFileKind::Jpeg ? std::string("\xFF\xD8", 2)
                                                                 : std::string("\x89PNG", 4);
  EXPECT_EQ(b.substr(0, magic.size()), magic) << file.path << " is no " << format << " file";
  const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(b.data()), static_cast<int>(b.size()), format);
  ASSERT_FALSE(image.isNull()) << file.path << " does not decode";
  if (file.width > 0) {
    EXPECT_EQ(image.width(), file.width) << file.path;
    EXPECT_EQ(image.height(), file.height) << file.path;
  }
}

// Every line is a section header, a name=value line, a comment or blank, and
// the file has at least one section.
void ExpectIni(const ShippedFile& file) {
  for (const std::string& line : ReadLines(file.path)) {
    if (line.empty() || line[0] == ';') continue;
    const bool header = line.front() == '[' && line.back() == ']';
    EXPECT_TRUE(header || line.find('=') != std::string::npos) << file.path << ": \"" << line << "\"";
  }
  const IniFile ini(OnDisk(file.path), IniFile::Mode::kBatch);
  EXPECT_FALSE(ini.Sections().empty()) << file.path;
  EXPECT_TRUE(ini.LastError().empty()) << file.path << ": " << ini.LastError();
}

// The program's own layer reader takes it whole, with at least one object,
// and the build's prepared copy of it holds the same layer.
void ExpectLayer(const ShippedFile& file) {
  GlobeLayer layer, prepared;
  std::string error;
  EXPECT_TRUE(ReadGlobeLayer(OnDisk(file.path), layer, error)) << file.path << ": " << error;
  EXPECT_FALSE(layer.objects.empty()) << file.path;
  EXPECT_TRUE(ReadPreparedGlobeLayer(PreparedLayerPath(OnDisk(file.path)), ReadBytes(OnDisk(file.path)), prepared))
      << file.path << ": no prepared copy of this text";
  EXPECT_TRUE(prepared == layer) << file.path << ": the prepared copy differs from the text";
  for (std::size_t level = 0; level < std::size(kThinnedLayerTolerances); ++level) {
    GlobeLayer thinned;
    EXPECT_TRUE(ReadPreparedGlobeLayer(PreparedLayerPath(OnDisk(file.path)), ReadBytes(OnDisk(file.path)), thinned,
                                       level) &&
                thinned == ThinnedLayer(layer, kThinnedLayerTolerances[level]))
        << file.path << ": the prepared copy thinned to " << kThinnedLayerTolerances[level]
        << " differs from the text's";
  }
}

TEST(ShippedTree, EveryManifestFileIsThereAndReadsAsItsKind) {
  for (const ShippedFile& file : ShippedFiles()) {
    SCOPED_TRACE(file.path);
    ASSERT_TRUE(fs::is_regular_file(OnDisk(file.path))) << "missing: " << file.path;
    EXPECT_GT(fs::file_size(OnDisk(file.path)), 0u);
    switch (file.kind) {
      case ShippedFileKind::Settings: ExpectIni(file); break;
      case ShippedFileKind::Text: ReadLines(file.path); break;
      case ShippedFileKind::Binary: break;
      case ShippedFileKind::Sound: ExpectWave(file); break;
      case ShippedFileKind::Bitmap:
      case ShippedFileKind::Jpeg:
      case ShippedFileKind::Png: ExpectPicture(file); break;
      case ShippedFileKind::Font:
        EXPECT_NE(QFontDatabase::addApplicationFont(QString::fromStdString(OnDisk(file.path).string())), -1);
        break;
      case ShippedFileKind::GlobeLayer: ExpectLayer(file); break;
    }
  }
}

// Else every user would meet the start's box of damaged files.
TEST(ShippedTree, NoFileReadsAsDamaged) {
  Settings settings;
  const SettingsReport read = ReadSettingsFiles(kTree, settings);
  for (const DamagedSettingsFile& d : read.damaged) ADD_FAILURE() << d.name << ": " << d.reason;
  for (int list = 0; list < kCityListCount; ++list) {
    settings.LocationListIndex3 = list;
    for (const DamagedFileCase& c : FindDamagedDataFiles(kTree, settings))
      ADD_FAILURE() << c.file.name << ": " << c.file.reason;
  }
}

TEST(ShippedTree, FactoryBackupsHoldTheSettingsAndData) {
  for (const char* path : {"Backups\\INI\\OR600.INI", "Backups\\INI\\ZUDOVED.INI", "Backups\\INI\\DATA.INI",
                           "Backups\\Data\\Memorised Locations_4.TXT", "Backups\\Data\\User Defined_4.TXT",
                           "Backups\\Data\\LOCATIONS_2017.INI", "Backups\\Data\\Scheme601.TXT"})
    EXPECT_TRUE(fs::is_regular_file(OnDisk(path))) << path;
  EXPECT_TRUE(fs::is_directory(kTree / "Diagnostics"));
}

// ---------------------------------------------------------------- location files

struct CityList {
  const char* path;
  int recordLines;  // without the separator line
  bool nameSecond;  // country first, city second
};

// A list: count, empty line, then count records each followed by a separator.
std::vector<std::vector<std::string>> ReadRecords(const CityList& list) {
  const std::vector<std::string> lines = ReadLines(list.path);
  std::vector<std::vector<std::string>> records;
  if (lines.size() < 2) return records;
  const int count = std::stoi(lines[0]);
  EXPECT_EQ(lines[1], "") << list.path;
  std::size_t at = 2;
  for (int i = 0; i < count && at + list.recordLines <= lines.size(); ++i) {
    records.emplace_back(lines.begin() + static_cast<std::ptrdiff_t>(at),
                         lines.begin() + static_cast<std::ptrdiff_t>(at + list.recordLines));
    at += list.recordLines;
    if (at < lines.size()) {
      EXPECT_EQ(lines[at], "") << list.path << ": separator after record " << i + 1;
    }
    at += 1;
  }
  EXPECT_EQ(static_cast<int>(records.size()), count) << list.path;
  EXPECT_GE(at, lines.size()) << list.path << ": lines after the last record";
  return records;
}

const std::vector<CityList> kCityLists = {
    {"Data\\UK_4.TXT", 18, false},          {"Data\\Europe_4.TXT", 18, false},
    {"Data\\North America_4.TXT", 18, false}, {"Data\\South America_4.TXT", 18, false},
    {"Data\\Africa_4.TXT", 18, false},      {"Data\\Middle East_4.TXT", 18, false},
    {"Data\\Asia_4.TXT", 18, false},        {"Data\\Australasia_4.TXT", 18, false},
    {"Data\\Caribbean_4.TXT", 18, false},   {"Data\\User Defined_4.TXT", 19, false},
    {"Data\\Memorised Locations_4.TXT", 19, false}, {"Data\\CAPITALS_4.TXT", 18, true},
    {"Data\\ALPHA_4.TXT", 18, false},       {"Data\\COUNTRIES_4.TXT", 18, true},
    {"Data\\COLDEST_4.TXT", 18, false},     {"Data\\HOTTEST_4.TXT", 18, false},
};

TEST(ShippedTree, CityRecordsFollowTheRecordLayout) {
  const std::size_t zones = ReadLines("Data\\TimeZones.TXT").size();
  for (const CityList& list : kCityLists) {
    SCOPED_TRACE(list.path);
    const auto records = ReadRecords(list);
    EXPECT_FALSE(records.empty());
    for (const auto& r : records) {
      const double latitude = std::stod(r[2]), longitude = std::stod(r[4]);
      EXPECT_TRUE(latitude >= 0 && latitude <= 90 && (r[3] == "N" || r[3] == "S")) << r[0];
      EXPECT_TRUE(longitude >= 0 && longitude <= 180 && (r[5] == "E" || r[5] == "W")) << r[0];
      const int zone = std::stoi(r[6]);
      EXPECT_TRUE(zone >= 1 && static_cast<std::size_t>(zone) <= zones) << r[0] << ": zone " << zone;
      EXPECT_TRUE(r[7] == "Yes" || r[7] == "No") << r[0];
      for (int time : {11, 15}) EXPECT_EQ(r[time].size(), 5u) << r[0] << ": time \"" << r[time] << "\"";
      EXPECT_EQ(r[list.recordLines - 2].size(), 8u) << r[0] << ": location code";
    }
  }
  EXPECT_GE(ReadRecords({"Data\\ALPHA_4.TXT", 18, false}).size(), 300u);
}

TEST(ShippedTree, TimeZoneLinesCarryTheirOffsetInCharactersTwoToSeven) {
  for (const std::string& line : ReadLines("Data\\TimeZones.TXT")) {
    ASSERT_GE(line.size(), 7u);
    const std::string offset = line.substr(1, 6);
    char* end = nullptr;
    const double hours = ClassicStrtod(offset.c_str(), &end);
    EXPECT_EQ(end - offset.c_str(), 6) << line;
    EXPECT_TRUE(hours >= -12 && hours <= 14) << line;
  }
}

TEST(ShippedTree, HomeLocationIsTheFavouriteRankedEightAndExistsInItsList) {
  const IniFile locations(OnDisk("Data\\LOCATIONS_2017.INI"), IniFile::Mode::kBatch);
  const int slot = locations.ReadInteger("Location", "Mem Location: ", 0);
  const int list = locations.ReadInteger("Location", "Continent: ", -1);
  const int position = locations.ReadInteger("Location", "Location Code: ", -1);
  const auto favourites = ReadRecords(kCityLists[10]);
  ASSERT_EQ(favourites.size(), 8u);
  std::multiset<std::string> ranks;
  for (const auto& r : favourites) ranks.insert(r[16]);
  EXPECT_EQ(ranks, (std::multiset<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
  for (std::size_t i = 1; i < favourites.size(); ++i) EXPECT_LT(favourites[i - 1][0], favourites[i][0]);
  ASSERT_TRUE(slot >= 1 && slot <= 8);
  EXPECT_EQ(favourites[static_cast<std::size_t>(slot - 1)][16], "8");
  ASSERT_TRUE(list >= 0 && list < static_cast<int>(kCityLists.size()));
  const auto cities = ReadRecords(kCityLists[static_cast<std::size_t>(list)]);
  ASSERT_TRUE(position >= 0 && position < static_cast<int>(cities.size()));
  EXPECT_EQ(cities[static_cast<std::size_t>(position)][0], favourites[static_cast<std::size_t>(slot - 1)][0]);
  // OR600.INI keeps the same four values.
  const IniFile settings(OnDisk("OR600.INI"), IniFile::Mode::kBatch);
  EXPECT_EQ(settings.ReadInteger("Settings", "Mem Location: ", 0), slot);
  EXPECT_EQ(settings.ReadInteger("Settings", "Location Code: ", -1), position);
}

// ---------------------------------------------------------------- events

TEST(ShippedTree, EventSchemesHoldTheirCountAndAtMostFiftyActiveEvents) {
  const IniFile schemes(OnDisk("Data\\SCHEMES.INI"), IniFile::Mode::kBatch);
  const int count = schemes.ReadInteger("Location", "Scheme Count: ", 0);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(schemes.ReadInteger("Location", "Scheme Chosen: ", 0), 1);
  EXPECT_EQ(schemes.ReadString("Events", "Scheme Name: 1", ""), "Great Britain");
  const std::set<std::string> flags = {"True", "False"};
  for (int n = 0; n <= count; ++n) {
    const std::string path = "Data\\Scheme6" + std::string(n < 10 ? "0" : "") + std::to_string(n) + ".TXT";
    SCOPED_TRACE(path);
    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "7.00");
    const int events = std::stoi(lines[1]);
    EXPECT_EQ(lines.size(), 3u + 12u * static_cast<std::size_t>(events));
    int active = 0;
    std::string previous;
    for (int e = 0; e < events; ++e) {
      const auto at = [&](int field) { return lines[3 + 12 * static_cast<std::size_t>(e) + static_cast<std::size_t>(field)]; };
      EXPECT_LT(previous, at(0)) << "records in name order";
      previous = at(0);
      EXPECT_TRUE(flags.count(at(6)) && flags.count(at(7))) << at(0);
      const int day = std::stoi(at(1)), weekday = std::stoi(at(2)), month = std::stoi(at(3));
      if (at(7) == "True") {
        EXPECT_TRUE(day >= 33 && day <= 93) << at(0) << ": rule code " << day;
      } else {
        EXPECT_TRUE(month >= 0 && month <= 11) << at(0);
        EXPECT_TRUE(weekday == 7 ? day >= 1 && day <= 31 : day >= 0 && day <= 5) << at(0);
      }
      const int category = std::stoi(at(8));
      EXPECT_TRUE(category >= 0 && category <= 19) << at(0);
      EXPECT_EQ(at(11), "") << at(0) << ": record separator";
      active += at(6) == "True";
    }
    EXPECT_LE(active, 50);
    EXPECT_GT(active, 0);
  }
}

// ---------------------------------------------------------------- other stores

TEST(ShippedTree, QuotationsAreWholeRecordsOfThreeCountedTexts) {
  const std::string b = ReadBytes(OnDisk("Data\\QUOTES.DAT"));
  ASSERT_EQ(b.size() % 768, 0u);
  EXPECT_GE(b.size() / 768, 36u);
  for (std::size_t record = 0; record < b.size() / 768; ++record)
    for (std::size_t field = 0; field < 3; ++field) {
      const std::size_t at = record * 768 + field * 256;
      const auto length = static_cast<unsigned char>(b[at]);
      EXPECT_GT(length, 0) << "record " << record << " field " << field;
      EXPECT_EQ(b.find('\0', at + 1), at + 1 + length) << "record " << record << " field " << field;
    }
}

TEST(ShippedTree, EmptyStoresHaveTheirFixedShape) {
  struct Store {
    const char* path;
    std::vector<std::string> firstLines;
    std::size_t lines;
  };
  const std::vector<Store> stores = {
      {"Data\\CONTACTS.TXT", {"0", ""}, 2},
      {"Data\\DIARY_2010.TXT", {"", ""}, 366},
      {"Data\\DIARY.TXT", {"", ""}, 3660},
      {"Data\\OTHISDAY.TXT", {}, 3660},
      {"On This Day\\061 - 091 March\\061MAR01.TXT", {}, 10},
      {"On This Day\\336 - 366 December\\366DEC31.TXT", {}, 10},
  };
  for (const Store& store : stores) {
    const std::vector<std::string> lines = ReadLines(store.path);
    EXPECT_EQ(lines.size(), store.lines) << store.path;
    for (std::size_t i = 0; i < store.firstLines.size() && i < lines.size(); ++i)
      EXPECT_EQ(lines[i], store.firstLines[i]) << store.path << " line " << i + 1;
  }
}

TEST(ShippedTree, NewsFileNamesThisVersionAndAValidRamadan) {
  const IniFile news(OnDisk("News_2018_04.ini"), IniFile::Mode::kBatch);
  EXPECT_EQ(news.ReadString("Latest", "Version", ""), "1.06");
  EXPECT_EQ(news.ReadString("Latest", "Build", ""), "1126");
  const int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (const char* section : {"Ramadan Start", "Ramadan End"}) {
    const int day = news.ReadInteger(section, "Day:", 0), month = news.ReadInteger(section, "Month:", 0);
    EXPECT_GE(news.ReadInteger(section, "Year:", 0), 2000) << section;
    ASSERT_TRUE(month >= 1 && month <= 12) << section;
    EXPECT_TRUE(day >= 1 && day <= monthDays[month - 1]) << section;
    const std::string time = news.ReadString(section, "Time:", "");
    ASSERT_EQ(time.size(), 5u) << section;
    EXPECT_TRUE(std::stoi(time.substr(0, 2)) < 24 && time[2] == ':' && std::stoi(time.substr(3, 2)) < 60);
  }
  // The update and download addresses stay empty: the program fetches no code.
  for (const char* key : {"Updates", "Download", "LocationUpdates"}) EXPECT_EQ(news.ReadString("Web", key, "?"), "") << key;
}

TEST(ShippedTree, DeskClockColoursDiffer) {
  const IniFile clock(OnDisk("ZUDOVED.INI"), IniFile::Mode::kBatch);
  EXPECT_NE(clock.ReadInteger("Settings", "Foreground: ", 0), clock.ReadInteger("Settings", "Background: ", 0));
}

TEST(ShippedTree, TimeServersAreHostNames) {
  const std::vector<std::string> servers = ReadLines("TIMESERVER.TXT");
  ASSERT_FALSE(servers.empty());
  for (const std::string& host : servers) {
    EXPECT_FALSE(host.empty());
    EXPECT_EQ(host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-"), std::string::npos) << host;
  }
}

}  // namespace
}  // namespace orbisal
