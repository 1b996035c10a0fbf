#include "tools/ConversionRegistry.h"

#include <gtest/gtest.h>

#include "tools/EuroConv.h"

namespace orbisal::tools {
namespace {

TEST(ConversionRegistry, RegistersByDescriptionAndConvertsThroughTheCommonUnit) {
  ConversionRegistry registry;
  const ConvFamily length = registry.RegisterConversionFamily("Length");
  const ConvType metre = registry.RegisterFactorType(length, "Metre", 1);
  const ConvType inch = registry.RegisterFactorType(length, "Inch", 0.0254);
  EXPECT_DOUBLE_EQ(registry.Convert(100, inch, metre), 2.54);
  EXPECT_DOUBLE_EQ(registry.Convert(2.54, metre, inch), 100);
  EXPECT_EQ(registry.TypeDescription(inch), "Inch");
  EXPECT_EQ(registry.Types(length), (std::vector<ConvType>{metre, inch}));
  EXPECT_EQ(registry.FindType(length, "INCH")->Type(), inch);
}

TEST(ConversionRegistry, ErrorTexts) {
  ConversionRegistry registry;
  const ConvFamily length = registry.RegisterConversionFamily("Length");
  const ConvFamily mass = registry.RegisterConversionFamily("Mass");
  const ConvType metre = registry.RegisterFactorType(length, "Metre", 1);
  const ConvType gram = registry.RegisterFactorType(mass, "Gram", 1);
  try {
    registry.RegisterFactorType(length, "Metre", 1);
    ADD_FAILURE() << "a second Metre was registered";
  } catch (const EConversionError& e) {
    EXPECT_STREQ(e.what(), "Conversion type (Metre) already registered in Length");
  }
  try {
    registry.Convert(1, metre, gram);
    ADD_FAILURE() << "metres converted to grams";
  } catch (const EConversionError& e) {
    EXPECT_STREQ(e.what(), "Incompatible conversion types [Metre, Gram]");
  }
  // A type object refused: false, and the registered one stays.
  EXPECT_FALSE(registry.RegisterConversionType(std::make_unique<TConvTypeFactor>(length, "metre", 2)));
  EXPECT_THROW(RegisterRoundedFactorType(registry, length, "Metre", 1, -4), EConversionError);
  EXPECT_DOUBLE_EQ(registry.Convert(3, metre, metre), 3);
}

TEST(ConversionRegistry, UnregisteringAFamilyDropsItsTypes) {
  ConversionRegistry registry;
  const ConvFamily length = registry.RegisterConversionFamily("Length");
  const ConvFamily mass = registry.RegisterConversionFamily("Mass");
  const ConvType metre = registry.RegisterFactorType(length, "Metre", 1);
  registry.UnregisterConversionFamily(length);
  EXPECT_EQ(registry.Families(), std::vector<ConvFamily>{mass});
  EXPECT_EQ(registry.TypeInfo(metre), nullptr);
  EXPECT_THROW(registry.Convert(1, metre, metre), EConversionError);
  EXPECT_FALSE(registry.RegisterConversionType(std::make_unique<TConvTypeFactor>(length, "Inch", 0.0254)));
}

}  // namespace
}  // namespace orbisal::tools
