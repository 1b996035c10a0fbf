#include "tools/EuroConv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "tools/StandardFamilies.h"

namespace orbisal::tools {
namespace {

std::string Line(const ConversionRegistry& registry, double value, ConvType from, ConvType to) {
  char text[64];
  std::snprintf(text, sizeof text, "%3.4f", registry.Convert(value, from, to));
  return text;
}

class EuroConvTest : public ::testing::Test {
 protected:
  ConvType Type(const char* description) {
    const TConvTypeInfo* info = registry.FindType(euro.EuroFamily(), description);
    EXPECT_NE(info, nullptr) << description;
    return info ? info->Type() : 0;
  }
  std::string Convert(double value, const char* from, const char* to) {
    return Line(registry, value, Type(from), Type(to));
  }

  testing::TempDir dir;
  ConversionRegistry registry;
  EuroConv euro{registry};
};

// Keys as the rates download writes them ("USD:=") and with a blank
// ("GBP: = "), RUB missing, a 0 rate and a word.
constexpr const char* kFixture =
    "[EURORATES]\r\nUSD:=1.25\r\nGBP: = 0.8\r\nJPY:=130\r\nCZK:=0\r\nBGN:=n/a\r\nCHF:=-1\r\n"
    "[DATES]\r\nDate:=28 December 2026\r\n";

TEST_F(EuroConvTest, RatesFileExamples) {
  const auto read = euro.ReadEuroRates(dir.Write("EURORATE2.INI", kFixture));
  EXPECT_TRUE(read.fileFound);
  EXPECT_EQ(read.ratesStored, 3);
  EXPECT_EQ(euro.RatesDateText(), "28 December 2026");
  EXPECT_EQ(Convert(10, "US Dollars", "EU Euro"), "8.0000");
  EXPECT_EQ(Convert(1, "EU Euro", "US Dollars"), "1.2500");
  EXPECT_EQ(Convert(1, "EU Euro", "Japanese Yen"), "130.0000");
  EXPECT_EQ(Convert(1, "US Dollars", "British Pounds"), "0.6400");
  EXPECT_EQ(Convert(1, "EU Euro", "Indian Rupee"), "76.6315");
  EXPECT_EQ(Convert(1, "Indian Rupee", "EU Euro"), "0.0130");
  EXPECT_EQ(Convert(1, "Indonesian Rupiah", "EU Euro"), "0.0001");
  EXPECT_EQ(Convert(-1, "EU Euro", "Indian Rupee"), "-76.6315");
}

TEST_F(EuroConvTest, AnUnusableRateKeepsThePreviousOneButNotAsCurrent) {
  euro.ReadEuroRates(std::filesystem::path(ORBISAL_SHIPPED_DATA) / "EURORATE2.INI");
  // The factory file has every currency but the Icelandic krona.
  for (const EuroCurrency& c : EuroCurrencies())
    EXPECT_EQ(euro.HasUsableRate(c.code), std::string_view(c.code) != "ISK") << c.code;
  const double rub = euro.EuroRates()[15].rate;
  const double czk = euro.EuroRates()[10].rate;
  euro.ReadEuroRates(dir.Write("EURORATE2.INI", kFixture));
  EXPECT_EQ(euro.EuroRates()[15].rate, rub);  // RUB missing
  EXPECT_EQ(euro.EuroRates()[10].rate, czk);  // CZK 0
  EXPECT_DOUBLE_EQ(euro.EuroRates()[1].rate, 0.8);
  // Those two rates are of the factory's date, not of the file's.
  EXPECT_FALSE(euro.HasUsableRate("RUB"));
  EXPECT_FALSE(euro.HasUsableRate("CZK"));
  EXPECT_FALSE(registry.FindType(euro.EuroFamily(), "Russian Roubles")->Usable());
}

// A currency the bank no longer publishes keeps its last rate in the file
// under that rate's own date: it is not available, and says since when.
TEST_F(EuroConvTest, ARateOfAnEarlierDateIsNotAvailable) {
  euro.ReadEuroRates(std::filesystem::path(ORBISAL_SHIPPED_DATA) / "EURORATE2.INI");
  euro.ReadEuroRates(dir.Write("EURORATE2.INI",
                               "[EURORATES]\nUSD:=1.0773\nGBP:=0.83863\nRUB:=90.9477\nISK:=146.10\n"
                               "[RATE DATES]\nRUB:=2022-03-01\n[DATES]\nDate:=2026-12-28\n"));
  EXPECT_EQ(euro.RatesDateText(), "2026-12-28");
  EXPECT_TRUE(euro.HasUsableRate("USD"));
  EXPECT_TRUE(euro.HasUsableRate("ISK"));
  EXPECT_EQ(Convert(1, "EU Euro", "Icelandic Krona"), "146.1000");
  EXPECT_FALSE(euro.HasUsableRate("RUB"));
  EXPECT_TRUE(euro.HasUsableRate("INR"));  // fixed
  const std::vector<RateNotAvailable> missing = euro.RatesNotAvailable();
  auto dateOf = [&](const std::string& description) {
    for (const RateNotAvailable& m : missing)
      if (m.description == description) return m.lastRateDate;
    return std::string("(available)");
  };
  EXPECT_EQ(dateOf("Russian Roubles"), "2022-03-01");
  // Not in the new file: the factory rate, of the factory's date.
  EXPECT_EQ(dateOf("Japanese Yen"), "Factory rates of November 2018");
  EXPECT_EQ(dateOf("US Dollars"), "(available)");
  EXPECT_EQ(dateOf("Indian Rupee"), "(available)");
}

TEST_F(EuroConvTest, CurrenciesWithoutARateAreUnusable) {
  euro.ReadEuroRates(dir.Write("EURORATE2.INI", kFixture));
  EXPECT_TRUE(euro.HasUsableRate("USD"));
  EXPECT_TRUE(euro.HasUsableRate("INR"));  // fixed
  EXPECT_FALSE(euro.HasUsableRate("RUB"));
  EXPECT_FALSE(euro.HasUsableRate("CZK"));
  EXPECT_FALSE(registry.FindType(euro.EuroFamily(), "Russian Roubles")->Usable());
}

TEST_F(EuroConvTest, MissingFileOrDateKeepsWhatWasThere) {
  EXPECT_FALSE(euro.ReadEuroRates(dir.path() / "EURORATE2.INI").fileFound);
  euro.ReadEuroRates(dir.Write("a.ini", kFixture));
  euro.ReadEuroRates(dir.Write("b.ini", "[EURORATES]\nUSD:=2\n"));
  EXPECT_EQ(euro.RatesDateText(), "28 December 2026");
  EXPECT_EQ(Convert(1, "EU Euro", "US Dollars"), "2.0000");
  // The download's refresh reads the rates alone.
  euro.ReadEuroRates(dir.Write("c.ini", "[EURORATES]\nUSD:=4\n[DATES]\nDate:=later\n"), false);
  EXPECT_EQ(euro.RatesDateText(), "28 December 2026");
}

TEST(EuroFamily, ThirtyTwoCurrenciesBesideTheStandardFamilies) {
  ConversionRegistry registry;
  RegisterStandardFamilies(registry);
  EuroConv euro(registry);
  // The 31 of the program's list and the Icelandic krona, which the bank
  // publishes again.
  EXPECT_EQ(registry.Types(euro.EuroFamily()).size(), 32u);
  EXPECT_EQ(registry.TypeDescription(registry.Types(euro.EuroFamily()).back()), "Icelandic Krona");
  EXPECT_EQ(registry.FamilyDescription(euro.EuroFamily()), "Euro");
  EXPECT_EQ(registry.TypeDescription(registry.Types(euro.EuroFamily()).front()), "EU Euro");
}

TEST(EuroFamily, UnregisteredWithItsOwner) {
  ConversionRegistry registry;
  {
    EuroConv euro(registry);
  }
  EXPECT_TRUE(registry.Families().empty());
}

TEST(RoundToDigits, RoundsTheMagnitudeAndKeepsTheSign) {
  const std::tuple<double, int, double> cases[] = {
      {1.23456, -4, 1.2346},  {-1.23456, -4, -1.2346}, {0.00005, -4, 0.0001}, {-0.00005, -4, -0.0001},
      {2.6e-6, -6, 3e-6},     {130.0000000001, -4, 130}, {0, -5, 0},
  };
  for (const auto& [value, digits, rounded] : cases) EXPECT_DOUBLE_EQ(RoundToDigits(value, digits), rounded) << value;
  EXPECT_THROW(RoundToDigits(1e16, -4), EConversionError);
}

}  // namespace
}  // namespace orbisal::tools
