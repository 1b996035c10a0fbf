#pragma once

// The program's settings, as plain values. The start-up reads them from the
// settings files (SettingsFiles.h), the Options tab and the other tabs show
// and change them, and TForm1::SaveAllSettings writes them back. Each member
// is named by the setting it holds; its file, section, key and form are
// given once, in the settings table (SettingsTable.h).
//
// Every setting starts at zero, false or empty text, except where a default
// is written below.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "feeds/ServiceAddresses.h"
#include "platform/DateTime.h"

namespace orbisal {

// One calendar font scheme. Slots 1 to 10 are the saved schemes (a ring),
// slot 11 the scheme in use, slot 12 the ring position: name
// "CurrentPosition", size = the slot the next save fills, colours 0.
struct FontScheme {
  std::string Name;
  std::int32_t Size = 0;
  std::int32_t TopText = 0;  // colours 0x00BBGGRR
  std::int32_t TopBack = 0;
  std::int32_t BottomText = 0;
  std::int32_t BottomBack = 0;
};
using FontSchemes = std::array<FontScheme, 13>;  // index 1..12; 0 unused

// The print settings of one of the 26 reports.
struct ReportSetting {
  std::string XOffset;   // millimetre text as typed
  std::string YOffset;
  std::string FontName;
  std::int32_t FontBit = 0;  // font size choice
  bool Italic = false;
  bool Centre = false;
};
using ReportSettings = std::array<ReportSetting, 27>;  // index 1..26; 0 unused

// One alarm clock. Slot 0 is the alarm shown in the Options tab's alarm
// controls at start; slots 1 to 4 are the four alarm clocks (the main timer
// checks them). The numbers are 16-bit unsigned values in the files (a
// stored 65537 reads as 1).
struct AlarmClockSlot {
  bool on = false;
  bool dateEnabled = false;  // rings on its date only
  bool timeEnabled = false;  // rings at its time
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0;
  std::string note;       // shown when it rings
  std::string soundPath;  // the user sound (action 2)
  int action = 0;         // item of the alarm sound list: sound or action (AlarmAction)
};

inline constexpr int kMaxEventSchemes = 25;
inline constexpr const char* kMasterEventFileName = "Master Event File 2018";
// Entry 0 is the master event file; 1..SchemeCount the user's schemes.
using EventNameTable = std::array<std::string, kMaxEventSchemes + 1>;

// What the start-up takes from the downloaded news file.
struct NewsValues {
  bool MoroccoRamadanActive = false;
  // Valid only while RamadanRule is set: an impossible date in the file
  // clears it ("no Ramadan rule") instead of stopping the start-up.
  bool RamadanRule = false;
  DateTime RamadanStart = 0;
  DateTime RamadanEnd = 0;
  // [Web] and [Latest] texts by their key names ("Weather", "Download", ...).
  std::map<std::string, std::string, std::less<>> Web;
  std::map<std::string, std::string, std::less<>> Latest;
  std::int32_t DownloadSize = 0;
  std::int32_t LocationSize = 0;
  std::int32_t WeatherFeed = 0;  // the news file's own feed choice (16-bit)

  std::string WebText(std::string_view key) const {
    auto it = Web.find(key);
    return it == Web.end() ? std::string() : it->second;
  }
  std::string WebWeatherUrl() const { return WebText("Weather"); }
  std::string WebFinanceUrl() const { return WebText("Finance"); }
  std::string WebFinanceUsUrl() const { return WebText("FinanceUS"); }
  std::string WebWeatherRssUrl() const { return WebText("WeatherRSS1"); }
};

struct Settings {
  // OR600.INI [Settings]
  std::int32_t DistanceUnit = 0;  // 0 miles, 1 km, 2 Earth radii, 3 AU
  std::int32_t TwilightKind = 0;  // 0 civil, 1 nautical, 2 astronomical
  bool Hour24Clock = false;
  std::int32_t NaturePictureSet = 0;  // 1, 2, 3
  std::int32_t LocationListIndex1 = 0;
  std::int32_t LocationListIndex3 = 0;
  std::int32_t DaylightRule = 0;  // 0 automatic, 1 manual, 2 none
  std::int32_t LocationListIndex2 = 0;
  std::int32_t LocationListIndex4 = 0;
  bool WeekStartsSunday = false;
  std::int32_t StartPageIndex = 0;
  std::int32_t SchemeCount = 0;
  std::int32_t SchemeChosen = 0;
  std::int32_t SystemClockValue = 0;
  bool AlwaysOnTop = false;
  bool DesktopIconsHidden = false;
  bool HideTitleBar = false;
  bool RunAtStartup = false;
  std::int32_t StartCount = 0;
  bool ShowAtStartup = false;
  bool DisableSundial = false;
  bool OneClickOpen = false;
  bool AutoCentre = false;
  // The run-at-start check box can read "Run Once at Startup" (toggled by a
  // right click): the entry is then removed again at the next start.
  bool RunOnceAtStartup = false;

  // OR600.INI [Pictures], [Statistics], [Chimes], [MSINFO]
  std::string WallpaperName;
  std::string EventsImagePath;
  std::string AstronomyImagePath;
  std::string MoonPhaseImagePath;
  bool StatisticsFromToday = false;
  DateTime StatisticsChosenDate = 0;
  std::int32_t ChimeChoice = 0;
  std::string ChimeSoundPath;
  std::string MsInfoPath;

  // OR600.INI [Fonts], [Colours]
  FontSchemes FontSchemeSlots;
  std::int32_t NextFontSchemeSlot = 0;

  // OR2002.INI
  std::int32_t StarSign = 0;  // 0 Capricorn .. 11 Sagittarius
  bool ShowSaints = false;
  bool UpgradeStage = false;
  bool UpgradeCopyData = false;

  // OR2003.INI [Prefs 2003]
  bool EnlargedSundial = false;
  bool CountdownSolarEvent = false;
  bool FullScreenInternet = false;
  bool AutoDetectNews = false;
  bool NightDayIcon = false;
  std::int32_t MiniCalendarMode = 0;
  std::int32_t ClockFace = 0;
  std::int32_t ClockHands = 0;
  bool ClockDigits = false;
  bool ClockWhiteText = false;
  bool PromptOnRestart = false;
  bool ShowQuotations = false;
  bool QuoteEditorHidden = false;
  bool RealTimeAstronomy = false;
  std::int32_t FavouriteContact = 0;
  std::int32_t FavouriteReport = 0;

  // OR2003.INI [Alarm Clock] (slot 0), OR2004.INI [Alarm Clock 1..4]
  std::array<AlarmClockSlot, 5> AlarmClocks;

  // OR2004.INI
  bool ZoneMapShown = false;
  bool ShowCursorPosition = false;
  bool CityLabelsShown = false;
  std::int32_t SundialBrightness = 128;
  std::int32_t HolidayLocation = 0;
  bool Changeover1752 = false;

  // OR2005.INI
  bool LocationGlobe3D = false;
  bool LocationZoomLocked = false;
  bool ShowTimeZoneMap = false;
  std::int32_t LocationMarkerX = 0;
  std::int32_t LocationMarkerY = 0;
  // The marker position as last saved (read when the marker is dragged again).
  std::int32_t SavedLocationMarkerX = 0;
  std::int32_t SavedLocationMarkerY = 0;
  bool ShowDegreesMinutes = false;
  bool OutlookOption = false;
  bool SundialGlobe3D = false;
  std::int32_t GlobeRegion = 0;
  bool UseOwnCalendarImage = false;
  std::string OwnCalendarImagePath;

  // CONTRAST.INI
  bool DisableUpdateReminders = false;
  std::int32_t MoonContrast = 0;
  std::int32_t EventsContrast = 0;
  std::int32_t AstronomyContrast = 0;

  // OR2006.INI
  bool SyncPcClock = false;
  bool AutomaticBackups = false;
  // The folder of the user's data backup; empty: the default beside the
  // program folder (DefaultBackupFolder).
  std::string BackupFolder;

  // OR2011.INI
  std::int32_t RssFeedIndex = 0;  // 1 to 3
  std::int32_t RssItemIndex = 0;
  std::int32_t CommissionPosition = 0;

  // OR2014.INI
  std::int32_t WeatherFeed = 0;  // 0 Dark Sky, 2 Yahoo
  bool WeatherCelsius = false;
  bool WeatherSpeedMph = false;
  std::int32_t AutomaticDataUpdates = 0;
  std::int32_t DataUpdateDownloaded = 0;
  std::int32_t PrinterLanguage = 0;  // -1 system default, 0 English, 1 French, 2 Italian, 3 German
  bool PrinterLanguageFlag = false;  // PrinterLanguage < 0

  // OR2016.INI
  bool SunriseStatus = false;
  bool MoonriseStatus = false;
  std::int32_t StatusPlanet = 0;  // 0 Mercury .. 7 Pluto, 8 none

  // OR2017.INI
  ReportSettings ReportSlots;
  std::int32_t PrinterDpi = 0;  // 300 or 360 after the start-up

  // OR2018.INI
  bool PreventRss = false;
  bool PreventWeather = false;
  bool PreventCurrencies = false;
  // [Internet] addresses: the program's own web server (news, newsletter,
  // location data, ping host; empty, as none runs), the euro rates, the feed
  // list, and the two forecast templates ({lat}, {lon}, {code}, {suffix}).
  std::string InternetServer;
  std::string RatesAddress{feeds::kDefaultRatesUrl};
  std::string FeedListAddress{feeds::kDefaultFeedList};
  std::string WeatherAddress1{feeds::kDefaultWeatherTemplate};
  std::string WeatherAddress2;
  bool PreventPerihelion = false;
  bool PreventPerigee = false;
  bool PreventClosest = false;
  bool PreventSolar = false;
  bool PreventLunar = false;
  std::int32_t WorldColourScheme = 0;  // 0 aqua, 1 blue, 2 navy, 3 black
  bool ShowGraticule = false;

  // Data\SCHEMES.INI [Events]
  EventNameTable EventNames;

  // ZUDOVED.INI [Settings] (the desk clock's own file)
  bool DeskClockOpened = false;
  std::int32_t DeskClockSize = 0;

  // News_2018_04.ini
  NewsValues News;
};

// The event file of a scheme: "Scheme600.TXT" for the master file (0),
// "Scheme601.TXT" .. "Scheme625.TXT" for the user's schemes.
std::string SchemeFileName(int scheme);

// Picture folder of a nature picture set 1 to 3 ("Seasons_Nature_01"), or ""
// for any other value.
std::string NaturePictureFolder(int pictureSet);

}  // namespace orbisal
