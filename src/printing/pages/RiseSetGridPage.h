#pragma once

// "1 Month Grid Rise/Set": the Calendar tab's month grid with the moon's
// principal phases, the home time-zone line, and one row per day with the
// sun's and the moon's rise, transit and set and the moon's lit part.

#include "printing/engine/PreviewPrinter.h"
#include "printing/frame/ReportFrame.h"

#include <array>
#include <string>
#include <vector>

namespace orbisal::printing {

// The Calendar tab's 42 day cells as it last laid them out; the page writes
// its colour corrections back.
struct DayCells {
  std::array<std::string, 42> text;
  std::array<Colour, 42> colour{};
};

// The cells of a month grid as the Calendar tab would show them.
DayCells DayCellsOf(const PrintedMonthGrid& grid);

// A principal moon phase of the month: the day of its local instant, the
// icon (0 new moon, 1 first quarter, 2 full moon, 3 last quarter) and the
// time text.
struct PhaseMark {
  int day = 0;
  int icon = 0;
  std::string time;
};

// The phases from the in-program routine: kinds 0, 2, 4, 6 and local
// instants (days since 30 December 1899).
struct LocalPhase {
  int kind = 0;
  double instant = 0;
};
std::vector<PhaseMark> PhaseMarksOfLocalPhases(const std::vector<LocalPhase>& phases, bool hour24Clock);

// The phases from the astronomy library in local standard time; `dstHour`
// adds the daylight-saving hour of that day. A phase that the added hour
// carries past midnight moves to the next day.
struct StandardPhase {
  int day = 0, kind = 0, hour = 0, minute = 0;
};
std::vector<PhaseMark> PhaseMarksOfLibraryPhases(const std::vector<StandardPhase>& phases, bool hour24Clock,
                                                 const std::function<int(int day, int hour)>& dstHour);

class RiseSetSources {
 public:
  virtual ~RiseSetSources() = default;
  // The compact sun text ("Above", "Below" or the three times) and the
  // compact moon text of a day.
  virtual std::string SunText(int day, int month, int year) const = 0;
  virtual std::string MoonText(int day, int month, int year) const = 0;
  // The lit part of the moon's disc, 0 to 1, at the start of the day.
  virtual double LitFraction(int day, int month, int year) const = 0;
  // The four small phase pictures.
  virtual PictureRef PhaseIcon(int index) const = 0;
};

struct RiseSetPageInput {
  bool libraryMember = false;  // the Shift variant
  std::vector<PhaseMark> phases;
  DayCells* cells = nullptr;
  const RiseSetSources* sources = nullptr;
  std::string homeTimeZoneText;
};

using RiseSetPageResult = PageResult;

// `controls.selectedMonth` of `controls.selectedYear`.
RiseSetPageResult OneMonthWithAstroPDSX(TPreviewPrinter& printer, const ReportControls& controls,
                                        ReportServices& services, const RiseSetPageInput& input);

// "%3d%" of the lit part, halves to the even neighbour.
std::string LitPercentText(double fraction);

}  // namespace orbisal::printing
