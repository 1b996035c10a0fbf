#include "core/startup/StartupManifest.h"

#include "platform/AsciiCase.h"

#include <array>
#include <cstdio>
#include <unordered_set>

namespace orbisal {
namespace {

using K = ShippedFileKind;
using N = FileNeed;

constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Pixel sizes of the pictures, as the tabs lay them out.
constexpr int kIconSize = 16;          // event-category icons beside 17-pixel list rows
constexpr int kWeatherIconSize = 48;   // weather panels
constexpr int kMoonDiscSize = 412;     // moon working bitmaps
constexpr int kPhaseSize = 48;         // Moon Phases tab rows
constexpr int kSmallPhaseSize = 24;    // Calendar tab's moon-phase rows
// Quarter-moon icons of the printed pages, drawn one pixel per 0.1 mm: 5.6 mm
// in a day cell, twice that on the large pages.
constexpr int kQuarterSize = 56;
constexpr int kLargeQuarterSize = 112;
constexpr int kTabWidth = 570;         // stretched tab backgrounds
constexpr int kTabHeight = 408;
constexpr int kZoneMapWidth = 906;     // time-zone map, natural size
constexpr int kZoneMapHeight = 358;
constexpr int kMonthWidth = 480;       // nature pictures of the month
constexpr int kMonthHeight = 360;
constexpr int kTrayIconSize = 32;

// The files in the order they were added, and their names in lower case:
// the list is made at every start and holds some 500 names, too many to
// compare each new one with all before it.
struct Listing {
  std::vector<ShippedFile> files;
  std::unordered_set<std::string> lowered;
};

// Adds a file unless it is listed already (in any letter case: the program
// folder holds one file per name, however the callers spell it).
void Add(Listing& listing, std::string path, K kind, N need, int w = 0, int h = 0) {
  if (!listing.lowered.insert(AsciiLowered(path)).second) return;
  listing.files.push_back(ShippedFile{std::move(path), kind, need, w, h});
}

std::string TwoDigits(int n) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

std::vector<ShippedFile> BuildManifest() {
  Listing f;
  f.lowered.reserve(512);

  // Globe layers, in the order the start-up checks them.
  for (const char* layer : {"TGWorld_Green", "TGStates_Green", "TGCities_80G", "Statecap_Black_72",
                            "Other_Capitals76", "Other_Cities64", "Australasia5", "Can_Caps3", "Mx_Caps4"})
    Add(f, std::string("Data\\") + layer + ".lyr", K::GlobeLayer, N::Startup);

  Add(f, "Data\\QUOTES.DAT", K::Binary, N::Startup);

  // Event-category icons 00..19, then the weather icons 01..16.
  constexpr std::array<const char*, 20> categories = {
      "Anniversary", "Astronomy", "Birthday", "Calculated", "Cinema",     "Coffee",         "Concert",
      "Date",        "Day Out",   "Doctors",  "Drinks",     "Fixed Event", "Meal",          "Meeting",
      "Public Holiday", "Religious", "Sports", "Travel",    "Vacation",    "Wedding"};
  for (int i = 0; i < 20; ++i)
    Add(f, "Backgrounds\\" + TwoDigits(i) + " - " + categories[i] + ".bmp", K::Bitmap, N::Startup, kIconSize,
        kIconSize);
  constexpr std::array<const char*, 16> weather = {
      "CLEAR NIGHT", "CLOUDY NIGHT", "CLOUDY", "LIGHT RAIN",    "RAIN",        "HEAVY RAIN", "THUNDERSTORMS", "SNOW SHOWERS",
      "SNOW",        "WINDY",        "THUNDER CLEAR", "RAIN CLEAR", "SUNNY CLOUDY", "MISTY",  "HAZY",          "SUNNY"};
  for (int i = 0; i < 16; ++i)
    Add(f, "Backgrounds\\" + TwoDigits(i + 1) + " - " + weather[i] + ".BMP", K::Bitmap, N::Startup,
        kWeatherIconSize, kWeatherIconSize);
  for (const char* moon : {"Leftmoon2x", "Rightmoon2x", "Dark_Blue_Moon_Brightx", "Dark_Blue_Moon_Dark2x"})
    Add(f, std::string("Moons\\") + moon + ".bmp", K::Bitmap, N::Startup, kMoonDiscSize, kMoonDiscSize);

  // The required settings and sound files.
  for (const char* ini : {"OR600.INI", "OR2002.INI", "OR2003.INI", "OR2004.INI", "OR2005.INI", "OR2006.INI",
                          "OR2011.INI", "OR2014.INI", "OR2016.INI", "OR2017.INI", "OR2018.INI", "OR2003UP.INI",
                          "Data\\SCHEMES.INI", "Data\\LOCATIONS_2017.INI", "CONTRAST.INI", "ZUDOVED.INI",
                          "News_2018_04.ini", "OLDNEWS9.INI", "TIMEMEMO.INI"})
    Add(f, ini, K::Settings, N::Startup);
  Add(f, "TIMESERVER.TXT", K::Text, N::Startup);
  for (const char* sound : {"CHIME", "CUCKOO", "DRUM", "NOTIFY", "SNAP"})
    Add(f, std::string("Sounds\\") + sound + ".WAV", K::Sound, N::Startup);

  Add(f, "EURORATE2.INI", K::Settings, N::Startup);
  Add(f, "FONTS\\OR5FONT.fon", K::Font, N::Startup);
  Add(f, "FONTS\\BROADWAY.TTF", K::Font, N::Startup);

  // Phase pictures, zone map, quarter-moon icons and the tab backgrounds.
  for (const char* phase : {"MOON1", "MOON1b", "MOON2", "MOON2b", "MOON3", "MOON4", "MOON4b", "MOON5"}) {
    const bool small = std::string_view(phase).back() == 'b';
    const int size = small ? kSmallPhaseSize : kPhaseSize;
    Add(f, std::string("Backgrounds\\") + phase + ".BMP", K::Bitmap, N::Startup, size, size);
  }
  Add(f, "Backgrounds\\WorldZone.bmp", K::Bitmap, N::Startup, kZoneMapWidth, kZoneMapHeight);
  for (const char* quarter : {"NM3", "FQ3", "FM3", "LQ3", "NM3B", "FQ3B", "FM3B", "LQ3B"}) {
    const bool large = std::string_view(quarter).back() == 'B';
    const int size = large ? kLargeQuarterSize : kQuarterSize;
    Add(f, std::string("Backgrounds\\") + quarter + ".BMP", K::Bitmap, N::Startup, size, size);
  }
  Add(f, "Backgrounds\\Type-42.bmp", K::Bitmap, N::Startup, 200, 283);
  for (const char* jpeg : {"On This Day 2.jpg", "Clouds.jpg", "Clouds2.jpg", "Clouds3.jpg", "Planets.jpg"})
    Add(f, std::string("Backgrounds\\") + jpeg, K::Jpeg, N::Startup, kTabWidth, kTabHeight);
  Add(f, "Seasons_Nature_01\\November.JPG", K::Jpeg, N::Startup, kMonthWidth, kMonthHeight);

  // Stock header pictures: stand in for the user's pictures when those are missing.
  for (const char* stock : {"Lunar Surface.JPG", "Mars.JPG", "Seashore.JPG"})
    Add(f, std::string("Backgrounds\\") + stock, K::Jpeg, N::Startup, kTabWidth, kTabHeight);
  // Extra chimes and alarm sounds: offered when present.
  for (const char* sound : {"GRANDFATHER", "BIG BEN", "CHIME2", "ALARM", "LASER", "HONK", "ROOSTER"})
    Add(f, std::string("Sounds\\") + sound + ".WAV", K::Sound, N::IfPresent);

  // The month pictures and templates of the three nature sets; the start-up
  // checks the month of today in the chosen set.
  for (int set = 1; set <= 3; ++set) {
    const std::string folder = "Seasons_Nature_" + TwoDigits(set) + "\\";
    for (const char* month : kMonthNames)
      Add(f, folder + month + ".JPG", K::Jpeg, N::StartupChoice, kMonthWidth, kMonthHeight);
    Add(f, folder + "Template.jpg", K::Jpeg, N::StartupChoice, kTabWidth, kTabHeight);
  }
  Add(f, "Backgrounds\\Prague_Clock.JPG", K::Jpeg, N::Startup, 315, kTabHeight);
  Add(f, "Backgrounds\\Orbisal 2001 About 2.JPG", K::Jpeg, N::Startup, 569, kTabHeight);
  Add(f, "Backgrounds\\Orbisal 2001 About.JPG", K::Jpeg, N::Startup, 569, kTabHeight);

  // Locations: time zones, favourites, then the city list of the home place.
  Add(f, "Data\\TimeZones.TXT", K::Text, N::Startup);
  Add(f, "Data\\Memorised Locations_4.TXT", K::Text, N::Startup);
  for (const char* list : {"UK_4", "Europe_4", "North America_4", "South America_4", "Africa_4", "Middle East_4",
                           "Asia_4", "Australasia_4", "Caribbean_4", "User Defined_4", "CAPITALS_4", "ALPHA_4",
                           "COUNTRIES_4", "COLDEST_4", "HOTTEST_4"})
    Add(f, std::string("Data\\") + list + ".TXT", K::Text, N::StartupChoice);
  Add(f, "Backgrounds\\NewWorldZone5.bmp", K::Bitmap, N::Startup, kZoneMapWidth, kZoneMapHeight);

  // Event schemes: the master file and the six factory schemes.
  for (int scheme = 0; scheme <= 6; ++scheme)
    Add(f, "Data\\Scheme6" + TwoDigits(scheme) + ".TXT", K::Text, N::StartupChoice);

  Add(f, "Data\\DIARY.TXT", K::Text, N::IfPresent);
  Add(f, "Data\\DIARY_2010.TXT", K::Text, N::Startup);
  Add(f, "Data\\CONTACTS.TXT", K::Text, N::Startup);
  for (int day = 1; day <= 366; ++day) Add(f, OnThisDayDayFile(day) + ".TXT", K::Text, N::StartupChoice);

  // Files the features check or read when they are used.
  for (const char* moon : {"Black_Moon_Brightx", "Black_Moon_Darkx", "Light_Blue_Moon_Bright1x",
                           "Light_Blue_Moon_Dark1x"})
    Add(f, std::string("Moons\\") + moon + ".bmp", K::Bitmap, N::OnUse, kMoonDiscSize, kMoonDiscSize);
  Add(f, "Backgrounds\\MyBrushBitmap.bmp", K::Bitmap, N::OnUse, 8, 8);
  Add(f, "Backgrounds\\MyBrushBitmap2.bmp", K::Bitmap, N::OnUse, 8, 8);
  Add(f, "Sounds\\NULL.WAV", K::Sound, N::OnUse);
  Add(f, "Data\\ALL_LOCATIONS_4.TXT", K::Text, N::OnUse);
  Add(f, "Data\\CityZones.TXT", K::Text, N::IfPresent);
  Add(f, "Data\\OTHISDAY.TXT", K::Text, N::OnUse);
  Add(f, "Data\\v6 Extra Events.TXT", K::Text, N::OnUse);
  for (const char* master : {"MASTER_CONTINENT", "MASTER_CAPITALS", "MASTER_ALPHA"})
    Add(f, std::string("Data\\") + master + ".CSV", K::Text, N::OnUse);
  Add(f, "Backups\\INI\\DATA.INI", K::Settings, N::OnUse);
  Add(f, "TIPS.TXT", K::Text, N::OnUse);
  // Icons and the busy cursor, which stand in for the program's icon resources.
  for (const char* icon : {"NADICON", "PADDAY", "PADTWI", "ZNIGHT", "ZDAY", "ZTWI", "WEBICON", "ABOUTICON",
                           "BUSY_BEE"})
    Add(f, std::string("Icons\\") + icon + ".png", K::Png, N::OnUse, kTrayIconSize, kTrayIconSize);
  return std::move(f.files);
}

}  // namespace

const std::vector<ShippedFile>& ShippedFiles() {
  static const std::vector<ShippedFile> files = BuildManifest();
  return files;
}

std::vector<ShippedFile> StartupCheckedFiles() {
  std::vector<ShippedFile> checked;
  for (const ShippedFile& file : ShippedFiles())
    if (file.need == FileNeed::Startup) checked.push_back(file);
  return checked;
}

std::string ToDiskPath(std::string_view programPath) {
  std::string disk(programPath);
  for (char& c : disk)
    if (c == '\\') c = '/';
  return disk;
}

std::string OnThisDayDayFile(int leapDayNumber) {
  // First leap-year day number of each month, and one past December.
  constexpr std::array<int, 13> firstDay = {1, 32, 61, 92, 122, 153, 183, 214, 245, 275, 306, 336, 367};
  constexpr std::array<const char*, 12> codes = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  if (leapDayNumber < 1 || leapDayNumber > 366) return {};
  int month = 0;
  while (leapDayNumber >= firstDay[month + 1]) ++month;
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "On This Day\\%03d - %03d %s\\%03d%s%02d", firstDay[month],
                firstDay[month + 1] - 1, kMonthNames[month], leapDayNumber, codes[month],
                leapDayNumber - firstDay[month] + 1);
  return buffer;
}

}  // namespace orbisal
