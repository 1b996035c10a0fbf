#include "locations/gui/TMorvikAnalogClock.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

namespace orbisal {
namespace {

DateTime At(int hour, int minute, int second) {
  return EncodeDate(2026, 7, 15) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

// True when the clock's picture has the colour `c` (within a little
// antialiasing) somewhere on the ray from the centre at `angle`, between
// the fractions `from` and `to` of the face radius.
bool ColourOnRay(const QImage& image, double angle, double from, double to, const QColor& c) {
  const double cx = image.width() / 2.0, cy = image.height() / 2.0;
  const double r = std::min(cx, cy);
  for (double f = from; f <= to; f += 0.01) {
    const QColor pixel = image.pixelColor(int(cx + std::sin(angle) * f * r), int(cy - std::cos(angle) * f * r));
    if (std::abs(pixel.red() - c.red()) < 24 && std::abs(pixel.green() - c.green()) < 24 &&
        std::abs(pixel.blue() - c.blue()) < 24)
      return true;
  }
  return false;
}

TEST(TMorvikAnalogClock, HandsShowTheShiftedTimeAtAnySize) {
  DateTime now = At(1, 0, 0);
  for (int side : {90, 150, 400}) {
    TMorvikAnalogClock clock(nullptr, [&] { return now; });
    clock.resize(side, side);
    clock.SetShowSeconds(false);
    clock.SetColorMinute(Qt::red);
    clock.SetColorMinuteOutline(Qt::red);
    clock.SetColorHour(Qt::blue);
    clock.SetColorHourOutline(Qt::blue);
    clock.SetDifHour(-4);  // 01:00 shifted to 21:00: the hour hand at 9 o'clock, the minute hand at 12
    const QImage image = clock.grab().toImage();
    const double pi = 3.14159265358979;
    EXPECT_TRUE(ColourOnRay(image, 3 * pi / 2, 0.2, 0.5, Qt::blue)) << side;
    EXPECT_FALSE(ColourOnRay(image, pi / 2, 0.2, 0.5, Qt::blue)) << side;
    EXPECT_TRUE(ColourOnRay(image, 0, 0.3, 0.7, Qt::red)) << side;
    EXPECT_EQ(clock.Shown().hour, 21);
  }
}

TEST(TMorvikAnalogClock, AHandSettingRaisesOneSecondEventUnlessHiddenOrFrozen) {
  DateTime now = At(10, 59, 59);
  TMorvikAnalogClock clock(nullptr, [&] { return now; });
  int seconds = 0;
  QObject::connect(&clock, &TMorvikAnalogClock::OnSecond, [&] { ++seconds; });
  clock.SetColorHour(Qt::green);
  EXPECT_EQ(seconds, 0) << "hidden";
  clock.show();
  clock.SetColorHour(Qt::green);
  EXPECT_EQ(seconds, 1);
  clock.UpdateDisplay = false;
  clock.SetColorHour(Qt::green);
  EXPECT_EQ(seconds, 1);
}

TEST(TMorvikAnalogClock, MinuteAndHourEventsFollowTheWrap) {
  DateTime now = At(10, 59, 58);
  TMorvikAnalogClock clock(nullptr, [&] { return now; });
  clock.show();
  int minutes = 0, hours = 0;
  QObject::connect(&clock, &TMorvikAnalogClock::OnMinute, [&] { ++minutes; });
  QObject::connect(&clock, &TMorvikAnalogClock::OnHour, [&] { ++hours; });
  clock.TimerTick();  // compares with the reset previous time
  const int hoursAtStart = hours;
  for (int s = 59; s <= 61; ++s) {
    now = At(10, 59, 0) + s / 86400.0;
    clock.TimerTick();
  }
  // The wrap to 11:00:00 is seen at the tick after it.
  clock.TimerTick();
  EXPECT_EQ(minutes, 1);
  EXPECT_EQ(hours - hoursAtStart, 1);
}

}  // namespace
}  // namespace orbisal
