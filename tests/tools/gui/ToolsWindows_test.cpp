#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QRadioButton>

#include "support/TempDir.h"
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

}  // namespace
}  // namespace orbisal::tools
