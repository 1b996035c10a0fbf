#include <gtest/gtest.h>

#include <map>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include "support/TempDir.h"
#include "tools/ConversionWindowModel.h"
#include "tools/EuroConv.h"
#include "tools/StandardFamilies.h"
#include "tools/gui/ConversionWindow.h"
#include "tools/gui/ConvertTabPage.h"
#include "tools/gui/FinancialCalculator.h"
#include "tools/gui/HelpWindows.h"
#include "tools/HelpTopics.h"

namespace orbisal::tools {
namespace {

// With ORBISAL_SCREENSHOTS set to a folder, each window is saved there as
// a PNG for a look by eye.
void Snapshot(QWidget& widget, const char* name) {
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS"))
    widget.grab().save(QString(folder) + "/" + name + ".png");
}

TEST(ConversionWindow, OpensOnTheCurrenciesWithThePoundAsBase) {
  ConversionRegistry registry;
  RegisterStandardFamilies(registry);
  EuroConv euro(registry);
  euro.ReadEuroRates(std::filesystem::path(ORBISAL_SHIPPED_DATA) / "EURORATE2.INI");
  int commission = 5;
  TConvertForm1 window(registry, euro.EuroFamily(), commission);
  window.SetRatesDate(QString::fromStdString(euro.RatesDateText()));
  window.show();
  QListWidget* results = window.Results();
  ASSERT_EQ(results->count(), 31);
  EXPECT_FALSE(results->findItems("0.9750 British Pounds", Qt::MatchExactly).isEmpty());
  Snapshot(window, "conversion-window");
  window.hide();
  commission = 0;
  window.show();
  EXPECT_FALSE(results->findItems("1.0000 British Pounds", Qt::MatchExactly).isEmpty());
}

// After a download the rouble's rate is of an earlier date: it is not
// converted, and a line below the results says since when.
TEST(ConversionWindow, SaysWhichCurrenciesHaveNoRateOfTheRatesDate) {
  testing::TempDir dir;
  ConversionRegistry registry;
  RegisterStandardFamilies(registry);
  EuroConv euro(registry);
  euro.ReadEuroRates(std::filesystem::path(ORBISAL_SHIPPED_DATA) / "EURORATE2.INI");
  std::string rates = "[EURORATES]\n";
  for (const EuroCurrency& c : EuroCurrencies())
    if (c.fixedRate == 0 && std::string_view(c.code) != "RUB") rates += std::string(c.code) + ":=2\n";
  euro.ReadEuroRates(dir.Write("EURORATE2.INI", rates + "RUB:=90.9477\n[RATE DATES]\nRUB:=2022-03-01\n"
                                                        "[DATES]\nDate:=2026-12-28\n"));
  int commission = 0;
  TConvertForm1 window(registry, euro.EuroFamily(), commission);
  window.SetRatesDate(QString::fromStdString(euro.RatesDateText()));
  window.SetNotAvailable(NotAvailableLines(euro.RatesNotAvailable()));
  window.show();
  QListWidget* results = window.Results();
  EXPECT_TRUE(results->findItems("Russian Roubles", Qt::MatchEndsWith).isEmpty());
  EXPECT_FALSE(results->findItems("Icelandic Krona", Qt::MatchEndsWith).isEmpty());
  const auto note = results->findItems("Russian Roubles: not available\n(last rate 2022-03-01)", Qt::MatchExactly);
  ASSERT_EQ(note.size(), 1);
  EXPECT_EQ(note[0]->flags(), Qt::NoItemFlags);  // a note, not a result to pick
  results->scrollToBottom();
  Snapshot(window, "conversion-window-rate-missing");
}

TEST(ConvertTab, ShowsEveryGroupAtOnce) {
  ConvertTabPage page({});
  page.resize(576, 454);
  page.show();
  const auto edits = page.findChildren<QLineEdit*>();
  bool fahrenheit = false;
  for (QLineEdit* e : edits) fahrenheit |= e->text() == "32.00000000";
  EXPECT_TRUE(fahrenheit);
  Snapshot(page, "convert-tab");
}

// Counts the paints each control of a page receives.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget& page) {
    page.installEventFilter(this);
    for (QWidget* child : page.findChildren<QWidget*>()) child->installEventFilter(this);
  }
  std::map<QObject*, int> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints[watched];
    return false;
  }
};

TEST(ConvertTab, AShowOfThePagePaintsEachControlOnce) {
  // The page as a tab shows it: one of the pages of a stack in a window,
  // shown when its tab is chosen.
  QWidget window;
  window.resize(576, 392);
  auto* stack = new QStackedWidget(&window);
  stack->resize(window.size());
  stack->addWidget(new QWidget);
  auto* page = new ConvertTabPage({});
  stack->addWidget(page);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  for (int visit = 0; visit < 2; ++visit) {
    stack->setCurrentIndex(0);
    QCoreApplication::processEvents();
    PaintCounter counter(*page);
    stack->setCurrentIndex(1);
    for (int i = 0; i < 5 && counter.paints.empty(); ++i) QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_FALSE(counter.paints.empty()) << "visit " << visit;
    for (const auto& [control, count] : counter.paints)
      EXPECT_EQ(count, 1) << "visit " << visit << ": " << control->metaObject()->className() << " "
                          << control->objectName().toStdString();
  }
}

TEST(ConvertTab, TheLoanButtonsRightPressOpensThePercentageChange) {
  std::vector<int> modes;
  ConvertTabPage::Actions actions;
  actions.calculator = [&modes](int mode) { modes.push_back(mode); };
  ConvertTabPage page(std::move(actions));
  page.show();
  auto* loan = page.findChild<QPushButton*>("LoanCalculatorButton");
  ASSERT_NE(loan, nullptr);
  QTest::mouseClick(loan, Qt::LeftButton);
  QTest::mousePress(loan, Qt::RightButton);
  QTest::mouseClick(page.findChild<QPushButton*>("JvImgBtn9"), Qt::LeftButton);
  EXPECT_EQ(modes, (std::vector<int>{5, 15, 15}));
}

TEST(FinancialCalculator, LoanPaymentAndASchedule) {
  testing::TempDir dir;
  TFc_Form1 window(dir.path());
  window.Open(5);
  const auto edits = window.findChildren<QLineEdit*>();
  // The four entries are the calculator page's first line edits after the result.
  std::vector<QLineEdit*> entries;
  for (QLineEdit* e : edits)
    if (e->isVisible() && !e->isReadOnly()) entries.push_back(e);
  ASSERT_GE(entries.size(), 4u);
  const char* values[] = {"10000", "12", "12", "12"};
  for (int i = 0; i < 4; ++i) entries[static_cast<std::size_t>(i)]->setText(values[i]);
  window.CalcBtnClick();
  EXPECT_EQ(window.ResultText(), "888.49");
  Snapshot(window, "loan-payment");
  window.Open(14);
  Snapshot(window, "mortgage-entries");
  ASSERT_TRUE(window.ProcessMortgage(1000, 12, 12));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "MORTGAGE.TXT"));
  EXPECT_TRUE(window.ScheduleText().contains("Cost of borrowing =       66.19"));
  window.resize(560, 640);
  Snapshot(window, "mortgage-schedule");
}

TEST(FinancialCalculator, TheScheduleHeadingsStandWholeSideBySideInTheirStrip) {
  testing::TempDir dir;
  TFc_Form1 window(dir.path());
  window.resize(560, 640);
  window.show();
  window.Open(14);
  ASSERT_TRUE(window.ProcessMortgage(250000, 4.5, 360));
  int previousRight = -1;
  for (const char* name : {"Label10", "Label11", "Label12"}) {
    auto* heading = window.findChild<QLabel*>(name);
    ASSERT_NE(heading, nullptr) << name;
    EXPECT_TRUE(heading->isVisible()) << name;
    EXPECT_TRUE(heading->parentWidget()->rect().contains(heading->geometry())) << name;
    EXPECT_GT(heading->x(), previousRight) << name;
    previousRight = heading->geometry().right();
  }
}

TEST(HelpWindow, OpensTheManualAtATopic) {
  HelpWindow window(std::filesystem::path(ORBISAL_SHIPPED_DATA) / kManualFile);
  window.ShowTopic(kCalculatorTopic);
  EXPECT_TRUE(window.Source().endsWith("ORMANUAL.HTML"));
  Snapshot(window, "help-topic");
}

TEST(TipsWindow, ShowsATipAndDrawsTheNext) {
  testing::TempDir dir;
  TNewTipForm window(dir.Write("TIPS.TXT", "only tip\n"));
  EXPECT_EQ(window.Tip(), "only tip");
  window.Button4Click();
  EXPECT_EQ(window.Tip(), "only tip");
  TNewTipForm shipped(std::filesystem::path(ORBISAL_SHIPPED_DATA) / "TIPS.TXT");
  shipped.show();
  EXPECT_FALSE(shipped.Tip().isEmpty());
  Snapshot(shipped, "tips");
}

}  // namespace
}  // namespace orbisal::tools

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QTimer>

#include "tools/gui/MagnifierWindow.h"

namespace orbisal::tools {
namespace {

TEST(MagnifierWindow, EnlargesTheAreaAroundTheCursorOrShowsItsSettings) {
  TForm11 zoom;
  zoom.resize(158, 166);
  zoom.move(0, 0);
  zoom.show();
  // A screen of white with one red square at (400..409, 300..309).
  QPixmap screen(800, 600);
  screen.fill(Qt::white);
  {
    QPainter p(&screen);
    p.fillRect(400, 300, 10, 10, Qt::red);
  }
  QRect asked;
  const auto read = [&screen, &asked](const QRect& area) {
    asked = area;
    return screen.copy(area);
  };
  zoom.Slider->setValue(4);  // 8 times
  zoom.Refresh(QPoint(405, 305), screen.size(), read);
  EXPECT_TRUE(zoom.Image11->isVisible());
  EXPECT_FALSE(zoom.Panel11->isVisible());
  EXPECT_LE(asked.width(), 2 * (zoom.Image11->width() / 16 + 1));  // only the magnified part is read
  const QImage picture = zoom.Image11->pixmap().toImage();
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(QColor(picture.pixel(picture.width() / 2, picture.height() / 2)), QColor(Qt::red));
  EXPECT_EQ(QColor(picture.pixel(1, 1)), QColor(Qt::white));

  // The crosshair crosses at the cursor.
  zoom.cbSrediste->setChecked(true);
  zoom.Refresh(QPoint(200, 200), screen.size(), read);
  const QImage crossed = zoom.Image11->pixmap().toImage();
  const int a = (200 - asked.left()) * 8;
  const int b = (200 - asked.top()) * 8;
  EXPECT_EQ(QColor(crossed.pixel(a, b)), QColor(Qt::black));
  EXPECT_EQ(QColor(crossed.pixel(a + 3, b - 3)), QColor(Qt::white));

  // Over its own window: the settings, centred.
  zoom.Refresh(zoom.frameGeometry().center(), screen.size(), read);
  EXPECT_TRUE(zoom.Panel11->isVisible());
  EXPECT_FALSE(zoom.Image11->isVisible());
  EXPECT_EQ(zoom.Panel11->geometry().center().x() / 4, zoom.rect().center().x() / 4);
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS")) zoom.grab().save(QString(folder) + "/zoom-settings.png");

  // Hidden, it reads nothing.
  zoom.hide();
  EXPECT_FALSE(zoom.timer11->isActive());
}

TEST(MagnifierWindow, EscapeClosesIt) {
  TForm11 zoom;
  zoom.show();
  // Pressed on the zoom slider, which has no use for it, the key reaches the window.
  QTest::keyClick(zoom.Slider, Qt::Key_Escape);
  EXPECT_FALSE(zoom.isVisible());
  EXPECT_FALSE(zoom.timer11->isActive());
}

}  // namespace
}  // namespace orbisal::tools

#include <fstream>
#include <iterator>

#include <QPushButton>
#include <QTreeWidget>

#include "tools/gui/AutoRunWindow.h"

namespace orbisal::tools {
namespace {

TEST(AutoRunWindow, UncheckedEntriesLeaveTheSessionsStartOnSave) {
  testing::TempDir dir;
  dir.Write("config/autostart/notes.desktop", "[Desktop Entry]\nType=Application\nName=Notes\nExec=notes --tray\n");
  const std::string system = "[Desktop Entry]\nType=Application\nName=Applet\nExec=applet\n";
  dir.Write("xdg/autostart/applet.desktop", system);
  const AutostartFolders folders{dir.path() / "config/autostart", {dir.path() / "xdg/autostart"}};
  TNewAutoRunForm window(folders);
  std::vector<std::string> told;
  window.SetDialogs({[](const std::string&) { return true; },
                     [&told](const std::string& text, bool) { told.push_back(text); },
                     [] { return std::string("/opt/My \"Tools\"/run me"); },
                     [] { return std::optional<std::string>("My Tool"); }});
  ASSERT_EQ(window.ListView1->topLevelItemCount(), 2);
  EXPECT_EQ(window.ListView1->height(), 17 * 2 + 23);
  EXPECT_EQ(window.ListView1->topLevelItem(0)->text(0), "Notes");
  EXPECT_EQ(window.ListView1->topLevelItem(0)->text(1), "notes");
  window.show();
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS")) window.grab().save(QString(folder) + "/autorun.png");

  // Both unchecked, as the keys would do it: the check state decides.
  for (int i = 0; i < 2; ++i) window.ListView1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
  window.Button6Click();
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "config/autostart/notes.desktop"));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "config/autostart/applet.desktop"));  // the hiding copy
  std::ifstream kept(dir.path() / "xdg/autostart/applet.desktop");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), system);
  EXPECT_EQ(told.size(), 2u);
  window.Button6Click();  // nothing left to do, nothing said
  EXPECT_EQ(told.size(), 2u);

  window.Button5Click();
  ASSERT_EQ(told.size(), 3u);
  EXPECT_EQ(told.back(), "Program successfully added to your Startup folder:\r\rMy Tool");
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "config/autostart/My Tool.desktop"));
}

TEST(AutoRunWindow, ANoOrACancelChangesNothing) {
  testing::TempDir dir;
  dir.Write("config/autostart/notes.desktop", "[Desktop Entry]\nType=Application\nName=Notes\nExec=notes\n");
  const AutostartFolders folders{dir.path() / "config/autostart", {}};
  TNewAutoRunForm window(folders);
  int asked = 0;
  window.SetDialogs({[&asked](const std::string&) { return ++asked, false; }, [](const std::string&, bool) {},
                     [] { return std::string(); }, [] { return std::optional<std::string>(); }});
  window.ListView1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  window.Button6Click();
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "config/autostart/notes.desktop"));
  window.Button5Click();  // the file dialog cancelled
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "config/autostart"), {}), 1);
}

}  // namespace
}  // namespace orbisal::tools

#include <QLocale>

#include "tools/gui/CalcEdit.h"

namespace orbisal::tools {
namespace {

TEST(CalcEdit, TheDropDownCalculatorWorksOnTheFieldsNumber) {
  QLocale::setDefault(QLocale::c());
  QWidget window;
  window.resize(300, 80);
  auto* field = new CalcEdit(&window);
  field->setGeometry(10, 10, 177, 22);
  window.show();
  field->SetValue(1234.5);
  EXPECT_EQ(field->text(), "1,234.5");
  field->DropDown();
  EXPECT_TRUE(field->Popup()->isVisible());
  if (const char* folder = std::getenv("ORBISAL_SCREENSHOTS")) field->Popup()->grab().save(QString(folder) + "/calc-popup.png");
  for (const char key : std::string("*2")) field->PressKey(key);
  field->Accept();
  EXPECT_FALSE(field->Popup()->isVisible());
  EXPECT_EQ(field->text(), "2,469");
  EXPECT_DOUBLE_EQ(field->Value(), 2469);
  // A division by zero leaves the field as it was.
  field->DropDown();
  for (const char key : std::string("/0")) field->PressKey(key);
  field->Accept();
  EXPECT_EQ(field->text(), "2,469");
  QLocale::setDefault(QLocale::system());
}

}  // namespace
}  // namespace orbisal::tools
