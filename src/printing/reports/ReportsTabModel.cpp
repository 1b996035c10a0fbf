#include "printing/reports/ReportsTabModel.h"

#include <cstdio>

namespace orbisal::printing {

ReportTabView ViewOfReport(int number) {
  ReportTabView view;
  switch (number) {
    case 2: case 3: case 5: case 6: case 7: case 9: case 10: case 11: case 12:
    case 14: case 15: case 16: case 18: case 19:
      view.monthList = true;
      break;
    case 13: case 26:
      view.monthList = true;
      view.countList = true;
      break;
    default:
      break;
  }
  view.riseSetList = number == 7;
  view.phenomenaList = number == 22;
  char name[40];
  std::snprintf(name, sizeof name, "Backgrounds\\Report %02d.jpg", number);
  view.picture = name;
  return view;
}

ReportTabValues ValuesOfSlot(const ReportSetting& slot) {
  return {slot.XOffset, slot.YOffset, slot.FontName, slot.FontBit, slot.Italic, slot.Centre};
}

ReportSetting SlotOfValues(const ReportTabValues& v) {
  ReportSetting slot;
  slot.XOffset = v.xOffset;
  slot.YOffset = v.yOffset;
  slot.FontName = v.fontName;
  slot.FontBit = v.fontIndex;
  slot.Italic = v.italic;
  slot.Centre = v.centred;
  return slot;
}

}  // namespace orbisal::printing
