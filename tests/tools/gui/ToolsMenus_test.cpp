#include "tools/gui/ToolsMenus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include <QAction>
#include <QMenu>

#include "core/gui/PagesF.h"
#include "core/settings/Settings.h"
#include "tools/PowerCommands.h"

namespace orbisal::tools {
namespace {

class FakePower : public PowerService {
 public:
  bool Can(PowerAction action) override { return action == PowerAction::kPowerOff || action == PowerAction::kLock; }
  bool Request(PowerAction action) override {
    requests.push_back(action);
    return true;
  }
  std::vector<PowerAction> requests;
};

QAction* Find(QMenu* menu, const char* name) {
  for (QAction* a : menu->actions())
    if (a->objectName() == name) return a;
  return nullptr;
}

TEST(ToolsMenus, ItemsShowByWhatTheSessionOffers) {
  Settings settings;
  TForm1 form;
  auto power = std::make_shared<FakePower>();
  InstallToolsMenus(form, settings, power);
  QMenu* tray = form.PopupMenu1();
  ASSERT_NE(tray, nullptr);
  EXPECT_NE(Find(tray, "Explorer1"), nullptr);  // the home folder opens anywhere
  EXPECT_NE(Find(form.MainMenu1(), "Explorer2"), nullptr);
  EXPECT_NE(Find(tray, "LockComputer1"), nullptr);
  EXPECT_EQ(Find(tray, "HibernateComputer1"), nullptr);
  EXPECT_EQ(Find(tray, "RestartWindows3"), nullptr);
  QAction* turnOff = Find(tray, "TurnOffComputer3");
  ASSERT_NE(turnOff, nullptr);
  settings.PromptOnRestart = false;  // acts at once
  turnOff->trigger();
  EXPECT_EQ(power->requests, std::vector<PowerAction>{PowerAction::kPowerOff});
  // The program's own items stay at the end.
  EXPECT_EQ(tray->actions().back()->text(), "Exit");

  // The window menu's copy, before the program's own items; no restart
  // where the session offers none.
  QMenu* window = form.MainMenu1();
  EXPECT_EQ(Find(window, "RestartWindows1"), nullptr);
  QAction* windowTurnOff = Find(window, "TurnOffComputer1");
  ASSERT_NE(windowTurnOff, nullptr);
  const QList<QAction*> items = window->actions();
  EXPECT_GT(items.indexOf(windowTurnOff), items.indexOf(Find(window, "Explorer2")));
  int program = -1;
  for (int i = 0; i < items.size(); ++i)
    if (items[i]->text() == "Orbisal 2019") program = i;
  EXPECT_LT(items.indexOf(windowTurnOff), program);
  settings.PromptOnRestart = false;
  windowTurnOff->trigger();
  EXPECT_EQ(power->requests, (std::vector<PowerAction>{PowerAction::kPowerOff, PowerAction::kPowerOff}));
}

TEST(ToolsMenus, TallScreenItemsNeedMoreThan600Pixels) {
  EXPECT_FALSE(TallScreenItemShown(480));
  EXPECT_FALSE(TallScreenItemShown(600));
  EXPECT_TRUE(TallScreenItemShown(601));
}

}  // namespace
}  // namespace orbisal::tools

#include <QTest>

#include "support/TempDir.h"
#include "tools/gui/SnapshotKeys.h"

namespace orbisal::tools {
namespace {

TEST(SnapshotKeys, EscapeAloneHidesTheWindow) {
  testing::TempDir dir;
  TForm1 form;
  InstallSnapshotKeys(form, dir.path());
  form.show();
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(!form.isVisible() || form.isMinimized());  // minimised where no tray takes it
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Snapshots"));
}

}  // namespace
}  // namespace orbisal::tools

#include <QAbstractButton>
#include <QPushButton>
#include <QTextBrowser>

#include "core/pages/TabPages.h"
#include "tools/gui/HelpTab.h"

namespace orbisal::tools {
namespace {

TEST(HelpTab, HoldsItsButtons) {
  testing::TempDir dir;
  Settings settings;
  TForm1 form;
  InstallHelpTab(form, settings, dir.path());
  form.SetActivePage(static_cast<int>(TabPageIndex::Help));
  form.show();
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Help));
  for (const char* name : {"JvImgBtn3", "JvImgBtn60", "JvImgBtn55", "JvImgBtn56", "JvImgBtn57", "JvImgBtn53", "JvBitBtn34"})
    EXPECT_NE(sheet->findChild<QPushButton*>(name), nullptr) << name;
  QCoreApplication::processEvents();
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS")) form.grab().save(QString(folder) + "/help-tab.png");
}

TEST(HelpTab, TheNewsPaneAndItsCloseButtonFitTheSheet) {
  testing::TempDir dir;
  Settings settings;
  TForm1 form;
  const HelpTabNews news = InstallHelpTab(form, settings, dir.path());
  form.SetActivePage(static_cast<int>(TabPageIndex::Help));
  form.show();
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Help));
  const HelpNewsPane made = news.widgets();
  QWidget* pane = made.pane;
  QWidget* close = made.close;
  ASSERT_TRUE(pane && close);
  EXPECT_EQ(pane->parentWidget(), sheet);
  EXPECT_EQ(close->parentWidget(), sheet);
  pane->show();
  close->show();
  QCoreApplication::processEvents();
  const QRect inside = sheet->rect();
  EXPECT_TRUE(inside.contains(pane->geometry())) << sheet->height() << " " << pane->geometry().bottom();
  EXPECT_TRUE(inside.contains(close->geometry())) << close->geometry().bottom();
  EXPECT_TRUE(pane->geometry().contains(close->geometry()));  // in the pane's corner
  EXPECT_GT(close->y(), pane->y() + pane->height() / 2);
  EXPECT_EQ(pane->geometry().topLeft(), QPoint(4, 159));
  EXPECT_EQ(pane->width(), 560);
}

TEST(HelpTab, TheNewsComesForwardWithItsTextAndTheCloseButtonPutsItAway) {
  testing::TempDir dir;
  Settings settings;
  TForm1 form;
  const HelpTabNews news = InstallHelpTab(form, settings, dir.path());
  form.SetActivePage(static_cast<int>(TabPageIndex::Help));
  form.show();
  news.show("Orbisal 2027 is out.");
  const HelpNewsPane made = news.widgets();
  ASSERT_TRUE(made.pane && made.close);
  EXPECT_TRUE(made.pane->isVisible());
  EXPECT_TRUE(made.close->isVisible());
  EXPECT_EQ(made.pane->toPlainText(), "Orbisal 2027 is out.");
  made.close->click();
  EXPECT_FALSE(made.pane->isVisible());
  EXPECT_FALSE(made.close->isVisible());
  news.reveal();
  EXPECT_TRUE(made.pane->isVisible());
  EXPECT_EQ(made.pane->toPlainText(), "Orbisal 2027 is out.");
}

TEST(HelpTab, TheTidyViewLeavesTheBackgroundAndComesBack) {
  testing::TempDir dir;
  Settings settings;
  TForm1 form;
  const HelpTabNews news = InstallHelpTab(form, settings, dir.path());
  form.SetActivePage(static_cast<int>(TabPageIndex::Help));
  form.show();
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Help));
  QWidget* pane = news.widgets().pane;
  ASSERT_NE(pane, nullptr);
  auto* manual = sheet->findChild<QPushButton*>("JvImgBtn3");
  auto* image29 = sheet->findChild<QAbstractButton*>("Image29");
  ASSERT_NE(image29, nullptr);
  EXPECT_FALSE(image29->isVisible());
  QTest::mousePress(sheet, Qt::RightButton, {}, QPoint(300, 300));
  EXPECT_FALSE(manual->isVisible());
  EXPECT_TRUE(image29->isVisible());
  EXPECT_FALSE(pane->isVisible());  // the news pane keeps to itself
  image29->click();
  EXPECT_TRUE(manual->isVisible());
  EXPECT_FALSE(image29->isVisible());
  QTest::mousePress(sheet, Qt::RightButton, {}, QPoint(300, 300));
  QTest::mousePress(sheet, Qt::LeftButton, {}, QPoint(300, 300));
  EXPECT_TRUE(manual->isVisible());
}

}  // namespace
}  // namespace orbisal::tools

#include "core/gui/FileOperationsWindow.h"
#include "core/gui/OptionsPage.h"
#include "core/gui/ProgramCore.h"
#include "core/startup/StartupSequence.h"
#include "tools/ConvertTab.h"
#include "tools/gui/ConversionWindow.h"
#include "tools/gui/ToolsInstall.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyleOption>

namespace orbisal::tools {
namespace {

// The tools installed as the program's entry installs them: after the
// Options tab and the Help tab's backup controls, which they add to.
struct ToolsWindow {
  ProgramCore core;
  TForm1 form;
  ToolsLinks* links = nullptr;
  ToolsWindow(const std::filesystem::path& programFolder, const std::filesystem::path& factoryFolder) {
    core.settings.StartCount = 5;  // not a first start: no launcher entry is written
    OptionsSections& options = InstallOptionsPage(form, core, programFolder, {});
    QPushButton* backup = InstallHelpBackupControls(form, core, programFolder);
    links = &InstallTools(form, core, options, *backup, StartupResult{}, programFolder, factoryFolder);
  }
};

TEST(ToolsInstall, NewlyWrittenRatesReachTheConverterAndItsCaption) {
  testing::TempDir dir;
  const std::filesystem::path shipped(ORBISAL_SHIPPED_DATA);
  std::filesystem::copy_file(shipped / "EURORATE2.INI", dir.path() / "EURORATE2.INI");
  ToolsWindow tools(dir.path(), shipped);
  TForm1& form = tools.form;
  ASSERT_TRUE(tools.links->ratesWritten);
  form.SetActivePage(static_cast<int>(TabPageIndex::Convert));
  form.show();
  auto* open = form.findChild<QAbstractButton*>("CurrencyConverterButton");
  ASSERT_NE(open, nullptr);
  open->click();
  auto* window = form.findChild<TConvertForm1*>();
  ASSERT_NE(window, nullptr);
  const auto texts = [window] {
    QStringList all;
    for (int i = 0; i < window->Results()->count(); ++i) all << window->Results()->item(i)->text();
    return all;
  };
  const QStringList before = texts();
  // The download rewrote the file: the dollar is worth half as much.
  std::string file;
  {
    std::ifstream in(dir.path() / "EURORATE2.INI");
    file.assign(std::istreambuf_iterator<char>(in), {});
  }
  file.replace(file.find("USD:=1.1405"), 11, "USD:=2.2810");
  file.replace(file.find("Factory rates of November 2018"), 30, "29/12/2026");
  std::ofstream(dir.path() / "EURORATE2.INI") << file;
  tools.links->ratesWritten("29/12/2026");
  window->hide();
  window->show();
  EXPECT_NE(texts(), before);
  bool caption = false;
  for (QLabel* label : window->findChildren<QLabel*>()) caption |= label->text() == "XCh Rates: 29/12/2026";
  EXPECT_TRUE(caption);
}

// The Convert tab is laid out to the pixel: every group lies on the page and
// apart from the others, its controls apart from each other, and each
// caption, unit and read-out shows whole: 100 of any unit in every other, at
// the eight decimals the tab starts with, needs no more than its box.
TEST(ToolsInstall, TheConvertTabFitsItsPage) {
  ToolsWindow tools(std::filesystem::path(ORBISAL_SHIPPED_DATA), std::filesystem::path(ORBISAL_SHIPPED_DATA));
  TForm1& form = tools.form;
  form.SetActivePage(static_cast<int>(TabPageIndex::Convert));
  form.show();
  QCoreApplication::processEvents();
  QWidget* page = form.findChild<QWidget*>("ConversionTabSheet");
  ASSERT_NE(page, nullptr);
  const QList<QGroupBox*> boxes = page->findChildren<QGroupBox*>();
  ASSERT_EQ(boxes.size(), 6);
  for (QGroupBox* box : boxes) {
    const std::string name = box->title().toStdString();
    EXPECT_TRUE(page->rect().contains(box->geometry())) << name;
    for (QGroupBox* other : boxes) {
      if (other != box) {
        EXPECT_FALSE(box->geometry().intersects(other->geometry())) << name;
      }
    }
    const QList<QWidget*> controls = box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* c : controls) {
      if (!c->isVisible()) continue;
      EXPECT_TRUE(box->rect().contains(c->geometry())) << name << ": " << c->objectName().toStdString();
      for (QWidget* d : controls) {
        if (d != c && d->isVisible()) {
          EXPECT_FALSE(c->geometry().intersects(d->geometry()))
              << name << ": " << c->objectName().toStdString() << " and " << d->objectName().toStdString();
        }
      }
      if (auto* radio = qobject_cast<QRadioButton*>(c)) {
        QStyleOption option;
        option.initFrom(radio);
        const int indicator = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, radio) +
                              radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, radio);
        EXPECT_LE(radio->fontMetrics().horizontalAdvance(radio->text()) + indicator, radio->width())
            << radio->text().toStdString();
      }
      if (auto* label = qobject_cast<QLabel*>(c)) {
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
      }
    }
  }
  // Every unit in turn as the source of 100; each read-out shows its text whole.
  for (ConvertGroup group : kConvertGroups) {
    const ConvertGroupNames names = ConvertGroupControlNames(group);
    auto* input = page->findChild<QLineEdit*>(names.input);
    ASSERT_NE(input, nullptr) << names.input;
    input->setText("100");
    for (const ConvertUnit& source : ConvertGroupUnits(group)) {
      page->findChild<QRadioButton*>(source.button)->setChecked(true);
      for (const ConvertUnit& unit : ConvertGroupUnits(group)) {
        auto* readOut = page->findChild<QLineEdit*>(unit.readOut);
        ASSERT_NE(readOut, nullptr) << unit.readOut;
        QStyleOptionFrame frame;
        frame.initFrom(readOut);
        frame.lineWidth = readOut->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, readOut);
        const int room = readOut->style()->subElementRect(QStyle::SE_LineEditContents, &frame, readOut).width() - 4;
        EXPECT_LE(readOut->fontMetrics().horizontalAdvance(readOut->text()), room)
            << "100 " << source.caption << ": " << readOut->text().toStdString() << " " << unit.label;
      }
    }
  }
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS")) form.grab().save(QString(folder) + "/convert-in-form.png");
}

}  // namespace
}  // namespace orbisal::tools

#include <QFrame>
#include <QListWidget>

#include "platform/qt/ScreenSaver.h"
#include "tools/gui/DesktopFacts.h"

namespace orbisal::tools {
namespace {

TEST(DrivePanel, DiskSpaceTextFillsTheListWithTheFixedDrives) {
  QListWidget list;
  list.addItem("old line");
  DiskSpaceText(list);
  EXPECT_EQ(static_cast<std::size_t>(list.count()), DiskSpaceLines(FixedDrives()).size());
  for (int i = 0; i < list.count(); ++i) EXPECT_TRUE(list.item(i)->text().contains("Free Space:"));
}

TEST(ScreenSaverState, ActiveUnlessTheProgramHoldsItOff) {
  ScreenSaver ours;
  EXPECT_TRUE(IsScreenSaverActive(ours));
}

}  // namespace
}  // namespace orbisal::tools

#include <QLabel>

#include "tools/gui/LogindPower.h"

namespace orbisal::tools {
namespace {

TEST(AlarmSessionEnd, GoesThroughThePowerCommands) {
  auto power = std::make_shared<FakePower>();  // can power off and lock only
  PowerLoginManager manager(power);
  std::string error;
  EXPECT_TRUE(manager.PowerOff(error));
  EXPECT_TRUE(error.empty());
  EXPECT_FALSE(manager.Hibernate(error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(manager.TerminateSession(error));
  EXPECT_EQ(power->requests, std::vector<PowerAction>{PowerAction::kPowerOff});

  // An alarm the user cancels asks for nothing.
  const auto cancel = [](PowerRequest) { return false; };
  EXPECT_EQ(EndSessionForAlarm(8, cancel, manager, error), PowerRequest::kNone);
  EXPECT_EQ(power->requests.size(), 1u);
}

TEST(NewYearCountdown, TheClocksTabLineFollowsEveryTick) {
  ProgramCore core;
  TForm1 form;
  InstallNewYearCountdown(form, core);
  auto* line = form.Sheet(static_cast<int>(TabPageIndex::Clocks))->findChild<QLabel*>("Label83");
  ASSERT_NE(line, nullptr);
  EXPECT_TRUE(line->text().contains(" Countdown: "));
  form.SetActivePage(static_cast<int>(TabPageIndex::Clocks));
  form.show();
  QCoreApplication::processEvents();
  line->clear();
  ASSERT_TRUE(core.timer.links.updateAboutCountdown);
  core.timer.links.updateAboutCountdown();
  EXPECT_TRUE(line->text().contains(" Countdown: "));
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Clocks));
  EXPECT_EQ(line->geometry().bottom(), sheet->height() - 1);
  // Its seconds are the reason for a tick every second while it is shown.
  ASSERT_EQ(core.timer.links.secondsShown.size(), 1u);
  EXPECT_TRUE(core.timer.links.secondsShown[0]());
}

// Another tab current, the line skips the ticks and wants none every
// second; shown again, it is brought up to date at once.
TEST(NewYearCountdown, AHiddenLineSkipsTheTicksAndCatchesUpWhenShown) {
  ProgramCore core;
  TForm1 form;
  InstallNewYearCountdown(form, core);
  auto* line = form.Sheet(static_cast<int>(TabPageIndex::Clocks))->findChild<QLabel*>("Label83");
  ASSERT_NE(line, nullptr);
  form.SetActivePage(static_cast<int>(TabPageIndex::Calendar));
  form.show();
  QCoreApplication::processEvents();
  line->clear();
  core.timer.links.updateAboutCountdown();
  EXPECT_TRUE(line->text().isEmpty());
  ASSERT_EQ(core.timer.links.secondsShown.size(), 1u);
  EXPECT_FALSE(core.timer.links.secondsShown[0]());
  form.SetActivePage(static_cast<int>(TabPageIndex::Clocks));
  QCoreApplication::processEvents();
  EXPECT_TRUE(line->text().contains(" Countdown: "));
  EXPECT_TRUE(core.timer.links.secondsShown[0]());
}

// A page that gets its size only when first shown (as every page does after
// the start) has its line at its foot at once, not at the next tick: it never
// stands over the first clock's caption.
TEST(NewYearCountdown, TheLineKeepsToThePagesFootWhenThePageIsSized) {
  ProgramCore core;
  TForm1 form;
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::Clocks));
  sheet->resize(100, 30);
  InstallNewYearCountdown(form, core);
  auto* line = sheet->findChild<QLabel*>("Label83");
  ASSERT_NE(line, nullptr);
  form.SetActivePage(static_cast<int>(TabPageIndex::Clocks));
  form.show();
  QCoreApplication::processEvents();  // the window's layout gives the page its size
  ASSERT_GT(sheet->height(), 100);
  EXPECT_EQ(line->geometry().bottom(), sheet->height() - 1);
  EXPECT_EQ(line->geometry().width(), sheet->width() - 4);
}

}  // namespace
}  // namespace orbisal::tools

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "core/gui/FileOperationsWindow.h"
#include "tools/gui/ToolsInstall.h"

namespace orbisal::tools {
namespace {

TEST(HelpBackup, TheRightButtonCopiesTheLinksIntoTheFolderOfTheDay) {
  testing::TempDir dir;
  dir.Write("Orbisal 2019 URLs/Sky.url", "[InternetShortcut]\r\nURL=https://example.org/\r\n");
  ProgramCore core;
  TForm1 form;
  QPushButton* backup = InstallHelpBackupControls(form, core, dir.path());
  ASSERT_NE(backup, nullptr);
  InstallBackupOtherPress(form, *backup, dir.path());
  form.SetActivePage(static_cast<int>(TabPageIndex::Help));
  form.show();
  QString told;
  QTimer::singleShot(0, [&told] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      told = box->text();
      box->accept();
    }
  });
  QTest::mousePress(backup, Qt::RightButton);
  EXPECT_TRUE(told.startsWith("Orbisal Internet links copied successfully to:")) << told.toStdString();
  bool copied = false;
  for (const auto& day : std::filesystem::directory_iterator(dir.path() / "Internet Favorites"))
    copied = copied || std::filesystem::exists(day.path() / "Orbisal 2019 URLs/Sky.url");
  EXPECT_TRUE(copied);
}

}  // namespace
}  // namespace orbisal::tools

#include <QLabel>
#include <QPainter>

#include "feeds/gui/FeedsTimer.h"
#include "tools/gui/AboutTab.h"

namespace orbisal::tools {
namespace {

TEST(AboutTab, PressesOnThePictureAndTheLines) {
  testing::TempDir dir;
  ProgramCore core;
  TForm1 form;
  ToolsLinks links;
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(QColor(30, 60, 90));
  ShowAboutPicture(form, picture);
  ShowVersionTexts(form, "v1.06 (Build 1126), 26th November 2018", "help");
  InstallAboutTab(form, core, links, dir.path());
  form.SetActivePage(static_cast<int>(TabPageIndex::About));
  form.show();
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::About));
  auto* image = sheet->findChild<QLabel*>("AboutImg");
  ASSERT_NE(image, nullptr);
  const QPoint onPicture = image->geometry().topLeft() + QPoint(150, 90);

  QTest::mousePress(sheet, Qt::RightButton, {}, onPicture);
  EXPECT_EQ(image->pixmap().toImage().pixel(5, 5), qRgb(60, 60, 60));
  QTest::mousePress(sheet, Qt::LeftButton, {}, onPicture);
  EXPECT_EQ(image->pixmap().toImage().pixel(5, 5), qRgb(30, 60, 90));

  // The build line into the processor line, and out again.
  auto* about83 = sheet->findChild<QLabel*>("About83");
  auto* about274 = sheet->findChild<QLabel*>("About274");
  ASSERT_NE(about274, nullptr);
  QTest::mousePress(sheet, Qt::RightButton, {}, about83->geometry().center());
  EXPECT_TRUE(about274->text().startsWith("v1.06 Build 1126 - Monday 26th November 2018, "));
  const QPoint on274 = about274->geometry().topLeft() + QPoint(2, 2);
  QTest::mousePress(sheet, Qt::LeftButton, {}, on274);
  EXPECT_TRUE(about274->text().isEmpty());

  // The developer controls stay hidden until the title asks for them.
  for (const char* name : {"SpeedButton3", "XPlanetCombo", "ConditionBox", "Button23", "ListBox2"}) {
    ASSERT_NE(sheet->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_FALSE(sheet->findChild<QWidget*>(name)->isVisible()) << name;
  }
  EXPECT_FALSE(sheet->findChild<QWidget*>("ProgressBar2")->isVisible());
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS")) form.grab().save(QString(folder) + "/about-tab.png");
}

TEST(AboutTab, TheTitlesShiftRightPressRunsTheForecastDownloadTest) {
  testing::TempDir dir;
  ProgramCore core;
  TForm1 form;
  core.settings.WeatherAddress1 = "file:///etc/passwd";  // not a web address: refused before anything is read
  auto* services = new feeds::FeedsTimerServices(dir.path(), core.settings, &form);
  // As the composition joins the feeds' test to the About tab.
  ToolsLinks links;
  links.weatherTest = [services](std::function<void(bool, const std::string&)> done) {
    services->Button10Click(std::move(done));
  };
  InstallAboutTab(form, core, links, dir.path());
  form.SetActivePage(static_cast<int>(TabPageIndex::About));
  form.show();
  QWidget* sheet = form.Sheet(static_cast<int>(TabPageIndex::About));
  auto* title = sheet->findChild<QLabel*>("Label645");
  auto* about274 = sheet->findChild<QLabel*>("About274");
  ASSERT_TRUE(title && about274);
  QTest::mousePress(sheet, Qt::RightButton, {}, title->geometry().center());  // without Shift: no test
  EXPECT_TRUE(about274->text().isEmpty());
  QTest::mousePress(sheet, Qt::RightButton, Qt::ShiftModifier, title->geometry().center());
  EXPECT_TRUE(about274->text().startsWith("Weather test failed: ")) << about274->text().toStdString();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "WEATHER_TEST.TXT"));
}

}  // namespace
}  // namespace orbisal::tools

namespace orbisal::tools {
namespace {

TEST(HelpTab, DiagnoseChecksTheConnectionThenWritesTheReport) {
  testing::TempDir dir;
  Settings settings;
  TForm1 form;
  settings.InternetServer.clear();  // no server: nothing to ping, no reply
  InstallHelpTab(form, settings, dir.path());
  form.show();
  QStringList told;
  QTimer closer;
  closer.setInterval(5);
  QObject::connect(&closer, &QTimer::timeout, [&told] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    told << box->text();
    if (QAbstractButton* cancel = box->button(QMessageBox::Cancel)) cancel->click();  // do not open the file
    else box->accept();
  });
  closer.start();
  form.Sheet(static_cast<int>(TabPageIndex::Help))->findChild<QPushButton*>("JvImgBtn53")->click();
  closer.stop();
  ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
  EXPECT_TRUE(told[0].startsWith("Orbisal cannot access the Internet !!"));
  EXPECT_TRUE(told[1].startsWith("Orbisal diagnostics successfully saved!"));
  std::ifstream report(dir.path() / "DIAGNOSTICS/DIAGNOSE.TXT", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(report), {}};
  EXPECT_NE(text.find(">>> Internet not responding !! Firewall blocking Orbisal ?? <<<"), std::string::npos);
}

}  // namespace
}  // namespace orbisal::tools
