#pragma once

// Paper sizes and the layout classes the pages choose by. A sheet is of a
// class when its size in millimetres is that class's paper within 0.5 %,
// so the same sheet measured by two printers (A3 as 296.9 x 419.9 mm, or
// 7016 x 9921 pixels at 600 per inch) is always the same class: A4 normal,
// Letter short, A3 and larger large. Landscape turns the sheet first.

#include <vector>

namespace orbisal::printing {

enum class Orientation { kPortrait, kLandscape };

// The paper in millimetres, as the portrait sheet (width <= height normally).
struct PaperSize {
  double widthMm = 210.0;
  double heightMm = 297.0;
  bool operator==(const PaperSize&) const = default;
};
inline constexpr PaperSize kPaperA4{210.0, 297.0};
inline constexpr PaperSize kPaperA3{297.0, 420.0};
inline constexpr PaperSize kPaperA2{420.0, 594.0};
inline constexpr PaperSize kPaperLetter{215.9, 279.4};
// With no printer at all the page is the screen's 8.5 x 11 inches.
inline constexpr PaperSize kPaperScreenReference = kPaperLetter;

// The same paper, whichever way round and however it was rounded: each side
// within half a millimetre.
bool SamePaper(const PaperSize& a, const PaperSize& b);

// The sheet as a page lies on it, in millimetres: width across, height down.
struct Sheet {
  double widthMm = 210.0;
  double heightMm = 297.0;
  Orientation orientation = Orientation::kPortrait;
};
Sheet TurnedSheet(const PaperSize& paper, Orientation orientation);

// How far a size may fall short of its class's paper and still be of it.
inline constexpr double kPaperClassTolerance = 0.005;
inline constexpr double AtLeast(double mm) { return mm * (1.0 - kPaperClassTolerance); }

// The layout classes: large from A3's 420 mm height, short below A4's
// 297 mm, wide from A3's 297 mm width; a landscape page is large when its
// width is A3's 420 mm.
inline bool IsLargePage(const Sheet& s) { return s.heightMm >= AtLeast(420.0); }
inline bool IsShortPage(const Sheet& s) { return s.heightMm < AtLeast(297.0); }
inline bool IsWidePage(const Sheet& s) { return s.widthMm >= AtLeast(297.0); }
inline bool IsLargeLandscapePage(const Sheet& s) {
  return s.orientation == Orientation::kLandscape && s.widthMm >= AtLeast(420.0);
}

struct PagePixels {
  int width = 0;
  int height = 0;
  bool operator==(const PagePixels&) const = default;
};

// The sheet at 600 pixels per inch, rounded to the nearest pixel, turned to
// `orientation`: the reference device's page size.
PagePixels ReferencePixels(const PaperSize& paper, Orientation orientation);
// The sheet in page units (0.1 mm) turned to `orientation`.
PagePixels PageUnits(const PaperSize& paper, Orientation orientation);

// The border of a sheet a printer cannot print on, in millimetres, as the
// sheet lies. A page's margins are measured from its inner edge.
struct SheetBorder {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const SheetBorder&) const = default;
};
// Each side within a tenth of a millimetre.
bool SameBorder(const SheetBorder& a, const SheetBorder& b);

// The paper a report opens on: A3 for the reports made for it when the
// printer offers A3, the printer's own default otherwise.
PaperSize ReportPaper(bool madeForA3, const std::vector<PaperSize>& offered, const PaperSize& printerDefault);

}  // namespace orbisal::printing
