#include "calendar/gui/CalendarInstall.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDateTime>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "calendar/MoonPhaseTexts.h"
#include "calendar/gui/CalendarGlobe.h"
#include "calendar/gui/CalendarTab.h"
#include "calendar/gui/JulianTabWidget.h"
#include "calendar/gui/MonthGridWidget.h"
#include "core/gui/AppearancePanel.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/options/Appearance.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SettingsTable.h"
#include "core/startup/StartupSequence.h"
#include "platform/DateTimeFormat.h"
#include "platform/PathResolver.h"
#include "platform/qt/PictureCache.h"
#include "printing/frame/ReportFrame.h"
#include "printing/pages/YearCalendarPages.h"
#include "printing/qt/ReportEngines.h"
#include "printing/qt/ReportsTab.h"

namespace orbisal {

namespace {

class ProgramFolderFiles : public CalendarFiles {
 public:
  explicit ProgramFolderFiles(std::filesystem::path folder) : resolver_(std::move(folder)) {}
  std::optional<std::filesystem::path> Find(const std::string& path) override {
    if (path.empty()) return std::nullopt;
    const std::filesystem::path direct(path);
    if (direct.is_absolute()) {
      std::error_code error;
      return std::filesystem::is_regular_file(direct, error) ? std::optional(direct) : std::nullopt;
    }
    return resolver_.Resolve(path);
  }

 private:
  PathResolver resolver_;
};

// The desktop's month and day names for every name routine of the program
// (data files keep their fixed English forms).
void InstallDesktopLocaleNames() {
  const QLocale locale = QLocale::system();
  LocaleNames names;
  for (int m = 1; m <= 12; ++m) {
    names.shortMonthNames[static_cast<std::size_t>(m - 1)] = locale.monthName(m, QLocale::ShortFormat).toStdString();
    names.longMonthNames[static_cast<std::size_t>(m - 1)] = locale.monthName(m, QLocale::LongFormat).toStdString();
  }
  for (int d = 0; d < 7; ++d) {
    const int qtDay = d == 0 ? 7 : d;  // Qt counts 1 = Monday .. 7 = Sunday
    names.shortDayNames[static_cast<std::size_t>(d)] = locale.dayName(qtDay, QLocale::ShortFormat).toStdString();
    names.longDayNames[static_cast<std::size_t>(d)] = locale.dayName(qtDay, QLocale::LongFormat).toStdString();
  }
  SetLocaleNames(names);
}

// The Options tab's preview month, while that tab shows one.
class FormPreview : public CalendarOptionsPreview {
 public:
  explicit FormPreview(const OptionsLinks& options) : options_(options) {}
  void PrefCalDisplay(const CalendarMonthGrid& grid) override {
    if (options_.previewMonth) options_.previewMonth(grid.cells);
  }

 private:
  const OptionsLinks& options_;
};

// The Options tab's calendar font and month-picture choices.
class CalendarAppearanceFollower : public AppearanceEffects {
 public:
  CalendarAppearanceFollower(CalendarTabs& tabs) : tabs_(tabs) {}
  void SetCalendarFont(const std::string& name, int size) override {
    // No scheme saved yet gives no name: the grids keep the window's face.
    MonthGridWidget* grid = tabs_.calendarWidget->Grid();
    QFont font = grid->font();
    if (!name.empty()) font.setFamily(QString::fromStdString(name));
    if (size > 0) font.setPointSize(size);
    grid->setFont(font);
    tabs_.julianWidget->SetGridFont(name, size);
  }
  void SetOwnCalendarPicture(const std::string& path) override {
    CalendarOptions& o = tabs_.calendar->Options();
    o.UseOwnPicture = !path.empty();
    o.OwnPicturePath = path;
    tabs_.calendar->ChangeView();
  }
  void PaintText(ColourGroup group, BgrColour colour) override {
    tabs_.calendarWidget->PaintBand(group == ColourGroup::Top, ToQColor(colour), std::nullopt);
    tabs_.julianWidget->PaintBand(group == ColourGroup::Top, ToQColor(colour), std::nullopt);
  }
  void PaintBackground(ColourGroup group, BgrColour colour) override {
    tabs_.calendarWidget->PaintBand(group == ColourGroup::Top, std::nullopt, ToQColor(colour));
    tabs_.julianWidget->PaintBand(group == ColourGroup::Top, std::nullopt, ToQColor(colour));
  }
  void ShowNaturePack(int pack, const std::string&) override {
    CalendarOptions& o = tabs_.calendar->Options();
    o.PictureSet = pack;
    o.UseOwnPicture = false;
    tabs_.calendar->ChangeView();
  }

 private:
  CalendarTabs& tabs_;
};

// The calendar's copy of the options that changed in `s`; the return to
// today after a new week start, as the week-start option always did.
void FollowSettings(CalendarTabs& tabs, const Settings& s) {
  CalendarController& calendar = *tabs.calendar;
  CalendarOptions& o = calendar.Options();
  const bool weekStart = o.WeekStartsSunday != s.WeekStartsSunday;
  const bool view = o.MiniCalendarMode != s.MiniCalendarMode;
  const bool picture = o.PictureSet != s.NaturePictureSet || o.UseOwnPicture != s.UseOwnCalendarImage ||
                       o.OwnPicturePath != s.OwnCalendarImagePath;
  o.ShowSunriseTimes = s.SunriseStatus;
  o.ShowMoonriseTimes = s.MoonriseStatus;
  o.SolarCountdown = s.CountdownSolarEvent;
  o.PictureSet = s.NaturePictureSet;
  o.UseOwnPicture = s.UseOwnCalendarImage;
  o.OwnPicturePath = s.OwnCalendarImagePath;
  o.StatisticsFromToday = s.StatisticsFromToday;
  o.StatisticsDate = s.StatisticsChosenDate;
  o.ShowQuotations = s.ShowQuotations;
  o.place.hour24Clock = s.Hour24Clock ? 1 : 0;
  o.place.distanceUnit = s.DistanceUnit;
  o.place.twilightKind = s.TwilightKind;
  if (tabs.julian->Changeover1752() != s.Changeover1752) tabs.julian->SetChangeover1752(s.Changeover1752);
  if (picture) calendar.ChangeView();
  if (weekStart) {
    calendar.SetWeekStart(s.WeekStartsSunday);
    calendar.RightButtonCal(tabs.julian->Page().julianMode);
  }
  if (view) {
    tabs.calendarWidget->ShowSidePanel(s.MiniCalendarMode);
    calendar.SetMiniCalendarMode(s.MiniCalendarMode);  // with its date change
  } else if (!weekStart) {
    calendar.Refresh();
  }
}

// A right press on the window's bare background returns the calendar to today.
class FormMouseDown : public QObject {
 public:
  FormMouseDown(TForm1& form, std::function<void()> returnToToday)
      : QObject(&form), form_(form), returnToToday_(std::move(returnToToday)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &form_ && event->type() == QEvent::MouseButtonPress) {
      const auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() == Qt::RightButton && !form_.childAt(press->position().toPoint())) {
        returnToToday_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  TForm1& form_;
  std::function<void()> returnToToday_;
};

void Fill(QWidget* sheet, QWidget* content) {
  auto* layout = new QVBoxLayout(sheet);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(content);
}

}  // namespace

CalendarTabs::~CalendarTabs() = default;

void SetCalendarHome(CalendarOptions& o, const HomeLocationState& home) {
  o.HomeCountryText = home.countryText;
  o.HomeLocationFields = home.fields;
  o.place.latitude = home.latitude;
  o.place.longitude = home.longitude;
  o.place.timeZone = home.timeZone;
  o.place.dstStartHour = home.dstStartHour;
  o.place.dstEndHour = home.dstEndHour;
}

CalendarOptions CalendarOptionsFrom(const StartupResult& started) {
  const Settings& s = started.settings;
  const HomeLocationState& home = started.locations.home;
  CalendarOptions o;
  o.WeekStartsSunday = s.WeekStartsSunday;
  o.MiniCalendarMode = s.MiniCalendarMode;
  o.ShowSunriseTimes = s.SunriseStatus;
  o.ShowMoonriseTimes = s.MoonriseStatus;
  o.SolarCountdown = s.CountdownSolarEvent;
  o.UseOwnPicture = s.UseOwnCalendarImage;
  o.OwnPicturePath = s.OwnCalendarImagePath;
  o.PictureSet = s.NaturePictureSet;
  o.StatisticsFromToday = s.StatisticsFromToday;
  o.StatisticsDate = s.StatisticsChosenDate;
  o.ShowQuotations = s.ShowQuotations;
  SetCalendarHome(o, home);
  o.place.daylightRule = s.DaylightRule;
  o.place.hour24Clock = s.Hour24Clock ? 1 : 0;
  o.place.distanceUnit = s.DistanceUnit;
  o.place.twilightKind = s.TwilightKind;
  return o;
}

CalendarTabs& InstallCalendarTabs(TForm1& form, ProgramCore& core, LocationsLinks& locations,
                                  printing::ReportEngines& reports, const StartupResult& started,
                                  const std::filesystem::path& programFolder,
                                  std::function<void(const std::string&)> report) {
  InstallDesktopLocaleNames();
  auto* tabs = new CalendarTabs;
  QObject::connect(&form, &QObject::destroyed, [tabs] { delete tabs; });

  tabs->calendarWidget = new CalendarTab;
  // The Julian tab's widgets are made when it is first shown; until then it
  // keeps what the Calendar tab and its controller give it.
  tabs->julianWidget = new JulianTabWidget(nullptr, JulianTabWidget::Widgets::Later);
  Fill(form.Sheet(static_cast<int>(TabPageIndex::Calendar)), tabs->calendarWidget);
  Fill(form.Sheet(static_cast<int>(TabPageIndex::Julian)), tabs->julianWidget);
  CalendarTab& tab = *tabs->calendarWidget;
  JulianTabWidget& julianWidget = *tabs->julianWidget;
  tab.SetJulianTab(&julianWidget);

  tabs->files = std::make_unique<ProgramFolderFiles>(programFolder);
  tabs->preview = std::make_unique<FormPreview>(core.options);
  tabs->calendar = std::make_unique<CalendarController>(tab, CalendarCollaborators{}, CalendarOptionsFrom(started));
  CalendarController& calendar = *tabs->calendar;
  auto moon = std::make_unique<AstronomyMoonDisplays>(&calendar.Options().place);
  QLabel* phases = tab.MoonPhasesLabel();
  moon->showMonthPhases = [phases](const std::vector<std::string>& lines) {
    QString text;
    for (const std::string& line : lines) text += QString::fromStdString(line) + "\n";
    phases->setText(text.trimmed());
  };
  tabs->moon = std::move(moon);
  CalendarCollaborators services;
  services.files = tabs->files.get();
  services.moon = tabs->moon.get();
  services.preview = tabs->preview.get();
  calendar.Connect(services);
  tabs->julian = std::make_unique<JulianTab>(julianWidget, calendar, started.settings.Changeover1752, nullptr,
                                             tabs->moon.get());
  JulianTab& julian = *tabs->julian;
  tab.SetController(&calendar);
  julianWidget.SetControllers(&julian, &calendar);
  // The Prague clock of Julian mode, decoded when the page is built.
  const std::optional<std::filesystem::path> pragueClock = tabs->files->Find("Backgrounds\\Prague_Clock.JPG");

  QPointer<TForm1> window(&form);
  tab.activePage = [window] { return window ? window->ActivePageIndex() : 0; };
  tab.setCaption = [window](const std::string& caption) {
    if (window) window->setWindowTitle(QString::fromStdString(caption));
  };
  // Each problem is said once; the date change goes on meanwhile.
  auto said = std::make_shared<std::set<std::string>>();
  tab.reportProblem = [said, report](const std::string& text) {
    if (!said->insert(text).second || !report) return;
    QTimer::singleShot(0, [report, text] { report(text); });
  };
  tab.openJulianTab = [window] {
    if (window) window->SetActivePage(static_cast<int>(TabPageIndex::Julian));
  };
  Settings& settings = core.settings;
  tab.sunMoonTimesChanged = [&settings, programFolder, report](bool sun, bool moon) {
    settings.SunriseStatus = sun;
    settings.MoonriseStatus = moon;
    // Only these two keys: the other settings belong to the tabs that change them.
    for (const char* key : {"Sunstatus:", "Moonstatus:"}) {
      const SettingsReport saved = WriteSettingKey(programFolder, settings, kSaveAll, "OR2016.INI", "Speed", key);
      for (const std::string& problem : saved.problems) {
        if (report) report(problem);
      }
    }
  };
  julianWidget.showPage = [window](int page) {
    if (window) window->SetActivePage(page);
  };
  julianWidget.calendarSideView = [&tab, &calendar] { tab.ShowSidePanel(calendar.Options().MiniCalendarMode); };
  // With the Reports tab's page settings (margins, font, dpi), in its preview.
  julianWidget.printJulianYear = [window, &reports](int julianYear) {
    if (!window) return;
    window->EnsurePageBuilt(static_cast<int>(TabPageIndex::Reports));
    if (!reports.tab) return;
    try {
      printing::OneYearJulianCalendar360Click(reports.PreviewPrinter1, reports.tab->Controls(), reports.services,
                                              julianYear);
    } catch (const printing::ReportInputError& e) {
      QMessageBox::information(window, "Reports", QString::fromUtf8(e.what()));
    }
  };

  // Its decoded pixels are kept in the program folder: the box draws it
  // scaled to whatever size the page gives it.
  form.AddPageBuilder(static_cast<int>(TabPageIndex::Julian), [&julianWidget, &tab, pragueClock, programFolder] {
    if (pragueClock)
      julianWidget.SetClockPicture(QPixmap::fromImage(ReadCachedPicture(*pragueClock, QSize(), programFolder).image));
    julianWidget.SetMonthPicture([&tab] { return tab.MonthPixmap(); });
    julianWidget.BuildWidgets();
  });
  form.SetPageShowHook(static_cast<int>(TabPageIndex::Julian), [&julian] { julian.OROriginalTabSheetShow(); });
  form.SetPageShowHook(static_cast<int>(TabPageIndex::Calendar), [&calendar] { calendar.RefreshGridMarks(); });
  // Leaving a page and the end of every page's show handler switch the
  // Julian display off, unless the Julian page is the one shown.
  const auto clearJulianCalendar = [window, &julian] {
    if (window && window->ActivePageIndex() != static_cast<int>(TabPageIndex::Julian)) julian.ClearJulianCalendar();
  };
  QObject::connect(&form, &TForm1::PageChanging, &tab, [clearJulianCalendar](int from, int) {
    if (from != static_cast<int>(TabPageIndex::Julian)) clearJulianCalendar();
  });
  QObject::connect(&form, &TForm1::PageShown, &tab, [clearJulianCalendar] { clearJulianCalendar(); });
  tab.weekStartChanged = [&settings](bool weekStartsSunday) { settings.WeekStartsSunday = weekStartsSunday; };
  OptionsLinks& options = core.options;
  options.settingsChanged.push_back([tabs](const Settings& s) { FollowSettings(*tabs, s); });
  tabs->appearance = std::make_unique<CalendarAppearanceFollower>(*tabs);
  options.appearanceFollowers.push_back(tabs->appearance.get());
  MainTimerHost& timer = core.timer;
  timer.links.returnToToday = [&calendar, &julian] { calendar.RightButtonCal(julian.Page().julianMode); };
  timer.links.dayChanged = [&calendar] { calendar.DayChanged(); };
  // The moon choosers: the next main-timer tick recomputes every text, and
  // the tabs that show the chosen moment follow.
  tab.forceRefresh = [&timer] {
    if (timer.Schedule()) timer.Schedule()->forceRefresh = true;
    timer.Poke();
  };
  tab.moonChooserMoved = [tabs](DateTime when, bool dateAndTime) {
    for (const auto& follow : tabs->moonChooserMoved) follow(when, dateAndTime);
  };
  // A right press on the Weekly Diary button: the "Hide Desk Icons" option,
  // where the desktop lets it be switched.
  tab.weeklyDiaryRightPressed = [&options] {
    if (options.desktopIconsSupported && options.desktopIconsSupported())
      options.setDesktopIconsHidden(!options.desktopIconsHidden());
  };
  tab.realTimePressed = [&options] {
    if (options.toggleRealTimeAstronomy) options.toggleRealTimeAstronomy();
  };
  tab.astronomySunNow = [&timer] { return QString::fromStdString(timer.status.texts.AstroLabel6); };
  // The band colours are the Options tab's (its colour dialog and grid).
  tab.changeBandColour = [&options](int target, Qt::MouseButton button) {
    if (options.changeBandColour) options.changeBandColour(target, static_cast<int>(button));
  };
  julianWidget.changeBandColour = tab.changeBandColour;
  // The Reports tab's year and month follow the selected date, and the
  // other tabs' with them; its month list and year arrows choose the date.
  tab.yearAndMonthShown = [tabs, &reports](int year, int month) {
    for (const auto& follow : tabs->yearAndMonthShown) follow(year, month);
    reports.ShowSelectedYearAndMonth(year, month);
  };
  reports.chooseDate = [&calendar](int year, int month) {
    if (calendar.SelectedYear() == year && calendar.SelectedMonth() == month) return;
    calendar.DateTimePicker1Change({year, month, std::min(calendar.SelectedDay(), DaysInMonth(year, month))});
  };
  // The minute's status texts reach the date band's lines.
  core.statusLabels.Collect(&tab);
  form.installEventFilter(new FormMouseDown(form, [&calendar, &julian] {
    calendar.RightButtonCal(julian.Page().julianMode);
  }));

  tab.ShowSidePanel(calendar.Options().MiniCalendarMode);
  if (calendar.Options().MiniCalendarMode == kViewMoonPhases) {
    tabs->moon->MoonPhaseDisplayAX(started.selected.year, started.selected.month);
  }
  InstallCalendarGlobe(*tabs, locations, programFolder);
  calendar.DateTimePicker1Change(started.selected);
  return *tabs;
}

void LinkQuotationsToCalendar(CalendarTabs& tabs, QuotationSource editor) {
  CalendarTab& tab = *tabs.calendarWidget;
  tab.currentQuotation = editor.current;
  // After the editor's own handler (connected first) has shown its record.
  if (editor.onShown) editor.onShown([&tab] { tab.ShowCurrentQuotation(); });
  // `TForm1::RandomButtonClick`: the editor's Random, which shows its draw here.
  tab.statisticsPressed = editor.drawRandom;
  if (editor.drawRandom) editor.drawRandom();
}

}  // namespace orbisal
