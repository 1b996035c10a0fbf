#pragma once

// The program's civil time (platform/DateTime.h: the home's clock, whatever
// the system's zone) as the date and time Qt's widgets take. Widgets that
// start at "today" or "now" read these, never QDate::currentDate, which is
// the system's.

#include <QDate>
#include <QTime>

#include "platform/DateTime.h"

namespace orbisal {

QDate ToQDate(DateTime value);
QTime ToQTime(DateTime value);  // to the second

inline QDate CivilToday() { return ToQDate(Now()); }
inline QTime CivilTimeOfDay() { return ToQTime(Now()); }

}  // namespace orbisal
