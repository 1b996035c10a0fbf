#pragma once

// The perigee page's perigees and apogees from the program's own
// computation, with the home zone, daylight saving and distance unit.

#include "astronomy/texts/SeasonTexts.h"
#include "printing/pages/PerigeeApogeePage.h"

namespace orbisal::printing {

class SeasonApsisSource : public ApsisSource {
 public:
  explicit SeasonApsisSource(SeasonTextSettings settings) : settings_(settings) {}
  ApsisPair NextAfter(DateTime date) const override {
    CivilDate d = DecodeDate(date);
    double nextApogee = 0;
    ApsisTexts t = PerigeeText(settings_, d.day, d.month, d.year, date, nextApogee);
    return {t.first, t.second, t.firstDistance, t.secondDistance, t.firstDistanceText, t.secondDistanceText};
  }

 private:
  SeasonTextSettings settings_;
};

}  // namespace orbisal::printing
