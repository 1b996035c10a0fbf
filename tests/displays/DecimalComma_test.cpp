// The Moon and Sun pages' figures under a locale whose decimal point is a
// comma: they keep the "." of every other number the program shows.

#include <gtest/gtest.h>

#include "displays/MoonTabTexts.h"
#include "platform/texts/AngleTexts.h"
#include "support/ScopedLocale.h"

namespace orbisal {
namespace {

class DisplaysUnderADecimalComma : public testing::DecimalCommaTest {};

TEST_F(DisplaysUnderADecimalComma, FiguresKeepAPoint) {
  EXPECT_EQ(HomeZoneText(5.75, ""), "TZ: +5.75");
  EXPECT_EQ(HomeZoneText(-3.5, ", DST: 29 Mar-25 Oct"), "TZ: -3.50, DST: 29 Mar-25 Oct");
  EXPECT_EQ(FormatAzimuthDecimal(3, false, 188.7114, '.'), "188.711\u00B0");
}

}  // namespace
}  // namespace orbisal
