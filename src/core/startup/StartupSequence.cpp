#include "core/startup/StartupSequence.h"

#include "astronomy/library/LunarLibrary.h"
#include "core/diagnostics/Logs.h"
#include "core/settings/SettingsFiles.h"
#include "core/startup/DamagedFiles.h"
#include "core/startup/StartupManifest.h"
#include "core/system/RegistryHelpers.h"
#include "platform/AsciiCase.h"
#include "platform/AtomicFileWriter.h"
#include "platform/IniFile.h"
#include "platform/PathResolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

namespace orbisal {

namespace fs = std::filesystem;

namespace {

const char* const kMonthFiles[12] = {"January", "February", "March", "April", "May", "June",
                                     "July", "August", "September", "October", "November", "December"};
const char* const kCityLists[16] = {"UK_4", "Europe_4", "North America_4", "South America_4",
                                    "Africa_4", "Middle East_4", "Asia_4", "Australasia_4",
                                    "Caribbean_4", "User Defined_4", "Memorised Locations_4", "CAPITALS_4",
                                    "ALPHA_4", "COUNTRIES_4", "COLDEST_4", "HOTTEST_4"};

bool SamePath(std::string_view a, std::string_view b) { return EqualNoCase(a, b); }

// The last picture of the tabs' backgrounds the start checks before the header pictures.
constexpr const char* kLastTabPicture = "Seasons_Nature_01\\November.JPG";

// Writes each marker as "FormCreate: " + marker.
void WriteStartMarkers(std::initializer_list<const char*> markers) {
  for (const char* marker : markers) WriteRunLog(std::string("FormCreate: ") + marker);
}

bool IsPicture(ShippedFileKind kind) {
  return kind == ShippedFileKind::Bitmap || kind == ShippedFileKind::Jpeg || kind == ShippedFileKind::Png;
}

std::string NatureFolder(int set) {
  return "Seasons_Nature_0" + std::to_string(set >= 1 && set <= 3 ? set : 1);
}

// Leap-year day number of a date: 1 March is always 61.
int LeapDayNumber(int day, int month, int year) {
  static const int before[12] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335};
  (void)year;
  return before[month - 1] + day;
}

}  // namespace

std::vector<std::string> ChosenStartupFiles(const Settings& settings, DateTime now) {
  const CivilDate today = DecodeDate(now);
  std::vector<std::string> chosen;
  const std::string nature = NatureFolder(settings.NaturePictureSet);
  chosen.push_back(nature + "\\" + kMonthFiles[today.month - 1] + ".JPG");
  chosen.push_back(nature + "\\Template.jpg");
  const int list = std::clamp(settings.LocationListIndex3, 0, 15);
  chosen.push_back(std::string("Data\\") + kCityLists[list] + ".TXT");
  char scheme[32];
  std::snprintf(scheme, sizeof scheme, "Data\\Scheme6%02d.TXT", std::clamp(settings.SchemeChosen, 0, 25));
  chosen.push_back(scheme);
  chosen.push_back(OnThisDayDayFile(LeapDayNumber(today.day, today.month, today.year)) + ".TXT");
  return chosen;
}

std::string WelcomeQuestion(int startCount, double pcOffset, double homeZone, const std::string& homeText) {
  if (startCount == 2) {
    const std::string head = std::fabs(pcOffset - homeZone) > 1e-6
                                 ? "Your system time zone does not match your selected home time zone!\r"
                                 : "Remember to change your location to match your position on Earth!\r";
    return head + "Current Location: " + homeText + "\r\rDo you wish to check your home location?";
  }
  if (startCount == 5) {
    return "Remember to change your events list to match your country!\rOrbisal defaults to Great Britain for "
           "events.\r\rDo you wish to change your event scheme?";
  }
  return {};
}

namespace {

class Sequence {
 public:
  Sequence(const StartupInputs& in, StartupHost& host, RegistryStore& registry)
      : in_(in), host_(host), registry_(registry), resolver_(in.programFolder), stops_(in.programFolder, host) {}

  StartupResult Run();

 private:
  std::string Full(std::string_view relative) const {
    const auto path = resolver_.Resolve(relative);
    return path ? path->string() : (in_.programFolder / std::string(relative)).string();
  }
  bool Check(std::string_view relative) { return stops_.FileError(Full(relative)); }
  bool Stop(const std::string& text, const std::string& logPath);
  bool YearCheck();
  void ReadSettings();
  bool OfferBackups(const std::vector<DamagedSettingsFile>& damaged, std::vector<DamagedFileCase> data);
  bool FirstStartDone() const;
  void MarkFirstStartDone();
  bool IsDamaged(const fs::path& file) const;
  bool FontCheck(const ShippedFile& file);
  void StoreInstallValues();
  void FirstRun();
  bool HeaderPictures();
  void Locations();
  void Upgrade();
  void Finish();
  // Writes the start's own keys now if they wait to be written.
  void SaveStartSettingsNow();
  // Runs the steps that come before the check of `file`.
  bool Before(const ShippedFile& file);
  void After(const ShippedFile& file);

  const StartupInputs& in_;
  StartupHost& host_;
  RegistryStore& registry_;
  PathResolver resolver_;
  StopHandler stops_;
  StartupResult r_;
  DateTime now_ = 0;
  std::vector<std::string> chosen_;
  bool settingsRead_ = false, yearChecked_ = false, headerDone_ = false;
  std::vector<fs::path> damaged_;  // files still damaged after the start's offer
  // The start's own save, made at its place in the start and not yet run.
  std::function<std::vector<std::string>()> startSave_;
};

bool Sequence::Stop(const std::string& text, const std::string& logPath) {
  host_.SetProgramStopping();
  host_.StopTimers();
  host_.ShowErrorBox(text);
  if (!logPath.empty()) AppendLineToFile(LogFile(in_.programFolder, kErrorLogPath), TerminationLine(now_, logPath));
  host_.ReleaseAstronomyLibrary();
  host_.Halt(1);
  r_.stopped = true;
  return false;
}

bool Sequence::YearCheck() {
  yearChecked_ = true;
  WriteStartMarkers({"CREATE_COMPARE_CLOCK_WINDOW", "APPEND_MAINMENU1_ITEMS", "START OF FIRST SET OF DATE ENCODES",
                     "DTP1_MAX_ENCODE", "DTP1_MIN_ENCODE", "DTP2_MAX_ENCODE", "DTP2_MIN_ENCODE", "DTP3_MAX_ENCODE",
                     "DTP3_MIN_ENCODE", "OTD_MAX_ENCODE", "OTD_MIN_ENCODE", "DATE ENCODE 1 SUCCESSFUL",
                     "BACKUP/LOCATION FILES READ OK", "GETRESOLUTION OK"});
  WriteRunLog("FormCreate: TASKBAR ICON INITIALISED");
  WriteRunLog("FormCreate: DECODEDATE NOW");
  WriteRunLog("FormCreate: DECODETIME NOW");
  r_.selected = DecodeDate(now_);
  if (DecodeDate(now_).year < 2000) {
    WriteRunLog("FormCreate: PC DATE BEFORE 2000");
    return Stop(kYearStopText, {});
  }
  WriteRunLog("FormCreate: PC DATE 2000 CHECK OK");
  WriteRunLog("FormCreate: ON THIS DAYE FILE READ OK");
  WriteRunLog("FormCreate: OTD NOW OK");
  WriteRunLog("FormCreate: DT3 NOW OK");
  return true;
}

bool Sequence::FirstStartDone() const {
  std::error_code ec;
  return fs::exists(in_.programFolder / kFirstStartDoneName, ec);
}

void Sequence::MarkFirstStartDone() {
  if (FirstStartDone()) return;
  std::string error;
  if (!WriteFileAtomically(in_.programFolder / kFirstStartDoneName, "done\n", &error)) r_.problems.push_back(error);
}

bool Sequence::IsDamaged(const fs::path& file) const {
  for (const fs::path& d : damaged_) {
    std::error_code ec;
    if (fs::equivalent(d, file, ec)) return true;
  }
  return false;
}

// Keeps a copy of each damaged file, says once which files could not be
// read whole, and offers the sound backups of the settings files. True when
// backups were put back.
bool Sequence::OfferBackups(const std::vector<DamagedSettingsFile>& damaged, std::vector<DamagedFileCase> data) {
  std::vector<DamagedFileCase> cases;
  bool anyBackup = false;
  for (const DamagedSettingsFile& d : damaged) {
    DamagedFileCase c{d, {}, {}, DamagedFileKind::kSettings};
    if (const auto backup = resolver_.Resolve(SettingsBackupName(d.name))) {
      std::error_code ec;
      if (fs::is_regular_file(*backup, ec) && IniFile(*backup, IniFile::Mode::kBatch).Damage().empty() &&
          !fs::equivalent(*backup, d.path, ec)) {
        c.backup = *backup;
        anyBackup = true;
      }
    }
    cases.push_back(std::move(c));
  }
  for (DamagedFileCase& c : data) cases.push_back(std::move(c));
  for (DamagedFileCase& c : cases) {
    std::string error;
    c.copy = KeepDamagedCopy(c.file.path, &error);
    if (c.copy.empty()) r_.problems.push_back(error);
  }
  const std::string text = DamagedFilesText(cases, anyBackup);
  if (!anyBackup) {
    host_.ShowInformation(text);
    return false;
  }
  if (!host_.AskYesNo(text)) return false;
  bool restored = false;
  for (const DamagedFileCase& c : cases) {
    if (c.backup.empty()) continue;
    std::string error;
    if (CopyFileAtomically(c.backup, c.file.path, &error)) {
      restored = true;
    } else {
      r_.problems.push_back(error);
    }
  }
  return restored;
}

void Sequence::ReadSettings() {
  settingsRead_ = true;
  SettingsReport report = ReadSettingsFiles(in_.programFolder, r_.settings);
  // A file cut at the end of a line reads as sound text: its backup tells.
  const auto withCut = [this](SettingsReport& read) {
    for (DamagedSettingsFile& d : CutSettingsFiles(in_.programFolder, read.damaged)) {
      read.problems.push_back(d.path.string() + ": " + d.reason);
      read.damaged.push_back(std::move(d));
    }
  };
  withCut(report);
  // The user's data and the lists the start reads are named in the same box.
  std::vector<DamagedFileCase> data = FindDamagedDataFiles(in_.programFolder, r_.settings);
  for (const DamagedFileCase& c : data) {
    damaged_.push_back(c.file.path);
    r_.problems.push_back(c.file.path.string() + ": " + c.file.reason);
  }
  if ((!report.damaged.empty() || !data.empty()) && OfferBackups(report.damaged, std::move(data))) {
    r_.settings = Settings{};
    report = ReadSettingsFiles(in_.programFolder, r_.settings);
    withCut(report);
  }
  for (const DamagedSettingsFile& d : report.damaged) damaged_.push_back(d.path);
  r_.problems.insert(r_.problems.end(), report.problems.begin(), report.problems.end());
  // The folder itself says whether the program has started from it before;
  // a start count lost with a damaged file does not make a first run (which
  // would write the damage over the backups). A folder of an earlier version
  // has no marker but a count.
  r_.firstRun = !FirstStartDone() && r_.settings.StartCount == 0;
  ApplyStartupRules(r_.settings);
  for (const char* marker : {"INIFILEB READ OK", "INIFILEC READ OK", "RAMADAN DATE CALC NO 1 OK",
                             "RAMADAN DATE CALC NO 2 OK", "NEWS FILE READ OK", "CURRENCY RATES READ OK",
                             "INIFILE6 OK", "INNIFILE6 OK 2", "ALARMS READ OK", "JVTOOLBUTTON49 OK",
                             "FONT BOXES OK", "SCHEMES OK", "ALTER MENU SIZE", "ALTER MENU SIZES OK"}) {
    WriteRunLog(std::string("FormCreate: ") + marker);
  }
  chosen_ = ChosenStartupFiles(r_.settings, now_);
}

bool Sequence::FontCheck(const ShippedFile& file) {
  const std::string full = Full(file.path);
  std::error_code ec;
  if (fs::is_regular_file(full, ec)) return true;
  if (fs::is_directory(full, ec)) return Stop(FolderInPlaceText(full), full);
  const bool broadway = file.path.find("BROADWAY") != std::string::npos;
  WriteRunLog(broadway ? "FormCreate: BROADWAY FONT MISSING" : "FormCreate: ORBISAL FONTS MISSING");
  return Stop(kFontsMissingStart + full + "\r\rPlease re-install Orbisal.", full);
}

// The program's path, product and build, as a first run and an upgrade record them.
void Sequence::StoreInstallValues() {
  for (const InstallValue& value : kInstallValues) {
    RegWriteMachineString(registry_, kProgramRegistryKey, value.name,
                          value.data ? value.data : in_.executable.string());
  }
}

void Sequence::FirstRun() {
  WriteRunLog("FormCreate: TIMESORRUN = 0");
  // The desktop's launcher entry, which the tools write on a first start.
  WriteRunLog("FormCreate: XP SHORTCUTS GENERATED");
  StoreInstallValues();
  WriteRunLog("FormCreate: PATH / PRODUCT /BUILD ETC STORED");
  // The factory state that the restore actions put back.
  if (const auto ini = resolver_.ResolveForWrite("BACKUPS\\INI\\x")) {
    // A file that failed to read is no factory state: its backup stays.
    const auto damaged = [this](const fs::path& file) { return IsDamaged(file); };
    const CopyReport copy = CopyFilesSilently(in_.programFolder, "*.ini", ini->parent_path(), false, true, damaged);
    r_.problems.insert(r_.problems.end(), copy.failures.begin(), copy.failures.end());
    WriteRunLog("FormCreate: BACKUPS\\INI COPIED");
  }
  const auto data = resolver_.Resolve("Data");
  const auto backups = resolver_.Resolve("BACKUPS");
  std::error_code ec;
  if (data && backups && fs::is_directory(*data, ec) && fs::is_directory(*backups, ec)) {
    const auto target = PathResolver(*backups).Resolve("Data");
    const CopyReport copy = CopyFilesSilently(*data, "*", *target, true, true,
                                              [this](const fs::path& file) { return IsDamaged(file); });
    r_.problems.insert(r_.problems.end(), copy.failures.begin(), copy.failures.end());
    WriteRunLog("FormCreate: BACKUPS\\ COPIED");
  }
  MarkFirstStartDone();
}

bool Sequence::HeaderPictures() {
  headerDone_ = true;
  Settings& s = r_.settings;
  // A setting names a full path; an empty one is the stock picture.
  struct Header {
    std::string* setting;
    const char* stock;
  } headers[] = {{&s.MoonPhaseImagePath, kStockMoonPhasePicture},
                 {&s.AstronomyImagePath, kStockAstronomyPicture},
                 {&s.EventsImagePath, kStockEventsPicture}};
  for (auto& h : headers) {
    if (h.setting->empty()) *h.setting = Full(h.stock);
  }
  if (!stops_.FileError2(s.MoonPhaseImagePath, s.AstronomyImagePath, s.EventsImagePath)) {
    r_.stopped = true;
    return false;
  }
  // A picture that is there but cannot be decoded gives way to the stock one.
  for (auto& h : headers) {
    if (host_.PictureDecodes(*h.setting)) continue;
    const std::string stock = Full(h.stock);
    r_.problems.push_back(*h.setting + ": the picture cannot be read; " + stock + " is shown instead");
    *h.setting = stock;
  }
  WriteRunLog("FormCreate: READ SOUNDS OK");
  WriteRunLog("FormCreate: BITMAP BRIGHTNESS OK");
  return true;
}

void Sequence::Locations() {
  // From here on the program's clocks keep the home's time, whatever the
  // system's zone: today is the home's today.
  r_.locations = LoadLocationsFollowingHome(in_.programFolder, r_.settings, [this] { return host_.Now(); });
  now_ = host_.Now();
  r_.selected = DecodeDate(now_);
  r_.problems.insert(r_.problems.end(), r_.locations.problems.begin(), r_.locations.problems.end());
  WriteRunLog("FormCreate: MEMORIZED_LOCATIONS_4 OK");
}

void Sequence::Upgrade() {
  WriteRunLog("FormCreate: TOUPGRADE PATH COSEN");
  r_.upgraded = true;
  r_.settings.UpgradeStage = false;
  if (r_.settings.UpgradeCopyData) WriteRunLog("FormCreate: COPY DATE TRUE");
  StoreInstallValues();
}

bool Sequence::Before(const ShippedFile& file) {
  const std::string& p = file.path;
  if (SamePath(p, "Data\\TGWorld_Green.lyr")) WriteRunLog("FormCreate: LOADENVIRONMENT");
  if (!yearChecked_ && SamePath(p, "OR600.INI") && !YearCheck()) return false;
  if (!settingsRead_ && file.kind == ShippedFileKind::Font) ReadSettings();
  // The header pictures follow the tab pictures, November's the last of them.
  if (!headerDone_ && (SamePath(p, kStockMoonPhasePicture) ||
                       (p.rfind("Seasons_Nature_0", 0) == 0 && !SamePath(p, kLastTabPicture)) ||
                       SamePath(p, "Backgrounds\\Prague_Clock.JPG")) &&
      !HeaderPictures()) {
    return false;
  }
  return true;
}

void Sequence::After(const ShippedFile& file) {
  const std::string& p = file.path;
  if (SamePath(p, "Data\\Mx_Caps4.lyr")) WriteRunLog("FormCreate: CREATEFILELAYER");
  if (SamePath(p, "Data\\QUOTES.DAT")) {
    WriteRunLog("FormCreate: QUOTES.DAT");
    WriteStartMarkers({"PREPAREDATEFORMATS", "DATEPICKER1", "ONTHISDAYPICKER", "DATEPICKER3", "DATEPICKER2",
                       "COMBOBOX 8/20/4 COLORS"});
  }
  if (SamePath(p, "Backgrounds\\19 - Wedding.bmp")) WriteRunLog("FormCreate: LOAD_APPOINTMENT_ICONS");
  if (SamePath(p, "Backgrounds\\16 - SUNNY.BMP")) WriteRunLog("FormCreate: LOAD_WEATHER_ICONS");
  if (SamePath(p, "Moons\\Dark_Blue_Moon_Dark2x.bmp")) WriteRunLog("FormCreate: LOAD_MOON_BITMAPS");
  if (SamePath(p, "FONTS\\BROADWAY.TTF")) {
    if (r_.firstRun) FirstRun();
    WriteRunLog("FormCreate: ACTIVEPAGEINDEX OK");
  }
  if (SamePath(p, "Backgrounds\\MOON5.BMP")) WriteRunLog("FormCreate: MOON 1/2/3/4/5 LOADED OK");
  if (SamePath(p, "Backgrounds\\WorldZone.bmp")) WriteRunLog("FormCreate: WORLDZONEBMP OK");
  if (SamePath(p, "Backgrounds\\LQ3B.BMP")) WriteRunLog("FormCreate: QUARTER MOONS BMP OK");
  if (SamePath(p, "Backgrounds\\Type-42.bmp")) WriteRunLog("FormCreate: TYPE_42 OK");
  if (SamePath(p, "Backgrounds\\On This Day 2.jpg")) WriteRunLog("FormCreate: OTD2 JPG OK");
  if (SamePath(p, "Backgrounds\\Clouds3.jpg")) WriteRunLog("FormCreate: CLOUDSJPG OK");
  if (SamePath(p, "Backgrounds\\Planets.jpg")) WriteRunLog("FormCreate: PLANETS.JPG OK");
  if (SamePath(p, kLastTabPicture)) WriteRunLog("FormCreate: NOVEMBER.JPG OK");
  if (SamePath(p, "Backgrounds\\Orbisal 2001 About.JPG")) WriteRunLog("FormCreate: ABOUTJPG OK");
  if (SamePath(p, "Data\\TimeZones.TXT")) WriteRunLog("FormCreate: TIMEZONES.TXT OK");
  if (SamePath(p, "Data\\Memorised Locations_4.TXT")) Locations();
}

void Sequence::SaveStartSettingsNow() {
  if (!startSave_) return;
  const std::vector<std::string> problems = std::exchange(startSave_, nullptr)();
  r_.problems.insert(r_.problems.end(), problems.begin(), problems.end());
}

void Sequence::Finish() {
  WriteRunLog("FormCreate: LOCATION FILES READ OK");
  WriteStartMarkers({"DTP6 SET OK", "JVDTP5 SET OK", "INIFILE3 / INIFILEA OK", "COMOBOX 8 / 20 / 12 / 18 OK",
                     "JVT47 OK", "ININFILE 1 OK", "JVT55 OK"});
  if (r_.settings.UpgradeStage) Upgrade();
  WriteRunLog("FormCreate: INIFILE 4 / 2/ 7 OK");
  r_.about83 = kAboutVersionText;
  r_.help19 = std::string("v1.06 (Build 1126), ") + host_.SystemVersionText() +
              (host_.Is64Bit() ? " (64 bit)" : " (32 bit)");
  WriteRunLog("FormCreate: VER INFO OK");
  WriteRunLog("FormCreate: READ EVENTS OK");
  r_.showWindow = r_.settings.ShowAtStartup || r_.upgraded;
  const std::string& home = r_.locations.home.countryText;
  r_.caption = home.empty() ? std::string("Orbisal 2019") : "Orbisal 2019 - " + home;
  if (in_.firstView) in_.firstView(r_);
  WriteRunLog("FormCreate: TIMER1 OK");
  // The first view above showed the world clocks, the events, a quotation,
  // the diaries, the calendar's date and its side view.
  WriteStartMarkers({"UPDATE WORLD LOCATIONS OK", "UPDATE WORLD CLOCKS OK", "RANDOM OK", "DIARY OK",
                     "DTP1 CHANGE OK", "JVT56 OK"});
  MarkFirstStartDone();
  // The values are this point's. Only the start's own keys are written, into
  // the files as they are when it runs, so a save made after others' leaves
  // their keys as they wrote them.
  startSave_ = [folder = in_.programFolder, settings = r_.settings] {
    return WriteSettings(folder, settings, kStartUp).problems;
  };
  // An upgrade's stage is recorded at once.
  if (!in_.saveLater || r_.upgraded) SaveStartSettingsNow();
  if (r_.upgraded) {
    host_.PlaySound(Full("Sounds\\DRUM.WAV"));
    WriteRunLog("FormCreate: TOUPGRADE 2 CHOSEN");
    host_.ShowInformation(kUpgradedText);
    WriteRunLog("FormCreate: ORBISAL UPGRADE SUCCESSFUL");
  }
  WriteRunLog("FormCreate: NATURE_01 OK");
  const int count = r_.settings.StartCount;
  if (count == 1 || count == 2 || count == 5) WriteRunLog("FormCreate: TIMESORRUN = " + std::to_string(count));
  // Only the folder's first start is an install: a count that starts again
  // from a damaged or emptied settings file is not.
  // A message may stay up for long, and the program may be ended meanwhile:
  // the count it was shown for is saved before it comes up.
  if (count == 1 && r_.firstRun) {
    SaveStartSettingsNow();
    host_.PlaySound(Full("Sounds\\DRUM.WAV"));
    host_.ShowInformation(kInstalledText);
  } else if (const std::string question = WelcomeQuestion(count, host_.PcTimeZoneOffset(),
                                                          r_.locations.home.timeZone, r_.locations.home.text5);
             !question.empty()) {
    SaveStartSettingsNow();
    if (host_.AskYesNo(question)) {
      r_.openPage = count == 2 ? 5 : 10;
      r_.showWindow = true;
    }
  }
  // Otherwise it waits for the window's first picture, which does not need it.
  if (startSave_) in_.saveLater(std::exchange(startSave_, nullptr));
  WriteRunLog("FormCreate: CLOCK VISIBLE OK");
  WriteRunLog("FormCreate: JVT55 OK");
  WriteRunLog("FormCreate: JVALARM OK");
  WriteRunLog("FormCreate: FREEWINCONTROL OK");
  if (TheRunLog().On()) ClearRunLogSwitch(registry_);
  WriteRunLog("FormCreate: END");
  WriteRunLog("");
  TheRunLog().SetOn(false);
}

StartupResult Sequence::Run() {
  now_ = host_.Now();
  TheRunLog().Configure(in_.programFolder, RunLogSwitchOn(registry_));
  WriteRunLog("FormCreate: START");
  // The astronomy library is linked in, so the check can only pass; it stays
  // so the run log reads as it always has.
  if (lunar::LunarDllLoaded()) WriteRunLog("FormCreate: LUNAR_DX_32H INITIALISED");
  if (in_.parameter == StartParameter::Locations) WriteRunLog("FormCreate: DOUPDATELOCATIONS");
  // The run log follows the order of the start as the program has always
  // traced it; the controls these markers name are built together, by the
  // installers of the first view (after "READ EVENTS OK").
  WriteStartMarkers({"DATETIMEPICKERS 6/7/8", "ADJUSTBITMAPBRIGHTNESS 1/2", "SHORTDATEFORMAT"});
  chosen_ = ChosenStartupFiles(r_.settings, now_);
  for (const ShippedFile& file : ShippedFiles()) {
    if (file.need == FileNeed::OnUse || file.need == FileNeed::IfPresent) continue;
    if (!Before(file)) return r_;
    if (file.need == FileNeed::StartupChoice &&
        std::none_of(chosen_.begin(), chosen_.end(), [&](const std::string& c) { return SamePath(c, file.path); })) {
      continue;
    }
    // The stock pictures are checked only when they stand in for a missing one.
    if (SamePath(file.path, kStockMoonPhasePicture) || SamePath(file.path, kStockAstronomyPicture) ||
        SamePath(file.path, kStockEventsPicture)) {
      continue;
    }
    if (file.kind == ShippedFileKind::Font) {
      if (!FontCheck(file)) return r_;
    } else if (!Check(file.path)) {
      r_.stopped = true;
      return r_;
    }
    if (IsPicture(file.kind) && !host_.PictureDecodes(Full(file.path))) {
      r_.problems.push_back(Full(file.path) + ": the picture cannot be read and is left out");
    }
    After(file);
  }
  Finish();
  return r_;
}

}  // namespace

namespace {

LocationInputs LocationInputsOf(const Settings& settings, DateTime now) {
  LocationInputs li;
  li.now = now;
  li.daylightRule = settings.DaylightRule;
  li.ramadanMoroccoActive = settings.News.MoroccoRamadanActive && settings.News.RamadanRule;
  li.ramadanStart = settings.News.RamadanStart;
  li.ramadanEnd = settings.News.RamadanEnd;
  return li;
}

}  // namespace

FavouritesLoad LoadLocations(const std::filesystem::path& programFolder, const Settings& settings, DateTime now) {
  const PathResolver resolver(programFolder);
  std::vector<std::string> zones;
  if (const auto path = resolver.Resolve("Data\\TimeZones.TXT")) ReadTextLines(*path, zones);
  const auto favouritesPath = resolver.Resolve("Data\\Memorised Locations_4.TXT");
  const FavouritesFile favourites = favouritesPath ? ReadFavouritesFile(*favouritesPath, zones) : FavouritesFile{};
  return LoadFavouriteLocations(favourites, zones, LocationInputsOf(settings, now));
}

FavouritesLoad LoadLocationsFollowingHome(const std::filesystem::path& programFolder, const Settings& settings,
                                          const std::function<DateTime()>& now) {
  FollowHomeClock(LoadLocations(programFolder, settings, now()), LocationInputsOf(settings, 0).Modes());
  return LoadLocations(programFolder, settings, now());
}

StartupResult RunStartupSequence(const StartupInputs& inputs, StartupHost& host, RegistryStore& registry) {
  return Sequence(inputs, host, registry).Run();
}

}  // namespace orbisal
