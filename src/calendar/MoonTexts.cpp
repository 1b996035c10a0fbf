#include "calendar/MoonTexts.h"

#include "astronomy/texts/RiseSetTable.h"

namespace orbisal {

MoonDayTexts LibraryMoonTexts::MoonTexts(CivilDate d, const RiseSetSettings& place, int& daylightActive) {
  RiseSetTableResult table;
  RiseSetTable(Astronomy(), place, daylightActive, d.day, d.month, table, false, true, place.hour24Clock, d.year);
  MoonDayTexts texts;
  // Picked by what they hold: rise, transit and set in order of the day;
  // rise and set with azimuths (with and without compass points); transit.
  texts.riseTransitSet = table.texts[11];
  texts.riseSetCompass = table.texts[7];
  texts.riseSetAzimuth = table.texts[1];
  texts.transit = table.texts[0];
  return texts;
}

}  // namespace orbisal
