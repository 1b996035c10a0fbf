#include "displays/gui/DisplaysInstall.h"

#include <QLabel>
#include <QMenu>
#include <QDesktopServices>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include <memory>

#include "calendar/gui/CalendarInstall.h"
#include "calendar/gui/CalendarTab.h"
#include "core/gui/PagesF.h"
#include "core/pages/TabPages.h"
#include "displays/gui/MoonPage.h"
#include "displays/gui/MoonPanel.h"
#include "displays/gui/MoonPhasesPage.h"
#include "displays/gui/SunPage.h"
#include "displays/gui/SundialPage.h"
#include "core/startup/StartupSequence.h"
#include "displays/MoonTabTexts.h"
#include "locations/gui/ClocksPage.h"
#include "locations/gui/LocationPage.h"
#include "locations/gui/SundialPanels.h"
#include "platform/DateTimeFormat.h"
#include "platform/PathResolver.h"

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
    if (page) page->MoonPhaseDisplayBX(year, month);
  }
  std::string LastNextPhaseTextForDate(CivilDate date) override {
    return orbisal::LastNextPhaseTextForDate(date, *home_);
  }

  QPointer<MoonPhasesPage> page;

 private:
  const RiseSetSettings* home_;
  QPointer<QLabel> view_;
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

// The Sundial tab, its world-city panels fed by the world clocks' rows.
void InstallSundial(TForm1& form, const std::filesystem::path& programFolder) {
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Sundial));
  if (!sheet) return;
  auto* page = new SundialPage(programFolder);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page);
  QPointer<TForm1> window(&form);
  auto* clocks = form.findChild<ClocksPage*>();
  const auto refresh = [page, clocks, window] {
    if (!clocks || !window) return;
    page->SetHome(SundialHomeFrom(clocks->Inputs(), window->settings.Hour24Clock));
    page->Panels()->SetRows(clocks->Rows());
  };
  refresh();
  if (clocks) QObject::connect(clocks, &ClocksPage::Refreshed, page, refresh);
  QObject::connect(page->Panels(), &SundialPanels::OpenAddress, page,
                   [](const QUrl& address) { QDesktopServices::openUrl(address); });
  page->Restore(form.settings.GlobeRegion, form.settings.SundialGlobe3D, form.settings.EnlargedSundial);
  page->choicesChanged = [page, window] {
    if (!window) return;
    window->settings.GlobeRegion = page->GlobeRegion();
    window->settings.SundialGlobe3D = page->SundialGlobe3D();
    window->settings.EnlargedSundial = page->EnlargedSundial();
  };
  // The enlarged layout fills the screen's free area; leaving it puts the
  // window back where it was.
  auto previous = std::make_shared<QRect>();
  page->enlargeWindow = [window, previous](bool on) {
    if (!window) return;
    if (on) {
      *previous = window->geometry();
      if (const QScreen* screen = window->screen()) window->setGeometry(screen->availableGeometry());
    } else if (previous->isValid()) {
      window->setGeometry(*previous);
    }
  };
  form.SetPageShowHook(static_cast<int>(TabPageIndex::Sundial), [refresh, page] {
    refresh();
    if (page->EnlargedSundial() && page->enlargeWindow) page->enlargeWindow(true);
    page->Redraw();
  });
}

}  // namespace

void InstallMoonDisplays(TForm1& form, const std::filesystem::path& programFolder,
                         std::function<void(const std::string&)> report) {
  CalendarTabs* tabs = CalendarTabsOf(form);
  if (!tabs || !tabs->calendar) return;
  CalendarController& calendar = *tabs->calendar;

  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::MoonPhases));
  auto* page = new MoonPhasesPage(programFolder);
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(page);
  page->SetHome(calendar.Options().place);
  page->report = report;
  const PathResolver files(programFolder);
  auto background = files.Resolve(form.settings.MoonPhaseImagePath);
  if (!background) background = files.Resolve("Backgrounds\\Lunar Surface.JPG");
  if (background) page->SetBackground(QPixmap(QString::fromStdString(background->string())));

  QPointer<TForm1> window(&form);
  page->selectedDate = [&calendar] { return calendar.Selected(); };
  page->openDate = [window, &calendar](CivilDate date) {
    calendar.DateTimePicker1Change(date);
    if (window) window->SetActivePage(static_cast<int>(TabPageIndex::Calendar));
  };
  page->returnToToday = [&calendar] { calendar.RightButtonCal(); };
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
  form.SetPageShowHook(static_cast<int>(TabPageIndex::MoonPhases), [page, &calendar] {
    page->SetHome(calendar.Options().place);
    page->MoonPhaseDisplayBX(calendar.SelectedYear(), calendar.SelectedMonth());
  });

  // The Calendar tab's side view; the old displays stay alive for the Julian tab.
  auto moon = std::make_shared<PhaseInstantMoonDisplays>(&calendar.Options().place,
                                                        tabs->calendarWidget->MoonPhasesLabel());
  moon->page = page;
  CalendarCollaborators services;
  services.moon = moon.get();
  calendar.Connect(services);
  // Kept until the form goes, after the Calendar tab's controller that calls it.
  QObject::connect(&form, &QObject::destroyed, [moon] {});
  moon->MoonPhaseDisplayAX(calendar.SelectedYear(), calendar.SelectedMonth());

  // The Moon tab.
  QWidget* moonSheet = form.Sheet(static_cast<int>(TabPageIndex::Moon));
  auto* moonPage = new MoonPage(programFolder);
  moonPage->setObjectName("MoonViewTabSheet");
  auto* moonLayout = new QVBoxLayout(moonSheet);
  moonLayout->setContentsMargins(0, 0, 0, 0);
  moonLayout->addWidget(moonPage);
  moonPage->report = report;
  // The home place's lines, read again whenever the favourites change.
  const auto homeTexts = [moonPage, window, programFolder] {
    if (!window) return;
    const FavouritesLoad loaded = LoadLocations(programFolder, window->settings, Now());
    const int slot = loaded.home.slot;
    if (slot < 1 || slot > 8) return;
    const FavouriteLocation& home = loaded.favourites[static_cast<std::size_t>(slot - 1)];
    moonPage->SetHomeTexts({home.caption, home.coordText, HomeZoneText(home.utcOffset, loaded.home.daylightText)});
  };
  homeTexts();
  if (auto* location = form.findChild<LocationPage*>()) QObject::connect(location, &LocationPage::FavouritesChanged, moonPage, homeTexts);
  form.SetPageShowHook(static_cast<int>(TabPageIndex::Moon), [moonPage, &calendar] {
    moonPage->SetHome(calendar.Options().place);
    moonPage->UpdateMoonWindow2016();
  });

  // The Sun tab.
  QWidget* sunSheet = form.Sheet(static_cast<int>(TabPageIndex::Sun));
  auto* sunPage = new SunPage;
  auto* sunLayout = new QVBoxLayout(sunSheet);
  sunLayout->setContentsMargins(0, 0, 0, 0);
  sunLayout->addWidget(sunPage);
  form.SetPageShowHook(static_cast<int>(TabPageIndex::Sun), [sunPage, &calendar] {
    sunPage->SetHome(calendar.Options().place);
    sunPage->UpdateSunGraphButtonClick();
  });

  InstallSundial(form, programFolder);
}

void ShowMoonWindow(TForm1& form) {
  auto* page = form.findChild<MoonPage*>("MoonViewTabSheet");
  if (!page) return;
  auto* window = form.findChild<TMoonForm*>();
  if (!window) window = new TMoonForm(&form);
  if (page->Picture().isNull()) page->UpdateMoonWindow2016();
  window->ShowPicture(page->Picture());
}

}  // namespace orbisal
