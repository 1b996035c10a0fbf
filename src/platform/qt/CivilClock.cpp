#include "platform/qt/CivilClock.h"

namespace orbisal {

QDate ToQDate(DateTime value) {
  const CivilDate d = DecodeDate(value);
  return QDate(d.year, d.month, d.day);
}

QTime ToQTime(DateTime value) {
  const ClockTime t = DecodeTime(value);
  return QTime(t.hour, t.minute, t.second);
}

}  // namespace orbisal
