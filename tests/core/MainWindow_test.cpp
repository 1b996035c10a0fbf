#include "core/gui/PagesF.h"
#include "core/gui/ProgramCore.h"
#include "core/gui/TabStrip.h"
#include "core/system/WindowsVersion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include "support/TempDir.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using orbisal::TForm1;

TEST(MainWindow, HasEveryPageInOrderWithItsCaption) {
  TForm1 form;
  auto* pages = form.findChild<QStackedWidget*>("PageControl1");
  ASSERT_NE(pages, nullptr);
  ASSERT_EQ(pages->count(), orbisal::kTabPageCount);
  EXPECT_EQ(form.Tabs()->Count(), orbisal::kTabPageCount);
  EXPECT_EQ(pages->widget(0)->objectName(), "CalendarTabSheet");
  EXPECT_EQ(pages->widget(12)->objectName(), "OROriginalTabSheet");
  EXPECT_EQ(pages->widget(21)->objectName(), "AboutTabSheet");
  EXPECT_EQ(form.centralWidget()->size(), QSize(TForm1::kClientWidth, TForm1::kClientHeight));
}

TEST(MainWindow, TabsWrapOntoRowsAndEachCanBeClicked) {
  TForm1 form;
  form.show();
  QApplication::processEvents();
  orbisal::TabStrip* tabs = form.Tabs();
  EXPECT_GT(tabs->RowCount(), 1);  // 22 tabs never fit one 576-pixel row
  for (int i = 0; i < tabs->Count(); ++i) {
    EXPECT_TRUE(tabs->rect().contains(tabs->TabRect(i))) << i;
  }
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(18).center());
  EXPECT_EQ(form.ActivePageIndex(), 18);
  // The clicked tab's row is now the bottom one, next to the page.
  const int bottom = tabs->TabRect(18).bottom();
  for (int i = 0; i < tabs->Count(); ++i) EXPECT_LE(tabs->TabRect(i).bottom(), bottom) << i;
  // The Options page paints light green while shown.
  EXPECT_EQ(form.Sheet(18)->BackColor(), QColor(0xC0, 0xDC, 0xC0));
  form.hide();
}

TEST(MainWindow, KeysMoveBetweenPagesAsAClickDoes) {
  TForm1 form;
  form.SetHomeCountryText("United Kingdom");
  form.SetPageCaption(15, [] { return QString("Orbisal 2019 - Dark Sky"); });
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  form.SetActivePage(14);
  QSignalSpy changing(form.Tabs(), &orbisal::TabStrip::CurrentChanging);
  struct Case {
    const char* keys;
    QKeyCombination press;
    int page;
  };
  const Case cases[] = {
      {"Ctrl+Tab", Qt::CTRL | Qt::Key_Tab, 15},
      {"Ctrl+PgDn", Qt::CTRL | Qt::Key_PageDown, 16},
      {"Ctrl+PgUp", Qt::CTRL | Qt::Key_PageUp, 15},
      {"Ctrl+Shift+Tab", Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, c.press.key(), c.press.keyboardModifiers());
    EXPECT_EQ(form.ActivePageIndex(), c.page);
  }
  EXPECT_EQ(changing.count(), 4);  // the steps before a change ran every time
  form.SetActivePage(15);
  QTest::keyClick(&form, Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(form.windowTitle(), "Orbisal 2019 - United Kingdom") << "the caption follows as after a click";
  // Round from the last page to the first and back.
  form.SetActivePage(orbisal::kTabPageCount - 1);
  QTest::keyClick(&form, Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(form.ActivePageIndex(), 0);
  QTest::keyClick(&form, Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(form.ActivePageIndex(), orbisal::kTabPageCount - 1);
  form.hide();
}

// The pages' own captions are their subsystems' (the Weather tab's provider,
// the Events tab's selected date, each tested with its subsystem): here the
// window shows the one a page sets, and its default on the others.
TEST(MainWindow, CaptionFollowsThePage) {
  TForm1 form;
  form.SetHomeCountryText("United Kingdom");
  form.SetPageCaption(15, [] { return QString("Orbisal 2019 - Dark Sky"); });
  form.SetPageShowHook(2, [&form] { form.setWindowTitle("Selected Date: 7 Mar 2024"); });
  form.show();
  QApplication::processEvents();
  orbisal::TabStrip* tabs = form.Tabs();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(15).center());
  EXPECT_EQ(form.windowTitle(), "Orbisal 2019 - Dark Sky");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(2).center());
  EXPECT_EQ(form.windowTitle(), "Selected Date: 7 Mar 2024");
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(5).center());
  EXPECT_EQ(form.windowTitle(), "Orbisal 2019 - United Kingdom");
  form.hide();
}

// A page with a caption of its own (the Location tab's chosen city) shows
// it, read afresh at each choice.
TEST(MainWindow, APagesOwnCaptionIsReadAtEachChoice) {
  TForm1 form;
  form.SetHomeCountryText("United Kingdom");
  QString city = "London, United Kingdom - DST Start: N/A - DST End: N/A";
  form.SetPageCaption(5, [&city] { return city; });
  form.show();
  QApplication::processEvents();
  orbisal::TabStrip* tabs = form.Tabs();
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(5).center());
  EXPECT_EQ(form.windowTitle(), city);
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(7).center());
  EXPECT_EQ(form.windowTitle(), "Orbisal 2019 - United Kingdom");
  city = "Paris, France - DST Start: 29 Mar - DST End: 25 Oct";
  QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(5).center());
  EXPECT_EQ(form.windowTitle(), city);
  form.hide();
}

TEST(MainWindow, ClosingHidesOrMinimisesButNeverEnds) {
  TForm1 form;
  form.show();
  QApplication::processEvents();
  form.close();
  QApplication::processEvents();
  EXPECT_FALSE(form.ProgramStopping());
  if (form.TrayAvailable()) {
    EXPECT_FALSE(form.isVisible());
  } else {
    EXPECT_TRUE(form.isMinimized() || form.isVisible());
  }
  form.Details1Click();
  QApplication::processEvents();
  EXPECT_TRUE(form.isVisible());
  form.hide();
}

TEST(MainWindow, ShowCommandIsDeadWhileStoppingAndHiddenStartStaysHidden) {
  {
    TForm1 form;
    form.SetProgramStopping();
    form.Details1Click();
    EXPECT_FALSE(form.isVisible());
  }
  TForm1 form;
  int shows = 0;
  form.SetPageShowHook(0, [&] { ++shows; });
  form.SetTabShowGuard(true);
  form.Details1Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(shows, 1);  // the page's show handler ran all the same
  EXPECT_FALSE(form.TabShowGuard());
  form.Details1Click();
  EXPECT_TRUE(form.isVisible());
  form.hide();
}

// The system version's one threshold (above 10, a current system) takes its
// current-system branch with this desktop's index: the first run's
// run-at-start value is not left to the exit as on the old systems.
TEST(WindowsVersion, ThisDesktopCountsAsTheNewest) {
  for (int old = 0; old <= 10; ++old) EXPECT_TRUE(TForm1::RunValueDueAtExit(1, true, old)) << old;
  EXPECT_FALSE(TForm1::RunValueDueAtExit(1, true, orbisal::GetWindowsVersion()));
  EXPECT_FALSE(TForm1::RunValueDueAtExit(1, true, TForm1().Exit().windowsVersionIndex));
}

TEST(MainWindow, RunValueAtExitOnlyOnTheFirstRunOfOldSystems) {
  EXPECT_TRUE(TForm1::RunValueDueAtExit(1, true, 10));
  EXPECT_FALSE(TForm1::RunValueDueAtExit(2, true, 10));
  EXPECT_FALSE(TForm1::RunValueDueAtExit(1, false, 10));
  EXPECT_FALSE(TForm1::RunValueDueAtExit(1, true, 11));
  EXPECT_FALSE(TForm1::RunValueDueAtExit(1, true, 100));
}

}  // namespace

namespace {

TEST(MainWindow, ExitEndsTheLoopWithCodeOneAndStopsTheTimer) {
  orbisal::testing::TempDir dir;
  orbisal::ProgramCore core;
  TForm1 form;
  core.timer.Start(form, core, dir.path());
  ASSERT_TRUE(core.timer.Timer1()->isActive());
  QTimer::singleShot(0, &form, [&] { form.About1Click(); });
  EXPECT_EQ(QApplication::exec(), 1);
  EXPECT_TRUE(form.ProgramStopping());
  EXPECT_FALSE(core.timer.Timer1()->isActive());
}

}  // namespace

namespace {

TEST(MainWindow, OnlyTheShownPagesTabIsHighlighted) {
  TForm1 form;
  orbisal::TabStrip* tabs = form.Tabs();
  // Before any page is shown the On This Day tab carries the highlight.
  EXPECT_TRUE(tabs->IsHighlighted(static_cast<int>(orbisal::TabPageIndex::OnThisDay)));
  form.show();
  QApplication::processEvents();
  for (int shown : {5, 18, 0}) {
    if (shown == 18) {
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->TabRect(shown).center());
    } else {
      form.SetActivePage(shown);
    }
    for (int i = 0; i < tabs->Count(); ++i) EXPECT_EQ(tabs->IsHighlighted(i), i == shown) << shown << " " << i;
  }
  form.hide();
}

TEST(MainWindow, DoubleClickOnABarePageMovesTheWindowToHalfItsClientSize) {
  TForm1 form;
  form.show();
  form.move(400, 300);
  QApplication::processEvents();
  QTest::mouseDClick(form.Sheet(3), Qt::LeftButton, {}, QPoint(200, 200));
  QApplication::processEvents();
  EXPECT_EQ(form.pos(), QPoint(288, 227));
  form.hide();
}

TEST(MainWindow, RemovingTheUpdateIconLeavesTheMainIcon) {
  TForm1 form;
  form.RemoveUpdateTrayIcon();  // none yet: nothing happens
  ASSERT_NE(form.TrayIcon(), nullptr);
  form.SetUpdateTrayIcon(new QSystemTrayIcon(&form));
  form.UpdateTrayIcon()->show();
  form.AddTrayIcon();
  form.RemoveUpdateTrayIcon();
  EXPECT_EQ(form.UpdateTrayIcon(), nullptr);
  ASSERT_NE(form.TrayIcon(), nullptr);
  EXPECT_TRUE(form.TrayIcon()->isVisible());
}

}  // namespace

namespace {

TEST(MainWindow, PreventScreenSaverCopiesShareOneCheckMark) {
  orbisal::ProgramCore core;
  TForm1 form;
  orbisal::InstallCore(form, core);
  QAction* tray = form.PreventScreenSaver1Item();
  QAction* window = form.PreventScreenSaver2Item();
  ASSERT_NE(tray, nullptr);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(tray->isChecked());
  // The main menu's copy checks the tray's too, and the tray picture turns
  // to the held-off family.
  window->trigger();
  EXPECT_TRUE(tray->isChecked());
  EXPECT_TRUE(window->isChecked());
  EXPECT_EQ(core.timer.status.ScreenSaverEnabled, 0);
  EXPECT_TRUE(core.timer.settings.screenSaverPrevented);
  // A second click returns to the first state.
  tray->trigger();
  EXPECT_FALSE(tray->isChecked());
  EXPECT_FALSE(window->isChecked());
  EXPECT_EQ(core.timer.status.ScreenSaverEnabled, 1);
  EXPECT_FALSE(core.timer.settings.screenSaverPrevented);
  form.ScreenSaverHold().UnInhibit();
}

}  // namespace

namespace {

// What each page's builders did, in order: "page:part".
struct BuildLog {
  std::vector<std::string> steps;
  void Add(TForm1& form, int page, const std::string& part) {
    form.AddPageBuilder(page, [this, &form, page, part] {
      steps.push_back(std::to_string(page) + ":" + part);
      // The content a builder makes appears with its page.
      auto* label = new QLabel(QString::fromStdString(part), form.Sheet(page));
      label->setObjectName(QString::fromStdString("built" + std::to_string(page) + part));
    });
  }
};

TEST(MainWindowPages, APageIsBuiltOnceJustBeforeItsFirstShow) {
  TForm1 form;
  BuildLog log;
  log.Add(form, 5, "a");
  log.Add(form, 5, "b");
  log.Add(form, 18, "a");
  QSignalSpy built(&form, &TForm1::PageBuilt);
  // The page's show handler finds its content there.
  std::vector<bool> builtAtShow;
  form.SetPageShowHook(5, [&] { builtAtShow.push_back(form.findChild<QLabel*>("built5a") != nullptr); });
  EXPECT_TRUE(log.steps.empty());
  for (int page = 0; page < orbisal::kTabPageCount; ++page) EXPECT_FALSE(form.IsPageBuilt(page)) << page;

  form.show();
  QApplication::processEvents();
  // The window opened on page 0: only that one is built.
  EXPECT_TRUE(form.IsPageBuilt(0));
  EXPECT_FALSE(form.IsPageBuilt(5));
  EXPECT_TRUE(log.steps.empty());

  form.SetActivePage(5);
  EXPECT_EQ(log.steps, (std::vector<std::string>{"5:a", "5:b"}));
  EXPECT_EQ(builtAtShow, std::vector<bool>{true});
  QLabel* made = form.findChild<QLabel*>("built5b");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->isVisible());
  // Shown again, by the program or by a click: built once only.
  form.SetActivePage(5);
  form.SetActivePage(0);
  QTest::mouseClick(form.Tabs(), Qt::LeftButton, {}, form.Tabs()->TabRect(5).center());
  EXPECT_EQ(log.steps.size(), 2u);
  EXPECT_EQ(builtAtShow.size(), 3u);
  // A click builds a page as the program's switch does.
  QTest::mouseClick(form.Tabs(), Qt::LeftButton, {}, form.Tabs()->TabRect(18).center());
  EXPECT_EQ(log.steps.back(), "18:a");
  ASSERT_NE(form.findChild<QLabel*>("built18a"), nullptr);
  EXPECT_TRUE(form.findChild<QLabel*>("built18a")->isVisible());
  EXPECT_EQ(built.count(), 3);  // 0, 5 and 18
  form.hide();
}

TEST(MainWindowPages, ALinkBuildsAPageWithoutShowingIt) {
  TForm1 form;
  BuildLog log;
  log.Add(form, 9, "a");
  form.EnsurePageBuilt(9);
  form.EnsurePageBuilt(9);
  EXPECT_EQ(log.steps, std::vector<std::string>{"9:a"});
  EXPECT_TRUE(form.IsPageBuilt(9));
  EXPECT_EQ(form.ActivePageIndex(), 0);
  // A part added to a page already built is built at once.
  log.Add(form, 9, "late");
  EXPECT_EQ(log.steps, (std::vector<std::string>{"9:a", "9:late"}));
  // The content made while the page was away from the screen appears with it.
  form.show();
  form.SetActivePage(9);
  QApplication::processEvents();
  EXPECT_TRUE(form.findChild<QLabel*>("built9late")->isVisible());
  form.hide();
}

TEST(MainWindowPages, ThePageOnScreenIsBuiltWithItsContentVisible) {
  // A page on the screen before it was ever chosen (the window shown on
  // its first page, builders added afterwards) still shows what it builds.
  TForm1 form;
  form.show();
  QApplication::processEvents();
  BuildLog log;
  log.Add(form, 0, "a");  // built at once: the page is built already
  EXPECT_EQ(log.steps, std::vector<std::string>{"0:a"});
  EXPECT_TRUE(form.findChild<QLabel*>("built0a")->isVisible());
  form.hide();
}

TEST(MainWindowPages, AHiddenStartBuildsTheStartPageOnly) {
  TForm1 form;
  BuildLog log;
  for (int page : {0, 7, 12}) log.Add(form, page, "a");
  // The program's start: the start page chosen, the window through its
  // show events without appearing.
  form.SetActivePage(7);
  form.SetTabShowGuard(true);
  form.Details1Click();
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(log.steps, std::vector<std::string>{"7:a"});
  EXPECT_FALSE(form.IsPageBuilt(0));
  EXPECT_FALSE(form.IsPageBuilt(12));
}

// Work that waits for the window's first paint: nothing runs before it;
// then each step once, in the order given, one added by a step in the same
// go; a step given later waits for a queued go of its own. A start in the
// tray, which paints nothing, runs them when asked.
TEST(MainWindow, StepsAfterTheFirstPaintRunOnceInOrder) {
  const std::vector<std::pair<const char*, std::function<void(TForm1&)>>> starts = {
      {"shown", [](TForm1& form) {
         form.show();
         ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
         form.repaint();
       }},
      {"in the tray", [](TForm1& form) { form.RunAfterFirstPaint(); }},
  };
  for (const auto& [name, start] : starts) {
    SCOPED_TRACE(name);
    TForm1 form;
    std::vector<int> ran;
    form.AfterFirstPaint([&] {
      ran.push_back(1);
      form.AfterFirstPaint([&] { ran.push_back(3); });
    });
    form.AfterFirstPaint([&] { ran.push_back(2); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty());
    start(form);
    for (int spin = 0; spin < 100 && ran.size() < 3; ++spin) QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    form.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 3u);
    form.AfterFirstPaint([&] { ran.push_back(4); });
    EXPECT_EQ(ran.size(), 3u);
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    form.hide();
  }
}

// The main timer aims at the next instant with work: hidden, the next
// minute (the first second 45 after the start is only counted and the
// first second 50 only arms the weather, both by the next tick); a shown
// line with seconds brings back a tick every second, and taking it away
// again the sleep.
TEST(MainWindow, TheMainTimerSleepsToTheNextInstantDueUnlessSecondsAreShown) {
  orbisal::testing::TempDir dir;
  orbisal::FixedClock clock(orbisal::EncodeDateTime(2026, 1, 15, 12, 0, 30));
  orbisal::ScopedClock scoped(clock);
  orbisal::ProgramCore core;
  TForm1 form;
  bool seconds = false;
  core.timer.links.secondsShown.push_back([&seconds] { return seconds; });
  core.timer.Start(form, core, dir.path());
  QTimer* timer = core.timer.Timer1();
  ASSERT_TRUE(timer->isActive());
  EXPECT_TRUE(timer->isSingleShot());
  EXPECT_EQ(timer->interval(), 30000 + 5);  // 12:01:00, and a little

  // Shown, with a line of seconds on it: the next second.
  seconds = true;
  form.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(core.timer.SecondsShown());
  EXPECT_EQ(timer->interval(), 1000 + 5);

  // The second 45 ticked: then the minute.
  core.timer.Schedule()->newsCheckCount = 1;
  core.timer.Schedule()->newsDownloaded = true;
  core.timer.Schedule()->weatherDone = true;
  seconds = false;
  form.hide();
  QCoreApplication::processEvents();
  EXPECT_EQ(timer->interval(), 30000 + 5);

  // A refresh asked for comes at the next second.
  core.timer.Schedule()->forceRefresh = true;
  core.timer.Poke();
  QCoreApplication::processEvents();
  EXPECT_EQ(timer->interval(), 1000 + 5);

  // Stopped (the harness's own ticks, the program's end), a poke starts
  // nothing.
  timer->stop();
  core.timer.Poke();
  QCoreApplication::processEvents();
  EXPECT_FALSE(timer->isActive());
}

}  // namespace

namespace {

// The main timer's re-add gives the tray nothing to repaint while its
// picture is the one shown; a new picture, or another that took its place,
// is set.
TEST(MainWindow, TheTimersTrayReAddSetsNoPictureAlreadyShown) {
  TForm1 form;
  QSystemTrayIcon* tray = form.TrayIcon();
  ASSERT_NE(tray, nullptr);
  form.AddTrayIcon();
  const qint64 shown = tray->icon().cacheKey();
  form.KeepTrayIcon();
  form.KeepTrayIcon();
  EXPECT_EQ(tray->icon().cacheKey(), shown);
  form.SetTrayPicture("PADDAY");
  const qint64 day = tray->icon().cacheKey();
  EXPECT_NE(day, shown);
  form.KeepTrayIcon();
  EXPECT_EQ(tray->icon().cacheKey(), day);
  tray->setIcon(QIcon());  // another picture took its place
  form.KeepTrayIcon();
  EXPECT_FALSE(tray->icon().isNull());
  const qint64 again = tray->icon().cacheKey();
  form.KeepTrayIcon();
  EXPECT_EQ(tray->icon().cacheKey(), again);
}

}  // namespace
