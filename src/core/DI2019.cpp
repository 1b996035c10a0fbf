// Program entry: one copy per user, the maintenance actions chosen at start,
// then the main form and its message loop.
#include "calendar/MonthPictures.h"
#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "core/diagnostics/Logs.h"
#include "core/diagnostics/Stop.h"
#include "core/gui/AstronomyStatusPanel.h"
#include "core/gui/DesktopServices.h"
#include "core/gui/FileOperationsWindow.h"
#include "core/gui/FormStartupHost.h"
#include "core/gui/OptionsPage.h"
#include "core/gui/SaveSettings.h"
#include "core/gui/PagesF.h"
#include "core/gui/TrayPictures.h"
#include "core/startup/RunFirst.h"
#include "core/startup/StartupSequence.h"
#include "core/system/Autostart.h"
#include "core/system/RegistryHelpers.h"
#include "core/system/WebAddress.h"
#include "core/system/WindowsVersion.h"
#include "displays/gui/DisplaysInstall.h"
#include "feeds/gui/FeedsInstall.h"
#include "feeds/gui/FeedsTimer.h"
#include "core/timer/StatusInputs.h"
#include "locations/gui/AtomicForm.h"
#include "locations/gui/GlobeWidget.h"
#include "locations/gui/ClocksPage.h"
#include "locations/gui/CompareWindow.h"
#include "locations/gui/DeskClock.h"
#include "locations/gui/FavouriteBlocks.h"
#include "locations/gui/LocationPage.h"
#include "planets/gui/PlanetsPages.h"
#include "events/gui/CalendarLink.h"
#include "events/gui/AlarmClockGroup.h"
#include "events/gui/EventsTabs.h"
#include "events/gui/OnThisDayTab.h"
#include "events/gui/PimTab.h"
#include "platform/PathResolver.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/HeldKeysQuery.h"
#include "platform/qt/QuitOnSignal.h"
#include "platform/qt/SingleInstance.h"
#include "printing/link/ReportTabsLink.h"
#include "printing/qt/ReportEngines.h"
#include "tools/SystemInfo.h"
#include "tools/gui/DesktopFacts.h"
#include "tools/gui/ToolsInstall.h"
#include "tools/gui/ToolsMenus.h"

#include <QApplication>
#include <QFont>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>

namespace {

using orbisal::EntryAction;
using orbisal::kProgramTitle;

// The eight world clocks' inputs from the loaded favourites.
orbisal::WorldClockInputs WorldClockInputsFrom(const orbisal::FavouritesLoad& locations, const orbisal::Settings& s) {
  orbisal::WorldClockInputs in;
  for (std::size_t n = 0; n < in.places.size() && n < locations.favourites.size(); ++n) {
    const orbisal::FavouriteLocation& f = locations.favourites[n];
    in.places[n] = {f.caption, f.zoneOffsetText, f.utcOffset, f.dstActive, f.latitude, f.longitude};
  }
  in.homeSlot = locations.home.slot > 0 ? locations.home.slot : 1;
  in.observerTimeZone = locations.home.timeZone;
  in.homeDstActive = locations.home.dstActive;
  in.daylightRule = s.DaylightRule;
  in.hour24Clock = s.Hour24Clock;
  in.twilightKind = s.TwilightKind;
  in.distanceUnit = s.DistanceUnit;
  in.ramadanMoroccoActive = s.News.MoroccoRamadanActive && s.News.RamadanRule;
  in.ramadanStart = s.News.RamadanStart;
  in.ramadanEnd = s.News.RamadanEnd;
  return in;
}

// The home and the favourites where the main timer and the status texts read them.
void ApplyLocations(const orbisal::FavouritesLoad& locations, orbisal::TForm1& form) {
  const orbisal::HomeLocationState& home = locations.home;
  form.homeCountryText = QString::fromStdString(home.countryText);
  orbisal::MainTimerSettings& t = form.timerSettings;
  t.home = {home.daylightStartDay, home.daylightEndDay, home.dstStartHour, home.dstEndHour};
  t.homeLocationSlot = home.slot;
  for (std::size_t n = 0; n < locations.favourites.size(); ++n) {
    const orbisal::FavouriteLocation& f = locations.favourites[n];
    t.favourites[n] = {f.dstStartDay, f.dstEndDay, f.dstStartHour, f.dstEndHour};
    t.favouriteNames[n] = f.country;
  }
  orbisal::ApplyStatusSettings(form.settings, home, form.statusSettings);
}

// The home's parts each tab reads, from the start-up and from a new home alike.
orbisal::EventsHome EventsHomeOf(const orbisal::HomeLocationState& home, const orbisal::Settings& s) {
  orbisal::EventsHome events;
  events.latitude = home.latitude;
  events.seasons.timeZone = home.timeZone;
  events.seasons.daylightRule = s.DaylightRule;
  events.seasons.daylightStartDay = home.daylightStartDay;
  events.seasons.daylightEndDay = home.daylightEndDay;
  events.seasons.dstStartHour = home.dstStartHour;
  events.seasons.dstEndHour = home.dstEndHour;
  return events;
}

orbisal::planets::SkyPlace SkyPlaceOf(const orbisal::HomeLocationState& home, const orbisal::Settings& s) {
  return {home.latitude, -home.longitude, home.timeZone, home.daylightStartDay, home.daylightEndDay, s.DaylightRule,
          home.dstStartHour, home.dstEndHour};
}

orbisal::printing::ReportsHome ReportsHomeOf(const orbisal::HomeLocationState& home, const orbisal::Settings& s) {
  orbisal::printing::ReportsHome r;
  r.seasons = {s.Hour24Clock ? 1 : 0, s.DistanceUnit, home.timeZone, s.DaylightRule, home.daylightStartDay,
               home.daylightEndDay, home.dstStartHour, home.dstEndHour, home.dstActive ? 1 : 0, 0};
  r.riseSet = {home.latitude, home.longitude, home.timeZone, s.DaylightRule, home.daylightStartDay,
               home.daylightEndDay, home.dstStartHour, home.dstEndHour, s.Hour24Clock ? 1 : 0, s.DistanceUnit};
  r.homeTimeZoneText = home.text5;
  return r;
}

// A new home chosen on the Location tab reaches every tab that shows the
// home's sky, seasons or events now, not at the next start: the Calendar tab
// (and the Sun, Moon and moon-phase tabs, which read its place when shown),
// the events, the planets and the reports.
void SpreadNewHome(const orbisal::FavouritesLoad& locations, orbisal::TForm1& form) {
  const orbisal::HomeLocationState& home = locations.home;
  const orbisal::Settings& s = form.settings;
  if (orbisal::CalendarTabs* tabs = orbisal::CalendarTabsOf(form); tabs && tabs->calendar) {
    orbisal::CalendarOptions& o = tabs->calendar->Options();
    o.HomeCountryText = home.countryText;
    o.HomeLocationFields = home.fields;
    o.place.latitude = home.latitude;
    o.place.longitude = home.longitude;
    o.place.timeZone = home.timeZone;
    o.place.dstStartHour = home.dstStartHour;
    o.place.dstEndHour = home.dstEndHour;
    // The same view again redraws the moon-phase side view in the new zone and refreshes the date.
    tabs->calendar->SetMiniCalendarMode(o.MiniCalendarMode);
  }
  if (auto* events = form.findChild<orbisal::EventsTabs*>()) {
    events->Model().SetHome(EventsHomeOf(home, s));
    events->Refresh();
  }
  const orbisal::planets::SkyPlace sky = SkyPlaceOf(home, s);
  if (auto* planets = form.findChild<orbisal::PlanetsPage*>()) {
    planets->SetHome(sky);
    planets->DisplayPlanetsClick();
    planets->DisplayPlanets2016();
  }
  if (auto* lists = form.findChild<orbisal::AstronomyLists*>()) lists->SetHome(sky);
  if (auto* phenomena = form.findChild<orbisal::PhenomenaControls*>()) phenomena->SetHome(sky);
  if (form.reports) {
    orbisal::printing::ReportsHome reports = ReportsHomeOf(home, s);
    reports.seasons.selectedYear = form.selectedYear;
    form.reports->home = reports;
  }
}

// The favourites menu's captions and check mark, as the favourites' refresh sets them.
void ShowFavouriteCaptions(const orbisal::FavouritesLoad& locations, orbisal::LocationPage& page) {
  std::array<QString, 8> captions;
  for (std::size_t n = 0; n < captions.size() && n < locations.favourites.size(); ++n)
    captions[n] = QString::fromStdString(locations.favourites[n].caption);
  page.SetFavouriteCaptions(captions, locations.home.slot);
}

// What the Location tab's favourite blocks need of each favourite beyond its clock row.
void ShowBlockPlaces(const orbisal::FavouritesLoad& locations, const orbisal::Settings& s,
                     orbisal::FavouriteBlocks& blocks) {
  std::array<orbisal::FavouriteBlockPlace, 8> places;
  for (std::size_t n = 0; n < places.size() && n < locations.favourites.size(); ++n) {
    const orbisal::FavouriteLocation& f = locations.favourites[n];
    places[n] = {QString::fromStdString(s.ShowDegreesMinutes ? f.coordDegMinText : f.coordText), f.weatherCode,
                 f.latitude, f.longitude};
  }
  blocks.SetPlaces(places);
}

// The fixed drives' space for the Calendar tab's disk panel.
std::vector<std::string> FixedDriveLines() { return orbisal::tools::DiskSpaceLines(orbisal::tools::FixedDrives()); }

// The Clocks tab's world clocks, and the compare window a face opens.
orbisal::ClocksPage* BuildClocksTab(const orbisal::StartupResult& r, orbisal::TForm1& form) {
  auto* clocks = new orbisal::ClocksPage(form.Sheet(static_cast<int>(orbisal::TabPageIndex::Clocks)));
  clocks->SetInputs(WorldClockInputsFrom(r.locations, r.settings));
  clocks->show();  // the sheet may be on the screen already
  auto* compare = new orbisal::TForm4(&form);
  form.daylightStatesChanged = [clocks](const std::array<bool, 8>& favourites, bool home) {
    clocks->SetDaylightStates(favourites, home);
  };
  QObject::connect(clocks, &orbisal::ClocksPage::FaceClicked, compare, [clocks, compare](int slot) {
    compare->Show(clocks->Rows(), clocks->Inputs(), clocks->Inputs().homeSlot, slot, orbisal::Now());
  });
  return clocks;
}

// The clock synchronisation window and the desk clock, from the tray menu.
void BuildClockWindows(const std::filesystem::path& folder, orbisal::TForm1& form, orbisal::ClocksPage* clocks) {
  auto* tray = form.findChild<QMenu*>("PopupMenu1");
  if (!tray || tray->actions().size() < 2) return;
  auto* atomic = new orbisal::TAtomicForm(folder, &form);
  auto* desk = new orbisal::TForm6(folder / "ZUDOVED.INI", [clocks] { return clocks->Rows(); }, &form);
  QAction* before = tray->actions().at(1);
  auto* sync = new QAction("Atomic Clock ...", tray);
  QObject::connect(sync, &QAction::triggered, atomic, [atomic] {
    atomic->show();
    atomic->raise();
  });
  auto* deskClock = new QAction("Desktop Clock", tray);
  QObject::connect(deskClock, &QAction::triggered, desk, [desk] {
    desk->show();
    desk->Image2Click();
  });
  tray->insertActions(before, {sync, deskClock});
  QObject::connect(desk, &orbisal::TForm6::SyncWindowRequested, sync, &QAction::trigger);
  QObject::connect(desk, &orbisal::TForm6::DateTimeSettingsRequested, desk, [] { orbisal::tools::SetDateTime1Click(); });

  // The main timer's automatic check only compares the clocks: setting the
  // PC clock is left to the system's time service or to "Set Time" in the
  // window. The answer arrives in the event loop and goes to the Help tab's
  // status line.
  auto automatic = std::make_shared<bool>(false);
  form.synchronisePcClock = [atomic, automatic]() -> std::string {
    if (atomic->Busy()) return {};
    *automatic = true;
    atomic->JvBitBtn1Click();
    return {};
  };
  QObject::connect(atomic, &orbisal::TAtomicForm::Finished, &form,
                   [&form, automatic](bool, bool, const QString& text) {
                     if (!*automatic) return;
                     *automatic = false;
                     if (auto* status = form.findChild<QLabel*>("Help526")) status->setText(">> " + text + " <<");
                   });
}

// The Location tab: lists, the chosen city on the globe, Store and Use.
// A favourite stored or a new home made there reaches the world clocks, the
// main timer and the status texts at once, not at the next start.
void BuildLocationTab(const std::filesystem::path& folder, orbisal::TForm1& form, orbisal::ClocksPage* clocks,
                      const orbisal::FavouritesLoad& start) {
  auto* page = new orbisal::LocationPage(folder / "Data", form.Sheet(static_cast<int>(orbisal::TabPageIndex::Location)));
  page->show();
  QObject::connect(page, &orbisal::LocationPage::FavouritesChanged, &form, [folder, &form, clocks, page] {
    const orbisal::FavouritesLoad locations = orbisal::LoadLocations(folder, form.settings, orbisal::Now());
    ApplyLocations(locations, form);
    SpreadNewHome(locations, form);
    ShowFavouriteCaptions(locations, *page);
    ShowBlockPlaces(locations, form.settings, *page->Blocks());
    clocks->SetInputs(WorldClockInputsFrom(locations, form.settings));
    if (orbisal::MainTimerSchedule* schedule = form.Schedule()) schedule->forceRefresh = true;
  });
  ShowFavouriteCaptions(start, *page);
  // The favourite blocks follow the world clocks; their lines open pages,
  // the coordinates or the compare window.
  orbisal::FavouriteBlocks* blocks = page->Blocks();
  ShowBlockPlaces(start, form.settings, *blocks);
  blocks->SetSites({QString::fromStdString(form.settings.News.WebText("CIA")), "https://www.google.com/", {}});
  blocks->ShowRows(clocks->Rows(), clocks->Inputs());
  QObject::connect(clocks, &orbisal::ClocksPage::Refreshed, blocks,
                   [clocks, blocks] { blocks->ShowRows(clocks->Rows(), clocks->Inputs()); });
  auto opener = std::make_shared<orbisal::DesktopWebOpener>(&form);
  QObject::connect(blocks, &orbisal::FavouriteBlocks::OpenPage, &form, [opener, folder](const QUrl& url) {
    orbisal::OpenWebSite(url.toString(QUrl::FullyEncoded).toStdString(), folder, *opener);
  });
  const orbisal::NewsValues& web = form.settings.News;
  page->SetSites({QString::fromStdString(web.WebText("CIA")), QString::fromStdString(web.WebText("Getty")),
                  QString::fromStdString(web.WebText("DSTNews")), QString::fromStdString(web.WebText("DSTNews2")), {},
                  {}});
  QObject::connect(page, &orbisal::LocationPage::OpenPage, &form, [opener, folder](const QUrl& url) {
    orbisal::OpenWebSite(url.toString(QUrl::FullyEncoded).toStdString(), folder, *opener);
  });
  // "Synchronize" runs the feeds' location update, which asks first and tells the outcome.
  QObject::connect(page, &orbisal::LocationPage::SynchronizeRequested, &form, [&form] {
    if (auto* feeds = form.findChild<orbisal::feeds::FeedsTimerServices*>()) feeds->SyncDataFiles();
  });
  QObject::connect(page, &orbisal::LocationPage::DateTimeSettingsRequested, &form,
                   [] { orbisal::tools::SetDateTime1Click(); });
  QObject::connect(blocks, &orbisal::FavouriteBlocks::ShowCoordinates, &form,
                   [&form](const QString& text) { QMessageBox::information(&form, kProgramTitle, text); });
  QObject::connect(blocks, &orbisal::FavouriteBlocks::CompareRequested, &form, [&form, clocks](int slot, bool b) {
    auto* compare = form.findChild<orbisal::TForm4*>();
    if (!compare) return;
    compare->Show(clocks->Rows(), clocks->Inputs(), clocks->Inputs().homeSlot, slot, orbisal::Now());
    if (const QScreen* screen = form.screen()) orbisal::PlaceCompareWindow(form, *compare, b, screen->geometry());
  });
  // The map area's look comes from the settings and goes back into them.
  const orbisal::Settings& s = form.settings;
  page->ApplyLook({s.LocationGlobe3D, s.ShowTimeZoneMap, s.LocationMarkerX, s.LocationMarkerY, s.WorldColourScheme,
                   s.ShowGraticule});
  QObject::connect(page, &orbisal::LocationPage::LookChanged, &form, [&form](const orbisal::LocationLook& look) {
    orbisal::Settings& t = form.settings;
    t.LocationGlobe3D = look.globe3D;
    t.ShowTimeZoneMap = look.zoneMapShown;
    t.LocationMarkerX = look.zoneMapLeft;
    t.LocationMarkerY = look.zoneMapTop;
    t.WorldColourScheme = look.colourScheme;
    t.ShowGraticule = look.graticule;
  });
}

// The start-up's values that the window and the main timer keep.
void Apply(const orbisal::StartupResult& r, const std::filesystem::path& folder, orbisal::TForm1& form) {
  const orbisal::Settings& s = r.settings;
  const orbisal::HomeLocationState& home = r.locations.home;
  form.settings = s;
  form.selectedYear = r.selected.year;
  form.selectedMonth = r.selected.month;
  form.selectedDay = r.selected.day;
  form.setWindowTitle(QString::fromStdString(r.caption));
  form.startCount = s.StartCount;
  form.runAtStartup = s.RunAtStartup;
  form.oneClickOpen = s.OneClickOpen;
  form.autoCentre = s.AutoCentre;
  form.windowsVersionIndex = orbisal::GetWindowsVersion();
  form.writeRunAtStartValue = [] {
    const orbisal::FolderEnvironment env = orbisal::FolderEnvironment::FromProcess();
    orbisal::WriteAutostartEntry(orbisal::AutostartFolder(env.xdgConfigHome, env.home), env.executable, false);
  };
  form.SetVersionTexts(QString::fromStdString(r.about83), QString::fromStdString(r.help19));
  if (const auto about = orbisal::PathResolver(folder).Resolve("Backgrounds\\Orbisal 2001 About.JPG")) {
    const QImage picture(QString::fromStdString(about->string()));
    if (!picture.isNull()) form.SetAboutPicture(picture);
  }

  orbisal::MainTimerSettings& t = form.timerSettings;
  t.syncPcClock = s.SyncPcClock;
  t.preventRss = s.PreventRss;
  t.preventWeather = s.PreventWeather;
  t.preventCurrencies = s.PreventCurrencies;
  t.autoDetectNews = s.AutoDetectNews;
  t.nightDayIcon = s.NightDayIcon;
  t.chimeChoice = s.ChimeChoice;
  t.chimeSoundPath = s.ChimeSoundPath;
  t.daylightRule = s.DaylightRule;
  t.ramadanStart = s.News.RamadanStart;
  t.ramadanEnd = s.News.RamadanEnd;
  t.moroccoRamadanActive = s.News.MoroccoRamadanActive && s.News.RamadanRule;
  ApplyLocations(r.locations, form);
  orbisal::ClocksPage* clocks = BuildClocksTab(r, form);
  BuildClockWindows(folder, form, clocks);
  BuildLocationTab(folder, form, clocks, r.locations);

  form.reports = std::make_unique<orbisal::printing::ReportEngines>(folder, &form);
  orbisal::printing::ReportsWiring wiring;
  wiring.year = [&form] { return form.selectedYear; };
  wiring.month = [&form] { return form.selectedMonth; };
  wiring.setDate = [&form](int year, int month) { orbisal::ShowReportsDate(form, year, month); };
  const orbisal::printing::ReportsHome reportsHome = ReportsHomeOf(home, s);
  wiring.seasons = reportsHome.seasons;
  wiring.seasons.selectedYear = r.selected.year;
  wiring.riseSet = reportsHome.riseSet;
  wiring.homeTimeZoneText = reportsHome.homeTimeZoneText;
  wiring.homeLocationText6 = home.text6;
  wiring.homeDaylightText = home.daylightText;
  orbisal::printing::InstallReportsTab(*form.reports, form.Sheet(static_cast<int>(orbisal::TabPageIndex::Reports)),
                                       form.settings, std::move(wiring));
}

int AskAndStoreSwitches(const std::filesystem::path& folder, const char* question, bool searches) {
  const auto answer = QMessageBox::question(nullptr, kProgramTitle, question,
                                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (!orbisal::WriteStartSwitches(folder, searches, answer == QMessageBox::Yes)) {
    QMessageBox::warning(nullptr, kProgramTitle, "Your answer could not be stored in OR2018.INI.");
  }
  return 0;
}

int Restore(const std::filesystem::path& folder, const char* question, bool factory) {
  if (QMessageBox::warning(nullptr, kProgramTitle, question, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
    return 0;
  }
  orbisal::RestoreReport report =
      factory ? orbisal::RestoreFactorySettings(folder) : orbisal::RestoreDefaultLocations(folder);
  if (factory) {
    // The install values go too, so the next start is a first run again.
    orbisal::RegistryStore registry = orbisal::RegistryStore::ForCurrentUser();
    for (const orbisal::InstallValue& value : orbisal::kInstallValues) {
      if (registry.DeleteValue(orbisal::RegistryRoot::kLocalMachine, orbisal::kProgramRegistryKey, value.name) == 2) {
        report.failures.push_back(std::string("install value ") + value.name + ": " + registry.LastError());
      }
    }
  }
  const std::string text = orbisal::RestoreOutcomeText(
      report, factory ? orbisal::kFactoryRestoredText : orbisal::kLocationsRestoredText);
  QMessageBox::warning(nullptr, kProgramTitle, QString::fromStdString(text));
  return 0;
}

}  // namespace

namespace orbisal {

// The program's entry: decides whether the program starts at all, then
// creates the main form and runs the message loop.
int MainProgram(int argc, char** argv) {
  // An error that escapes a handler is reported and the program goes on.
  orbisal::OrbisalApplication app(argc, argv);
  QApplication::setApplicationName("orbisal");
  // The windows are laid out for an 11-pixel sans serif, the classic desktop
  // dialog size; the desktop's larger default would push every page's
  // controls past the fixed client area.
  QFont windowFont(QStringLiteral("Liberation Sans"));
  windowFont.setPixelSize(11);
  QApplication::setFont(windowFont);
  // Every window takes the program's icon, the message boxes shown before
  // the main window (the held keys, a running copy, a failed start) too.
  QApplication::setWindowIcon(orbisal::TrayPicture("NADICON"));
  // Closing the main window only hides it; the program ends by its Exit
  // command or with the session.
  QApplication::setQuitOnLastWindowClosed(false);
  orbisal::QuitOnTerminationSignals();

  const orbisal::StartParameter parameter =
      orbisal::ParseStartParameter(argc > 1 ? std::string_view(argv[1]) : std::string_view());

  // The single-instance lock comes before any file is touched.
  orbisal::SingleInstance instance;
  orbisal::OtherInstance other = orbisal::OtherInstance::None;
  switch (instance.ClaimInstance()) {
    case orbisal::SingleInstance::Claim::Primary: break;
    case orbisal::SingleInstance::Claim::OtherAnswered: other = orbisal::OtherInstance::Answered; break;
    case orbisal::SingleInstance::Claim::OtherSilent: other = orbisal::OtherInstance::Silent; break;
  }
  // Without its socket this copy runs, but a later start cannot bring it to
  // the front: said on stderr now, and in the run log once it is open.
  const std::string listenError = instance.ListenError().toStdString();
  if (!listenError.empty()) qWarning("Single instance: %s", listenError.c_str());
  const orbisal::HeldKeys keys =
      other == orbisal::OtherInstance::None ? orbisal::QueryHeldKeys() : orbisal::HeldKeys{};
  const orbisal::EntryDecision decision = orbisal::DecideEntry(parameter, other, keys);

  switch (decision.action) {
    case EntryAction::ShowRunning:
      return 0;
    case EntryAction::RunningMessage:
      if (!decision.message.empty()) {
        QMessageBox::warning(nullptr, kProgramTitle, QString::fromStdString(decision.message));
      }
      return 0;
    case EntryAction::AltAbort:
      QMessageBox::information(nullptr, kProgramTitle, QString::fromStdString(decision.message));
      return 0;
    default:
      break;
  }

  // The program works in its per-user folder; without one it cannot keep a
  // single setting or note, so it says why and does not start.
  const auto env = orbisal::FolderEnvironment::FromProcess();
  const std::filesystem::path folder = orbisal::UserProgramFolder(env);
  const orbisal::SeedResult seed = orbisal::SeedProgramFolder(orbisal::InstallTree(env), folder);
  // The registry stand-in is saved the same way as the program folder's files.
  orbisal::RemoveSaveTemporaries(orbisal::UserConfigFolder(env));
  if (!seed.ok) {
    QMessageBox::critical(nullptr, kProgramTitle, QString::fromStdString(seed.message));
    return 1;
  }

  switch (decision.action) {
    case EntryAction::AskStopDownloads:
      return AskAndStoreSwitches(folder, orbisal::kAskStopDownloadsText, false);
    case EntryAction::AskStopSearches:
      return AskAndStoreSwitches(folder, orbisal::kAskStopSearchesText, true);
    case EntryAction::FactoryRestore:
      return Restore(folder, orbisal::kAskFactoryRestoreText, true);
    case EntryAction::LocationsRestore:
      return Restore(folder, orbisal::kAskLocationsRestoreText, false);
    default:
      break;
  }

  orbisal::TForm1 form;
  orbisal::FormStartupHost host(form);
  orbisal::StopHandler errors(folder, host);
  app.SetErrorHandler([&errors](const std::exception& error) { errors.AppException(error); });
  orbisal::RegistryStore registry = orbisal::RegistryStore::ForCurrentUser();
  orbisal::StartupInputs inputs;
  inputs.programFolder = folder;
  inputs.executable = QCoreApplication::applicationFilePath().toStdString();
  inputs.parameter = parameter;
  inputs.firstView = [&](const orbisal::StartupResult& r) {
    Apply(r, folder, form);
    orbisal::CalendarTabs* calendarTabs = orbisal::InstallCalendarTabs(
        form, r, folder, [&errors](const std::string& text) { errors.ReportProblems({text}, "Calendar"); });
    // The minute's sun countdown replaces the Calendar tab's sun line while
    // the calendar shows today.
    form.minuteStatusShown = [calendar = calendarTabs->calendarWidget,
                              previous = form.minuteStatusShown](const orbisal::MinuteStatus& status) {
      if (previous) previous(status);
      if (status.sunLineForSelectedDay && calendar) calendar->ShowSunLine(status.texts.Label487);
    };
    // The Calendar tab's home chooser pops up the Location tab's favourites menu.
    if (auto* locationPage = form.findChild<orbisal::LocationPage*>()) {
      orbisal::InstallHomeChooser(*calendarTabs->calendarWidget, *locationPage, "Julian Calendar", FixedDriveLines);
      QObject::connect(locationPage, &orbisal::LocationPage::HomeChosenFromMenu, &form, [&form] {
        if (orbisal::CalendarTabs* tabs = orbisal::CalendarTabsOf(form)) tabs->calendar->RightButtonCal();
      });
    }
    // The desk clock's information column follows the minute's sun and moon texts.
    if (auto* desk = form.findChild<orbisal::TForm6*>()) {
      form.minuteStatusShown = [desk, previous = form.minuteStatusShown](const orbisal::MinuteStatus& status) {
        if (previous) previous(status);
        const orbisal::MinuteStatusTexts& t = status.texts;
        const auto q = [](const std::string& text) { return QString::fromStdString(text); };
        desk->SetInformation({q(t.AstroLabel23), q(t.Label493_2010), q(t.Label487), q(t.AstroLabel9),
                              q(t.AstroLabel12), q(t.MoonFraction_2010)});
      };
    }
    orbisal::InstallMoonDisplays(form, folder,
                                 [&errors](const std::string& text) { errors.ReportProblems({text}, "Moon"); });
    form.statusHooks.starSignName = [](int year, int dayOfYear) {
      std::string sign;
      orbisal::StarSignName(year, dayOfYear, sign);
      return sign;
    };
    orbisal::tools::InstallTools(form, folder, orbisal::InstallTree(env));
    if (!listenError.empty()) orbisal::WriteRunLog("FormCreate: SINGLE INSTANCE NOT LISTENING, " + listenError);
    const orbisal::SaveAllPlaces places{folder, orbisal::AutostartFolder(env.xdgConfigHome, env.home), env.executable};
    orbisal::InstallOptionsPage(form, folder, [&form, &errors, &host, places, folder](bool silent) {
      const auto playSaveSound = [&host, &folder] {
        if (const auto snap = orbisal::PathResolver(folder).Resolve("Sounds\\SNAP.WAV")) {
          std::error_code ec;
          if (std::filesystem::is_regular_file(*snap, ec)) host.PlaySound(*snap);
        }
      };
      return orbisal::SaveAllSettingsOnDesktop(places, form.settings, errors, silent, playSaveSound).ok();
    });
    orbisal::InstallHelpBackupControls(form, folder);
    orbisal::tools::InstallToolsAfterCore(form, folder);
    orbisal::feeds::InstallFeedsPages(form, folder, form.settings);
    QObject::connect(&instance, &orbisal::SingleInstance::ShowRequested, &form,
                     &orbisal::TForm1::ShowFromOtherInstance);
    // The window's first place: centred for its design width of 536.
    if (const QScreen* screen = form.screen()) {
      const QRect area = screen->geometry();
      form.PlaceWindow(area.x() + (area.width() - 536) / 2,
                       area.y() + (area.height() + form.screenYOffset - 480) / 2);
    }
    // Where no tray takes the icon yet, the main timer's re-add every 20
    // seconds is the later attempt; the start does not wait for it.
    form.trayIconAddedLate = !form.AddTrayIcon();
    std::array<orbisal::AlarmClockSlot, 4> alarms;
    for (std::size_t k = 1; k < r.settings.AlarmClocks.size(); ++k) alarms[k - 1] = r.settings.AlarmClocks[k];
    form.StartMainTimer(folder, alarms);
    orbisal::InstallAlarmClockGroup(form, folder);
    const orbisal::EventsHome home = EventsHomeOf(r.locations.home, r.settings);
    auto* events = new orbisal::EventsTabs(form, folder, home, [&form](int year, int month, int day) {
      form.selectedYear = year;
      form.selectedMonth = month;
      form.selectedDay = day;
      form.SetActivePage(static_cast<int>(orbisal::TabPageIndex::Calendar));
      if (orbisal::CalendarTabs* tabs = orbisal::CalendarTabsOf(form)) {
        tabs->calendar->LeftButtonCal({year, month, day});
      }
    });
    events->Start();
    orbisal::CalendarDiaryPages* diaryPages =
        orbisal::LinkEventsAndDiaryToCalendar(form, folder, *events, [&errors](const std::string& text) {
          errors.ReportProblems({text}, "Diary");
        });
    orbisal::printing::LinkReportsToTabs(form, *events, diaryPages);
    form.reports->services.onMissingFile = [&errors](const std::string& path) {
      errors.ReportProblems({"The file \"" + path + "\" is missing."}, "Reports");
    };
    const int contactFilter = r.settings.FavouriteContact;
    auto* pim = new orbisal::PimTab(form, folder,
                                    static_cast<orbisal::ContactKindFilter>(
                                        contactFilter >= 0 && contactFilter <= 2 ? contactFilter : 2));
    pim->Start();
    auto* onThisDay = new orbisal::OnThisDayTab(form, folder);
    onThisDay->Start();
    orbisal::InstallCalendarQuotations(form);
    const orbisal::PlanetsPages planetsPages = orbisal::InstallPlanetsPages(form, SkyPlaceOf(r.locations.home, r.settings));
    // The perigee page puts the Planets tab back to now; the phenomena
    // reports first fill that tab's list.
    form.reports->refreshPlanets = [p = planetsPages.planets] {
      p->DateTimePicker6->setDate(QDate::currentDate());
      p->DateTimePicker7->setTime(QTime::currentTime());
      p->DisplayPlanetsClick();
      p->DisplayPlanets2016();
    };
    form.reports->runPhenomenaList = [p = planetsPages.phenomena](int kind, const std::string& yearText) {
      p->Edit2->setText(QString::fromStdString(yearText));
      p->ComboBox19->setCurrentIndex(kind);
      p->Button29Click();
    };
    // The status labels of the Astronomy, Calendar, Events and About tabs,
    // once those tabs are built.
    orbisal::InstallStatusLabels(form);
    form.SetActivePage(r.settings.StartPageIndex);
    // Without "Show at start-up" the program starts in the tray only.
    form.tabShowGuard = !r.showWindow && form.TrayAvailable();
    form.Details1Click();
  };
  const orbisal::StartupResult started = orbisal::RunStartupSequence(inputs, host, registry);
  // "Run once at start" means once: its entry goes at the next start.
  orbisal::ConsumeAutostartOnceEntry(orbisal::AutostartFolder(env.xdgConfigHome, env.home));
  if (started.stopped) return 1;
  if (!started.problems.empty()) errors.LogProblems(started.problems);
  // A welcome question answered Yes opens its page in the shown window.
  if (started.openPage >= 0) {
    form.SetActivePage(started.openPage);
    form.Details1Click();
  }
  // Every 21st start backs up the data.
  if (orbisal::PeriodicBackupDue(form.settings.StartCount)) {
    orbisal::TForm5& backup = orbisal::FileOperationsWindow(form, folder);
    backup.Select(orbisal::FileOperation::BackupToFolder);
    backup.Button2Click();
  }
  if (!orbisal::TerminationRequested()) QApplication::exec();
  // Every end once the main form exists (Exit, end of the session) has code 1.
  return 1;
}

}  // namespace orbisal

int main(int argc, char** argv) { return orbisal::MainProgram(argc, argv); }
