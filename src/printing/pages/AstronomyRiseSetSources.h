#pragma once

// The rise and set page's sun and moon texts, lit parts and phases from the
// program's astronomy, for the home location.

#include "astronomy/texts/RiseSetTexts.h"
#include "printing/frame/ReportContext.h"
#include "printing/pages/RiseSetGridPage.h"

#include <array>

namespace orbisal::printing {

class AstronomyRiseSetSources : public RiseSetSources {
 public:
  // `icons`: the four small phase pictures (new moon, first quarter, full
  // moon, last quarter); an empty one draws nothing.
  AstronomyRiseSetSources(RiseSetSettings settings, bool roundUpTimes, std::array<PictureRef, 4> icons = {});
  std::string SunText(int day, int month, int year) const override;
  std::string MoonText(int day, int month, int year) const override;
  double LitFraction(int day, int month, int year) const override;
  PictureRef PhaseIcon(int index) const override;

 private:
  RiseSetSettings settings_;
  bool round_;
  std::array<PictureRef, 4> icons_;
};

// The month's principal phases from the astronomy library, with the home
// location's daylight-saving hour added.
std::vector<PhaseMark> LibraryPhaseMarks(const RiseSetSettings& settings, int month, int year, bool hour24Clock);

// The month's principal phases from the program's own phase routine
// (`MonthMoonPhases`), in the home location's clock time.
std::vector<PhaseMark> ProgramPhaseMarks(const RiseSetSettings& settings, int month, int year, bool hour24Clock);

// The phase pictures of the program folder ("Backgrounds\\NM3.BMP" ...).
std::array<PictureRef, 4> PhaseIcons(ReportServices& services);
// The large ones of the A3 pages ("Backgrounds\\NM3B.BMP" ...).
std::array<PictureRef, 4> LargePhaseIcons(ReportServices& services);

}  // namespace orbisal::printing
