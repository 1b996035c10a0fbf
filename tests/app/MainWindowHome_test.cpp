#include "app/MainWindowInstall.h"

#include "calendar/CalendarController.h"
#include "calendar/gui/CalendarInstall.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/timer/MinuteStatus.h"
#include "core/startup/StartupSequence.h"
#include "events/gui/EventsTabs.h"
#include "locations/CityLists.h"
#include "locations/FavouritesStore.h"
#include "locations/gui/ClocksPage.h"
#include "locations/gui/DeskClock.h"
#include "locations/gui/LocationPage.h"
#include "planets/gui/PlanetsPages.h"
#include "displays/gui/DisplaysInstall.h"
#include "displays/gui/MoonPage.h"
#include "displays/gui/MoonPanel.h"
#include "displays/gui/MoonPhasesPage.h"
#include "displays/gui/SunPage.h"
#include "displays/gui/SundialPage.h"
#include "core/gui/AstronomyStatusPanel.h"
#include "core/gui/OptionsPage.h"
#include "locations/gui/LocationsLinks.h"
#include "printing/qt/ReportsTab.h"
#include "feeds/gui/FeedsInstall.h"
#include "feeds/gui/WeatherTab.h"
#include "tools/gui/ConvertTabPage.h"
#include "platform/DateTimeFormat.h"
#include "platform/ProgramFolder.h"
#include "platform/qt/WindowFont.h"
#include "printing/qt/ReportEngines.h"
#include "support/ScopedSystemZone.h"
#include "QuietStartupHost.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLayout>
#include <QScrollArea>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QTimer>

#include <deque>
#include <map>
#include <mutex>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbisal {
namespace {

namespace fs = std::filesystem;

using testing::QuietStartupHost;

// The main window as the program's entry builds it: a program folder seeded
// from the install tree, the real start-up sequence, and the installs run as
// its first view. Only the desktop part (window place, tray icon, main
// timer) is left out, so nothing ticks and nothing reaches the network.
struct InstalledWindow {
  testing::TempDir dir;
  fs::path folder = dir.path() / "program";
  // Mid-January: summer time in Sydney, none in London; or the UTC instant
  // a test gives, shown in the home's zone.
  FixedClock clock{EncodeDateTime(2026, 1, 15, 12, 0, 0)};
  std::optional<FixedUtcClock> utcClock;
  ScopedClock scoped{utcClock ? static_cast<const Clock&>(*utcClock) : clock};
  QuietStartupHost host;
  RegistryStore registry{dir.path() / "config"};
  ProgramCore core;
  TForm1 form;
  MainWindowParts parts;
  StartupResult started;
  std::vector<std::string> problems;

  // `prepare` may change the seeded program folder before the start.
  explicit InstalledWindow(std::optional<DateTime> utc = std::nullopt,
                           const std::function<void(const fs::path&)>& prepare = {})
      : utcClock(utc ? std::optional<FixedUtcClock>(*utc) : std::nullopt) {
    const SeedResult seed = SeedProgramFolder(ORBISAL_INSTALL_TREE_DIR, folder);
    if (!seed.ok) throw std::runtime_error(seed.message);
    if (prepare) prepare(folder);
    MainWindowEntry entry;
    entry.installTree = ORBISAL_INSTALL_TREE_DIR;
    entry.reportProblem = [this](const std::string& text, const std::string& heading) {
      problems.push_back(heading + ": " + text);
    };
    StartupInputs inputs;
    inputs.programFolder = folder;
    inputs.executable = "/usr/bin/orbisal";
    inputs.firstView = [this, entry](const StartupResult& r) { parts = InstallMainWindow(form, core, r, folder, entry); };
    started = RunStartupSequence(inputs, host, registry);
  }

  // Every page as its first visit builds it.
  void BuildEveryPage() {
    for (int page = 0; page < kTabPageCount; ++page) form.EnsurePageBuilt(page);
  }
};

// Where one tab keeps the home it computes for: degrees north, degrees east,
// hours east of Greenwich (a tab that keeps no longitude leaves it out), and
// the days of this year its summer time starts and ends.
struct HomeReading {
  std::string tab;
  double latitude = 0;
  std::optional<double> eastLongitude;
  double zone = 0;
  int summerStart = 0, summerEnd = 0;
};

std::vector<HomeReading> ReadHomes(InstalledWindow& w) {
  TForm1& form = w.form;
  std::vector<HomeReading> readings;
  if (CalendarTabs* calendar = w.parts.calendar) {
    const RiseSetSettings& p = calendar->calendar->Options().place;
    readings.push_back({"Calendar", p.latitude, -p.longitude, p.timeZone, p.daylightStartDay, p.daylightEndDay});
  }
  if (auto* events = form.findChild<EventsTabs*>()) {
    const EventsHome& h = events->Model().Home();
    readings.push_back({"Events", h.latitude, std::nullopt, h.seasons.timeZone, h.seasons.daylightStartDay,
                        h.seasons.daylightEndDay});
  }
  if (auto* planets = form.findChild<PlanetsPage*>()) {
    const planets::SkyPlace& h = planets->Home();
    readings.push_back({"Planets", h.latitude, h.eastLongitude, h.zoneHours, h.daylightStartDay, h.daylightEndDay});
  }
  if (w.parts.reports) {
    const printing::ReportsHome& h = w.parts.reports->home;
    readings.push_back({"Reports rise and set", h.riseSet.latitude, -h.riseSet.longitude, h.riseSet.timeZone,
                        h.riseSet.daylightStartDay, h.riseSet.daylightEndDay});
    readings.push_back({"Reports seasons", h.riseSet.latitude, std::nullopt, h.seasons.timeZone,
                        h.seasons.daylightStartDay, h.seasons.daylightEndDay});
  }
  return readings;
}

void ExpectEveryTabAt(InstalledWindow& w, const FavouriteLocation& place) {
  const std::vector<HomeReading> readings = ReadHomes(w);
  ASSERT_EQ(readings.size(), 5u) << "a tab is missing from the installed window";
  for (const HomeReading& r : readings) {
    SCOPED_TRACE(r.tab + " at " + place.cityName);
    EXPECT_DOUBLE_EQ(r.latitude, place.latitude);
    if (r.eastLongitude) {
      EXPECT_DOUBLE_EQ(*r.eastLongitude, -place.longitude);
    }
    EXPECT_DOUBLE_EQ(r.zone, place.utcOffset);
    EXPECT_EQ(r.summerStart, place.dstStartDay);
    EXPECT_EQ(r.summerEnd, place.dstEndDay);
  }
  // The main timer keeps the home's daylight-saving period (its clock
  // changes and chime follow it); the status texts its name.
  SCOPED_TRACE("main timer at " + place.cityName);
  const DaylightPeriod& t = w.core.timer.settings.home;
  EXPECT_EQ(t.startDay, place.dstStartDay);
  EXPECT_EQ(t.endDay, place.dstEndDay);
  EXPECT_DOUBLE_EQ(t.startHour, place.dstStartHour);
  EXPECT_DOUBLE_EQ(t.endHour, place.dstEndHour);
  EXPECT_TRUE(w.form.HomeCountryText().startsWith(QString::fromStdString(place.cityName)))
      << w.form.HomeCountryText().toStdString();
}

// A favourite made home with the Location tab's "Use" reaches every tab at
// once, not at the next start: each tab's place, zone and daylight saving
// move from the old home to the new one, whether the tab was built before
// the change or is first built after it.
TEST(MainWindowHome, UseOnTheLocationTabMovesEveryTabToTheNewHome) {
  for (const bool builtBefore : {true, false}) {
    SCOPED_TRACE(builtBefore ? "tabs built before Use" : "tabs built after Use");
    InstalledWindow w;
    ASSERT_FALSE(w.started.stopped);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    const FavouritesLoad& shipped = w.started.locations;
    ASSERT_EQ(shipped.home.slot, 3);
    const FavouriteLocation london = shipped.favourites[2];
    const FavouriteLocation sydney = shipped.favourites[6];
    ASSERT_EQ(london.cityName, "London");
    ASSERT_EQ(sydney.cityName, "Sydney");
    // The two homes differ in every value looked at, so a tab left behind shows.
    ASSERT_NE(sydney.latitude, london.latitude);
    ASSERT_NE(sydney.longitude, london.longitude);
    ASSERT_NE(sydney.utcOffset, london.utcOffset);
    ASSERT_NE(sydney.dstStartDay, london.dstStartDay);
    if (builtBefore) {
      w.BuildEveryPage();
      SCOPED_TRACE("as started");
      ExpectEveryTabAt(w, london);
    }

    w.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Location));
    auto* page = w.form.findChild<LocationPage*>();
    ASSERT_NE(page, nullptr);
    page->ChooseList(kMemorisedList);
    page->ChooseCity(6);
    ASSERT_EQ(Line(page->ChosenCityRecord(), kLocCity), "Sydney");
    QPushButton* use = nullptr;
    for (auto* button : page->findChildren<QPushButton*>()) {
      if (button->text() == "Use") use = button;
    }
    ASSERT_NE(use, nullptr);
    // The PC's zone differs from Sydney's: the offer of the desktop's time
    // settings is answered No instead of waiting for a user.
    int asked = 0;
    page->askYesNo = [&asked](const QString&, const QString&) {
      ++asked;
      return false;
    };
    page->pcZoneOffset = [] { return 0.0; };
    QString told;
    page->showBox = [&told](LocationPage::BoxKind, const QString& text) { told = text; };
    use->click();
    EXPECT_EQ(asked, 1);
    // The box names the new home with its coordinates.
    EXPECT_EQ(told.toStdString(),
              "New home location for Orbisal chosen!\nSydney, Australia [33.87\u00b0 S, 151.22\u00b0 E]");

    EXPECT_EQ(w.core.timer.settings.homeLocationSlot, 7);
    w.BuildEveryPage();
    {
      SCOPED_TRACE("after Use");
      ExpectEveryTabAt(w, sydney);
    }
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
  }
}

// Qt's warnings while it lives, by their text.
class QtWarnings {
 public:
  QtWarnings() {
    std::lock_guard lock(mutex_);
    active_ = this;
    previous_ = qInstallMessageHandler(&QtWarnings::Handle);
  }
  ~QtWarnings() {
    qInstallMessageHandler(previous_);
    std::lock_guard lock(mutex_);
    active_ = nullptr;
  }
  std::vector<std::string> Containing(const std::string& text) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> found;
    for (const std::string& m : messages_)
      if (m.find(text) != std::string::npos) found.push_back(m);
    return found;
  }

 private:
  static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
    std::lock_guard lock(mutex_);
    if (active_ && type == QtWarningMsg) active_->messages_.push_back(message.toStdString());
  }
  static inline std::mutex mutex_;
  static inline QtWarnings* active_ = nullptr;
  QtMessageHandler previous_ = nullptr;
  std::vector<std::string> messages_;
};

// The program's window font is sized in pixels; no page may ask Qt for a
// smaller face by scaling its point size (-1), which is refused with a
// warning and leaves the face at full size.
TEST(MainWindowHome, EveryPageScalesThePixelSizedWindowFont) {
  const QFont before = QApplication::font();
  QApplication::setFont(ProgramWindowFont());
  std::vector<std::string> negative;
  {
    QtWarnings warnings;
    InstalledWindow w;
    ASSERT_FALSE(w.started.stopped);
    w.form.show();
    for (int page = 0; page < kTabPageCount; ++page) {
      w.form.SetActivePage(page);
      QApplication::processEvents();
    }
    negative = warnings.Containing("Point size <= 0");
  }
  QApplication::setFont(before);
  EXPECT_TRUE(negative.empty()) << negative.size() << " times: " << negative.front();
}

// The rows the Clocks tab shows: city (its caption's start), time, date.
struct ShownClock {
  std::string city, time, date;
};

std::vector<ShownClock> ShownClocks(TForm1& form) {
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Clocks));
  std::vector<ShownClock> shown;
  if (auto* clocks = form.findChild<ClocksPage*>()) {
    for (const WorldClockRow& r : clocks->Rows()) shown.push_back({r.city, r.time, r.date});
  }
  return shown;
}

// Wellington's record as the Australasia list holds it.
LocationRecord WellingtonRecord(const fs::path& data) {
  std::vector<std::string> zones;
  ReadTextLines(data / "TimeZones.TXT", zones);
  const CityList list = ReadCityList(data, 7, zones);
  for (const LocationRecord& r : list.records)
    if (Line(r, kLocCity) == "Wellington") return r;
  return {};
}

// Wellington made home in the favourites file before the start, over Hong Kong.
void WellingtonHomeInTheFiles(const fs::path& folder) {
  const fs::path file = folder / "Data" / "Memorised Locations_4.TXT";
  const FavouritesFile f = ReadFavouritesFile(file);
  const LocationRecord wellington = WellingtonRecord(folder / "Data");
  const FavouritesChange stored = MemoriseFavourite(f.records, wellington, 2);
  const FavouritesChange home = UseFavouriteAsHome(stored.favourites, wellington);
  std::string error;
  ASSERT_TRUE(WriteFavouritesFile(file, f.count, home.favourites, error)) << error;
}

// Wellington made home through the Location tab: stored over the favourite
// in slot 2, then "Use", answering No to the time-zone question.
void MakeWellingtonHome(TForm1& form) {
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Location));
  auto* page = form.findChild<LocationPage*>();
  ASSERT_NE(page, nullptr);
  page->askYesNo = [](const QString&, const QString&) { return false; };
  page->showBox = [](LocationPage::BoxKind, const QString&) {};
  page->ChooseList(7);  // Australasia
  for (int n = 0; n < 500; ++n) {
    page->ChooseCity(n);
    if (Line(page->ChosenCityRecord(), kLocCity) == "Wellington") break;
  }
  ASSERT_EQ(Line(page->ChosenCityRecord(), kLocCity), "Wellington");
  ASSERT_TRUE(page->MemoriseButtonClick(2));
  page->ChooseList(kMemorisedList);
  for (int n = 0; n < 8; ++n) {
    page->ChooseCity(n);
    if (Line(page->ChosenCityRecord(), kLocCity) == "Wellington") break;
  }
  page->UseButtonClick();
  ASSERT_TRUE(form.HomeCountryText().startsWith("Wellington")) << form.HomeCountryText().toStdString();
}

// Every clock tells the true time, whatever the system's zone: the home's
// (the program's "now", the Calendar tab's today, the sun and moon of the
// minute) and each favourite's, from the one UTC instant. Published clocks:
// on 3 March 2026 New Zealand keeps summer time (UTC+13), the UK and New
// York standard time; on 1 July 2026 the UK and New York keep summer time,
// Sydney and Wellington standard time.
TEST(MainWindowHome, EveryClockTellsTheTrueTimeWhateverTheSystemZone) {
  enum class Home { kLondonAsShipped, kWellingtonAtStart, kWellingtonByUse };
  struct Case {
    const char* system;
    Home home;
    DateTime utc;
    DateTime homeNow;
    std::vector<ShownClock> expected;
  };
  const DateTime march = EncodeDateTime(2026, 3, 3, 14, 0, 0);  // a Tuesday
  const DateTime july = EncodeDateTime(2026, 7, 1, 12, 0, 0);   // a Wednesday
  const std::vector<ShownClock> marchInWellington = {{"Wellington", "03:00", "Wed 4 Mar 2026"},
                                                     {"London", "14:00", "Tue 3 Mar 2026"},
                                                     {"New York", "09:00", "Tue 3 Mar 2026"},
                                                     {"Tokyo", "23:00", "Tue 3 Mar 2026"}};
  const std::vector<ShownClock> julyInLondon = {{"London", "13:00", "Wed 1 Jul 2026"},
                                                {"New York", "08:00", "Wed 1 Jul 2026"},
                                                {"Sydney", "22:00", "Wed 1 Jul 2026"},
                                                {"Hong Kong", "20:00", "Wed 1 Jul 2026"}};
  const DateTime wellingtonMarch = EncodeDateTime(2026, 3, 4, 3, 0, 0);
  const DateTime londonJuly = EncodeDateTime(2026, 7, 1, 13, 0, 0);
  const Case cases[] = {
      {"UTC", Home::kWellingtonByUse, march, wellingtonMarch, marchInWellington},
      {"UTC", Home::kWellingtonAtStart, march, wellingtonMarch, marchInWellington},
      {"America/New_York", Home::kWellingtonByUse, march, wellingtonMarch, marchInWellington},
      {"Pacific/Auckland", Home::kWellingtonAtStart, march, wellingtonMarch, marchInWellington},
      {"UTC", Home::kLondonAsShipped, july, londonJuly, julyInLondon},
      {"Asia/Kolkata", Home::kLondonAsShipped, july, londonJuly, julyInLondon},
  };
  for (const Case& c : cases) {
    const bool wellington = c.home != Home::kLondonAsShipped;
    SCOPED_TRACE(std::string(c.system) + " " + std::to_string(static_cast<int>(c.home)));
    testing::ScopedSystemZone system(c.system);
    InstalledWindow w(c.utc, c.home == Home::kWellingtonAtStart ? WellingtonHomeInTheFiles
                                                                : std::function<void(const fs::path&)>{});
    ASSERT_FALSE(w.started.stopped);
    if (c.home == Home::kWellingtonByUse) MakeWellingtonHome(w.form);
    EXPECT_NEAR(Now(), c.homeNow, 1e-9) << FormatDateTime("dd/mm/yyyy hh:nn", Now());
    const std::vector<ShownClock> shown = ShownClocks(w.form);
    for (const ShownClock& e : c.expected) {
      const auto it = std::find_if(shown.begin(), shown.end(),
                                   [&e](const ShownClock& r) { return r.city.rfind(e.city, 0) == 0; });
      ASSERT_NE(it, shown.end()) << e.city;
      EXPECT_EQ(it->time, e.time) << e.city;
      EXPECT_EQ(it->date, e.date) << e.city;
    }
    // A start shows the home's today.
    if (c.home != Home::kWellingtonByUse) {
      CalendarTabs* calendar = w.parts.calendar;
      ASSERT_NE(calendar, nullptr);
      EXPECT_EQ(calendar->calendar->Selected(), DecodeDate(c.homeNow));
    }
    // One tick of the main timer: the minute's texts are the home's now,
    // and its sun stands where it stands then (below the horizon at 03:00
    // in Wellington, high at 13:00 in a London July).
    w.core.timer.Start(w.form, w.core, w.folder);
    w.core.timer.Timer1()->stop();
    const MinuteStatusTexts& t = w.core.timer.status.texts;
    EXPECT_NE(t.AstroLabel4.find(FormatDateTime("hh:nn", c.homeNow)), std::string::npos) << t.AstroLabel4;
    const double altitude = std::atof(t.SaltText_2010.c_str() + t.SaltText_2010.find_first_of("-0123456789"));
    if (wellington) {
      EXPECT_LT(altitude, 0) << t.SaltText_2010;
    } else {
      EXPECT_GT(altitude, 40) << t.SaltText_2010;
    }
  }
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// Within each window of the program (the main window, and each window of
// its own: the desk clock, the compare window, the clock synchronisation, ...,
// each with its designer's names) no object name is given twice, so a
// lookup by a name can never meet another object first. Qt's own parts
// ("qt_...") keep their names.
void CollectNames(const QObject& object, std::map<QString, std::vector<std::string>>& names,
                  std::deque<std::map<QString, std::vector<std::string>>>& windows, const std::string& path) {
  for (const QObject* child : object.children()) {
    const auto* widget = qobject_cast<const QWidget*>(child);
    const Qt::WindowType type = widget ? widget->windowType() : Qt::Widget;
    const bool window = widget && widget->isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool);
    const std::string name =
        child->objectName().isEmpty() ? std::string(child->metaObject()->className()) : child->objectName().toStdString();
    const std::string where = path + "/" + name;
    if (window) {
      windows.emplace_back();
      windows.back()[child->objectName()].push_back(where);
      CollectNames(*child, windows.back(), windows, where);
      continue;
    }
    if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
      names[child->objectName()].push_back(where);
    CollectNames(*child, names, windows, where);
  }
}

TEST(MainWindowObjects, NoObjectNameIsGivenTwiceInOneWindow) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  w.BuildEveryPage();
  // What is made the first time it is asked for: the desk clock's settings
  // view and the compare window a clock face opens.
  TForm6* desk = w.parts.locations->DeskClock();
  ASSERT_NE(desk, nullptr);
  desk->Image1Click();
  auto* clocks = w.form.findChild<ClocksPage*>();
  ASSERT_NE(clocks, nullptr);
  emit clocks->FaceClicked(1);
  std::deque<std::map<QString, std::vector<std::string>>> windows(1);
  windows[0][w.form.objectName()].push_back("/" + w.form.objectName().toStdString());
  CollectNames(w.form, windows[0], windows, "/" + w.form.objectName().toStdString());
  ASSERT_GE(windows.size(), 4u) << "the main window, the desk clock, the compare window, the clock synchronisation";
  std::size_t named = 0;
  for (const auto& window : windows) {
    named += window.size();
    for (const auto& [name, paths] : window) {
      if (name.isEmpty() || paths.size() < 2) continue;
      std::string where;
      for (const std::string& p : paths) where += "\n  " + p;
      ADD_FAILURE() << name.toStdString() << " is given " << paths.size() << " times:" << where;
    }
  }
  EXPECT_GT(named, 500u);
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// Shown, the Events tab names the selected date in the window's caption.
TEST(MainWindowCaption, TheEventsTabNamesTheSelectedDate) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  w.core.selected = {2024, 3, 7};
  w.form.SetActivePage(static_cast<int>(TabPageIndex::Events));
  EXPECT_EQ(w.form.windowTitle(), "Selected Date: 7 Mar 2024");
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The pages made at their first visit, each by a part only it has.
struct LazyPage {
  TabPageIndex page;
  std::function<bool(TForm1&)> made;
};

template <typename Part>
std::function<bool(TForm1&)> Has(const char* name = nullptr) {
  return [name](TForm1& form) { return (name ? form.findChild<Part>(name) : form.findChild<Part>()) != nullptr; };
}

std::vector<LazyPage> LazyPages() {
  return {
      {TabPageIndex::MoonPhases, Has<MoonPhasesPage*>()},
      {TabPageIndex::Events, Has<QSpinBox*>("UpDown5")},
      {TabPageIndex::Astronomy, Has<AstronomyStatusPanel*>()},
      {TabPageIndex::OnThisDay, Has<QDateEdit*>("OnThisDayPicker")},
      {TabPageIndex::Location, Has<LocationPage*>()},
      {TabPageIndex::Sundial, Has<SundialPage*>()},
      {TabPageIndex::Clocks, Has<ClocksPage*>()},
      {TabPageIndex::Convert, Has<tools::ConvertTabPage*>()},
      {TabPageIndex::Reports, Has<printing::ReportsTab*>()},
      {TabPageIndex::EventEditor, Has<QListWidget*>("EventEditorListBox")},
      {TabPageIndex::Pim, Has<QListWidget*>("ContactsListBox")},
      {TabPageIndex::Julian, Has<QToolButton*>("ToolButton9")},
      {TabPageIndex::Planets, Has<PlanetsPage*>()},
      {TabPageIndex::Sun, Has<SunPage*>()},
      {TabPageIndex::Moon, Has<MoonPage*>()},
      {TabPageIndex::Rss, Has<QPushButton*>("Label64")},
      {TabPageIndex::Weather, Has<QComboBox*>("WeatherFeedChoice")},
      {TabPageIndex::Options, Has<OptionsPage*>()},
      {TabPageIndex::Nature, Has<QLabel*>("CatalogImg")},
      {TabPageIndex::About, Has<QLabel*>("Label645")},
  };
}

// The installed window has none of these pages; a visit makes its page and
// no other, once.
TEST(MainWindowPages, APageIsMadeAtItsFirstVisitOnly) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  const std::vector<LazyPage> pages = LazyPages();
  for (const LazyPage& p : pages) {
    EXPECT_FALSE(p.made(w.form)) << kTabPages[static_cast<int>(p.page)].caption;
    EXPECT_FALSE(w.form.IsPageBuilt(static_cast<int>(p.page)));
  }
  w.form.show();
  for (std::size_t k = 0; k < pages.size(); ++k) {
    const int index = static_cast<int>(pages[k].page);
    SCOPED_TRACE(std::string(kTabPages[index].caption));
    w.form.SetActivePage(index);
    QApplication::processEvents();
    for (std::size_t n = 0; n < pages.size(); ++n) EXPECT_EQ(pages[n].made(w.form), n <= k) << n;
  }
  // Visited again: nothing is made twice.
  const auto count = w.form.findChildren<QObject*>().size();
  for (const LazyPage& p : pages) w.form.SetActivePage(static_cast<int>(p.page));
  EXPECT_EQ(w.form.findChildren<QObject*>().size(), count);
  w.form.hide();
}

// The program opens on the start page of the settings: that page is made
// before the window shows, the others wait.
TEST(MainWindowPages, TheStartPageIsMadeAtTheStart) {
  const int start = static_cast<int>(TabPageIndex::Sundial);
  InstalledWindow w(std::nullopt, [start](const fs::path& folder) {
    // The start page setting in the settings file.
    const fs::path file = folder / "OR600.INI";
    std::string text;
    {
      std::ifstream in(file, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string key = "Page Index: ";
    const auto at = text.find(key);
    if (at == std::string::npos) throw std::runtime_error("no start page in " + file.string());
    const auto end = text.find_first_of("\r\n", at);
    text.replace(at, end - at, key + "=" + std::to_string(start));
    std::ofstream(file, std::ios::binary) << text;
  });
  ASSERT_FALSE(w.started.stopped);
  ASSERT_EQ(w.started.settings.StartPageIndex, start);
  // The program's entry: the start page chosen, then the window shown.
  w.form.SetActivePage(w.started.settings.StartPageIndex);
  w.form.Details1Click();
  EXPECT_TRUE(w.form.findChild<SundialPage*>() != nullptr);
  for (const LazyPage& p : LazyPages()) {
    if (static_cast<int>(p.page) != start) {
      EXPECT_FALSE(p.made(w.form)) << kTabPages[static_cast<int>(p.page)].caption;
    }
  }
  w.form.hide();
}

// What the other tabs ask of the locations needs no Location tab; a link
// that acts on the tab's chosen city makes it.
TEST(MainWindowPages, TheLocationsLinksMakeTheLocationTabOnlyWhenTheyActOnIt) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  LocationsLinks& links = *w.parts.locations;
  int reloaded = 0;
  QObject::connect(&links, &LocationsLinks::FavouritesChanged, [&reloaded] { ++reloaded; });
  EXPECT_EQ(links.ClockRows()[2].city.rfind("London", 0), 0u) << links.ClockRows()[2].city;
  links.Look();
  links.CursorPositionShown();
  // The display options read the favourites again: the world clocks and
  // the followers have them, with no Location tab.
  links.ReloadFavourites();
  EXPECT_EQ(reloaded, 1);
  EXPECT_EQ(w.form.findChild<LocationPage*>(), nullptr);
  EXPECT_FALSE(links.CountryText().isEmpty());
  EXPECT_NE(w.form.findChild<LocationPage*>(), nullptr);
  EXPECT_TRUE(w.form.IsPageBuilt(static_cast<int>(TabPageIndex::Location)));
}


// The world clocks need no Clocks tab: a new home reaches their rows, which
// the desk clock and the other tabs read, and the tab made afterwards shows
// those very rows.
TEST(MainWindowPages, TheWorldClocksNeedNoClocksTab) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  LocationsLinks& links = *w.parts.locations;
  int refreshed = 0;
  QObject::connect(&links, &LocationsLinks::ClocksRefreshed, [&refreshed] { ++refreshed; });
  MakeWellingtonHome(w.form);
  const int clocksTab = static_cast<int>(TabPageIndex::Clocks);
  EXPECT_FALSE(w.form.IsPageBuilt(clocksTab));
  EXPECT_EQ(w.form.findChild<ClocksPage*>(), nullptr);
  EXPECT_GT(refreshed, 0);
  const std::array<WorldClockRow, 8> rows = links.ClockRows();
  const int home = links.ClockInputs().homeSlot;
  ASSERT_GE(home, 1);
  ASSERT_LE(home, 8);
  EXPECT_EQ(rows[static_cast<std::size_t>(home - 1)].city.rfind("Wellington", 0), 0u);

  w.form.EnsurePageBuilt(clocksTab);
  auto* page = w.form.findChild<ClocksPage*>();
  ASSERT_NE(page, nullptr);
  std::vector<std::string> shown;
  for (const QLabel* label : page->findChildren<QLabel*>()) shown.push_back(label->text().toStdString());
  for (const WorldClockRow& r : rows) {
    for (const std::string& text : {r.city, r.time, r.date, r.zone}) {
      EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
    }
  }
  EXPECT_EQ(page->Inputs().homeSlot, home);
}

// The Calendar tab's small moon needs no Moon tab: with the tab not made it
// is the moon the Moon tab's pictures give before the tab's first show, and
// About's "Show Moon" makes the tab for its picture.
TEST(MainWindowMoon, TheSmallMoonNeedsNoMoonTab) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  const int moonTab = static_cast<int>(TabPageIndex::Moon);
  w.form.SetActivePage(static_cast<int>(TabPageIndex::Calendar));
  w.form.show();
  QApplication::processEvents();
  auto* image = w.form.findChild<QLabel*>("Image1");
  ASSERT_NE(image, nullptr);
  MoonPictureState state;
  state.waxing = false;
  state.illuminatedPercent = 62.5;
  state.tilt = -35;
  state.schemeNow = 1;
  w.core.timer.statusHooks.moonPicture(state);
  EXPECT_FALSE(w.form.IsPageBuilt(moonTab));
  EXPECT_EQ(w.form.findChild<MoonPage*>(), nullptr);
  MoonPage unshown(w.folder);
  QImage expected = unshown.MoonPictureFor(state.waxing, state.illuminatedPercent, state.tilt, state.schemeNow);
  ASSERT_TRUE(ResizeGraphicByPercent(expected, -75));
  EXPECT_EQ(image->pixmap().toImage(), QPixmap::fromImage(expected).toImage());

  ShowMoonWindow(w.form, w.core, *w.parts.displays);
  EXPECT_TRUE(w.form.IsPageBuilt(moonTab));
  ASSERT_NE(w.parts.displays->moon, nullptr);
  EXPECT_FALSE(w.parts.displays->moon->Picture().isNull());
  ASSERT_NE(w.parts.displays->moonWindow, nullptr);
  w.parts.displays->moonWindow->close();
  EXPECT_TRUE(w.problems.empty()) << w.problems.front();
  w.form.hide();
}

// The minute's first moon comes while the window is still being made: it
// is drawn just after the window's first paint, the very picture drawn when
// shown, and a picture file that does not load is told then, not before.
TEST(MainWindowMoon, TheFirstMoonComesBeforeTheWindowShows) {
  struct Case {
    const char* name;
    const char* missing;  // a picture taken from the Moons folder, or none
  };
  const Case cases[] = {{"every picture", nullptr}, {"no day disc", "Light_Blue_Moon_Bright1x.bmp"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InstalledWindow w(std::nullopt, [&c](const fs::path& folder) {
      if (c.missing) fs::remove(folder / "Moons" / c.missing);
    });
    ASSERT_FALSE(w.started.stopped);
    w.form.SetActivePage(static_cast<int>(TabPageIndex::Calendar));
    MoonPictureState state;
    state.waxing = true;
    state.illuminatedPercent = 21.25;
    state.tilt = 48;
    state.schemeNow = 1;
    w.core.timer.statusHooks.moonPicture(state);
    EXPECT_TRUE(w.problems.empty()) << w.problems.front();
    w.form.show();
    QApplication::processEvents();  // the first paint
    QApplication::processEvents();  // the moon it left for later
    auto* image = w.form.findChild<QLabel*>("Image1");
    ASSERT_NE(image, nullptr);
    if (c.missing) {
      ASSERT_EQ(w.problems.size(), 1u);
      EXPECT_NE(w.problems[0].find(c.missing), std::string::npos) << w.problems[0];
      EXPECT_TRUE(image->pixmap().isNull());
    } else {
      EXPECT_TRUE(w.problems.empty()) << w.problems.front();
      MoonPage unshown(w.folder);
      QImage expected = unshown.MoonPictureFor(state.waxing, state.illuminatedPercent, state.tilt, state.schemeNow);
      ASSERT_TRUE(ResizeGraphicByPercent(expected, -75));
      EXPECT_EQ(image->pixmap().toImage(), QPixmap::fromImage(expected).toImage());
    }
    w.form.hide();
  }
}

// The Calendar tab's small moon: the minute's status gives it the same moon
// again (it moved less than a pixel), and the picture shown stays as it is,
// no scaling again and no new pixmap; another moon is drawn. Hidden (and no
// desk clock open) it waits for its next show.
TEST(MainWindowMoon, TheSameMoonIsNotDrawnAgain) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  w.form.SetActivePage(static_cast<int>(TabPageIndex::Calendar));
  w.form.show();
  QApplication::processEvents();
  QWidget* small = w.form.findChild<QWidget*>("Shape13");
  ASSERT_NE(small, nullptr);
  auto* image = small->findChild<QLabel*>("Image1");
  ASSERT_NE(image, nullptr);
  ASSERT_TRUE(w.core.timer.statusHooks.moonPicture);
  MoonPictureState state;
  state.waxing = true;
  state.illuminatedPercent = 40.0;
  state.tilt = 20;
  w.core.timer.statusHooks.moonPicture(state);
  const qint64 first = image->pixmap().cacheKey();
  ASSERT_FALSE(image->pixmap().isNull());
  state.illuminatedPercent = 40.0001;  // a minute later: the same picture
  w.core.timer.statusHooks.moonPicture(state);
  EXPECT_EQ(image->pixmap().cacheKey(), first);
  auto* fraction = small->findChild<QLabel*>("MoonFraction_2010");
  ASSERT_NE(fraction, nullptr);
  EXPECT_EQ(fraction->text(), "40.000%");
  state.illuminatedPercent = 75.0;
  w.core.timer.statusHooks.moonPicture(state);
  const qint64 second = image->pixmap().cacheKey();
  EXPECT_NE(second, first);
  EXPECT_EQ(fraction->text(), "75.000%");

  w.form.hide();  // to the tray
  QApplication::processEvents();
  state.illuminatedPercent = 90.0;
  w.core.timer.statusHooks.moonPicture(state);
  EXPECT_EQ(image->pixmap().cacheKey(), second);
  EXPECT_EQ(fraction->text(), "75.000%");
  w.form.show();
  QApplication::processEvents();
  EXPECT_NE(image->pixmap().cacheKey(), second);
  EXPECT_EQ(fraction->text(), "90.000%");
  w.form.hide();
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The Planets tab hidden (another tab, or the window in the tray), the
// minute's planets step leaves it alone; its show brings it to the time, and
// shown it follows each minute.
TEST(MainWindowPlanets, AHiddenPlanetsTabSkipsTheMinutesAndCatchesUpWhenShown) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  ASSERT_NE(w.parts.planets, nullptr);
  w.core.timer.Start(w.form, w.core, w.folder);
  w.core.timer.Timer1()->stop();  // the test's own ticks
  // Built, as after a visit, and then left for another tab.
  w.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Planets));
  ASSERT_NE(w.parts.planets->planets, nullptr);
  QLabel* caption = w.parts.planets->planets->Label12;
  ASSERT_TRUE(w.core.timer.statusHooks.planets);
  const QString before = caption->text();

  w.clock.Set(EncodeDateTime(2026, 3, 2, 21, 30, 0));
  w.core.timer.statusHooks.planets(Now(), true);  // hidden: skipped
  EXPECT_EQ(caption->text(), before);

  w.form.SetActivePage(static_cast<int>(TabPageIndex::Planets));
  w.form.show();
  QApplication::processEvents();
  const QString shown = caption->text();
  EXPECT_NE(shown, before);  // its show caught up

  w.clock.Set(EncodeDateTime(2026, 4, 9, 8, 15, 0));
  w.core.timer.statusHooks.planets(Now(), false);  // shown: it follows
  EXPECT_NE(caption->text(), shown);
  w.form.hide();
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// What the Options tab's thumbnails and the Nature tab's picture show: the
// pixels of each, or empty while none is shown.
std::vector<QImage> OptionsAndNaturePictures(TForm1& form) {
  std::vector<QImage> shown;
  for (const char* name : {"ThumbNail0", "Thumbnail2", "ThumbNail1", "Thumbnail3"}) {
    auto* thumb = form.findChild<QToolButton*>(name);
    shown.push_back(thumb ? thumb->icon().pixmap(144, 96).toImage() : QImage());
  }
  auto* nature = form.findChild<QLabel*>("CatalogImg");
  shown.push_back(nature ? nature->pixmap().toImage() : QImage());
  return shown;
}

// The Options tab's thumbnails and the Nature tab's picture are read at the
// page's first visit, and show then what they would have shown from the start.
TEST(MainWindowPages, TheOptionsAndNaturePicturesAreReadAtTheirPagesFirstVisit) {
  InstalledWindow late;
  ASSERT_FALSE(late.started.stopped);
  for (const QImage& picture : OptionsAndNaturePictures(late.form)) EXPECT_TRUE(picture.isNull());
  late.form.SetActivePage(static_cast<int>(TabPageIndex::Options));
  late.form.SetActivePage(static_cast<int>(TabPageIndex::Nature));
  const std::vector<QImage> shown = OptionsAndNaturePictures(late.form);

  InstalledWindow early;
  ASSERT_FALSE(early.started.stopped);
  early.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Options));
  early.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Nature));
  const std::vector<QImage> atStart = OptionsAndNaturePictures(early.form);
  ASSERT_EQ(shown.size(), atStart.size());
  for (std::size_t k = 0; k < shown.size(); ++k) {
    EXPECT_EQ(shown[k], atStart[k]) << k;
  }
  // The calendar's own picture (the nature pack's template) and the Nature tab's.
  EXPECT_FALSE(shown[0].isNull());
  EXPECT_FALSE(shown.back().isNull());
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The About page's parts, made at its first visit by the subsystems that
// place them, stack as they were added: the picture under everything, the
// moon window's button, the version line and the page's own lines, the
// hidden phenomena generator and the moon line; the minute's moon line shows
// the latest text at once.
TEST(MainWindowPages, TheAboutPagesPartsStackInTheOrderTheirSubsystemsAddThem) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  QWidget* about = w.form.Sheet(static_cast<int>(TabPageIndex::About));
  EXPECT_EQ(about->findChild<QLabel*>("AboutImg"), nullptr);
  EXPECT_EQ(about->findChild<QLabel*>("Label645"), nullptr);
  w.core.timer.status.texts.Label261 = "Moonrise: 23:28";
  w.form.SetActivePage(static_cast<int>(TabPageIndex::About));
  std::vector<std::string> order;
  for (QObject* child : about->children()) {
    if (child->isWidgetType() && !child->objectName().isEmpty()) order.push_back(child->objectName().toStdString());
  }
  const auto at = [&order](const char* name) {
    return std::distance(order.begin(), std::find(order.begin(), order.end(), name));
  };
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), "AboutImg");
  for (const char* name : {"BitBtn1", "About83", "Label645", "ProgressBar2", "Label261"}) {
    EXPECT_LT(at(name), static_cast<std::ptrdiff_t>(order.size())) << name;
  }
  EXPECT_LT(at("BitBtn1"), at("About83"));
  EXPECT_LT(at("ProgressBar2"), at("Label261"));
  EXPECT_NE(w.form.findChild<PhenomenaControls*>(), nullptr);
  EXPECT_EQ(about->findChild<QLabel*>("Label261")->text(), "Moonrise: 23:28");
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The forecast the desk clock asks for acts on the Weather tab: the link
// builds it, once, and it shows the favourites as one built at the start.
TEST(MainWindowPages, TheForecastLinkBuildsTheWeatherTab) {
  InstalledWindow late, early;
  ASSERT_FALSE(late.started.stopped);
  ASSERT_FALSE(early.started.stopped);
  const int weather = static_cast<int>(TabPageIndex::Weather);
  early.form.EnsurePageBuilt(weather);
  EXPECT_EQ(late.parts.feeds->weather, nullptr);
  ASSERT_TRUE(late.parts.locations->showForecast);
  late.parts.locations->showForecast(1);
  ASSERT_NE(late.parts.feeds->weather, nullptr);
  EXPECT_TRUE(late.form.IsPageBuilt(weather));
  const auto texts = [](QWidget* page) {
    std::vector<QString> shown;
    for (QLabel* label : page->findChildren<QLabel*>()) shown.push_back(label->text());
    return shown;
  };
  EXPECT_EQ(texts(late.parts.feeds->weather), texts(early.parts.feeds->weather));
  const auto count = late.form.findChildren<QObject*>().size();
  late.parts.locations->showForecast(2);
  EXPECT_EQ(late.form.findChildren<QObject*>().size(), count);
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The Options page's sections, made at its first visit, stack in the order
// their installers added them, above the save button.
TEST(MainWindowPages, TheOptionsSectionsStackInTheOrderTheirSubsystemsAddThem) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  w.form.SetActivePage(static_cast<int>(TabPageIndex::Options));
  auto* page = w.form.findChild<OptionsPage*>();
  ASSERT_NE(page, nullptr);
  QLayout* column = page->findChild<QScrollArea*>()->widget()->layout();
  ASSERT_NE(column, nullptr);
  // The place in the column of the section holding `name`.
  const auto at = [column](const char* name) -> int {
    for (int k = 0; k < column->count(); ++k) {
      QWidget* section = column->itemAt(k)->widget();
      QLayout* row = column->itemAt(k)->layout();
      if (section && (section->objectName() == name || section->findChild<QWidget*>(name))) return k;
      for (int n = 0; row && n < row->count(); ++n) {
        if (QWidget* in = row->itemAt(n)->widget(); in && in->objectName() == name) return k;
      }
    }
    return -1;
  };
  std::vector<int> places;
  for (const char* name : {"AppearancePanel", "JvImgBtn7", "LocationDisplayGroup", "BitBtnApply2010"}) {
    places.push_back(at(name));
    EXPECT_GE(places.back(), 0) << name;
  }
  EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
}

// What other tabs set through the Options links before the page is made,
// the page shows once made: a switch turned, the preview's saint line.
TEST(MainWindowPages, TheOptionsPageShowsWhatItsLinksSetBeforeItWasMade) {
  InstalledWindow w;
  ASSERT_FALSE(w.started.stopped);
  const bool realTime = w.core.settings.RealTimeAstronomy;
  ASSERT_TRUE(w.core.options.toggleRealTimeAstronomy);
  w.core.options.toggleRealTimeAstronomy();
  EXPECT_EQ(w.core.settings.RealTimeAstronomy, !realTime);
  // The latest saint, whoever gave it (the Calendar tab gives its own too).
  QString latest;
  const auto show = w.core.options.showPreviewSaint;
  w.core.options.showPreviewSaint = [&latest, show](const QString& saint) {
    latest = saint;
    show(saint);
  };
  w.core.options.showPreviewSaint("St Hilary");
  EXPECT_FALSE(w.form.IsPageBuilt(static_cast<int>(TabPageIndex::Options)));
  w.form.SetActivePage(static_cast<int>(TabPageIndex::Options));
  auto* box = w.form.findChild<QCheckBox*>("CheckBox20");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->isChecked(), !realTime);
  auto* saint = w.form.findChild<QLabel*>("Label71");
  ASSERT_NE(saint, nullptr);
  EXPECT_FALSE(latest.isEmpty());
  EXPECT_EQ(saint->text(), latest);
  // Once made, the box follows at once.
  w.core.options.toggleRealTimeAstronomy();
  EXPECT_EQ(box->isChecked(), realTime);
}

}  // namespace
}  // namespace orbisal
