#include "calendar/MoonTexts.h"

#include "astronomy/texts/RiseSetTable.h"

namespace orbisal {

MoonDayTexts LibraryMoonTexts::MoonTexts(CivilDate d, const RiseSetSettings& place, int& daylightActive) {
  RiseSetTableResult table;
  RiseSetTable(Astronomy(), place, daylightActive, d.day, d.month, table, false, true, place.hour24Clock, d.year);
  MoonDayTexts texts;
  texts.riseTransitSet = table.texts[2];
  texts.riseSetCompass = table.texts[6];
  texts.riseSetAzimuth = table.texts[12];
  texts.transit = table.texts[13];
  return texts;
}

}  // namespace orbisal
