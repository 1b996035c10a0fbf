// Delta T against the published values of each polynomial's span: the table
// of Espenak and Meeus (Five Millennium Canon, 2006) to the precision it is
// printed with, 10 s before 1600, 1 s to 1900, 0.1 s from 1920 (here 0.5 s),
// and the value observed at 2010 within 1 s.
#include "astronomy/formulas/DeltaT.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orbisal {
namespace {

struct Published {
  double year;  // start of the year; just below a boundary for the span's end
  double seconds, tolerance;
};

// At least one value inside every span (and each span's end where it is a
// published value), from the long-term parabola before -500 to the
// parabola again after 2150.
constexpr Published kPublished[] = {
    {-1000, 25400, 50},  // before -500; the table gives 25400 +- 640
    {0, 10580, 10},      {1000, 1570, 10},   {1200, 740, 10},   {1400, 320, 10},
    {1600, 120, 1},      {1700 - 1e-9, 9, 1}, {1700, 9, 1},      {1750, 13, 1},
    {1800, 14, 1},       {1850, 7, 1},       {1900 - 1e-9, -3, 1}, {1900, -3, 1},
    {1920, 21.2, 0.5},   {1950, 29.1, 0.5},  {1955, 31.1, 0.5}, {1960, 33.2, 0.5},
    {1965, 35.7, 0.5},   {1970, 40.2, 0.5},  {1975, 45.5, 0.5}, {1980, 50.5, 0.5},
    {1985, 54.3, 0.5},   {1990, 56.9, 0.5},  {1995, 60.8, 0.5}, {2000, 63.8, 0.5},
    {2005, 64.7, 0.5},   {2010, 66.1, 1},
    // The paper's forecasts: its 2050 value and the long-term parabola at 2150.
    {2050, 93, 1},       {2150, 328, 1},
};

TEST(DeltaT, PublishedValuesOfEverySpan) {
  for (const Published& p : kPublished)
    EXPECT_NEAR(DeltaTSecondsAt(p.year), p.seconds, p.tolerance) << p.year;
}

TEST(DeltaT, ContinuousWithinOneSecondAtEveryBoundary) {
  for (const double boundary : {-500, 500, 1600, 1700, 1800, 1860, 1900, 1920, 1941, 1961, 1986, 2005, 2050, 2150})
    EXPECT_NEAR(DeltaTSecondsAt(boundary - 1e-9), DeltaTSecondsAt(boundary), 1.0) << boundary;
}

TEST(DeltaT, AMonthIsTakenAtItsMiddle) {
  EXPECT_DOUBLE_EQ(DeltaTSeconds(2000, 1), DeltaTSecondsAt(2000 + 0.5 / 12));
  EXPECT_DOUBLE_EQ(DeltaTSeconds(1999, 12), DeltaTSecondsAt(2000 - 0.5 / 12));
}

}  // namespace
}  // namespace orbisal
