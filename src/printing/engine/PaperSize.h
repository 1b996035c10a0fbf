#pragma once

// Paper sizes and the page size the layouts are chosen by: the paper at 600
// pixels per inch whatever the device, rounded to the nearest pixel. So A4
// is 4961 x 7016 (normal), Letter 5100 x 6600 (short), A3 7016 x 9921
// (wide: its 9921 stays below the large layouts' 9924, which only fit A2 and
// larger sheets), A2 9921 x 14031 (large). Landscape swaps the two.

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

struct PagePixels {
  int width = 0;
  int height = 0;
  bool operator==(const PagePixels&) const = default;
};

// The reference page size of `paper` turned to `orientation`.
PagePixels ReferencePixels(const PaperSize& paper, Orientation orientation);
// The sheet in page units (0.1 mm) turned to `orientation`.
PagePixels PageUnits(const PaperSize& paper, Orientation orientation);

// The layout classes the pages choose by.
inline bool IsLargePage(const PagePixels& p) { return p.height >= 9924; }
inline bool IsShortPage(const PagePixels& p) { return p.height < 7000; }
inline bool IsWidePage(const PagePixels& p) { return p.width >= 7014; }
inline bool IsLargeLandscapePage(const PagePixels& p, Orientation o) {
  return o == Orientation::kLandscape && p.width >= 9924;
}

}  // namespace orbisal::printing
