#include "calendar/gui/CalendarTab.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QMouseEvent>
#include <QLineEdit>
#include <QSpinBox>
#include <QTextLayout>
#include <QToolButton>

#include "calendar/CalendarFakes.h"
#include "calendar/gui/JulianTabWidget.h"
#include "calendar/gui/MonthGridWidget.h"

namespace orbisal {
namespace {

class CalendarTabTest : public ::testing::Test {
 protected:
  CalendarTabTest() : services(log), controller(tab, services.All(), test::AmsterdamOptions(), clock),
                      julian(julianWidget, controller, true) {
    tab.SetJulianTab(&julianWidget);
    tab.SetController(&controller);
    julianWidget.SetControllers(&julian, &controller);
    tab.resize(800, 600);
  }

  int DateChanges() const { return log.Count("diary"); }

  test::StepLog log;
  test::RecordingServices services;
  FixedClock clock{EncodeDateTime(2026, 3, 10, 10, 0, 0)};
  CalendarTab tab;
  JulianTabWidget julianWidget;
  CalendarController controller;
  JulianTab julian;
};

TEST_F(CalendarTabTest, ProgrammaticSetsFireNoSecondDateChange) {
  controller.DateTimePicker1Change({2026, 3, 10});
  EXPECT_EQ(DateChanges(), 1);
  EXPECT_EQ(tab.Picker()->date(), QDate(2026, 3, 10));
  EXPECT_EQ(tab.YearSpin()->value(), 2026);
  EXPECT_EQ(tab.MonthSpin()->value(), 3);
  // The month menu moves picker, spin boxes and grid: still one change each.
  controller.MonthMenu(7);
  EXPECT_EQ(DateChanges(), 2);
  EXPECT_EQ(tab.MonthSpin()->value(), 7);
}

TEST_F(CalendarTabTest, UserChangesRunTheDateChangeOnce) {
  controller.DateTimePicker1Change({2026, 3, 10});
  tab.Picker()->setDate(QDate(2024, 2, 29));
  EXPECT_EQ(DateChanges(), 2);
  EXPECT_EQ(controller.Selected(), (CivilDate{2024, 2, 29}));
  tab.YearSpin()->setValue(2025);
  EXPECT_EQ(DateChanges(), 3);
  EXPECT_EQ(controller.Selected(), (CivilDate{2025, 2, 28}));
  EXPECT_EQ(tab.Picker()->date(), QDate(2025, 2, 28));
  tab.MonthSpin()->setValue(13);
  EXPECT_EQ(controller.Selected(), (CivilDate{2026, 1, 28}));
  EXPECT_EQ(tab.MonthSpin()->value(), 1);
  EXPECT_EQ(DateChanges(), 4);
}

TEST_F(CalendarTabTest, TheGridShowsTheControllersCells) {
  controller.DateTimePicker1Change({2026, 3, 10});
  const MonthGridPicture& picture = tab.Grid()->Picture();
  EXPECT_EQ(picture.cells[static_cast<std::size_t>(picture.selectedCell)].DayText, "10");
  EXPECT_EQ(picture.todayCell, picture.selectedCell);
  EXPECT_EQ(julianWidget.Grid()->Picture().selectedCell, picture.selectedCell);
}

TEST_F(CalendarTabTest, APressOnADayCellSelectsIt) {
  controller.DateTimePicker1Change({2026, 3, 10});
  MonthGridWidget* grid = tab.Grid();
  grid->resize(grid->sizeHint());
  const auto press = [grid](int cell, Qt::MouseButton button) {
    const QPointF at = QRectF(grid->CellRect(cell)).center();
    QMouseEvent event(QEvent::MouseButtonPress, at, grid->mapToGlobal(at), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(grid, &event);
  };
  // March 2026 begins on a Sunday: with Monday first the 15th is in cell 20.
  press(20, Qt::LeftButton);
  EXPECT_EQ(controller.Selected(), (CivilDate{2026, 3, 15}));
  press(0, Qt::LeftButton);  // 23 February: another month
  EXPECT_EQ(controller.Selected(), (CivilDate{2026, 3, 15}));
  press(30, Qt::RightButton);  // back to today
  EXPECT_EQ(controller.Selected(), (CivilDate{2026, 3, 10}));
}

// The grid's cells follow its font (the calendar font option), each time
// it changes, and back again.
TEST_F(CalendarTabTest, TheGridsCellsFollowItsFont) {
  MonthGridWidget* grid = tab.Grid();
  const QFont plain = grid->font();
  const QSize small = grid->sizeHint();
  const QRect smallCell = grid->CellRect(8);
  QFont larger = plain;
  larger.setPointSizeF(plain.pointSizeF() * 2);
  grid->setFont(larger);
  EXPECT_GT(grid->sizeHint().width(), small.width());
  EXPECT_GT(grid->CellRect(8).height(), smallCell.height());
  grid->setFont(plain);
  EXPECT_EQ(grid->sizeHint(), small);
  EXPECT_EQ(grid->CellRect(8).size(), smallCell.size());
}

TEST_F(CalendarTabTest, TheJulianYearEditIsRewrittenWhenClamped) {
  julian.ToolButton9Click(true);
  EXPECT_TRUE(julianWidget.JulianMode());
  EXPECT_TRUE(julianWidget.ModeButton()->isChecked());
  julianWidget.YearEdit()->setText("1800");
  emit julianWidget.YearEdit()->textEdited("1800");
  EXPECT_EQ(julianWidget.YearEdit()->text(), "1752");
  EXPECT_EQ(julian.Page().JulianYear, 1752);
  // Leaving Julian mode by the button returns to today.
  julianWidget.ModeButton()->setChecked(false);
  EXPECT_FALSE(julian.Page().julianMode);
  EXPECT_EQ(controller.Selected(), (CivilDate{2026, 3, 10}));
}

TEST_F(CalendarTabTest, TheWeeklyDiaryLiesOverThePictureAndTheSidePanel) {
  auto* daily = new QWidget(&tab);
  auto* weekdays = new QWidget(&tab);
  auto* weekend = new QWidget(&tab);
  tab.SetDiaryPages(daily, weekdays, weekend);
  tab.show();
  tab.ShowSidePanel(kViewWeeklyDiary);
  EXPECT_TRUE(weekdays->isVisible());
  EXPECT_TRUE(weekend->isVisible());
  EXPECT_FALSE(tab.Grid()->isHidden());
  // Monday to Friday take the left column, Saturday and Sunday stand under the grid.
  EXPECT_LT(weekdays->mapTo(&tab, QPoint(0, 0)).x(), tab.Grid()->mapTo(&tab, QPoint(0, 0)).x());
  EXPECT_GT(weekend->mapTo(&tab, QPoint(0, 0)).y(), tab.Grid()->mapTo(&tab, QPoint(0, 0)).y());
  tab.ShowSidePanel(kViewDailyDiary);
  EXPECT_FALSE(weekdays->isVisible());
  EXPECT_FALSE(weekend->isVisible());
  EXPECT_TRUE(daily->isVisible());
}

TEST_F(CalendarTabTest, TheJulianTabsPageButtons) {
  std::vector<int> pages;
  std::vector<int> printed;
  julianWidget.showPage = [&pages](int page) { pages.push_back(page); };
  julianWidget.printJulianYear = [&printed](int year) { printed.push_back(year); };
  auto button = [this](const char* name) { return julianWidget.findChild<QToolButton*>(name); };
  const struct {
    const char* name;
    int page;
  } kPages[] = {{"ToolButton2", 0},  {"ToolButton3", 1},  {"ToolButton4", 2},  {"ToolButton5", 4},
                {"ToolButton6", 3},  {"ToolButton7", 5},  {"ToolButton8", 7},  {"ToolButton10", 9},
                {"ToolButton11", 18}, {"ToolButton12", 20}};
  for (const auto& k : kPages) {
    ASSERT_NE(button(k.name), nullptr) << k.name;
    pages.clear();
    button(k.name)->click();
    EXPECT_EQ(pages, std::vector<int>{k.page}) << k.name;
  }
  EXPECT_TRUE(printed.empty());

  // In Julian mode the Reports button previews the shown year instead.
  julian.ToolButton9Click(true);
  julian.RxSpeedButton8Click();  // 1751 (the 1752 reform)
  pages.clear();
  button("ToolButton10")->click();
  EXPECT_TRUE(pages.empty());
  EXPECT_EQ(printed, std::vector<int>{1751});

  // A right press on Help brings back the reform month with its texts.
  julian.RxSpeedButton8Click();
  emit button("ToolButton12")->customContextMenuRequested({});
  EXPECT_EQ(julian.Page().JulianYear, 1752);
  EXPECT_EQ(julian.Page().JulianMonth, 9);
  EXPECT_EQ(julian.Page().sunTransit, kJulianClickHint);
}

TEST_F(CalendarTabTest, TheGlobeCoversThePictureInTheMoonPhaseView) {
  auto* globe = new QWidget(&tab);
  tab.SetGlobe(globe);
  tab.show();
  for (const auto& [mode, globeShown] : {std::pair{kViewMoonPhases, true}, {1, false}, {2, false},
                                         {kViewDailyDiary, false}, {kViewMoonPhases, true}}) {
    tab.ShowSidePanel(mode);
    EXPECT_EQ(globe->isVisible(), globeShown) << mode;
  }
}

TEST_F(CalendarTabTest, TheStatisticsLinesFollowTheTickerAtOnce) {
  auto* ticker = new QLabel;  // the news ticker, which the tab places
  ticker->hide();
  tab.SetNewsTicker(ticker);
  tab.ShowStatistics("Mondays: 4", "Day 363 of 365");
  auto* first = tab.findChild<QLabel*>("Label109");
  auto* second = tab.findChild<QLabel*>("Label102");
  EXPECT_EQ(first->text(), "Mondays: 4");
  // A feed arrives between two refreshes of the tab: the weekday counts go
  // now, not at the next refresh; and come back when the ticker goes.
  ticker->show();
  EXPECT_EQ(first->text(), "Day 363 of 365");
  EXPECT_TRUE(second->isHidden());
  ticker->hide();
  EXPECT_EQ(first->text(), "Mondays: 4");
  EXPECT_EQ(second->text(), "Day 363 of 365");
  EXPECT_FALSE(second->isHidden());
  // A quotation in the lines is left alone.
  tab.ShowQuotation("Carpe diem", "Horace");
  ticker->show();
  EXPECT_EQ(first->text(), "\"Carpe diem\"");
}

TEST_F(CalendarTabTest, TheColourBandsTakeTheSchemesColoursWhenReadable) {
  auto* week = tab.findChild<QLabel*>("Label490_2010");
  auto* sun = tab.findChild<QLabel*>("Label487");
  auto* statistics = tab.findChild<QLabel*>("Label109");
  auto* band = tab.findChild<QWidget*>("Shape50");
  ASSERT_TRUE(week && sun && statistics && band);
  const QColor plainText = week->palette().color(QPalette::WindowText);
  // No scheme saved yet: black on black would hide the texts.
  tab.PaintBand(true, QColor(Qt::black), std::nullopt);
  tab.PaintBand(true, std::nullopt, QColor(Qt::black));
  EXPECT_EQ(week->palette().color(QPalette::WindowText), plainText);
  EXPECT_FALSE(band->autoFillBackground());
  tab.PaintBand(true, QColor(Qt::white), std::nullopt);
  EXPECT_EQ(week->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(sun->palette().color(QPalette::WindowText), QColor(Qt::white));
  EXPECT_EQ(band->palette().color(QPalette::Window), QColor(Qt::black));
  EXPECT_TRUE(band->autoFillBackground());
  EXPECT_NE(statistics->palette().color(QPalette::WindowText), QColor(Qt::white));  // the other band

  // A press on the band's lines chooses the target for the colour controls.
  std::vector<std::pair<int, Qt::MouseButton>> presses;
  tab.changeBandColour = [&presses](int target, Qt::MouseButton button) { presses.emplace_back(target, button); };
  for (const auto& [name, button] : {std::pair{"Label490_2010", Qt::RightButton}, {"Label374", Qt::LeftButton}}) {
    auto* label = tab.findChild<QLabel*>(name);
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(1, 1), label->mapToGlobal(QPointF(1, 1)), button, button,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(label, &event);
  }
  const std::vector<std::pair<int, Qt::MouseButton>> expected = {{1, Qt::RightButton}, {2, Qt::LeftButton}};
  EXPECT_EQ(presses, expected);

  // The Julian tab's colour bar works on the band chosen last.
  julianWidget.changeBandColour = tab.changeBandColour;
  auto* bar = julianWidget.findChild<QWidget*>("Shape45");
  ASSERT_NE(bar, nullptr);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), bar->mapToGlobal(QPointF(1, 1)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QCoreApplication::sendEvent(bar, &press);
  EXPECT_EQ(presses.back(), std::make_pair(0, Qt::RightButton));
}

// The lines a label's text breaks into at a width, as the label lays it out.
std::vector<QString> WrappedLines(const QLabel& label, int width) {
  QTextLayout layout(label.text(), label.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);  // as a word-wrapping QLabel
  layout.setTextOption(option);
  std::vector<QString> lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.push_back(label.text().mid(line.textStart(), line.textLength()).trimmed());
  }
  layout.endLayout();
  return lines;
}

// With "View Moonrise Times" off the Moon heading goes with its empty line;
// with it on both show, and however narrow the column (any window size or
// screen scale) the line breaks only between its items: each wrapped line
// begins with a name ("Rise:", "Transit:", "Set:"), never with a time or a
// piece of "N/A".
TEST_F(CalendarTabTest, TheMoonLineShowsWithItsOptionAndWrapsOnlyBetweenItems) {
  tab.show();
  auto* line = tab.findChild<QLabel*>("Label3New");
  QLabel* heading = nullptr;
  for (QLabel* label : tab.findChildren<QLabel*>())
    if (label->text() == "Moon") heading = label;
  ASSERT_TRUE(line && heading);
  controller.Options().ShowMoonriseTimes = false;
  controller.DateTimePicker1Change({2026, 3, 10});
  EXPECT_FALSE(heading->isVisible());
  EXPECT_FALSE(line->isVisible());

  controller.Options().ShowMoonriseTimes = true;
  bool noRiseOrSet = false;  // a day of the month without one of them ("N/A")
  for (int day = 1; day <= 31; ++day) {
    const CivilDate date{2026, 3, day};
    controller.DateTimePicker1Change(date);
    noRiseOrSet = noRiseOrSet || line->text().contains("A");
    EXPECT_TRUE(heading->isVisible());
    ASSERT_TRUE(line->isVisible());
    for (int width = 60; width <= 400; width += 10) {
      for (const QString& wrapped : WrappedLines(*line, width)) {
        EXPECT_TRUE(wrapped.startsWith("Rise:") || wrapped.startsWith("Transit:") || wrapped.startsWith("Set:"))
            << wrapped.toStdString() << " at " << width << " px, date " << date.day;
      }
    }
  }
  EXPECT_TRUE(noRiseOrSet);
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The reform month as the Julian mode shows it.
JulianPage September1752(const std::array<std::string, 7>& headers) {
  JulianPage page;
  page.julianMode = true;
  page.JulianMonth = 9;
  page.JulianYear = 1752;
  page.headers = headers;
  page.JulianSelectedCell = 3;
  page.monthName = "September";
  page.yearText = "1752";
  page.sunLine = "Sunrise 05:40";
  page.moonLine = "Moonrise 20:02";
  page.romanYear = "MDCCLII";
  page.easter = "Easter Sunday: 29 March";
  return page;
}

// What the Calendar tab and the Julian controller give the Julian tab, in
// normal mode or with a Julian-mode page last.
void FeedJulianTab(JulianTabWidget& julian, bool julianMode) {
  julian.ShowPickerDate({2026, 3, 10});
  QPixmap month(120, 90);
  month.fill(QColor(30, 120, 60));
  julian.SetMonthPicture(month);
  QPixmap clock(80, 80);
  clock.fill(QColor(200, 160, 40));
  julian.SetClockPicture(clock);
  MonthGridPicture grid;
  grid.headers = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
  grid.weekNumbers = {9, 10, 11, 12, 13, 14};
  grid.selectedCell = 8;
  grid.todayCell = 8;
  julian.NewCalDisplay(grid);
  julian.ShowNormalSunTexts("Sunrise 06:58", "Transit 12:48", "Twilight 19:10");
  julian.ShowNormalMoonTexts("Moonrise 01:12", "Transit 06:40", "Full Moon on 3 Mar");
  julian.ShowNormalYearTexts("MMXXVI", "Easter Sunday: 5 April");
  julian.PaintBand(true, QColor(Qt::white), std::nullopt);
  julian.PaintBand(true, std::nullopt, QColor(0, 0, 128));
  julian.PaintBand(false, QColor(Qt::red), std::nullopt);
  julian.SetGridFont("", 11);
  if (!julianMode) return;
  JulianPage page = September1752(grid.headers);
  julian.JulCalDisplay(page);
}

QImage Shown(JulianTabWidget& julian) {
  julian.resize(576, 420);
  julian.layout()->activate();
  return julian.grab().toImage();
}

// Made with its widgets to come, the Julian tab keeps what it is given and,
// once they are made, shows the very pixels of a tab that had them all along.
TEST(JulianTabWidget, MadeLaterItShowsWhatItWasGivenBefore) {
  for (const bool julianMode : {false, true}) {
    SCOPED_TRACE(julianMode ? "Julian mode" : "normal mode");
    JulianTabWidget now;
    JulianTabWidget later(nullptr, JulianTabWidget::Widgets::Later);
    FeedJulianTab(now, julianMode);
    FeedJulianTab(later, julianMode);
    EXPECT_FALSE(later.WidgetsBuilt());
    EXPECT_EQ(later.Grid(), nullptr);
    EXPECT_EQ(later.JulianMode(), julianMode);
    later.BuildWidgets();
    ASSERT_TRUE(later.WidgetsBuilt());
    EXPECT_EQ(later.ModeButton()->isChecked(), julianMode);
    EXPECT_EQ(later.Grid()->font().pointSize(), 11);
    EXPECT_EQ(Shown(later), Shown(now));
  }
}

// Left and revisited, the tab shows the texts of the page it is given now:
// the same ones when nothing changed, the new day's after the date moved.
TEST(JulianTabWidget, ARevisitShowsThePageItIsGiven) {
  JulianTabWidget julian;
  FeedJulianTab(julian, true);
  const QImage first = Shown(julian);
  const auto sunLine = [&julian] {
    for (const QLabel* label : julian.findChildren<QLabel*>()) {
      if (label->text().startsWith("Sunrise")) return label->text();
    }
    return QString();
  };
  JulianPage page = September1752({"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"});
  const auto leave = [&julian] {
    JulianPage normal;
    normal.julianMode = false;
    julian.JulCalDisplay(normal);
  };
  leave();
  EXPECT_EQ(sunLine(), "Sunrise 06:58");
  julian.JulCalDisplay(page);
  EXPECT_EQ(sunLine(), "Sunrise 05:40");
  EXPECT_EQ(Shown(julian), first);
  leave();
  page.JulianSelectedCell = 4;
  page.sunLine = "Sunrise 05:42, a longer line than the day before had to wrap";
  julian.JulCalDisplay(page);
  EXPECT_EQ(sunLine(), QString::fromStdString(page.sunLine));
  EXPECT_NE(Shown(julian), first);
}

}  // namespace
}  // namespace orbisal

namespace orbisal {
namespace {

// The Julian tab's lines answer for their height what a plain label with
// their text, wrapping and font answers, after the page was laid out with
// other texts and another font too.
TEST(JulianTabWidget, ItsLinesMeasureTheirTextsAsTheyAreNow) {
  JulianTabWidget julian;
  FeedJulianTab(julian, false);
  Shown(julian);
  const QLabel* sun = nullptr;
  for (const QLabel* label : julian.findChildren<QLabel*>()) {
    if (label->text() == "Sunrise 06:58") sun = label;
  }
  ASSERT_NE(sun, nullptr);
  const auto plainHeight = [sun](int width) {
    QLabel plain(sun->text());
    plain.setWordWrap(true);
    plain.setTextFormat(Qt::PlainText);
    plain.setFont(sun->font());
    return plain.heightForWidth(width);
  };
  const int width = 200;
  EXPECT_EQ(sun->heightForWidth(width), plainHeight(width));
  const std::string word(12, 'W');
  julian.ShowNormalSunTexts(word + " " + word + " " + word + " " + word, "Transit 12:48", "Twilight 19:10");
  EXPECT_GT(sun->heightForWidth(width), 2 * sun->fontMetrics().height());
  EXPECT_EQ(sun->heightForWidth(width), plainHeight(width));
  // Back to a text it measured before, as a revisit puts the other mode's back.
  julian.ShowNormalSunTexts("Sunrise 06:58", "Transit 12:48", "Twilight 19:10");
  EXPECT_EQ(sun->heightForWidth(width), plainHeight(width));
  julian.ShowNormalSunTexts(word + " " + word + " " + word + " " + word, "Transit 12:48", "Twilight 19:10");
  EXPECT_EQ(sun->heightForWidth(width), plainHeight(width));
  QFont larger = julian.font();
  larger.setPointSize(larger.pointSize() + 4);
  julian.setFont(larger);
  EXPECT_EQ(sun->heightForWidth(width), plainHeight(width));
  EXPECT_EQ(sun->heightForWidth(width + 150), plainHeight(width + 150));
}

}  // namespace
}  // namespace orbisal
