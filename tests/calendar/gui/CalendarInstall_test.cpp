#include "calendar/gui/CalendarInstall.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QBoxLayout>
#include <QFrame>
#include <QImage>
#include <QPixmap>

#include <algorithm>

#include "calendar/MonthPictures.h"
#include "calendar/gui/CalendarTab.h"
#include "calendar/gui/JulianTabWidget.h"
#include "calendar/gui/PictureBox.h"
#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/StartupSequence.h"
#include "locations/gui/LocationsLinks.h"
#include "printing/link/ReportsInstall.h"
#include "printing/qt/ReportEngines.h"
#include "printing/qt/ReportsTab.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

// The Calendar and Julian tabs installed as the program's entry installs
// them: after the locations (here none) and the Reports tab.
struct CalendarWindow {
  testing::TempDir dir;
  ProgramCore core;
  TForm1 form;
  LocationsLinks locations;
  printing::ReportEngines* reports = nullptr;
  CalendarTabs* tabs = nullptr;

  explicit CalendarWindow(CivilDate selected) {
    StartupResult started;
    started.selected = selected;
    core.selected = selected;
    reports = &printing::InstallReports(form, core, started, dir.path());
    tabs = &InstallCalendarTabs(form, core, locations, *reports, started, dir.path(), {});
  }
  CalendarController& Calendar() { return *tabs->calendar; }
};

// The main window with the Calendar tab and a stand-in for the quotation
// editor: its Random shows the next quotation, or nothing when the book is empty.
struct QuotationWindow {
  CalendarWindow window{{2026, 3, 10}};
  TForm1& form = window.form;
  QPlainTextEdit* memo = nullptr;
  QLineEdit* author = nullptr;
  int draws = 0;
  bool empty = false;

  QuotationWindow() {
    memo = new QPlainTextEdit(&form);
    author = new QLineEdit(&form);
    auto* random = new QPushButton(&form);
    QObject::connect(random, &QPushButton::clicked, [this] {
      if (empty) return;
      ++draws;
      memo->setPlainText(QString("Quotation %1").arg(draws));
      author->setText("Anonymous");
    });
    QuotationSource editor;
    editor.current = [this]() -> std::optional<std::pair<QString, QString>> {
      if (memo->toPlainText().isEmpty() && author->text().isEmpty()) return std::nullopt;
      return std::pair(memo->toPlainText(), author->text());
    };
    editor.onShown = [random](std::function<void()> shown) { QObject::connect(random, &QPushButton::clicked, shown); };
    editor.drawRandom = [random] { random->click(); };
    LinkQuotationsToCalendar(*window.tabs, editor);
  }
  CalendarController& Calendar() { return window.Calendar(); }
  QLabel* Line(const char* name) { return form.findChild<QLabel*>(name); }
  void Press(QLabel* label) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &event);
  }
};

// The month's picture, behind the globe or in sight, is the month's file as
// decoded, for the Calendar tab and for the Julian tab built after it.
TEST(CalendarMonthPicture, TheCalendarAndTheJulianTabBuiltLaterShowTheMonthsFile) {
  CalendarWindow w({2026, 3, 10});
  const CalendarOptions& options = w.Calendar().Options();
  std::string path;
  ASSERT_TRUE(MonthPicturePath(4, options.PictureSet, options.place.latitude, path));
  std::replace(path.begin(), path.end(), '\\', '/');
  QImage april(48, 36, QImage::Format_RGB32);
  april.fill(QColor(200, 120, 40));
  const std::filesystem::path file = w.dir.Write(path, "");
  ASSERT_TRUE(april.save(QString::fromStdString(file.string()), "JPG"));
  const QImage expected(QString::fromStdString(file.string()));
  ASSERT_FALSE(expected.isNull());

  w.Calendar().DateTimePicker1Change({2026, 4, 10}, {});
  EXPECT_EQ(w.tabs->calendarWidget->MonthPixmap().toImage(), QPixmap::fromImage(expected).toImage());
  w.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Julian));
  const QList<PictureBox*> boxes = w.tabs->julianWidget->findChildren<PictureBox*>();
  ASSERT_EQ(boxes.size(), 1);
  EXPECT_EQ(boxes.front()->Pixmap().toImage(), QPixmap::fromImage(expected).toImage());
}

TEST(CalendarQuotations, TheStatisticsLinesShowTheEditorsQuotation) {
  QuotationWindow w;
  QLabel* quotation = w.Line("Label109");
  QLabel* author = w.Line("Label102");
  ASSERT_NE(quotation, nullptr);
  ASSERT_NE(author, nullptr);
  // One is drawn as the program starts.
  EXPECT_EQ(w.draws, 1);
  EXPECT_EQ(quotation->text(), "\"Quotation 1\"");
  EXPECT_EQ(author->text(), "Anonymous");

  // The next date change shows its statistics there again; a press on
  // either line draws a new quotation.
  w.Calendar().DateTimePicker1Change({2026, 3, 11});
  EXPECT_TRUE(author->text().startsWith("Days: ")) << author->text().toStdString();
  w.Press(author);
  EXPECT_EQ(w.draws, 2);
  EXPECT_EQ(quotation->text(), "\"Quotation 2\"");

  // The return to today shows the editor's quotation while "Show Quotations" is on.
  w.Calendar().RightButtonCal();
  EXPECT_TRUE(author->text().startsWith("Days: "));
  w.Calendar().Options().ShowQuotations = true;
  w.Calendar().RightButtonCal();
  EXPECT_EQ(quotation->text(), "\"Quotation 2\"");
  EXPECT_EQ(w.draws, 2);
}

TEST(CalendarQuotations, AnEmptyQuotationsFileChangesNothing) {
  QuotationWindow w;
  w.Calendar().DateTimePicker1Change({2026, 3, 11});
  const QString statistics = w.Line("Label102")->text();
  w.empty = true;
  w.memo->clear();
  w.author->clear();
  w.Press(w.Line("Label109"));
  EXPECT_EQ(w.Line("Label102")->text(), statistics);
}

// The other tabs' year follows the selected date, and so do the Reports
// tab's year and month; its month stays while a year-long report is chosen.
TEST(CalendarYearControls, TheEventsAndReportsYearAndMonthFollowTheDate) {
  CalendarWindow w({2026, 3, 10});
  std::vector<int> years;
  w.tabs->yearAndMonthShown.push_back([&years](int year, int) { years.push_back(year); });
  w.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Reports));
  printing::ReportsTab& reports = *w.reports->tab;
  int reportYearChanges = 0;
  QObject::connect(reports.yearEdit(), &QLineEdit::textChanged, [&reportYearChanges] { ++reportYearChanges; });

  reports.reportButton(2)->setChecked(true);  // a month's report: its month follows
  CalendarController& calendar = w.Calendar();
  calendar.DateTimePicker1Change({2031, 7, 4});
  ASSERT_FALSE(years.empty());
  EXPECT_EQ(years.back(), 2031);
  EXPECT_EQ(reports.yearEdit()->text(), "2031");
  EXPECT_EQ(reportYearChanges, 0);  // set by the program: no handler runs
  EXPECT_EQ(reports.monthList()->currentIndex(), 6);
  // A year-long report keeps its month.
  reports.reportButton(1)->setChecked(true);  // the 12 Month Calendar
  calendar.DateTimePicker1Change({2032, 2, 4});
  EXPECT_EQ(reports.yearEdit()->text(), "2032");
  EXPECT_EQ(reports.monthList()->currentIndex(), 6);
}

// The Reports tab is made when first shown; made after the calendar moved,
// it shows the year and month a tab made at the start shows.
TEST(CalendarYearControls, TheReportsTabBuiltLaterShowsTheSelectedYearAndMonth) {
  CalendarWindow early({2026, 3, 10});
  early.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Reports));
  CalendarWindow late({2026, 3, 10});
  for (CalendarWindow* w : {&early, &late}) {
    w->Calendar().DateTimePicker1Change({2031, 7, 4});
    w->Calendar().DateTimePicker1Change({2032, 9, 4});
  }
  EXPECT_EQ(late.reports->tab, nullptr);
  late.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Reports));
  ASSERT_NE(late.reports->tab, nullptr);
  EXPECT_EQ(late.reports->tab->yearEdit()->text(), "2032");
  EXPECT_EQ(late.reports->tab->yearEdit()->text(), early.reports->tab->yearEdit()->text());
  EXPECT_EQ(late.reports->tab->monthList()->currentIndex(), early.reports->tab->monthList()->currentIndex());
}

// The Reports tab's month list chooses the program's selected month and
// year: the calendar follows, the day kept where the month has it.
TEST(CalendarReportsDate, TheCalendarFollowsTheReportsMonthAndYear) {
  CalendarWindow w({2026, 1, 31});
  CalendarController& calendar = w.Calendar();
  w.form.EnsurePageBuilt(static_cast<int>(TabPageIndex::Reports));
  w.core.selected.year = 2027;
  emit w.reports->tab->monthList()->activated(1);  // February
  EXPECT_EQ(calendar.Selected(), (CivilDate{2027, 2, 28}));
  EXPECT_EQ(w.core.selected.year, 2027);
  EXPECT_EQ(w.core.selected.month, 2);
  emit w.reports->tab->monthList()->activated(12);  // not a month: nothing changes
  EXPECT_EQ(calendar.Selected(), (CivilDate{2027, 2, 28}));
  EXPECT_EQ(w.core.selected.month, 2);
}

TEST(CalendarViewButtons, RightPressesReachTheDesktopIconsAndTheMoonChoosers) {
  CalendarWindow w({2026, 3, 10});
  // The Options tab's "Hide Desk Icons", where the desktop has the setting.
  bool hidden = false;
  OptionsLinks& options = w.core.options;
  options.desktopIconsSupported = [] { return true; };
  options.desktopIconsHidden = [&hidden] { return hidden; };
  options.setDesktopIconsHidden = [&hidden](bool on) { hidden = on; };
  // A tab that follows the moon choosers' moment.
  std::vector<DateTime> moments;
  w.tabs->moonChooserMoved.push_back([&moments](DateTime when, bool) { moments.push_back(when); });
  QToolButton* weekly = nullptr;
  QToolButton* moon = nullptr;
  for (auto* button : w.form.findChildren<QToolButton*>()) {
    if (button->toolTip() == "Weekly Diary") weekly = button;
    if (button->toolTip() == "Moon Phases") moon = button;
  }
  ASSERT_NE(weekly, nullptr);
  ASSERT_NE(moon, nullptr);
  emit weekly->customContextMenuRequested({});
  EXPECT_TRUE(hidden);
  emit weekly->customContextMenuRequested({});
  EXPECT_FALSE(hidden);

  // Showing the moon choosers takes the followers to now.
  CalendarTab& tab = *w.tabs->calendarWidget;
  tab.ShowSidePanel(kViewMoonPhases);
  ASSERT_TRUE(moon->isChecked());
  emit moon->customContextMenuRequested({});
  EXPECT_TRUE(tab.MoonChooserOn());
  const QDate today = QDate::currentDate();  // read after: the press may fall just before midnight
  ASSERT_EQ(moments.size(), 1u);
  const QDate shown = QDate(DecodeDate(moments[0]).year, DecodeDate(moments[0]).month, DecodeDate(moments[0]).day);
  EXPECT_TRUE(shown == today || shown == today.addDays(-1)) << shown.toString().toStdString();
}

// The news ticker takes the second statistics line's place in the rise and
// set band: while it shows, that line goes.
TEST(CalendarNewsTicker, TakesTheSecondStatisticsLinesPlaceInTheBand) {
  CalendarWindow w({2026, 3, 10});
  CalendarTab& tab = *w.tabs->calendarWidget;
  auto* ticker = new QLabel;
  ticker->hide();
  tab.SetNewsTicker(ticker);
  auto* band = tab.findChild<QFrame*>("Shape6");
  ASSERT_NE(band, nullptr);
  auto* lines = qobject_cast<QBoxLayout*>(band->layout());
  auto* second = band->findChild<QLabel*>("Label102");
  ASSERT_TRUE(lines && second);
  EXPECT_EQ(lines->indexOf(ticker), lines->indexOf(second) + 1);
  ticker->show();
  EXPECT_TRUE(second->isHidden());
  ticker->hide();
  EXPECT_FALSE(second->isHidden());
}

}  // namespace
}  // namespace orbisal
