#include "tools/StandardFamilies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "GnuUnits.h"

namespace orbisal::tools {
namespace {

// Our description -> the unit's name in GNU units' definitions.
const std::map<std::string, std::string> kUnitsNames = {
    {"Millimetres", "mm"},           {"Centimetres", "cm"},
    {"Metres", "m"},                 {"Kilometres", "km"},
    {"Inches", "inch"},              {"Feet", "ft"},
    {"Yards", "yd"},                 {"Chains", "chain"},
    {"Furlongs", "furlong"},         {"Miles", "mile"},
    {"Fathoms", "fathom"},           {"Nautical Miles", "nmi"},
    {"Astronomical Units", "au"},    {"Light Years", "lightyear"},
    {"Square Millimetres", "mm^2"},  {"Square Centimetres", "cm^2"},
    {"Square Metres", "m^2"},        {"Ares", "are"},
    {"Hectares", "hectare"},         {"Square Kilometres", "km^2"},
    {"Square Inches", "inch^2"},     {"Square Feet", "ft^2"},
    {"Square Yards", "yd^2"},        {"Acres", "acre"},
    {"Square Miles", "mile^2"},      {"Millilitres", "ml"},
    {"Litres", "l"},                 {"Cubic Metres", "m^3"},
    {"Cubic Inches", "inch^3"},      {"Cubic Feet", "ft^3"},
    {"Cubic Yards", "yd^3"},         {"Imperial Fluid Ounces", "brfloz"},
    {"Imperial Pints", "brpint"},    {"Imperial Quarts", "brquart"},
    {"Imperial Gallons", "brgallon"}, {"US Fluid Ounces", "floz"},
    {"US Pints", "pint"},            {"US Quarts", "quart"},
    {"US Gallons", "usgallon"},      {"Milligrams", "mg"},
    {"Grams", "g"},                  {"Kilograms", "kg"},
    {"Tonnes", "tonne"},             {"Grains", "grain"},
    {"Ounces", "oz"},                {"Troy Ounces", "troyounce"},
    {"Pounds", "lb"},                {"Stones", "stone"},
    {"Long Tons", "longton"},        {"Short Tons", "shortton"},
    {"Milliseconds", "ms"},          {"Seconds", "s"},
    {"Minutes", "min"},              {"Hours", "hr"},
    {"Days", "day"},                 {"Weeks", "week"},
    {"Fortnights", "fortnight"},     {"Julian Years", "julianyear"},
};

class StandardFamiliesTest : public ::testing::TestWithParam<std::string> {};

// Every member of the family against the family's first member, both ways
// round, to 1e-9 relative.
TEST_P(StandardFamiliesTest, EveryMemberAgreesWithGnuUnits) {
  ConversionRegistry registry;
  RegisterStandardFamilies(registry);
  const auto family = registry.FindFamily(GetParam());
  ASSERT_TRUE(family);
  const auto types = registry.Types(*family);
  ASSERT_GE(types.size(), 2u);
  const ConvType first = types.front();
  const std::string firstName = kUnitsNames.at(registry.TypeDescription(first));
  for (ConvType type : types) {
    const std::string description = registry.TypeDescription(type);
    ASSERT_TRUE(kUnitsNames.count(description)) << description;
    const std::string name = kUnitsNames.at(description);
    const auto expected = testing::GnuUnits(name, firstName);
    ASSERT_TRUE(expected) << "units is missing (scripts/install-deps.sh installs it) or refused " << name;
    const double ours = registry.Convert(1.0, type, first);
    EXPECT_NEAR(ours / *expected, 1.0, 1e-9) << description;
    EXPECT_NEAR(registry.Convert(*expected, first, type), 1.0, 1e-9) << description;
  }
}

INSTANTIATE_TEST_SUITE_P(Families, StandardFamiliesTest,
                         ::testing::Values("Distance", "Area", "Volume", "Mass", "Time"));

TEST(StandardFamilies, TemperaturesAgreeWithGnuUnits) {
  ConversionRegistry registry;
  const StandardFamilies f = RegisterStandardFamilies(registry);
  const std::map<std::string, std::string> scale = {
      {"Celsius", "tempC"}, {"Fahrenheit", "tempF"}, {"Kelvin", "tempK"}, {"Rankine", "tempR"}};
  // Kelvin and Rankine below 0 do not exist, so every value is one all four
  // scales can hold.
  for (double value : {0.0, 36.6, 451.0}) {
    for (ConvType from : registry.Types(f.temperature)) {
      for (ConvType to : registry.Types(f.temperature)) {
        const std::string in = scale.at(registry.TypeDescription(from)) + "(" + std::to_string(value) + ")";
        const auto expected = testing::GnuUnits(in, scale.at(registry.TypeDescription(to)));
        ASSERT_TRUE(expected) << in;
        EXPECT_NEAR(registry.Convert(value, from, to), *expected, 1e-9 * std::max(1.0, std::fabs(*expected)))
            << in << " in " << registry.TypeDescription(to);
      }
    }
  }
  const ConvType celsius = registry.FindType(f.temperature, "Celsius")->Type();
  const ConvType fahrenheit = registry.FindType(f.temperature, "Fahrenheit")->Type();
  EXPECT_NEAR(registry.Convert(-40, celsius, fahrenheit), -40, 1e-12);
}

}  // namespace
}  // namespace orbisal::tools
