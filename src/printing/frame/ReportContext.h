#pragma once

// What a page builder reads: the Reports tab's values and the shared
// settings at the click, and the services it needs of the rest of the
// program. Builders take these as plain values so every page is built and
// checked without a window.

#include "printing/engine/DisplayList.h"

#include <array>
#include <cstdint>
#include <string>

namespace orbisal::printing {

struct ReportControls {
  int printerDpi = 300;        // 300 or 360
  int printerLanguage = 0;     // -1 default (the locale's names), 0 English .. 3 German
  bool weekStartsSunday = false;
  int changeover1752 = 1;
  int selectedYear = 2026;
  int reportYear = 2026;       // the Reports tab's year box, as read at the click
  int selectedMonth = 1;
  int pageYear = 2026;         // the Events tab's year up-down, for the diaries
  int ReportVariantFlag = 0;   // 0 Preview, 1 Print
  int ReportPreviewFlag = 1;   // 0 when Shift was held at the click
  std::string xOffsetText;     // "Left Margin", centimetres
  std::string yOffsetText;     // "Top Margin"
  std::string fontListName;    // the hidden list's selected font
  std::string fontBoxName;     // the report font box
  bool italic = false;
  bool centred = false;
  int reportColourIndex = 0;   // -1: no item selected
  bool hour24Clock = true;
};

// The 22 report colours with the names the colour list shows.
struct NamedColour {
  const char* name;
  Colour colour;
};
extern const std::array<NamedColour, 22> kReportColours;
// The report colour of a list index; black when nothing is selected.
Colour ReportColour(int index);

// Services a page needs of the program around it.
class ReportServices {
 public:
  virtual ~ReportServices() = default;
  // A warning box with one OK button.
  virtual void Warn(const std::string& text) = 0;
  // A picture of the program folder ("Backgrounds\\MyBrushBitmap.bmp");
  // null when it is missing or unreadable.
  virtual PictureRef LoadPicture(const std::string& relativePath) = 0;
  // A file the page needed is missing: said and logged; the program goes on.
  virtual void ReportMissingFile(const std::string& relativePath) = 0;
};

}  // namespace orbisal::printing
