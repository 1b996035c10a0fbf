#include "locations/gui/LocationsInstall.h"

#include "core/gui/DesktopServices.h"
#include "core/gui/OptionsPage.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/StartupSequence.h"
#include "core/system/WebAddress.h"
#include "core/timer/StatusInputs.h"
#include "locations/gui/AtomicForm.h"
#include "locations/gui/ClocksPage.h"
#include "locations/gui/CompareWindow.h"
#include "locations/gui/DeskClock.h"
#include "locations/gui/FavouriteBlocks.h"
#include "locations/gui/LocationPage.h"
#include "locations/gui/LocationsLinks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace orbisal {

namespace {

// The eight world clocks' inputs from the loaded favourites.
WorldClockInputs WorldClockInputsFrom(const FavouritesLoad& locations, const Settings& s) {
  WorldClockInputs in;
  for (std::size_t n = 0; n < in.places.size() && n < locations.favourites.size(); ++n) {
    const FavouriteLocation& f = locations.favourites[n];
    in.places[n] = {f.caption,  f.zoneOffsetText, f.utcOffset,          f.dstActive,
                    f.latitude, f.longitude,      f.zone.daylightSaving, f.zone.moroccan};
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

ClockModes ClockModesOf(const Settings& s) {
  return {s.DaylightRule, s.News.MoroccoRamadanActive && s.News.RamadanRule, s.News.RamadanStart, s.News.RamadanEnd};
}

// What the Location tab compares its chosen city with.
ChosenCityHome ChosenCityHomeOf(const FavouritesLoad& locations, const Settings& s) {
  return {locations.home.latitude, locations.home.longitude, s.DistanceUnit, s.Hour24Clock, ClockModesOf(s)};
}

}  // namespace

void ApplyLocations(const FavouritesLoad& locations, TForm1& form, ProgramCore& core) {
  const HomeLocationState& home = locations.home;
  form.SetHomeCountryText(QString::fromStdString(home.countryText));
  MainTimerSettings& t = core.timer.settings;
  t.home = {home.daylightStartDay, home.daylightEndDay, home.dstStartHour, home.dstEndHour, home.timeZone};
  t.homeLocationSlot = home.slot;
  for (std::size_t n = 0; n < locations.favourites.size(); ++n) {
    const FavouriteLocation& f = locations.favourites[n];
    t.favourites[n] = {f.dstStartDay, f.dstEndDay, f.dstStartHour, f.dstEndHour, f.utcOffset};
    t.favouriteNames[n] = f.country;
  }
  ApplyStatusSettings(core.settings, home, core.timer.statusSettings);
}

namespace {

// The favourites menu's captions and check mark, as the favourites' refresh sets them.
void ShowFavouriteCaptions(const FavouritesLoad& locations, LocationPage& page) {
  std::array<QString, 8> captions;
  for (std::size_t n = 0; n < captions.size() && n < locations.favourites.size(); ++n)
    captions[n] = QString::fromStdString(locations.favourites[n].caption);
  page.SetFavouriteCaptions(captions, locations.home.slot);
}

// What the Location tab's favourite blocks need of each favourite beyond its clock row.
void ShowBlockPlaces(const FavouritesLoad& locations, const Settings& s,
                     FavouriteBlocks& blocks) {
  std::array<FavouriteBlockPlace, 8> places;
  for (std::size_t n = 0; n < places.size() && n < locations.favourites.size(); ++n) {
    const FavouriteLocation& f = locations.favourites[n];
    places[n] = {QString::fromStdString(s.ShowDegreesMinutes ? f.coordDegMinText : f.coordText), f.weatherCode,
                 f.latitude, f.longitude};
  }
  blocks.SetPlaces(places);
}

// The compare window a clock face or a favourite opens, made the first time
// one asks for it (its 48 lines of times need not hold up the start).
TForm4& CompareWindowOf(TForm1& form) {
  if (auto* made = form.findChild<TForm4*>(QString(), Qt::FindDirectChildrenOnly)) return *made;
  return *new TForm4(&form);
}

// The world clocks, and the compare window a face opens. The Clocks tab
// that shows them is built when first shown; the clocks' rows are there
// for the other windows before that.
WorldClocks* InstallWorldClocks(const StartupResult& r, TForm1& form, ProgramCore& core) {
  auto* clocks = new WorldClocks(&form);
  clocks->SetInputs(WorldClockInputsFrom(r.locations, r.settings));
  core.timer.links.daylightStatesChanged = [clocks](const std::array<bool, 8>& favourites, bool home) {
    clocks->SetDaylightStates(favourites, home);
  };
  const int clocksTab = static_cast<int>(TabPageIndex::Clocks);
  form.AddPageBuilder(clocksTab, [&form, clocks, clocksTab] {
    auto* page = new ClocksPage(*clocks, form.Sheet(clocksTab));
    // Under the page's other lines (the countdown), as if made before them.
    page->lower();
    page->show();  // the sheet may be on the screen already
    QObject::connect(page, &ClocksPage::FaceClicked, &form, [&form, clocks](int slot) {
      CompareWindowOf(form).Show(clocks->Rows(), clocks->Inputs(), clocks->Inputs().homeSlot, slot, Now());
    });
  });
  return clocks;
}

// The clock synchronisation window and the desk clock, from the tray menu.
void BuildClockWindows(const std::filesystem::path& folder, TForm1& form, ProgramCore& core, WorldClocks* clocks,
                       LocationsLinks& links) {
  QMenu* tray = form.PopupMenu1();
  if (tray->actions().size() < 2) return;
  auto* atomic = new TAtomicForm(folder, &form);
  auto* desk = new TForm6(folder / "ZUDOVED.INI", [clocks] { return clocks->Rows(); }, &form);
  links.SetAtomicClock(atomic);
  links.SetDeskClock(desk);
  // "Auto Open?": the clock comes up with the program, in its compact view.
  if (desk->Settings().autoOpen) OpenDeskClock(*desk, true);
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
  QObject::connect(desk, &TForm6::SyncWindowRequested, sync, &QAction::trigger);
  // The column's lines and icons bring the main window up on a tab; the
  // forecast, the converter, the sundial and the desktop's settings are the
  // other tabs' (the links' hooks).
  QObject::connect(desk, &TForm6::DateTimeSettingsRequested, desk, [&links] {
    if (links.openDateTimeSettings) links.openDateTimeSettings();
  });
  QObject::connect(desk, &TForm6::PageRequested, &form, [&form](int page) {
    form.Details1Click();
    form.SetActivePage(page);
  });
  QObject::connect(desk, &TForm6::FullScreenSundialRequested, &form, [&links] {
    if (links.showFullScreenSundial) links.showFullScreenSundial();
  });
  QObject::connect(desk, &TForm6::ForecastRequested, &form, [&core, &links] {
    const int slot = std::clamp(core.timer.settings.homeLocationSlot, 1, 8);
    if (links.showForecast) links.showForecast(slot);
  });
  QObject::connect(desk, &TForm6::SlotForecastRequested, &form, [&links](int slot) {
    if (slot < 1 || slot > 8) return;
    if (links.showForecast) links.showForecast(slot);
  });
  QObject::connect(desk, &TForm6::CurrencyConverterRequested, &form, [&links] {
    if (links.showCurrencyConverter) links.showCurrencyConverter();
  });

  // The main timer's automatic check only compares the clocks: setting the
  // PC clock is left to the system's time service or to "Set Time" in the
  // window. The answer arrives in the event loop and goes to the Help tab's
  // status line.
  auto automatic = std::make_shared<bool>(false);
  core.timer.links.synchronisePcClock = [atomic, automatic]() -> std::string {
    if (atomic->Busy()) return {};
    *automatic = true;
    atomic->JvBitBtn1Click();
    return {};
  };
  QObject::connect(atomic, &TAtomicForm::Finished, &form, [&core, automatic](bool, bool, const QString& text) {
    if (!*automatic) return;
    *automatic = false;
    if (core.backup.showHelpStatus) core.backup.showHelpStatus((">> " + text + " <<").toStdString());
  });
}

// The favourites and the home read again from their files (a favourite
// stored or a new home made on the Location tab, a display option changed):
// they reach the world clocks, the main timer and the status texts at once,
// not at the next start, and the Location tab when it is built. `loaded`
// keeps the favourites as last loaded.
std::function<void()> FavouritesReload(const std::filesystem::path& folder, TForm1& form, ProgramCore& core,
                                       WorldClocks* clocks, std::shared_ptr<FavouritesLoad> loaded,
                                       std::function<LocationPage*()> page) {
  return [folder, &form, &core, clocks, loaded, page] {
    // A new home brings its own clock: every Now() reads the new home's time
    // from here on, and the main timer takes the move for no jump of the PC's.
    const Settings& s = core.settings;
    const DateTime utc = UtcNow();
    const DateTime before = CivilFromUtc(utc);
    const FavouritesLoad locations = LoadLocationsFollowingHome(folder, s, [] { return Now(); });
    if (MainTimerSchedule* schedule = core.timer.Schedule()) schedule->CivilClockMoved(CivilFromUtc(utc) - before);
    *loaded = locations;
    ApplyLocations(locations, form, core);
    for (const auto& follow : core.homeChanged) follow(locations.home);
    if (LocationPage* shown = page()) {
      shown->SetHome(ChosenCityHomeOf(locations, s));
      ShowFavouriteCaptions(locations, *shown);
      ShowBlockPlaces(locations, s, *shown->Blocks());
      shown->SetDegreesMinutes(s.ShowDegreesMinutes);
    }
    clocks->SetInputs(WorldClockInputsFrom(locations, s));
    if (MainTimerSchedule* schedule = core.timer.Schedule()) schedule->forceRefresh = true;
    core.timer.Poke();
  };
}

// The Location tab: lists, the chosen city on the globe, Store and Use, for
// the favourites as last loaded.
LocationPage* BuildLocationTab(const std::filesystem::path& folder, TForm1& form, ProgramCore& core, WorldClocks* clocks,
                               std::shared_ptr<FavouritesLoad> loaded) {
  Settings& settings = core.settings;
  const FavouritesLoad& start = *loaded;
  // A sheet not shown yet has not been given the size the shown ones have:
  // given it now, the page is laid out once, at the size it is shown at.
  TTabSheet* sheet = form.Sheet(static_cast<int>(TabPageIndex::Location));
  if (const TTabSheet* shown = form.Sheet(form.ActivePageIndex()); shown && shown != sheet && shown->isVisible())
    sheet->resize(shown->size());
  // Shown once filled: its layout is worked out once, for the texts it shows.
  auto* page = new LocationPage(folder / "Data", sheet);
  // The box that tells of a new home names it.
  page->newHomeDetails = [&settings, loaded] {
    return QString::fromStdString(NewHomeDetailsText(*loaded, settings.ShowDegreesMinutes, ClockModesOf(settings)))
        .replace('\r', '\n');
  };
  page->SetHome(ChosenCityHomeOf(start, settings));
  // While the tab is shown the window's caption names the chosen city and
  // its daylight-saving changes of this year.
  const int locationTab = static_cast<int>(TabPageIndex::Location);
  form.SetPageCaption(locationTab, [page] { return page->WindowCaption(); });
  QObject::connect(page, &LocationPage::CaptionChanged, &form, [&form, locationTab](const QString& caption) {
    if (form.ActivePageIndex() == locationTab) form.setWindowTitle(caption);
  });
  // A favourite replaced: the eight places' weather comes again at the next tick.
  MainTimerHost& timer = core.timer;
  QObject::connect(page, &LocationPage::WeatherRefreshRequested, &form, [&timer] {
    if (MainTimerSchedule* schedule = timer.Schedule()) {
      schedule->weatherDone = false;
      schedule->weatherFetchRequested = true;
    }
    timer.Poke();
  });
  ShowFavouriteCaptions(start, *page);
  // The favourite blocks follow the world clocks; their lines open pages,
  // the coordinates or the compare window.
  FavouriteBlocks* blocks = page->Blocks();
  ShowBlockPlaces(start, settings, *blocks);
  page->SetDegreesMinutes(settings.ShowDegreesMinutes);
  blocks->SetSites({QString::fromStdString(settings.News.WebText("CIA")), "https://www.google.com/", {}});
  blocks->ShowRows(clocks->Rows(), clocks->Inputs());
  QObject::connect(clocks, &WorldClocks::Refreshed, blocks,
                   [clocks, blocks] { blocks->ShowRows(clocks->Rows(), clocks->Inputs()); });
  auto opener = std::make_shared<DesktopWebOpener>(&form);
  QObject::connect(blocks, &FavouriteBlocks::OpenPage, &form, [opener, folder](const QUrl& url) {
    OpenWebSite(url.toString(QUrl::FullyEncoded).toStdString(), folder, *opener);
  });
  const NewsValues& web = settings.News;
  page->SetSites({QString::fromStdString(web.WebText("CIA")), QString::fromStdString(web.WebText("Getty")),
                  QString::fromStdString(web.WebText("DSTNews")), QString::fromStdString(web.WebText("DSTNews2")), {},
                  {}});
  QObject::connect(page, &LocationPage::OpenPage, &form, [opener, folder](const QUrl& url) {
    OpenWebSite(url.toString(QUrl::FullyEncoded).toStdString(), folder, *opener);
  });
  // "Synchronize" runs the feeds' location update (the main timer's network
  // steps, as the feeds install them), which asks first and tells the outcome.
  QObject::connect(page, &LocationPage::SynchronizeRequested, &form, [&timer] {
    if (MainTimerServices* feeds = timer.links.feeds) feeds->OfferLocationUpdate();
  });
  QObject::connect(blocks, &FavouriteBlocks::ShowCoordinates, &form,
                   [&form](const QString& text) { QMessageBox::information(&form, kProgramTitle, text); });
  QObject::connect(blocks, &FavouriteBlocks::CompareRequested, &form, [&form, clocks](int slot, bool b) {
    TForm4& compare = CompareWindowOf(form);
    compare.Show(clocks->Rows(), clocks->Inputs(), clocks->Inputs().homeSlot, slot, Now());
    if (const QScreen* screen = form.screen()) PlaceCompareWindow(form, compare, b, screen->geometry());
  });
  // The map area's look comes from the settings and goes back into them.
  const Settings& s = settings;
  page->ApplyLook({s.LocationGlobe3D, s.ShowTimeZoneMap, s.LocationMarkerX, s.LocationMarkerY, s.WorldColourScheme,
                   s.ShowGraticule});
  QObject::connect(page, &LocationPage::LookChanged, &form, [&settings](const LocationLook& look) {
    Settings& t = settings;
    t.LocationGlobe3D = look.globe3D;
    t.ShowTimeZoneMap = look.zoneMapShown;
    t.LocationMarkerX = look.zoneMapLeft;
    t.LocationMarkerY = look.zoneMapTop;
    t.WorldColourScheme = look.colourScheme;
    t.ShowGraticule = look.graticule;
  });
  page->show();
  return page;
}

}  // namespace

LocationsLinks& InstallLocations(TForm1& form, ProgramCore& core, const StartupResult& started,
                                 const std::filesystem::path& programFolder) {
  auto* links = new LocationsLinks(&form);
  const Settings& s = core.settings;
  LocationLook look;
  look.colourScheme = s.WorldColourScheme;
  look.graticule = s.ShowGraticule;
  links->SetDefaultLook(look);
  ApplyLocations(started.locations, form, core);
  WorldClocks* clocks = InstallWorldClocks(started, form, core);
  links->SetClocks(clocks);
  BuildClockWindows(programFolder, form, core, clocks, *links);
  // The Location tab is built when first shown, or when a link needs its
  // chosen city or its favourites menu.
  auto loaded = std::make_shared<FavouritesLoad>(started.locations);
  QPointer<LocationsLinks> guarded(links);
  links->SetFavouritesReload(FavouritesReload(programFolder, form, core, clocks, loaded, [guarded] {
    return guarded ? guarded->BuiltLocationPage() : nullptr;
  }));
  const int locationTab = static_cast<int>(TabPageIndex::Location);
  form.AddPageBuilder(locationTab, [programFolder, &form, &core, clocks, loaded, links] {
    LocationPage* page = BuildLocationTab(programFolder, form, core, clocks, loaded);
    links->SetLocationPage(page);
    QObject::connect(page, &LocationPage::DateTimeSettingsRequested, links, [links] {
      if (links->openDateTimeSettings) links->openDateTimeSettings();
    });
  });
  links->SetLocationPageBuilder([&form, locationTab] { form.EnsurePageBuilt(locationTab); });
  return *links;
}

void InstallDeskClockInformation(ProgramCore& core, LocationsLinks& locations) {
  QPointer<TForm6> desk = locations.DeskClock();
  if (!desk) return;
  core.timer.links.minuteStatusShown.push_back([desk](const MinuteStatus& status) {
    if (!desk) return;
    const MinuteStatusTexts& t = status.texts;
    const auto q = [](const std::string& text) { return QString::fromStdString(text); };
    desk->SetInformation({q(t.AstroLabel23), q(t.Label493_2010), q(t.Label487), q(t.AstroLabel9),
                          q(t.AstroLabel12), q(t.MoonFraction_2010), q(status.DawnText), q(status.DuskText),
                          status.DawnTime});
  });
}

QGroupBox* LocationDisplayGroup(Settings& settings, std::function<void()> changed, QWidget* parent,
                                std::function<void()> openSync) {
  auto* group = new QGroupBox("Location display", parent);
  group->setObjectName("LocationDisplayGroup");
  auto* row = new QHBoxLayout(group);
  row->addWidget(new QLabel("Daylight Saving:", group));
  auto* daylight = new QComboBox(group);
  daylight->setObjectName("DaylightCombo");
  daylight->addItems({"Automatic", "Manual", "None"});
  daylight->setCurrentIndex(settings.DaylightRule == 2 ? 2 : 0);
  row->addWidget(daylight);
  auto* dms = new QCheckBox("Degrees\u00b0 Minutes'", group);
  dms->setObjectName("DMS_CheckBox");
  dms->setChecked(settings.ShowDegreesMinutes);
  row->addWidget(dms);
  row->addStretch(1);
  if (openSync) {
    auto* sync = new QPushButton("Atomic Clock ...", group);
    sync->setObjectName("AtomicClockButton");
    sync->setToolTip("Atomic Clock Synchronizer");
    QObject::connect(sync, &QPushButton::clicked, group, [openSync] { openSync(); });
    row->addWidget(sync);
  }
  auto notify = std::make_shared<std::function<void()>>(std::move(changed));
  QObject::connect(daylight, &QComboBox::activated, group, [&settings, notify](int index) {
    // Manual has no rule of its own: it behaves as Automatic.
    settings.DaylightRule = index == 2 ? 2 : 0;
    if (*notify) (*notify)();
  });
  QObject::connect(dms, &QCheckBox::toggled, group, [&settings, notify](bool on) {
    settings.ShowDegreesMinutes = on;
    if (*notify) (*notify)();
  });
  return group;
}

void InstallLocationDisplayOptions(ProgramCore& core, OptionsSections& options, LocationsLinks& locations) {
  QPointer<LocationsLinks> links = &locations;
  options.AddSection([&settings = core.settings, links] {
    return LocationDisplayGroup(
        settings,
        [links] {
          if (links) links->ReloadFavourites();
        },
        nullptr,
        [links] {
          if (links) links->OpenAtomicClock();
        });
  });
}

}  // namespace orbisal
