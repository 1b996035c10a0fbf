#include "tools/ConvertTab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "GnuUnits.h"

namespace orbisal::tools {
namespace {

// The tab's unit labels as GNU units names (Mach is the tab's own 331.46
// m/s).
const std::map<std::string, std::string> kUnitsNames = {
    {"pt", "brpint"}, {"gal", "brgallon"}, {"L", "l"},          {"mi", "mile"},     {"km", "km"},
    {"in", "inch"},   {"ft", "ft"},        {"yd", "yd"},        {"mm", "mm"},       {"m", "m"},
    {"cm", "cm"},     {"oz", "oz"},        {"gr", "g"},         {"lb", "lb"},       {"kg", "kg"},
    {"t", "tonne"},   {"st", "stone"},     {"mph", "mph"},      {"kph", "km/hr"},   {"fps", "ft/s"},
    {"mps", "m/s"},   {"kn", "knot"},      {"Ma", "331.46 m/s"}, {"mi²", "mile^2"}, {"km²", "km^2"},
    {"ft²", "ft^2"},  {"m²", "m^2"},       {"in²", "inch^2"},   {"yd²", "yd^2"},    {"acr", "acre"},
    {"Ha", "hectare"},
};

// Every factor of the five factor groups against GNU units. Both work from
// the units' exact definitions, so they agree to rounding: 1e-9 relative.
TEST(ConvertTab, EveryFactorAgreesWithGnuUnits) {
  for (ConvertGroup group : kConvertGroups) {
    if (group == ConvertGroup::kTemperature) continue;
    const auto units = ConvertGroupUnits(group);
    for (std::size_t source = 0; source < units.size(); ++source) {
      const std::vector<double> values = ConvertGroupValues(group, source, 1.0);
      ASSERT_EQ(values.size(), units.size());
      for (std::size_t target = 0; target < units.size(); ++target) {
        const std::string from = kUnitsNames.at(units[source].label);
        const std::string to = kUnitsNames.at(units[target].label);
        const auto expected = testing::GnuUnits(from, to);
        ASSERT_TRUE(expected) << "units is missing (scripts/install-deps.sh installs it) or refused " << from;
        EXPECT_NEAR(values[target] / *expected, 1.0, 1e-9)
            << units[source].caption << " in " << units[target].label;
      }
    }
  }
}

struct ReadOut {
  ConvertGroup group;
  std::size_t source;
  double value;
  int precision;
  std::size_t target;
  const char* text;
};

// Every decimal a read-out shows is true: 100 km is 328083.9895 ft, not the
// 328084.00000000 that a six-figure factor gives.
TEST(ConvertTab, ReadOutsShowOnlyTrueDigits) {
  const ReadOut cases[] = {
      {ConvertGroup::kDistance, 1, 100, 8, 3, "328083.98950131"},   // kilometres in feet
      {ConvertGroup::kDistance, 1, 100, 8, 2, "3937007.87401575"},  // ... in inches
      {ConvertGroup::kDistance, 1, 100, 8, 4, "109361.32983377"},   // ... in yards
      {ConvertGroup::kDistance, 0, 1, 8, 6, "1609.34400000"},       // miles in metres
      // Beyond the 15 digits a double holds there are no more decimals to
      // show: not 155000310000.61999512.
      {ConvertGroup::kArea, 1, 100, 8, 4, "155000310000.620"},      // sq. km in sq. inches
      {ConvertGroup::kDistance, 1, 100, 8, 5, "100000000.000000"},  // km in millimetres
      {ConvertGroup::kDistance, 2, 1, 7, 3, "0.0833333"},        // inches in feet
      {ConvertGroup::kDistance, 2, 1, 7, 4, "0.0277778"},        // inches in yards
      {ConvertGroup::kDistance, 5, 1, 8, 1, "0.00000100"},       // millimetres in km
      {ConvertGroup::kWeight, 2, 1, 5, 1, "453.59237"},          // pounds in grams
      {ConvertGroup::kWeight, 2, 1, 8, 3, "0.45359237"},         // pounds in kg
      {ConvertGroup::kWeight, 2, 1, 8, 5, "0.07142857"},         // pounds in stones, ÷ 14
      {ConvertGroup::kArea, 0, 1, 0, 2, "27878400"},             // sq. miles in ft²
      {ConvertGroup::kArea, 0, 1, 6, 3, "2589988.110336"},
      {ConvertGroup::kArea, 0, 1, 0, 4, "4014489600"},
      {ConvertGroup::kArea, 0, 1, 0, 5, "3097600"},
      {ConvertGroup::kArea, 0, 1, 8, 6, "640.00000000"},         // sq. miles in acres
      {ConvertGroup::kArea, 2, 1, 8, 1, "0.00000009"},           // sq. feet in km²
      {ConvertGroup::kArea, 3, 1, 8, 6, "0.00024711"},           // sq. metres in acres
      {ConvertGroup::kTemperature, 0, 5, 0, 0, "  5"},
      {ConvertGroup::kTemperature, 0, 5, 0, 1, " 41"},
      {ConvertGroup::kTemperature, 0, 5, 0, 2, "278"},
      {ConvertGroup::kTemperature, 0, -40, 2, 1, "-40.00"},
      {ConvertGroup::kTemperature, 2, 0, 2, 0, "-273.15"},
      {ConvertGroup::kTemperature, 2, 0, 2, 1, "-459.67"},
      {ConvertGroup::kVelocity, 5, 1, 2, 3, "331.46"},           // Mach in m/s
      {ConvertGroup::kWeight, 5, 2, 1, 2, "28.0"},               // stones in pounds
      {ConvertGroup::kWeight, 0, 1, 9, 1, "28.349523125"},       // ounces in grams
      {ConvertGroup::kVolume, 0, 1, 8, 2, "0.56826125"},         // pints in litres
      {ConvertGroup::kVolume, 1, 1, 8, 0, "8.00000000"},         // gallons in pints
      {ConvertGroup::kVelocity, 4, 1, 8, 1, "1.85200000"},       // knots in km/h
  };
  for (const ReadOut& c : cases) {
    const auto values = ConvertGroupValues(c.group, c.source, c.value);
    EXPECT_EQ(FormatReadOut(values[c.target], c.precision), c.text)
        << ConvertGroupUnits(c.group)[c.source].caption << " -> " << ConvertGroupUnits(c.group)[c.target].label;
  }
  // A kelvin is no degree.
  EXPECT_STREQ(ConvertGroupUnits(ConvertGroup::kTemperature)[2].label, "K");
}

TEST(ConvertTab, InputTextReadsTheNumberItStartsWith) {
  const std::pair<const char*, double> cases[] = {
      {"", 0},      {"-", 0},       {"+", 0},     {"abc", 0},    {"12", 12},     {" 7.5", 7.5},
      {"-3", -3},   {"1e3", 1000},  {"12e", 12},  {"3.5kg", 3.5}, {".5", 0.5},   {"1e-999", 0},
      {"inf", 0},   {"nan", 0},     {"0x10", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(ParseConvertInput(text), value) << '"' << text << '"';
  EXPECT_TRUE(std::isinf(ParseConvertInput("1e999")));
}

TEST(ConvertTab, OutOfRangeInputsNeitherStopNorThrow) {
  for (ConvertGroup group : kConvertGroups)
    for (std::size_t source = 0; source < ConvertGroupUnits(group).size(); ++source)
      for (double value : {1e300, -1e300, ParseConvertInput("1e999")})
        for (double v : ConvertGroupValues(group, source, value)) EXPECT_FALSE(FormatReadOut(v, 8).empty());
  EXPECT_EQ(FormatReadOut(1.5, -3), "  2");
}

TEST(ConvertTab, FinanceNewsPageFollowsTheHomesTimeZone) {
  EXPECT_EQ(FinanceNewsAddress(0), FinanceNewsAddress(1));
  EXPECT_NE(FinanceNewsAddress(0), FinanceNewsAddress(-5));
  EXPECT_EQ(FinanceNewsAddress(0), FinanceNewsAddress(-5) + "europe");
}

}  // namespace
}  // namespace orbisal::tools
