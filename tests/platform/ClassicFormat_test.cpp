#include "platform/ClassicFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ScopedLocale.h"

namespace orbisal {
namespace {

class ClassicFormatUnderADecimalComma : public testing::DecimalCommaTest {};

TEST_F(ClassicFormatUnderADecimalComma, WritesAPointWhereThePlainPrintfWritesAComma) {
  const struct {
    std::string text, expected;
  } cases[] = {
      {ClassicFormat("%.2f", 2.5), "2.50"},
      {ClassicFormat("%g", 0.1), "0.1"},
      {ClassicFormat("%8.2f", -7300.0), "-7300.00"},
      {ClassicFormat("%.12g", 1234567.125), "1234567.125"},
      {ClassicFormat("%3.*f", 3, 61.9687), "61.969"},
      {ClassicFormat("%d bit, %.15g", 32, 4294967296.0), "32 bit, 4294967296"},
      {ClassicFormat("%2.1f%%", 2.5), "2.5%"},
      {ClassicFormat("%s", ""), ""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.text, c.expected);
  // Longer than any buffer the callers had.
  EXPECT_EQ(ClassicFormat("%s|%.1f", std::string(1000, 'x').c_str(), 0.5), std::string(1000, 'x') + "|0.5");
  // The thread is back in the user's locale afterwards.
  EXPECT_EQ(testing::ScopedLocale::PrintfOfTwoAndAHalf(), "2,5");
}

TEST_F(ClassicFormatUnderADecimalComma, ReadsAPointWherePlainStrtodStopsAtIt) {
  char* end = nullptr;
  const char* text = "2.75 rest";
  EXPECT_DOUBLE_EQ(ClassicStrtod(text, &end), 2.75);
  EXPECT_EQ(std::string(end), " rest");
  EXPECT_DOUBLE_EQ(ClassicStrtod("93784.52 350000.10"), 93784.52);
  EXPECT_DOUBLE_EQ(ClassicStrtod("-1e-3"), -0.001);
  EXPECT_DOUBLE_EQ(ClassicStrtod("2,5"), 2.0);  // a comma ends the number
}

}  // namespace
}  // namespace orbisal
