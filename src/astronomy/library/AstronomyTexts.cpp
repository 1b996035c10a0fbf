#include "astronomy/library/AstronomyTexts.h"

#include "astronomy/calendar/DaylightSaving.h"

namespace orbisal::astro {

bool ApplyDstHour(int startDay, int endDay, int rule, double startHour, double endHour, int& hour, int minute,
                  int& day, int& month, int& year, bool& rolledOver) {
  const int before = hour;
  orbisal::ApplyDstHour(startDay, endDay, rule, startHour, endHour, hour, minute, day, month, year, rolledOver);
  return hour != before;
}

}  // namespace orbisal::astro
