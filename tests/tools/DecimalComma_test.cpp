// The tools' numbers under a locale whose decimal point is a comma: what they
// write keeps ".", and what they read back (the calculator's display, the
// conversion lines, the rates file, /proc/uptime) reads as written.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/ScopedLocale.h"
#include "support/TempDir.h"
#include "tools/ConversionWindowModel.h"
#include "tools/ConvertTab.h"
#include "tools/EuroConv.h"
#include "tools/Finance.h"
#include "tools/MortgageSchedule.h"
#include "tools/PocketCalculator.h"
#include "tools/StandardFamilies.h"
#include "tools/SystemInfo.h"

namespace orbisal::tools {
namespace {

class ToolsUnderADecimalComma : public testing::DecimalCommaTest {};

TEST_F(ToolsUnderADecimalComma, ThePocketCalculatorReadsItsOwnDisplay) {
  PocketCalculator calculator;
  calculator.SetValue(2.25);
  EXPECT_EQ(calculator.Display(), "2.25");
  EXPECT_DOUBLE_EQ(calculator.Value(), 2.25);
  for (const char key : std::string("*2=")) calculator.Press(key);
  EXPECT_EQ(calculator.Display(), "4.5");
  calculator.SetValue(0);
  for (const char key : std::string("12.5/5=")) calculator.Press(key);
  EXPECT_EQ(calculator.Display(), "2.5");
  EXPECT_EQ(FieldNumberText(1234567.123456), "1,234,567.1235");
}

TEST_F(ToolsUnderADecimalComma, MoneyAndTheMortgageFile) {
  EXPECT_EQ(FormatMoney(-1234.5), "-1,234.50");
  EXPECT_EQ(FormatMoney(1234567.891), "1,234,567.89");
  testing::TempDir dir;
  const auto file = dir.path() / "MORTGAGE.TXT";
  std::string error;
  ASSERT_TRUE(WriteMortgageFile(file, BuildMortgageSchedule(1000, 12, 12), &error)) << error;
  EXPECT_EQ(testing::ReadFile(file),
            testing::ReadFile(std::filesystem::path(ORBISAL_TOOLS_TEST_DATA) / "MORTGAGE-1000-12-12.TXT"));
}

TEST_F(ToolsUnderADecimalComma, ConversionsReadBackWhatTheyShow) {
  ConversionRegistry registry;
  RegisterStandardFamilies(registry);
  EuroConv euro(registry);
  // The shipped rates file: 1 EUR = 1.1405 USD = 0.8945 GBP.
  ASSERT_EQ(euro.ReadEuroRates(std::filesystem::path(ORBISAL_SHIPPED_DATA) / "EURORATE2.INI").ratesStored, 20);
  const TConvTypeInfo* pounds = registry.FindType(euro.EuroFamily(), kOpeningBaseType);
  ASSERT_NE(pounds, nullptr);
  const auto lines = ConversionLines(registry, "2.5", pounds->Type(), SortedTypes(registry, euro.EuroFamily()));
  const auto dollars = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.ends_with(" US Dollars"); });
  ASSERT_NE(dollars, lines.end());
  EXPECT_EQ(*dollars, "3.1875 US Dollars");  // 2.5 / 0.8945 * 1.1405
  EXPECT_NEAR(LineNumber(*dollars).value_or(0), 3.1875, 1e-9);
  EXPECT_EQ(CommissionLabel(5), "2.5%");
  EXPECT_EQ(FormatReadOut(2.5, 2), "2.50");
}

TEST_F(ToolsUnderADecimalComma, SystemFiguresAreReadAndWrittenWithAPoint) {
  testing::TempDir root;
  root.Write("proc/uptime", "93784.52 350000.10\n");
  EXPECT_DOUBLE_EQ(UptimeSeconds(root.path()), 93784.52);
  EXPECT_EQ(FormatMemorySize(8ull << 30), "8.00 GB RAM");
  EXPECT_EQ(FreeRamText(1ull << 19), " 0.50");
}

}  // namespace
}  // namespace orbisal::tools
