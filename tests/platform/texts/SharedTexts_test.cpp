// The texts that the astronomy library and the application core share.
// Their everyday cases are checked with their callers (core's number and
// time texts, the astronomy texts); here the edges that only the shared
// form decides.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/ConvertError.h"
#include "platform/texts/AngleTexts.h"
#include "platform/texts/ClockTexts.h"
#include "platform/texts/DigitTexts.h"

namespace orbisal {
namespace {

// Each sector runs from its lower bound up to below its upper bound, to the
// last bit; what lies outside every sector is "N", without overflow.
TEST(SharedTexts, CompassPointSectorEdgesAndOddAzimuths) {
  const struct {
    double azimuth;
    const char* point;
  } cases[] = {
      {std::nextafter(33.75, 0.0), "NNE"}, {33.75, "NE"},
      {std::nextafter(348.75, 0.0), "NNW"}, {std::nextafter(11.25, 0.0), "N"},
      {191.25, "SSW"}, {std::nextafter(191.25, 0.0), "S"},
      {1e20, "N"}, {-1e20, "N"},
      {std::numeric_limits<double>::infinity(), "N"}, {std::numeric_limits<double>::quiet_NaN(), "N"},
  };
  for (const auto& c : cases) EXPECT_EQ(CompassPoint(c.azimuth), c.point) << c.azimuth;
}

TEST(SharedTexts, ClockTextsAndTheirErrors) {
  EXPECT_EQ(HourMinuteText(7, 5, 1), "07:05");
  EXPECT_EQ(HourMinuteText(19, 30, 0), "7:30 pm");
  EXPECT_EQ(HourMinuteText(0, 0, 2), "12:00 am");  // only 1 asks for the 24-hour form
  EXPECT_EQ(FormatClockTextAs("09", "41", 0), "9:41 am");
  EXPECT_EQ(FormatClockText("23", "59", 1), "23:59");
  EXPECT_THROW(HourMinuteText(24, 0, 1), EConvertError);
  EXPECT_THROW(FormatClockTextAs("12", "60", 1), EConvertError);
}

TEST(SharedTexts, TwoDigitsAndDegrees) {
  EXPECT_EQ(TwoDigitsText(7), "07");
  EXPECT_EQ(TwoDigitsText(23), "23");
  EXPECT_EQ(FormatAzimuth(1, false, true, 359.999999), "360\u00B0 00\u00B4 N");  // minutes carried, sector by value
}

}  // namespace
}  // namespace orbisal
