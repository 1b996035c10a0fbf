#include "displays/gui/DisplaysInstall.h"

#include <QLabel>
#include <QMenu>
#include <QAbstractButton>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QScreen>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "astronomy/calendar/DaylightSaving.h"
#include "displays/MoonFigures.h"
#include "displays/NamedMoons.h"

#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/DesktopServices.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/pages/TabPages.h"
#include "displays/gui/MoonPage.h"
#include "displays/gui/MoonPanel.h"
#include "displays/gui/MoonPhasesPage.h"
#include "displays/gui/SunPage.h"
#include "displays/gui/SundialPage.h"
#include "core/options/Appearance.h"
#include "core/options/OptionsTab.h"
#include "core/startup/StartupSequence.h"
#include "displays/MoonTabTexts.h"
#include "locations/gui/DeskClock.h"
#include "locations/gui/LocationsLinks.h"
#include "locations/gui/SundialPanels.h"
#include "platform/ClassicFormat.h"
#include "platform/DateTimeFormat.h"
#include "platform/PathResolver.h"
#include "platform/qt/QuietWidgets.h"
#include "platform/qt/WindowFont.h"

namespace orbisal {

namespace {

// The Calendar tab's moon-phase view and next-phase text, from the phase
// instants the Moon Phases tab shows, so the two never disagree.
class PhaseInstantMoonDisplays : public CalendarMoonDisplays {
 public:
  PhaseInstantMoonDisplays(const RiseSetSettings* home, QLabel* view) : home_(home), view_(view) {}

  void MoonPhaseDisplayAX(int year, int month) override {
    if (!view_) return;
    QString text;
    for (const SideViewRow& row : MoonPhaseDisplayA(year, month, *home_)) {
      if (row.weekday.empty()) continue;
      // The text view has no phase pictures: the phase is named instead.
      text += QString::fromStdString(row.weekday + "  " + row.dateAndTime + "   " + row.phase) + "\n";
    }
    view_->setText(text.trimmed());
  }
  void MoonPhaseDisplayBX(int year, int month) override {
    if (displays && displays->moonPhases) displays->moonPhases->MoonPhaseDisplayBX(year, month);
  }
  std::string LastNextPhaseTextForDate(CivilDate date) override {
    return orbisal::LastNextPhaseTextForDate(date, *home_);
  }

  // Back to today on the Calendar tab: the Sun tab shows today too.
  void UpdateSunGraphButtonClick(CivilDate) override {
    SunPage* sunPage = displays ? displays->sun : nullptr;
    if (sunPage && sunPage->isVisible()) sunPage->UpdateSunGraphButtonClick();
  }

  // The tabs, once built.
  const MoonDisplays* displays = nullptr;

 private:
  const RiseSetSettings* home_;
  QPointer<QLabel> view_;
};

QLabel* SmallLine(QWidget* parent, const char* name) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setFont(ScaledFont(l->font(), 0.8));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

// The scheme's colour around the disc: night, day, twilight.
QColor SchemeBackground(int scheme) {
  return scheme == 1 ? QColor(153, 204, 255) : scheme == 2 ? QColor(0, 0, 85) : QColor(Qt::black);
}

// The Calendar tab's small moon picture with the moon's place under it,
// drawn by the main timer's minute; a left click tells the moon's figures.
class SmallMoonPicture : public QWidget {
 public:
  // The Moon tab's switch and home, once it is built, choose the scheme and
  // turn the picture; `report` is told of a picture file that does not load.
  SmallMoonPicture(const MinuteStatus& status, LocationsLinks& locations, std::shared_ptr<MoonPictures> pictures,
                   const MoonDisplays& displays, std::function<void(const std::string&)> report)
      : status_(status), locations_(&locations), pictures_(std::move(pictures)), displays_(displays),
        report_(std::move(report)) {
    setObjectName("Shape13");
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(0);
    image_ = new QLabel(this);
    image_->setObjectName("Image1");
    image_->setFixedSize(103, 103);
    image_->setCursor(Qt::PointingHandCursor);
    image_->setToolTip("Click for the moon's figures");
    column->addWidget(image_, 0, Qt::AlignHCenter);
    for (const char* name : {"MoonFraction_2010", "MazText_2010", "MaltText_2010"}) {
      QLabel* line = SmallLine(this, name);
      column->addWidget(line);
      lines_.push_back(line);
    }
    lines_[0]->setToolTip("The moon's illuminated fraction");
    lines_[1]->setToolTip("The moon's azimuth");
    lines_[2]->setToolTip("The moon's altitude");
    {
    }
    SetScheme(0);
    if (QWidget* desk = locations.DeskClock()) desk->installEventFilter(this);
  }

  void Show(const MoonPictureState& state) {
    // Neither here nor on the desk clock in sight: drawn at the next show.
    QWidget* desk = locations_ ? locations_->DeskClock() : nullptr;
    if (!isVisible() && !(desk && desk->isVisible())) {
      pending_ = state;
      return;
    }
    pending_.reset();
    const MoonPage* page = displays_.moon;
    const int scheme = page && page->ChosenInstant() ? state.schemeChosen : state.schemeNow;
    const double latitude = page ? page->Home().latitude : RiseSetSettings{}.latitude;
    QImage picture =
        pictures_->PictureFor(state.waxing, state.illuminatedPercent, state.tilt, latitude, scheme, report_);
    if (picture.isNull()) return;  // the last picture stays; the page reported the file
    const QString fraction = QString::fromStdString(ClassicFormat("%3.3f%%", state.illuminatedPercent));
    // From one minute to the next the moon mostly moves less than a pixel:
    // the same picture is not scaled and shown again, here or on the desk
    // clock.
    if (picture == drawn_ && scheme == drawnScheme_) {
      SetTextIfChanged(lines_[0], fraction);
      return;
    }
    drawn_ = picture;
    drawnScheme_ = scheme;
    // The desk clock's column shows the same moon.
    if (locations_) locations_->ShowDeskClockMoon(picture);
    if (!ResizeGraphicByPercent(picture, -75)) return;
    image_->setPixmap(QPixmap::fromImage(picture));
    SetScheme(scheme);
    SetTextIfChanged(lines_[0], fraction);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    if (pending_ && painted_) Show(*pending_);
  }
  // Shown with the window at the start, the moon is drawn just after the
  // window's first paint (that paint has its background and lines): reading
  // its three pictures and turning the disc would hold up the first sight
  // of the window.
  void paintEvent(QPaintEvent* event) override {
    QWidget::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    if (pending_) {
      QTimer::singleShot(0, this, [this] {
        if (pending_) Show(*pending_);
      });
    }
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && pending_) Show(*pending_);
    return QWidget::eventFilter(watched, event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !image_->geometry().contains(event->position().toPoint())) return;
    const MinuteStatus& m = status_;
    const auto fixed = [](double v, int decimals) {
      return ClassicFormat("%3.*f", decimals, v);
    };
    std::string age = m.texts.AstroLabel644;
    if (!age.empty() && age.front() == '\r') age.erase(0, 1);
    const std::string text = "Fraction: " + lines_[0]->text().toStdString() + "\r\r" + age + "\r\r" +
                             "Moon Angle: " + fixed(m.moonAngle, 3) + "°" + "\r" + "Parallactic Angle: " +
                             fixed(m.moonParallactic, 2) + "°" + "\r\r" + "Cusp 1: " + fixed(m.moonAngleA, 3) +
                             "°, Cusp 2: " + fixed(m.moonAngleB, 3) + "°" + "\r\r" + "Tilt: " + fixed(m.moonTilt, 3);
    QString shown = QString::fromStdString(text);
    shown.replace('\r', '\n');
    QMessageBox::information(this, window()->windowTitle(), shown);
  }

 private:
  void SetScheme(int scheme) {
    QPalette p = palette();
    p.setColor(QPalette::Window, SchemeBackground(scheme));
    p.setColor(QPalette::WindowText, scheme == 1 ? Qt::black : Qt::white);
    setPalette(p);
  }

  const MinuteStatus& status_;
  QPointer<LocationsLinks> locations_;
  std::shared_ptr<MoonPictures> pictures_;
  const MoonDisplays& displays_;
  std::function<void(const std::string&)> report_;
  QLabel* image_ = nullptr;
  std::vector<QLabel*> lines_;
  // The moon last drawn, before its scaling, and its colour scheme.
  QImage drawn_;
  int drawnScheme_ = -1;
  // The minute's moon that came while nobody could see it.
  std::optional<MoonPictureState> pending_;
  bool painted_ = false;
};

// The Options tab's "Use Enlarged Sundial": clearing it leaves the enlarged
// layout; ticking it only takes effect when the tab is next shown.
class SundialOptions : public OptionsEffects {
 public:
  explicit SundialOptions(const MoonDisplays* displays) : displays_(displays) {}
  void SetEnlargedSundialButton(bool down) override {
    SundialPage* page = displays_->sundial;
    if (page && !down && page->EnlargedSundial()) page->SetEnlarged(false);
  }

 private:
  const MoonDisplays* displays_;
};

// The city before the first comma of a favourite's caption.
std::string CityOf(const std::string& caption) { return caption.substr(0, caption.find(',')); }

SundialHome SundialHomeFrom(const WorldClockInputs& in, bool hour24Clock) {
  SundialHome h;
  for (std::size_t n = 0; n < in.places.size(); ++n) {
    const FavouriteClockInput& f = in.places[n];
    h.favourites[n] = {CityOf(f.caption), f.latitude, f.longitude};
  }
  const int home = std::clamp(in.homeSlot, 1, 8);
  h.home = h.favourites[static_cast<std::size_t>(home - 1)];
  h.hour24Clock = hour24Clock;
  return h;
}

// The Sundial tab, its world-city panels fed by the world clocks' rows; built
// when first shown (or when the desk clock asks for the full-screen sundial).
void InstallSundial(TForm1& form, ProgramCore& core, LocationsLinks& locations, MoonDisplays& displays,
                    const std::filesystem::path& programFolder) {
  const int index = static_cast<int>(TabPageIndex::Sundial);
  QPointer<TForm1> window(&form);
  // The enlarged layout fills the screen's free area; leaving it, or
  // leaving the tab, puts the window back as it was.
  struct Enlarged {
    bool on = false;
    QRect window;
    QSize client;
  };
  auto enlarged = std::make_shared<Enlarged>();
  const auto enlargeWindow = [window, enlarged](bool on) {
    if (!window || on == enlarged->on) return;
    QWidget* client = window->centralWidget();
    if (!client) return;
    if (on) {
      const QScreen* screen = window->screen();
      if (!screen) return;
      enlarged->window = window->geometry();
      enlarged->client = client->size();
      const QRect area = screen->availableGeometry();
      const int frame = std::max(0, window->frameGeometry().height() - window->geometry().height());
      const int side = std::max(0, window->frameGeometry().width() - window->geometry().width());
      client->setFixedSize(area.width() - side, area.height() - frame);
      window->move(area.topLeft());
    } else {
      client->setFixedSize(enlarged->client);
      window->adjustSize();
      window->move(enlarged->window.topLeft());
    }
    enlarged->on = on;
  };
  Settings& settings = core.settings;
  QPointer<LocationsLinks> links(&locations);
  const auto refresh = [&displays, links, &settings] {
    SundialPage* page = displays.sundial;
    if (!links || !page) return;
    page->SetHome(SundialHomeFrom(links->ClockInputs(), settings.Hour24Clock));
    page->Panels()->SetRows(links->ClockRows());
  };
  form.AddPageBuilder(index, [&form, &core, &locations, &displays, programFolder, refresh, enlargeWindow, index] {
    auto* page = new SundialPage(programFolder);
    displays.sundial = page;
    form.PutOnSheet(index, page);
    Settings& settings = core.settings;
    QPointer<LocationsLinks> links(&locations);
    refresh();
    QObject::connect(&locations, &LocationsLinks::ClocksRefreshed, page, refresh);
    QObject::connect(page->Panels(), &SundialPanels::OpenAddress, page,
                     [](const QUrl& address) { QDesktopServices::openUrl(address); });
    page->Restore(settings.GlobeRegion, settings.SundialGlobe3D, settings.EnlargedSundial);
    // The Location tab's globe menu colours and grids this globe too, and
    // "Select Area" shows the home city there; its cursor-position switch
    // whitens the home's name.
    const auto look = [page](const LocationLook& l) { page->SetLook(GlobeSchemeColour(l.colourScheme), l.graticule); };
    look(locations.Look());
    QObject::connect(&locations, &LocationsLinks::LookChanged, page, look);
    page->SetHomeNameWhite(locations.CursorPositionShown());
    QObject::connect(&locations, &LocationsLinks::CursorPositionToggled, page, &SundialPage::SetHomeNameWhite);
    page->selectHomeCity = [links] {
      if (links) links->SelectRememberedCity();
    };
    page->openMagnifier = [page, &displays] {
      if (displays.openMagnifier) displays.openMagnifier(*page->window());
    };
    page->choicesChanged = [page, &core] {
      core.settings.GlobeRegion = page->GlobeRegion();
      core.settings.SundialGlobe3D = page->SundialGlobe3D();
      core.settings.EnlargedSundial = page->EnlargedSundial();
      // The Options tab's box mirrors the layout.
      if (core.options.settingsChangedElsewhere) core.options.settingsChangedElsewhere();
    };
    page->enlargeWindow = enlargeWindow;
  });
  // Before the page is built the setting alone is the layout, read when it is.
  auto options = std::make_shared<SundialOptions>(&displays);
  core.options.optionFollowers.push_back(options.get());
  QObject::connect(&form, &QObject::destroyed, [options] {});
  QObject::connect(&form, &TForm1::CurrentPageChanged, &form, [enlargeWindow, index](int shown) {
    if (shown != index) enlargeWindow(false);
  });
  form.SetPageShowHook(index, [refresh, &displays] {
    refresh();
    SundialPage* page = displays.sundial;
    if (!page) return;
    if (page->EnlargedSundial() && page->enlargeWindow) page->enlargeWindow(true);
    page->RedrawWhenDue();
  });
  // The desk clock's full-screen sundial: the enlarged layout, when it is
  // not up already.
  locations.showFullScreenSundial = [window, &displays, index] {
    if (window) window->EnsurePageBuilt(index);
    SundialPage* page = displays.sundial;
    if (page && !page->EnlargedSundial()) page->SetEnlarged(true);
  };
}

// The Options tab's choice of the Moon Phases picture and its brightness.
// Before the tab is built the settings hold the choice, read when it is.
class MoonPhasesAppearance : public AppearanceEffects {
 public:
  explicit MoonPhasesAppearance(const MoonDisplays* displays) : displays_(displays) {}
  void SetHeaderPicture(HeaderPicture picture, const std::string& path, int brightness) override {
    MoonPhasesPage* page = displays_->moonPhases;
    if (picture != HeaderPicture::MoonPhases || !page) return;
    const QPixmap shown(QString::fromStdString(path));
    if (!shown.isNull()) page->SetBackground(shown);
    page->SetBrightness(brightness);
  }
  void SetHeaderBrightness(HeaderPicture picture, int brightness) override {
    MoonPhasesPage* page = displays_->moonPhases;
    if (picture == HeaderPicture::MoonPhases && page) page->SetBrightness(brightness);
  }

 private:
  const MoonDisplays* displays_;
};

}  // namespace

MoonDisplays& InstallMoonDisplays(TForm1& form, ProgramCore& core, CalendarTabs& tabs, LocationsLinks& locations,
                                  const std::filesystem::path& programFolder,
                                  std::function<void(const std::string&)> report) {
  auto* displays = new MoonDisplays;
  QObject::connect(&form, &QObject::destroyed, [displays] { delete displays; });
  CalendarController& calendar = *tabs.calendar;
  Settings& settings = core.settings;

  QPointer<TForm1> window(&form);
  // The chosen picture, else the stock one; looked at again when the tab is
  // shown, since the Options tab may have chosen another. An empty setting
  // or a file that does not decode counts as none. The files before the one
  // shown (`shown`) are read in turn on a helper thread (their decoded pixels
  // kept in the program folder between starts), stretched to the size the
  // page will be shown at: it fills its sheet, which takes the size of the
  // one shown now.
  const auto readBackground = [&form, &settings, programFolder](const std::filesystem::path& shown) {
    const PathResolver files(programFolder);
    std::vector<std::filesystem::path> candidates;
    for (const std::string& name : {settings.MoonPhaseImagePath, std::string("Backgrounds\\Lunar Surface.JPG")}) {
      if (name.empty()) continue;
      const auto file = files.Resolve(name);
      std::error_code ec;
      if (!file || !std::filesystem::is_regular_file(*file, ec)) continue;
      if (*file == shown) break;
      candidates.push_back(*file);
    }
    if (candidates.empty()) return MoonPhasesPage::BackgroundReading();
    const TTabSheet* sheet = form.Sheet(form.ActivePageIndex());
    return MoonPhasesPage::StartReading(std::move(candidates), programFolder,
                                        sheet ? sheet->contentsRect().size() : QSize(), form.devicePixelRatio(),
                                        MoonPhasesPage::ShownBrightness(settings.MoonContrast));
  };
  // The Moon Phases tab, built when first shown; until then the settings
  // keep its picture and brightness.
  const int phasesIndex = static_cast<int>(TabPageIndex::MoonPhases);
  form.AddPageBuilder(phasesIndex, [&form, displays, &calendar, &settings, programFolder, report, readBackground,
                                    window, phasesIndex] {
    // The background is read while the page is made.
    MoonPhasesPage::BackgroundReading reading = readBackground({});
    auto* page = new MoonPhasesPage(programFolder);
    displays->moonPhases = page;
    form.PutOnSheet(phasesIndex, page);
    page->SetHome(calendar.Options().place);
    page->report = report;
    page->SetBrightness(settings.MoonContrast);
    if (reading.valid()) page->ReadBackground(std::move(reading));
    page->brightnessChanged = [&settings](int value) { settings.MoonContrast = value; };
    page->brightnessControlsClicked = [displays] {
      if (displays->hideOtherBrightnessBar) displays->hideOtherBrightnessBar();
    };
    page->selectedDate = [&calendar] { return calendar.Selected(); };
    page->openDate = [window, &calendar](CivilDate date) {
      calendar.DateTimePicker1Change(date);
      if (window) window->SetActivePage(static_cast<int>(TabPageIndex::Calendar));
    };
    page->returnToToday = [&calendar] { calendar.RightButtonCal(); };
    page->fridayMessage = [&calendar] {
      const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
      return FridayThirteenthMessage(DecodeDate(Now()), calendar.Selected(), shift);
    };
    // The month menu: the month of the selected year, shown here too.
    page->showMonthMenu = [page, &calendar](QPoint at) {
      QMenu menu;
      for (int month = 1; month <= 12; ++month) {
        menu.addAction(QString::fromStdString(FormatDateTime("mmmm", EncodeDate(2000, month, 1))),
                       [page, &calendar, month] {
                         calendar.MonthMenu(month);
                         page->MoonPhaseDisplayBX(calendar.SelectedYear(), calendar.SelectedMonth());
                       });
      }
      menu.exec(at);
    };
  });
  auto appearance = std::make_shared<MoonPhasesAppearance>(displays);
  core.options.appearanceFollowers.push_back(appearance.get());
  QObject::connect(&form, &QObject::destroyed, [appearance] {});
  form.SetPageShowHook(phasesIndex, [displays, &calendar, readBackground] {
    MoonPhasesPage* page = displays->moonPhases;
    if (!page) return;
    if (!page->ReadingBackground()) {
      MoonPhasesPage::BackgroundReading reading = readBackground(page->BackgroundFile());
      if (reading.valid()) page->ReadBackground(std::move(reading));
    }
    page->SetHome(calendar.Options().place);
    page->MoonPhaseDisplayBX(calendar.SelectedYear(), calendar.SelectedMonth());
  });

  // The Calendar tab's side view; the old displays stay alive for the Julian tab.
  auto moon = std::make_shared<PhaseInstantMoonDisplays>(&calendar.Options().place,
                                                        tabs.calendarWidget->MoonPhasesLabel());
  moon->displays = displays;
  CalendarCollaborators services;
  services.moon = moon.get();
  calendar.Connect(services);
  // Kept until the form goes, after the Calendar tab's controller that calls it.
  QObject::connect(&form, &QObject::destroyed, [moon] {});
  moon->MoonPhaseDisplayAX(calendar.SelectedYear(), calendar.SelectedMonth());

  // The Moon tab, built when first shown; its pictures are shared with the
  // small moon, which draws before it.
  auto moonPictures = std::make_shared<MoonPictures>(programFolder);
  const int moonIndex = static_cast<int>(TabPageIndex::Moon);
  OptionsLinks& options = core.options;
  form.AddPageBuilder(moonIndex, [&form, displays, moonPictures, &settings, &options, &locations, programFolder,
                                  report, moonIndex] {
    auto* moonPage = new MoonPage(moonPictures);
    displays->moon = moonPage;
    form.PutOnSheet(moonIndex, moonPage);
    moonPage->report = report;
    // The home place's lines, read again whenever the favourites change.
    const auto homeTexts = [moonPage, &settings, programFolder] {
      const FavouritesLoad loaded = LoadLocations(programFolder, settings, Now());
      const int slot = loaded.home.slot;
      if (slot < 1 || slot > 8) return;
      const FavouriteLocation& home = loaded.favourites[static_cast<std::size_t>(slot - 1)];
      moonPage->SetHomeTexts({home.caption, home.coordText, HomeZoneText(home.utcOffset, loaded.home.daylightText)});
    };
    homeTexts();
    // The home line switches the real-time astronomy (the Options tab's setting).
    moonPage->homeLineClicked = [&options] {
      if (options.toggleRealTimeAstronomy) options.toggleRealTimeAstronomy();
    };
    QObject::connect(&locations, &LocationsLinks::FavouritesChanged, moonPage, homeTexts);
  });
  // The main timer's moon: the Calendar tab's small picture and the moon's
  // place, phases and age for the status lines.
  MainTimerHost& timer = core.timer;
  auto* small = new SmallMoonPicture(timer.status, locations, moonPictures, *displays, report);
  tabs.calendarWidget->SetMoonPicture(small);
  core.statusLabels.Collect(small);
  timer.statusHooks.moonPicture = [small](const MoonPictureState& state) { small->Show(state); };
  timer.statusHooks.moonPosition = [&timer](DateTime at, bool realTime) -> MinuteStatusHooks::MoonPosition {
    const RiseSetSettings& home = timer.statusSettings.place;
    const CivilDate d = DecodeDate(at);
    const ClockTime t = DecodeTime(at);
    const bool daylight = DaylightInForce(home.daylightStartDay, home.daylightEndDay, home.daylightRule,
                                          home.dstStartHour, home.dstEndHour, d.year, d.month, d.day, t.hour, t.minute);
    const MoonAzimuthAltitude m = MoonAzimuthAltitudeText(at, daylight, home);
    if (realTime) return {m.azimuthValueText, m.altitudeValueText};
    return {m.azimuthShort, m.altitudeShortDirText};
  };
  timer.statusHooks.moonPhases = [&timer](DateTime now) -> MinuteStatusHooks::MoonPhases {
    const RiseSetSettings& home = timer.statusSettings.place;
    const LastNextPhases phases = LastNextPhaseText(now, home);
    const MoonAgeParts age = CalcMoonAge(now, home);
    return {phases.lastText, phases.nextText, age.days, age.hours, age.minutes};
  };

  form.SetPageShowHook(moonIndex, [displays, &calendar] {
    MoonPage* moonPage = displays->moon;
    if (!moonPage) return;
    moonPage->SetHome(calendar.Options().place);
    moonPage->UpdateMoonWindow2016();
  });

  // The Sun tab, built when first shown.
  const int sunIndex = static_cast<int>(TabPageIndex::Sun);
  form.AddPageBuilder(sunIndex, [&form, displays, &timer, window, sunIndex] {
    auto* sunPage = new SunPage;
    displays->sun = sunPage;
    form.PutOnSheet(sunIndex, sunPage);
    sunPage->presentPosition = [&timer] {
      return std::pair{timer.status.texts.AstroLabel23, timer.status.texts.AstroLabel9};
    };
    // While the Sun tab is up the caption tells how long the graph took.
    // Set once the page change has written its own caption.
    sunPage->drawn = [window](qint64 ms) {
      QTimer::singleShot(0, window, [window, ms] {
        if (!window || window->ActivePageIndex() != static_cast<int>(TabPageIndex::Sun)) return;
        window->setWindowTitle(QString(kProgramTitle) + " - " + window->HomeCountryText() + " in " +
                               QString("%1").arg(ms, 2, 10, QChar('0')) + " ms");
      });
    };
  });
  // The Calendar tab's date band shows this tab's line of the sun now on a
  // press (none before the tab was first shown).
  tabs.calendarWidget->sunTabSunNow = [displays] { return displays->sun ? displays->sun->Label6Text() : QString(); };
  form.SetPageShowHook(sunIndex, [displays, &calendar] {
    SunPage* sunPage = displays->sun;
    if (!sunPage) return;
    sunPage->SetHome(calendar.Options().place);
    sunPage->UpdateSunGraphButtonClick();
  });

  InstallSundial(form, core, locations, *displays, programFolder);

  // The About tab's "Show Moon": the moon window with the Moon tab's picture.
  const int aboutIndex = static_cast<int>(TabPageIndex::About);
  form.AddPageBuilder(aboutIndex, [&form, &core, window, displays, aboutIndex] {
    QWidget* about = form.Sheet(aboutIndex);
    auto* show = new QPushButton("Show Moon", about);
    show->setObjectName("BitBtn1");
    show->adjustSize();
    show->move(8, 300);
    QObject::connect(show, &QPushButton::clicked, &form, [window, &core, displays] {
      if (window) ShowMoonWindow(*window, core, *displays);
    });
  });
  return *displays;
}

void ShowMoonWindow(TForm1& form, ProgramCore& core, MoonDisplays& displays) {
  form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Moon));
  MoonPage* page = displays.moon;
  if (!page) return;
  if (!displays.moonWindow) displays.moonWindow = new TMoonForm(&form);
  TMoonForm* window = displays.moonWindow;
  // Before the Moon tab was first shown its page has no home yet: the
  // picture is turned as seen from the home the main timer uses.
  if (page->Picture().isNull()) {
    page->SetHome(core.timer.statusSettings.place);
    page->UpdateMoonWindow2016();
  }
  window->ShowPicture(page->Picture());
}

}  // namespace orbisal
