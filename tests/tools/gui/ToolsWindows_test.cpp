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
