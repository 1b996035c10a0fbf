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

#include "calendar/gui/CalendarTab.h"
#include "core/gui/PagesF.h"
#include "core/startup/StartupSequence.h"
#include "support/TempDir.h"

namespace orbisal {
namespace {

// The main window with the Calendar tab and a stand-in for the quotation
// editor: its Random shows the next quotation, or nothing when the book is empty.
struct QuotationWindow {
  testing::TempDir dir;
  TForm1 form;
  QPlainTextEdit* memo = nullptr;
  QLineEdit* author = nullptr;
  int draws = 0;
  bool empty = false;

  QuotationWindow() {
    StartupResult started;
    started.selected = {2026, 3, 10};
    InstallCalendarTabs(form, started, dir.path(), {});
    memo = new QPlainTextEdit(&form);
    memo->setObjectName("Memo3");
    author = new QLineEdit(&form);
    author->setObjectName("AuthorEdit");
    auto* random = new QPushButton(&form);
    random->setObjectName("RandomButton");
    QObject::connect(random, &QPushButton::clicked, [this] {
      if (empty) return;
      ++draws;
      memo->setPlainText(QString("Quotation %1").arg(draws));
      author->setText("Anonymous");
    });
    InstallCalendarQuotations(form);
  }
  CalendarController& Calendar() { return *CalendarTabsOf(form)->calendar; }
  QLabel* Line(const char* name) { return form.findChild<QLabel*>(name); }
  void Press(QLabel* label) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &event);
  }
};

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

TEST(CalendarYearControls, TheEventsAndReportsYearAndMonthFollowTheDate) {
  testing::TempDir dir;
  TForm1 form;
  StartupResult started;
  started.selected = {2026, 3, 10};
  InstallCalendarTabs(form, started, dir.path(), {});
  auto* eventsYear = new QSpinBox(&form);
  eventsYear->setObjectName("UpDown5");
  eventsYear->setRange(1753, 2150);
  int eventsYearChanges = 0;
  QObject::connect(eventsYear, &QSpinBox::valueChanged, [&eventsYearChanges] { ++eventsYearChanges; });
  auto* eventsLabel = new QLabel(&form);
  eventsLabel->setObjectName("Label195");
  auto* reportYear = new QLineEdit(&form);
  reportYear->setObjectName("ReportYearEdit");
  auto* reportMonth = new QComboBox(&form);
  reportMonth->setObjectName("ComboBox2");
  for (int m = 1; m <= 12; ++m) reportMonth->addItem(QString::number(m));
  auto* yearReport = new QToolButton(&form);
  yearReport->setObjectName("RxReportButton12Months");
  yearReport->setCheckable(true);

  CalendarController& calendar = *CalendarTabsOf(form)->calendar;
  calendar.DateTimePicker1Change({2031, 7, 4});
  EXPECT_EQ(eventsYear->value(), 2031);
  EXPECT_EQ(eventsYearChanges, 0);  // set by the program: no second date change
  EXPECT_EQ(eventsLabel->text(), "2031");
  EXPECT_EQ(reportYear->text(), "2031");
  EXPECT_EQ(reportMonth->currentIndex(), 6);
  // A year-long report keeps its month.
  yearReport->setChecked(true);
  calendar.DateTimePicker1Change({2032, 2, 4});
  EXPECT_EQ(reportYear->text(), "2032");
  EXPECT_EQ(reportMonth->currentIndex(), 6);
}

TEST(CalendarReportsDate, TheCalendarFollowsTheReportsMonthAndYear) {
  testing::TempDir dir;
  TForm1 form;
  StartupResult started;
  started.selected = {2026, 1, 31};
  InstallCalendarTabs(form, started, dir.path(), {});
  CalendarController& calendar = *CalendarTabsOf(form)->calendar;
  ShowReportsDate(form, 2027, 2);
  EXPECT_EQ(calendar.Selected(), (CivilDate{2027, 2, 28}));  // the day kept where the month has it
  EXPECT_EQ(form.selectedYear, 2027);
  EXPECT_EQ(form.selectedMonth, 2);
  ShowReportsDate(form, 2027, 13);  // not a month: nothing changes
  EXPECT_EQ(calendar.Selected(), (CivilDate{2027, 2, 28}));
  EXPECT_EQ(form.selectedMonth, 2);
}

TEST(CalendarViewButtons, RightPressesReachTheDesktopIconsAndTheMoonChoosers) {
  testing::TempDir dir;
  TForm1 form;
  StartupResult started;
  started.selected = {2026, 3, 10};
  InstallCalendarTabs(form, started, dir.path(), {});
  auto* icons = new QCheckBox(&form);
  icons->setObjectName("CheckBox1");
  auto* sundial = new QDateEdit(QDate(2000, 1, 1), &form);
  sundial->setObjectName("DateTimePicker5");
  QToolButton* weekly = nullptr;
  QToolButton* moon = nullptr;
  for (auto* button : form.findChildren<QToolButton*>()) {
    if (button->toolTip() == "Weekly Diary") weekly = button;
    if (button->toolTip() == "Moon Phases") moon = button;
  }
  ASSERT_NE(weekly, nullptr);
  ASSERT_NE(moon, nullptr);
  emit weekly->customContextMenuRequested({});
  EXPECT_TRUE(icons->isChecked());
  emit weekly->customContextMenuRequested({});
  EXPECT_FALSE(icons->isChecked());

  // Showing the moon choosers puts the Sundial's date to today.
  CalendarTabsOf(form)->calendarWidget->ShowSidePanel(kViewMoonPhases);
  ASSERT_TRUE(moon->isChecked());
  emit moon->customContextMenuRequested({});
  EXPECT_TRUE(CalendarTabsOf(form)->calendarWidget->MoonChooserOn());
  const QDate today = QDate::currentDate();  // read after: the press may fall just before midnight
  EXPECT_TRUE(sundial->date() == today || sundial->date() == today.addDays(-1)) << sundial->date().toString().toStdString();
}

}  // namespace
}  // namespace orbisal
