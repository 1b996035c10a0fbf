#pragma once

// The Reports tab's decisions: which controls a report shows, the picture
// it shows, and a report's saved settings to and from the tab's values.

#include "core/settings/Settings.h"

#include <string>

namespace orbisal::printing {

struct ReportTabView {
  bool monthList = false;     // the page shows a month (or starts at one)
  bool countList = false;     // the planners read a count of months
  bool riseSetList = false;   // "Sun/Moon" or a planet
  bool phenomenaList = false; // the phenomena and eclipse lists
  std::string picture;        // "Backgrounds\\Report NN.jpg"
};
ReportTabView ViewOfReport(int number);

// The tab's values that a report keeps.
struct ReportTabValues {
  std::string xOffset;
  std::string yOffset;
  std::string fontName;
  int fontIndex = 0;  // the hidden font list's item
  bool italic = false;
  bool centred = false;
};
ReportTabValues ValuesOfSlot(const ReportSetting& slot);
ReportSetting SlotOfValues(const ReportTabValues& values);

}  // namespace orbisal::printing
