/*
 * Checks that StandardOffsetHours leaves out summer time, for zones on both sides of UTC, in both
 * hemispheres and with part-hour offsets.
 */
#include "platform/qt/PcTimeZone.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

TEST(PcTimeZone, StandardOffsetIsTheSameInWinterAndSummer) {
  struct Case {
    const char* zone;
    double hours;  // hours east of UTC, standard time
  };
  const Case cases[] = {
      {"America/New_York", -5.0}, {"Europe/London", 0.0}, {"Europe/Berlin", 1.0},
      {"Australia/Sydney", 10.0}, {"Asia/Kathmandu", 5.75}, {"America/St_Johns", -3.5},
  };
  // Sydney has summer time in January and the northern zones that keep it in July: New York is
  // then at -4, yet -5 is expected.
  const QDateTime january(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
  const QDateTime july(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const QTimeZone zone(c.zone);
    ASSERT_TRUE(zone.isValid());
    EXPECT_DOUBLE_EQ(orbisal::StandardOffsetHours(zone, january), c.hours);
    EXPECT_DOUBLE_EQ(orbisal::StandardOffsetHours(zone, july), c.hours);
  }
}

}  // namespace
