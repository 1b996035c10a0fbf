#include "core/settings/SettingsTable.h"

#include <algorithm>
#include <utility>

namespace orbisal {
namespace {

using S = Settings;
using F = ValueForm;

SettingField Field(std::int32_t S::*member) {
  return IntField([member](S& s) -> std::int32_t& { return s.*member; });
}
SettingField Field(bool S::*member) {
  return BoolField([member](S& s) -> bool& { return s.*member; });
}
SettingField Field(std::string S::*member) {
  return TextField([member](S& s) -> std::string& { return s.*member; });
}
SettingField Field(DateTime S::*member) {
  return DateField([member](S& s) -> DateTime& { return s.*member; });
}

class TableBuilder {
 public:
  void File(std::string file) { file_ = std::move(file); }
  void Section(std::string section) { section_ = std::move(section); }

  SettingRow& Add(std::string key, ValueForm form, SettingField field, unsigned writers) {
    rows_.push_back(SettingRow{file_, section_, std::move(key), form, std::move(field), writers, {}, true});
    return rows_.back();
  }

  void AlarmSlot(int slot) {
    const unsigned w = kSaveAll;
    auto at = [slot](S& s) -> AlarmClockSlot& { return s.AlarmClocks[static_cast<std::size_t>(slot)]; };
    auto word = [&](const char* key, int AlarmClockSlot::*m) {
      Add(key, F::kWord, IntField([at, m](S& s) -> std::int32_t& { return at(s).*m; }), w);
    };
    auto flag = [&](const char* key, bool AlarmClockSlot::*m) {
      Add(key, F::kBool, BoolField([at, m](S& s) -> bool& { return at(s).*m; }), w);
    };
    auto text = [&](const char* key, std::string AlarmClockSlot::*m, ValueForm form) {
      Add(key, form, TextField([at, m](S& s) -> std::string& { return at(s).*m; }), w);
    };
    word("Day: ", &AlarmClockSlot::day);
    word("Month: ", &AlarmClockSlot::month);
    word("Year: ", &AlarmClockSlot::year);
    word("Hours: ", &AlarmClockSlot::hour);
    word("Minutes: ", &AlarmClockSlot::minute);
    word("Seconds: ", &AlarmClockSlot::second);
    word("Sound: ", &AlarmClockSlot::action);
    text("Path: ", &AlarmClockSlot::soundPath, slot == 0 ? F::kText255 : F::kText);
    text("Note: ", &AlarmClockSlot::note, F::kText);
    flag("Alarm On: ", &AlarmClockSlot::on);
    flag("Alarm Date: ", &AlarmClockSlot::dateEnabled);
    flag("Alarm Time: ", &AlarmClockSlot::timeEnabled);
  }

  void FontSchemeSlots() {
    const unsigned w = kFontSchemeActions;
    auto saved = [](const S& s) { return s.FontSchemeSlots[12].Size != 0; };
    for (int n = 1; n <= 12; ++n) {
      auto at = [n](S& s) -> FontScheme& { return s.FontSchemeSlots[static_cast<std::size_t>(n)]; };
      const std::string number = std::to_string(n);
      // Slot 12 is the ring position: only its size is read, and it decides
      // whether slots 1 to 11 are read at all.
      const bool position = n == 12;
      Section("Fonts");
      SettingRow& name =
          Add("Font Name: " + number, F::kText255, TextField([at](S& s) -> std::string& { return at(s).Name; }), w);
      name.read = !position;
      name.readIf = saved;
      SettingRow& size =
          Add("Font Size: " + number, F::kInt, IntField([at](S& s) -> std::int32_t& { return at(s).Size; }), w);
      if (!position) size.readIf = saved;
      Section("Colours");
      const std::pair<const char*, std::int32_t FontScheme::*> colours[] = {
          {"Top Text: ", &FontScheme::TopText},
          {"Top Back: ", &FontScheme::TopBack},
          {"Bottom Text: ", &FontScheme::BottomText},
          {"Bottom Back: ", &FontScheme::BottomBack}};
      for (const auto& [key, member] : colours) {
        auto m = member;
        SettingRow& colour =
            Add(key + number, F::kInt, IntField([at, m](S& s) -> std::int32_t& { return at(s).*m; }), w);
        colour.read = !position;
        colour.readIf = saved;
      }
    }
  }

  void ReportSlots() {
    const unsigned w = kSaveMargins;
    for (int n = 1; n <= 26; ++n) {
      auto at = [n](S& s) -> ReportSetting& { return s.ReportSlots[static_cast<std::size_t>(n)]; };
      const std::string suffix = std::to_string(n) + ":";
      Section("Print Preview");
      Add("X Offset " + suffix, F::kText255, TextField([at](S& s) -> std::string& { return at(s).XOffset; }), w);
      Add("Y Offset " + suffix, F::kText255, TextField([at](S& s) -> std::string& { return at(s).YOffset; }), w);
      Add("FontName " + suffix, F::kText255, TextField([at](S& s) -> std::string& { return at(s).FontName; }), w);
      Add("Font Bit " + suffix, F::kInt, IntField([at](S& s) -> std::int32_t& { return at(s).FontBit; }), w);
      Section("Print Selection");
      Add("Italic " + suffix, F::kBool, BoolField([at](S& s) -> bool& { return at(s).Italic; }), w);
      Add("Centre " + suffix, F::kBool, BoolField([at](S& s) -> bool& { return at(s).Centre; }), w);
    }
  }

  void SchemeNames() {
    for (int n = 1; n <= kMaxEventSchemes; ++n) {
      SettingRow& row = Add("Scheme Name: " + std::to_string(n), F::kText255,
                            TextField([n](S& s) -> std::string& { return s.EventNames[static_cast<std::size_t>(n)]; }),
                            kEventSchemeActions);
      row.readIf = [n](const S& s) { return n <= s.SchemeCount; };
    }
  }

  std::vector<SettingRow> Take() { return std::move(rows_); }

 private:
  std::string file_;
  std::string section_;
  std::vector<SettingRow> rows_;
};

std::vector<SettingRow> BuildTable() {
  TableBuilder t;
  const unsigned all = kSaveAll;

  t.File("OR600.INI");
  t.Section("Settings");
  t.Add("Distance Type: ", F::kInt, Field(&S::DistanceUnit), all);
  t.Add("Twilight Type: ", F::kInt, Field(&S::TwilightKind), all);
  t.Add("24 Hour Clock: ", F::kBool, Field(&S::Hour24Clock), all);
  t.Add("Wallpapers By: ", F::kInt, Field(&S::NaturePictureSet), all);
  t.Add("Location Code: ", F::kInt, Field(&S::LocationListIndex1), all);
  t.Add("Continent: ", F::kInt, Field(&S::LocationListIndex3), all);
  t.Add("Daylight Type: ", F::kInt, Field(&S::DaylightRule), all);
  t.Add("Mem Location: ", F::kInt, Field(&S::LocationListIndex2), all);
  t.Add("Mem Continent: ", F::kInt, Field(&S::LocationListIndex4), all);
  t.Add("Sunday Monday: ", F::kBool, Field(&S::WeekStartsSunday), all);
  t.Add("Page Index: ", F::kInt, Field(&S::StartPageIndex), all);
  t.Add("Scheme Count: ", F::kInt, Field(&S::SchemeCount), all);
  t.Add("Scheme Chosen: ", F::kInt, Field(&S::SchemeChosen), all);
  t.Add("System Clock: ", F::kInt, Field(&S::SystemClockValue), all);
  t.Add("Always On Top: ", F::kBool, Field(&S::AlwaysOnTop), all);
  t.Add("Hide Icons: ", F::kBool, Field(&S::DesktopIconsHidden), all);
  t.Add("Hide Title Bar: ", F::kBool, Field(&S::HideTitleBar), all);
  t.Add("Run At Startup: ", F::kBool, Field(&S::RunAtStartup), all);
  t.Add("Times Orbisal Used: ", F::kInt, Field(&S::StartCount), all | kStartUp);
  t.Add("Show At Startup: ", F::kBool, Field(&S::ShowAtStartup), all);
  t.Add("Disable Sundial: ", F::kBool, Field(&S::DisableSundial), all);
  t.Add("One Click: ", F::kBool, Field(&S::OneClickOpen), all);
  t.Add("Auto Centre: ", F::kBool, Field(&S::AutoCentre), all);
  t.Section("Pictures");
  t.Add("Wallpapers By: ", F::kText255, Field(&S::WallpaperName), all);
  t.Add("Events Image ", F::kText255, Field(&S::EventsImagePath), all);
  t.Add("Astronomy Image ", F::kText255, Field(&S::AstronomyImagePath), all);
  t.Add("Moon Phase Image ", F::kText255, Field(&S::MoonPhaseImagePath), all);
  t.Section("Statistics");
  t.Add("Current Date ", F::kBool, Field(&S::StatisticsFromToday), all);
  t.Add("Chosen Date ", F::kDate, Field(&S::StatisticsChosenDate), all);
  t.Section("Chimes");
  t.Add("Chime ", F::kInt, Field(&S::ChimeChoice), all);
  t.Add("Chime Path ", F::kText255, Field(&S::ChimeSoundPath), all);
  t.Section("MSINFO");
  t.Add("MSInfo Path ", F::kText, Field(&S::MsInfoPath), kNotWritten);
  t.FontSchemeSlots();

  t.File("OR2002.INI");
  t.Section("Horoscope");
  t.Add("Starsign: ", F::kInt, Field(&S::StarSign), all);
  t.Section("Saints");
  t.Add("Show Saints: ", F::kBool, Field(&S::ShowSaints), all);
  t.Section("Upgrade");
  t.Add("Stage: ", F::kBool, Field(&S::UpgradeStage), kStartUp);
  t.Add("Copy Data: ", F::kBool, Field(&S::UpgradeCopyData), kStartUp);

  t.File("OR2003.INI");
  t.Section("Prefs 2003");
  t.Add("Big Sundial: ", F::kBool, Field(&S::EnlargedSundial), all);
  t.Add("Solar Event: ", F::kBool, Field(&S::CountdownSolarEvent), all);
  t.Add("Win 95 Compatibility: ", F::kBool, Field(&S::FullScreenInternet), all);
  t.Add("Auto-Detect News: ", F::kBool, Field(&S::AutoDetectNews), all);
  t.Add("Night-Day Icon: ", F::kBool, Field(&S::NightDayIcon), all);
  t.Add("Mini Calendar: ", F::kInt, Field(&S::MiniCalendarMode), all);
  t.Add("Clock Face: ", F::kInt, Field(&S::ClockFace), all);
  t.Add("Clock Hands: ", F::kInt, Field(&S::ClockHands), all);
  t.Add("Clock Digits: ", F::kBool, Field(&S::ClockDigits), all);
  t.Add("Clock Text: ", F::kBool, Field(&S::ClockWhiteText), all);
  t.Add("Restart Prompt: ", F::kBool, Field(&S::PromptOnRestart), all);
  t.Add("Show Quotes: ", F::kBool, Field(&S::ShowQuotations), all);
  t.Add("Hide Quote Editor: ", F::kBool, Field(&S::QuoteEditorHidden), all);
  t.Add("Real Time Astronomy: ", F::kBool, Field(&S::RealTimeAstronomy), all);
  t.Add("Favourite Contact: ", F::kInt, Field(&S::FavouriteContact), all);
  t.Add("Favourite Report: ", F::kInt, Field(&S::FavouriteReport), all);
  t.Section("Alarm Clock");
  t.AlarmSlot(0);

  // These two replace the values of OR600.INI [Settings] read above.
  t.File("Data\\LOCATIONS_2017.INI");
  t.Section("Location");
  const unsigned home = all | kLocationActions;
  t.Add("Location Code: ", F::kInt, Field(&S::LocationListIndex1), home);
  t.Add("Continent: ", F::kInt, Field(&S::LocationListIndex3), home);
  t.Add("Mem Location: ", F::kInt, Field(&S::LocationListIndex2), home);
  t.Add("Mem Continent: ", F::kInt, Field(&S::LocationListIndex4), home);

  t.File("Data\\SCHEMES.INI");
  t.Section("Location");
  t.Add("Scheme Count: ", F::kInt, Field(&S::SchemeCount), all | kEventSchemeActions);
  t.Add("Scheme Chosen: ", F::kInt, Field(&S::SchemeChosen), all | kEventSchemeActions);
  t.Section("Events");
  t.SchemeNames();

  t.File("OR2014.INI");
  t.Section("Weather");
  t.Add("Feed:", F::kInt, Field(&S::WeatherFeed), all | kWeatherMenus);
  t.Add("Temperature:", F::kBool, Field(&S::WeatherCelsius), kWeatherMenus);
  t.Add("Speed:", F::kBool, Field(&S::WeatherSpeedMph), kWeatherMenus);
  t.Section("Updates");
  t.Add("Automatic:", F::kInt, Field(&S::AutomaticDataUpdates), all);
  t.Add("Downloaded:", F::kInt, Field(&S::DataUpdateDownloaded), all | kUpdateCheck | kStartUp);
  t.Section("PrinterLanguage");
  t.Add("Language:", F::kInt, Field(&S::PrinterLanguage), kPrinterLanguageMenu);

  t.File("OR2004.INI");
  t.Section("Zone");
  t.Add("Zone Map: ", F::kBool, Field(&S::ZoneMapShown), all);
  t.Section("Cursor");
  t.Add("Cursor Position: ", F::kBool, Field(&S::ShowCursorPosition), all);
  t.Section("Labels");
  t.Add("City Labels: ", F::kBool, Field(&S::CityLabelsShown), all);
  t.Section("Contrast");
  t.Add("Sundial Brightness: ", F::kInt, Field(&S::SundialBrightness), all);
  t.Section("Location");
  t.Add("Holiday: ", F::kInt, Field(&S::HolidayLocation), all | kDeskClock);
  t.Section("Julian Calendar");
  t.Add("AD1752: ", F::kBool, Field(&S::Changeover1752), all);
  for (int slot = 1; slot <= 4; ++slot) {
    t.Section("Alarm Clock " + std::to_string(slot));
    t.AlarmSlot(slot);
  }

  t.File("OR2005.INI");
  t.Section("Location");
  t.Add("3D:", F::kBool, Field(&S::LocationGlobe3D), all);
  t.Add("Locked Zoom:", F::kBool, Field(&S::LocationZoomLocked), all);
  t.Add("Show Time Zone Map:", F::kBool, Field(&S::ShowTimeZoneMap), all);
  t.Add("X:", F::kInt, Field(&S::LocationMarkerX), all);
  t.Add("Y:", F::kInt, Field(&S::LocationMarkerY), all);
  t.Add("DMS:", F::kBool, Field(&S::ShowDegreesMinutes), all);
  t.Add("Outlook:", F::kBool, Field(&S::OutlookOption), all);
  t.Section("Sundial");
  t.Add("3D:", F::kBool, Field(&S::SundialGlobe3D), all);
  t.Add("Chosen Map:", F::kInt, Field(&S::GlobeRegion), all);
  t.Section("Image");
  t.Add("User:", F::kBool, Field(&S::UseOwnCalendarImage), all);
  t.Add("Report Path:", F::kText, Field(&S::OwnCalendarImagePath), all);

  t.File("CONTRAST.INI");
  t.Section("Contrast");
  t.Add("AutoBrightness: ", F::kBool, Field(&S::DisableUpdateReminders), all);
  t.Add("Moon Contrast: ", F::kInt, Field(&S::MoonContrast), all);
  t.Add("Events Contrast: ", F::kInt, Field(&S::EventsContrast), all);
  t.Add("Astronomy Contrast: ", F::kInt, Field(&S::AstronomyContrast), all);

  t.File("OR2006.INI");
  t.Section("Atomic Clock");
  t.Add("Synchro:", F::kBool, Field(&S::SyncPcClock), all);
  t.Section("Auto Backups");
  t.Add("Automatic:", F::kBool, Field(&S::AutomaticBackups), all);
  t.Add("Folder:", F::kText, Field(&S::BackupFolder), all);

  t.File("OR2011.INI");
  t.Section("RSS");
  t.Add("Feed:", F::kInt, Field(&S::RssFeedIndex), kRssChoosers);
  t.Add("Item:", F::kInt, Field(&S::RssItemIndex), kRssChoosers);
  t.Section("Converter");
  t.Add("Commission:", F::kInt, Field(&S::CommissionPosition), all);

  t.File("OR2016.INI");
  t.Section("Speed");
  t.Add("Sunstatus:", F::kBool, Field(&S::SunriseStatus), all);
  t.Add("Moonstatus:", F::kBool, Field(&S::MoonriseStatus), all);
  t.Add("Planet:", F::kInt, Field(&S::StatusPlanet), all);

  t.File("OR2017.INI");
  t.ReportSlots();
  t.Section("Print Preview");
  t.Add("DPI:", F::kInt, Field(&S::PrinterDpi), kSaveMargins);

  t.File("OR2018.INI");
  t.Section("Internet");
  const unsigned internet = all | kProgramEntry | kDisableLabels;
  t.Add("PreventRSS:", F::kBool, Field(&S::PreventRss), internet);
  t.Add("PreventWeather:", F::kBool, Field(&S::PreventWeather), internet);
  t.Add("PreventCurrencies:", F::kBool, Field(&S::PreventCurrencies), internet);
  t.Add("Server: ", F::kText, Field(&S::InternetServer), all);
  t.Add("Rates: ", F::kText, Field(&S::RatesAddress), all);
  t.Add("Feed List: ", F::kText, Field(&S::FeedListAddress), all);
  t.Add("Weather 1: ", F::kText, Field(&S::WeatherAddress1), all);
  t.Add("Weather 2: ", F::kText, Field(&S::WeatherAddress2), all);
  t.Section("Math");
  const unsigned math = all | kProgramEntry;
  t.Add("PreventPerihelion:", F::kBool, Field(&S::PreventPerihelion), math);
  t.Add("PreventPerigee:", F::kBool, Field(&S::PreventPerigee), math);
  t.Add("PreventClosest:", F::kBool, Field(&S::PreventClosest), math);
  t.Add("PreventSolar:", F::kBool, Field(&S::PreventSolar), math);
  t.Add("PreventLunar:", F::kBool, Field(&S::PreventLunar), math);
  t.Section("World");
  t.Add("Colour:", F::kInt, Field(&S::WorldColourScheme), all | kMapMenus);
  t.Add("Graticule:", F::kBool, Field(&S::ShowGraticule), all | kMapMenus);

  t.File("ZUDOVED.INI");
  t.Section("Settings");
  t.Add("Opened: ", F::kBool, Field(&S::DeskClockOpened), kDeskClock);
  t.Add("Clock Size: ", F::kInt, Field(&S::DeskClockSize), kDeskClock);

  return t.Take();
}

}  // namespace

const std::vector<SettingRow>& SettingsTable() {
  static const std::vector<SettingRow> table = BuildTable();
  return table;
}

std::vector<std::string> FilesWrittenBy(unsigned writer) {
  std::vector<std::string> files;
  for (const SettingRow& row : SettingsTable()) {
    if ((row.writers & writer) != 0 && std::find(files.begin(), files.end(), row.file) == files.end()) {
      files.push_back(row.file);
    }
  }
  return files;
}

const std::vector<std::string>& RequiredSettingsFiles() {
  static const std::vector<std::string> files = {
      "OR600.INI",  "OR2002.INI",   "OR2003.INI",         "OR2004.INI",
      "OR2005.INI", "OR2006.INI",   "OR2011.INI",         "OR2014.INI",
      "OR2016.INI", "OR2017.INI",   "OR2018.INI",         "OR2003UP.INI",
      "Data\\SCHEMES.INI", "Data\\LOCATIONS_2017.INI", "CONTRAST.INI", "ZUDOVED.INI"};
  return files;
}

std::string SchemeFileName(int scheme) {
  std::string digits = std::to_string(scheme);
  if (scheme >= 0 && scheme <= 9) digits = "0" + digits;
  return "Scheme6" + digits + ".TXT";
}

std::string NaturePictureFolder(int pictureSet) {
  if (pictureSet < 1 || pictureSet > 3) return "";
  return "Seasons_Nature_0" + std::to_string(pictureSet);
}

}  // namespace orbisal
