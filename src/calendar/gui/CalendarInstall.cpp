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
#include "core/options/Appearance.h"
#include "core/settings/SettingsFiles.h"
#include "core/settings/SettingsTable.h"
#include "core/timer/MainTimer.h"
#include "core/startup/StartupSequence.h"
#include "platform/DateTimeFormat.h"
#include "platform/PathResolver.h"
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
  explicit FormPreview(TForm1& form) : form_(&form) {}
  void PrefCalDisplay(const CalendarMonthGrid& grid) override {
    if (form_ && form_->PrefCalDisplay) form_->PrefCalDisplay(grid.cells);
  }

 private:
  QPointer<TForm1> form_;
};

// The Options tab's calendar font and month-picture choices.
class CalendarAppearanceFollower : public AppearanceEffects {
 public:
  CalendarAppearanceFollower(CalendarTabs& tabs) : tabs_(tabs) {}
  void SetCalendarFont(const std::string& name, int size) override {
    // No scheme saved yet gives no name: the grids keep the window's face.
    for (MonthGridWidget* grid : {tabs_.calendarWidget->Grid(), tabs_.julianWidget->Grid()}) {
      QFont font = grid->font();
      if (!name.empty()) font.setFamily(QString::fromStdString(name));
      if (size > 0) font.setPointSize(size);
      grid->setFont(font);
    }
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

// The Events and Reports tabs' year and month controls follow the selected
// date; the Reports month stays while a year-long report is chosen.
void ShowYearAndMonthElsewhere(TForm1& form, int year, int month) {
  if (auto* events = form.findChild<QSpinBox*>("UpDown5")) {
    const QSignalBlocker block(events);
    events->setValue(year);
  }
  if (auto* label = form.findChild<QLabel*>("Label195")) label->setText(QString::number(year));
  if (auto* reportYear = form.findChild<QLineEdit*>("ReportYearEdit")) {
    const QSignalBlocker block(reportYear);
    reportYear->setText(QString::number(year));
  }
  for (const char* yearLong : {"RxReportButton12Months", "RxReportButtonYearlyMoonPhases", "RxReportButton3YearVertical",
                               "RxReportButton3YearHorizontal", "RxReportButton24MonthCalendar"}) {
    if (const auto* button = form.findChild<QAbstractButton*>(yearLong); button && button->isChecked()) return;
  }
  if (auto* reportMonth = form.findChild<QComboBox*>("ComboBox2"); reportMonth && reportMonth->count() >= 12) {
    const QSignalBlocker block(reportMonth);
    reportMonth->setCurrentIndex(month - 1);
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

// The editor's shown quotation and author; none while the editor is empty.
std::optional<std::pair<QString, QString>> EditorQuotation(TForm1& form) {
  const auto* text = form.findChild<QPlainTextEdit*>("Memo3");
  const auto* author = form.findChild<QLineEdit*>("AuthorEdit");
  if (!text || !author || (text->toPlainText().isEmpty() && author->text().isEmpty())) return std::nullopt;
  return std::pair(text->toPlainText(), author->text());
}

}  // namespace

constexpr const char* kTabsProperty = "orbisalCalendarTabs";

CalendarTabs::~CalendarTabs() = default;

CalendarTabs* CalendarTabsOf(TForm1& form) {
  return static_cast<CalendarTabs*>(form.property(kTabsProperty).value<void*>());
}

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

CalendarTabs* InstallCalendarTabs(TForm1& form, const StartupResult& started,
                                  const std::filesystem::path& programFolder,
                                  std::function<void(const std::string&)> report) {
  InstallDesktopLocaleNames();
  auto* tabs = new CalendarTabs;
  form.setProperty(kTabsProperty, QVariant::fromValue(static_cast<void*>(tabs)));
  QObject::connect(&form, &QObject::destroyed, [tabs] { delete tabs; });

  tabs->calendarWidget = new CalendarTab;
  tabs->julianWidget = new JulianTabWidget;
  Fill(form.Sheet(static_cast<int>(TabPageIndex::Calendar)), tabs->calendarWidget);
  Fill(form.Sheet(static_cast<int>(TabPageIndex::Julian)), tabs->julianWidget);
  CalendarTab& tab = *tabs->calendarWidget;
  JulianTabWidget& julianWidget = *tabs->julianWidget;
  tab.SetJulianTab(&julianWidget);

  tabs->files = std::make_unique<ProgramFolderFiles>(programFolder);
  tabs->preview = std::make_unique<FormPreview>(form);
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
  if (const auto clock = tabs->files->Find("Backgrounds\\Prague_Clock.JPG")) {
    julianWidget.SetClockPicture(QPixmap(QString::fromStdString(clock->string())));
  }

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
  tab.sunMoonTimesChanged = [window, programFolder, report](bool sun, bool moon) {
    if (!window) return;
    window->settings.SunriseStatus = sun;
    window->settings.MoonriseStatus = moon;
    // Only these two keys: the other settings belong to the tabs that change them.
    for (const char* key : {"Sunstatus:", "Moonstatus:"}) {
      const SettingsReport saved =
          WriteSettingKey(programFolder, window->settings, kSaveAll, "OR2016.INI", "Speed", key);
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
  julianWidget.printJulianYear = [window](int julianYear) {
    if (!window || !window->reports || !window->reports->tab) return;
    printing::ReportEngines& reports = *window->reports;
    try {
      printing::OneYearJulianCalendar360Click(reports.PreviewPrinter1, reports.tab->Controls(), reports.services,
                                              julianYear);
    } catch (const printing::ReportInputError& e) {
      QMessageBox::information(window, "Reports", QString::fromUtf8(e.what()));
    }
  };

  form.SetPageShowHook(static_cast<int>(TabPageIndex::Julian), [&julian] { julian.OROriginalTabSheetShow(); });
  form.SetPageShowHook(static_cast<int>(TabPageIndex::Calendar), [&calendar] { calendar.RefreshGridMarks(); });
  form.clearJulianCalendar = [window, &julian] {
    if (window && window->ActivePageIndex() != static_cast<int>(TabPageIndex::Julian)) julian.ClearJulianCalendar();
  };
  tab.weekStartChanged = [window](bool weekStartsSunday) {
    if (window) window->settings.WeekStartsSunday = weekStartsSunday;
  };
  form.calendarSettingsChanged = [tabs](const Settings& s) { FollowSettings(*tabs, s); };
  tabs->appearance = std::make_unique<CalendarAppearanceFollower>(*tabs);
  form.appearanceFollowers.push_back(tabs->appearance.get());
  form.returnToToday = [&calendar, &julian] { calendar.RightButtonCal(julian.Page().julianMode); };
  form.dayChanged = [&calendar] { calendar.DayChanged(); };
  // The moon choosers: the next main-timer tick recomputes every text, and
  // the Sundial and Moon tabs follow the chosen moment (where they exist).
  tab.forceRefresh = [window] {
    if (window && window->Schedule()) window->Schedule()->forceRefresh = true;
  };
  tab.moonChooserMoved = [window](DateTime when, bool dateAndTime) {
    if (!window) return;
    const CivilDate d = DecodeDate(when);
    if (auto* sundial = window->findChild<QDateTimeEdit*>("DateTimePicker5")) sundial->setDate(QDate(d.year, d.month, d.day));
    if (!dateAndTime) return;
    const ClockTime t = DecodeTime(when);
    if (auto* moonTime = window->findChild<QDateTimeEdit*>("DateTimePicker11")) {
      moonTime->setTime(QTime(t.hour, t.minute, t.second));
    }
  };
  // A right press on the Weekly Diary button: the "Hide Desk Icons" option,
  // where the desktop lets it be switched.
  tab.weeklyDiaryRightPressed = [window] {
    if (!window) return;
    if (auto* box = window->findChild<QCheckBox*>("CheckBox1"); box && !box->isHidden()) box->click();
  };
  // The band colours are the Options tab's (its colour dialog and grid).
  tab.changeBandColour = [window](int target, Qt::MouseButton button) {
    if (!window) return;
    if (auto* panel = window->findChild<AppearancePanel*>()) panel->ChangeBackground1Colour(target, button);
  };
  julianWidget.changeBandColour = tab.changeBandColour;
  tab.yearAndMonthShown = [window](int year, int month) {
    if (window) ShowYearAndMonthElsewhere(*window, year, month);
  };
  form.installEventFilter(new FormMouseDown(form, [&calendar, &julian] {
    calendar.RightButtonCal(julian.Page().julianMode);
  }));

  tab.ShowSidePanel(calendar.Options().MiniCalendarMode);
  if (calendar.Options().MiniCalendarMode == kViewMoonPhases) {
    tabs->moon->MoonPhaseDisplayAX(started.selected.year, started.selected.month);
  }
  InstallCalendarGlobe(form, programFolder);
  calendar.DateTimePicker1Change(started.selected);
  return tabs;
}

void ShowReportsDate(TForm1& form, int year, int month) {
  if (month < 1 || month > 12) return;
  form.selectedYear = year;
  form.selectedMonth = month;
  CalendarTabs* tabs = CalendarTabsOf(form);
  if (!tabs || !tabs->calendar) return;
  CalendarController& calendar = *tabs->calendar;
  if (calendar.SelectedYear() == year && calendar.SelectedMonth() == month) return;
  calendar.DateTimePicker1Change({year, month, std::min(calendar.SelectedDay(), DaysInMonth(year, month))});
}

void InstallCalendarQuotations(TForm1& form) {
  CalendarTabs* tabs = CalendarTabsOf(form);
  auto* random = form.findChild<QPushButton*>("RandomButton");
  if (!tabs || !random) return;
  CalendarTab& tab = *tabs->calendarWidget;
  QPointer<TForm1> window(&form);
  tab.currentQuotation = [window]() -> std::optional<std::pair<QString, QString>> {
    if (!window) return std::nullopt;
    return EditorQuotation(*window);
  };
  // After the editor's own handler (connected first) has shown its record.
  auto showEditorQuotation = [&tab] { tab.ShowCurrentQuotation(); };
  for (const char* name : {"RandomButton", "JvImgBtn27", "JvImgBtn28", "JvImgBtn29", "JvImgBtn30", "Button20"}) {
    if (auto* button = form.findChild<QPushButton*>(name)) {
      QObject::connect(button, &QPushButton::clicked, &tab, showEditorQuotation);
    }
  }
  if (auto* save = form.findChild<QPushButton*>("Button20")) {
    QObject::connect(save, &QWidget::customContextMenuRequested, &tab, showEditorQuotation);
  }
  // `TForm1::RandomButtonClick`: the editor's Random, which shows its draw here.
  QPointer<QPushButton> button(random);
  tab.statisticsPressed = [button] {
    if (button) button->click();
  };
  random->click();
}

}  // namespace orbisal
