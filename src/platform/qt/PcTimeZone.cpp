/*
 * Turns Qt's standard offset from seconds into fractional hours; dividing by 3600.0 keeps 20700
 * seconds as 5.75.
 */
#include "platform/qt/PcTimeZone.h"

#include <QDateTime>
#include <QTimeZone>

namespace orbisal {

double StandardOffsetHours(const QTimeZone& zone, const QDateTime& when) {
  return zone.standardTimeOffset(when) / 3600.0;
}

double GetPcTimeZoneOffset() {
  return StandardOffsetHours(QTimeZone::systemTimeZone(), QDateTime::currentDateTime());
}

}  // namespace orbisal
