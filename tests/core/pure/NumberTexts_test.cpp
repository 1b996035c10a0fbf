#include "core/texts/NumberTexts.h"

#include <gtest/gtest.h>

#include <limits>

namespace orbisal {
namespace {

TEST(NumberTexts, TwoDigitsPadsOnlySingleDigits) {
  struct Case {
    int value;
    const char* text;
  } cases[] = {{0, "00"}, {5, "05"}, {9, "09"}, {10, "10"}, {123, "123"}};
  for (const Case& c : cases) {
    std::string a, b;
    TwoDigits(c.value, a);
    PadTwoDigits(c.value, b);
    EXPECT_EQ(TwoDigitsText(c.value), c.text);
    EXPECT_EQ(a, c.text);
    EXPECT_EQ(b, c.text);
  }
  EXPECT_EQ(NumberText(7), "7");
}

TEST(NumberTexts, RomanNumerals) {
  struct Case {
    int value;
    const char* text;
  } cases[] = {{1999, "MCMXCIX"}, {2024, "MMXXIV"}, {4, "IV"},     {9, "IX"},          {14, "XIV"},
               {40, "XL"},        {90, "XC"},       {400, "CD"},   {3888, "MMMDCCCLXXXVIII"},
               {4000, "MMMM"},    {0, ""},          {-5, ""}};
  for (const Case& c : cases) EXPECT_EQ(RomanNumeral(c.value), c.text) << c.value;
}

TEST(NumberTexts, DegreesAndMinutesCarrySixtyMinutesIntoTheDegree) {
  struct Case {
    long double angle;
    const char* text;
  } cases[] = {
      {51.5L, "51°30'"},     {-12.75L, "-12°45'"},  {-0.25L, "-0°15'"}, {0.0L, "0°00'"},
      {10.999999L, "11°00'"},                      // 59.99 s and more round up, and 60' carry
      {-10.999999L, "-11°00'"}, {-0.999999L, "-1°00'"}, {10.99975L, "10°59'"},  // 59.91 s stays
      {179.5L, "179°30'"},
      // No place lies there, and the whole degrees would not fit an integer.
      {1e20L, "?"}, {-1e20L, "?"}, {std::numeric_limits<long double>::infinity(), "?"},
      {std::numeric_limits<long double>::quiet_NaN(), "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatDegMin(c.angle), c.text) << static_cast<double>(c.angle);
}

TEST(NumberTexts, CompassPointSectorsAreNotWrapped) {
  struct Case {
    double azimuth;
    const char* point;
  } cases[] = {{11.25, "NNE"}, {11.2, "N"},   {348.75, "N"}, {348.7, "NNW"}, {-5, "N"},   {370, "N"},
               {90, "E"},      {123.5, "ESE"}, {123.75, "SE"}, {180, "S"},    {270, "W"},     {0, "N"},    {33.74, "NNE"},
               {33.75, "NE"}};
  for (const Case& c : cases) EXPECT_EQ(CompassPoint(c.azimuth), c.point) << c.azimuth;
}

TEST(NumberTexts, DecimalAzimuth) {
  EXPECT_EQ(FormatAzimuthDecimal(1, true, 130.26), "130.3° SE");
  EXPECT_EQ(FormatAzimuthDecimal(0, false, 123.5), "124°");
  EXPECT_EQ(FormatAzimuthDecimal(7, false, 1.0), "1.00000°");   // any count above 4 uses 5
  EXPECT_EQ(FormatAzimuthDecimal(-1, false, 1.0), "1.00000°");
  EXPECT_EQ(FormatAzimuthDecimal(2, false, 1.5, ','), "1,50°");
  EXPECT_EQ(FormatAzimuth(2, true, true, 130.26), "130.26° SE");
  EXPECT_EQ(FormatAzimuth(2, false, false, 12.5), " 12° 30´");  // degrees and minutes: decimals unused
  EXPECT_EQ(FormatAzimuth(2, false, true, 12.5), " 12° 30´ NNE");
}

TEST(NumberTexts, TextWidthEstimateSumsTheCharacterWeights) {
  struct Case {
    const char* text;
    int width;
  } cases[] = {{"", 1}, {"Wi", 18}, {"M", 11}, {" ", 5}, {"Jan 12", 1 + 6 + 7 + 7 + 4 + 7 + 7},
               {"°", 5}};  // one character, whatever its UTF-8 length
  for (const Case& c : cases) EXPECT_EQ(TextWidthEstimate(c.text), c.width) << c.text;
}

}  // namespace
}  // namespace orbisal
