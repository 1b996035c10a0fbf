#include "tools/PocketCalculator.h"

#include <gtest/gtest.h>

namespace orbisal::tools {
namespace {

std::string Keys(const std::string& keys, double start = 0) {
  PocketCalculator calculator;
  calculator.SetValue(start);
  for (const char key : keys) calculator.Press(key);
  return calculator.Display();
}

TEST(PocketCalculator, EvaluatesLeftToRight) {
  const struct {
    const char* keys;
    double start;
    const char* display;
  } cases[] = {
      {"2+3*4=", 0, "20"},
      {"12.5/5=", 0, "2.5"},
      {"7-10=", 0, "-3"},
      {"*2=", 1234.5, "2469"},        // the field's value is the first operand
      {"5", 1234.5, "5"},              // a digit starts a new number
      {"1..2", 0, "1.2"},              // one decimal point
      {"123BB", 0, "1"},
      {"5N+2=", 0, "-3"},
      {"9+=", 0, "18"},                // "=" with no second number takes the display
      {"3+4+", 0, "7"},                // an operator shows the running total
      {"5/0=", 0, "Error"},
      {"5/0=7+1=", 0, "8"},            // a new number after an error goes on afresh
      {"5/0=+", 0, "Error"},
      {"12C", 0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Keys(c.keys, c.start), c.display) << c.keys;
}

TEST(PocketCalculator, TheFieldShowsGroupedThousandsAndAtMostFourDecimals) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},          {1234.5, "1,234.5"},     {1234567.123456, "1,234,567.1235"},
      {-0.00001, "0"},   {-98765.4321, "-98,765.4321"}, {100, "100"},
  };
  for (const auto& c : cases) EXPECT_EQ(FieldNumberText(c.value), c.text) << c.value;
  EXPECT_EQ(FieldNumberText(1234.5, '.', ','), "1.234,5");
}

}  // namespace
}  // namespace orbisal::tools
