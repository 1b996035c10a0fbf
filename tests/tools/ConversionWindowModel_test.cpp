#include "tools/ConversionWindowModel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/TempDir.h"
#include "tools/EuroConv.h"
#include "tools/StandardFamilies.h"

namespace orbisal::tools {
namespace {

class ConversionWindowTest : public ::testing::Test {
 protected:
  ConversionWindowTest() {
    RegisterStandardFamilies(registry);
    euro.ReadEuroRates(std::filesystem::path(ORBISAL_SHIPPED_DATA) / "EURORATE2.INI");
  }
  std::optional<ConvType> Base(ConvFamily family, const char* description) {
    const TConvTypeInfo* info = registry.FindType(family, description);
    if (!info) return std::nullopt;
    return info->Type();
  }
  ConversionRegistry registry;
  EuroConv euro{registry};
};

TEST_F(ConversionWindowTest, TabsAndTypesAreSortedWithoutCase) {
  std::vector<std::string> tabs;
  for (ConvFamily family : SortedFamilies(registry)) tabs.push_back(registry.FamilyDescription(family));
  EXPECT_EQ(tabs, (std::vector<std::string>{"Area", "Distance", "Euro", "Mass", "Temperature", "Time", "Volume"}));
  const auto types = SortedTypes(registry, euro.EuroFamily());
  ASSERT_EQ(types.size(), 31u);
  EXPECT_EQ(registry.TypeDescription(types[0]), "Australian Dollars");
  EXPECT_EQ(registry.TypeDescription(types[2]), "British Pounds");
}

TEST_F(ConversionWindowTest, OpeningLinesOnBritishPounds) {
  const auto types = SortedTypes(registry, euro.EuroFamily());
  const auto lines = ConversionLines(registry, "1", Base(euro.EuroFamily(), kOpeningBaseType), types);
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "1.0000 British Pounds"), lines.end());
  EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
    return a.substr(a.find(' ')) < b.substr(b.find(' '));
  }));
}

TEST_F(ConversionWindowTest, CommissionScalesEveryLine) {
  const auto types = SortedTypes(registry, euro.EuroFamily());
  const auto base = Base(euro.EuroFamily(), kOpeningBaseType);
  EXPECT_EQ(CommissionLabel(0), "0.0%");
  EXPECT_EQ(CommissionLabel(5), "2.5%");
  EXPECT_EQ(CommissionLabel(40), "20.0%");
  const auto lines = ConversionLines(registry, "1", base, types, 100 - CommissionPercentOf(5));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "0.9750 British Pounds"), lines.end());
}

TEST_F(ConversionWindowTest, MessagesAndNumbersOfLines) {
  const auto distance = *registry.FindFamily("Distance");
  const auto types = SortedTypes(registry, distance);
  EXPECT_EQ(ConversionLines(registry, "1", std::nullopt, types), std::vector<std::string>{"No base type!"});
  const auto zero = ConversionLines(registry, "abc", Base(distance, "Miles"), types);
  EXPECT_EQ(zero.front(), "0.0000 Astronomical Units");
  // A rounding out of range stops the lines with the message.
  const auto euroTypes = SortedTypes(registry, euro.EuroFamily());
  const auto huge = ConversionLines(registry, "1e300", Base(euro.EuroFamily(), kOpeningBaseType), euroTypes);
  EXPECT_EQ(huge.back(), "Cannot calculate value!");
  EXPECT_EQ(LineNumber("1234.5678 US Dollars"), 1234.5678);
  EXPECT_EQ(LineNumber("  0.0000 Feet"), 0.0);
  EXPECT_FALSE(LineNumber("No base type!"));
  EXPECT_FALSE(LineNumber("Cannot calculate value!"));
  EXPECT_EQ(RatesCaption(""), "XCh Rates: ");
}

TEST(ConversionWindow, ACurrencyWithoutARateIsLeftOut) {
  testing::TempDir dir;
  ConversionRegistry registry;
  EuroConv euro(registry);
  euro.ReadEuroRates(dir.Write("EURORATE2.INI", "[EURORATES]\nUSD:=1.25\nGBP:=0.8\n"));
  EXPECT_EQ(SortedTypes(registry, euro.EuroFamily()).size(), 11u + 2u);
}

}  // namespace
}  // namespace orbisal::tools
