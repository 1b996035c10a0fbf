#include "printing/engine/PaperSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orbisal::printing {

namespace {
int Px(double mm) { return static_cast<int>(std::lround(mm / 25.4 * 600.0)); }
double ShortSide(const PaperSize& p) { return std::min(p.widthMm, p.heightMm); }
double LongSide(const PaperSize& p) { return std::max(p.widthMm, p.heightMm); }
}  // namespace

bool SamePaper(const PaperSize& a, const PaperSize& b) {
  return std::abs(ShortSide(a) - ShortSide(b)) < 0.5 && std::abs(LongSide(a) - LongSide(b)) < 0.5;
}

Sheet TurnedSheet(const PaperSize& paper, Orientation orientation) {
  Sheet s{ShortSide(paper), LongSide(paper), orientation};
  if (orientation == Orientation::kLandscape) std::swap(s.widthMm, s.heightMm);
  return s;
}

PagePixels ReferencePixels(const PaperSize& paper, Orientation orientation) {
  PagePixels p{Px(ShortSide(paper)), Px(LongSide(paper))};
  if (orientation == Orientation::kLandscape) std::swap(p.width, p.height);
  return p;
}

PagePixels PageUnits(const PaperSize& paper, Orientation orientation) {
  PagePixels p{static_cast<int>(std::lround(ShortSide(paper) * 10)),
               static_cast<int>(std::lround(LongSide(paper) * 10))};
  if (orientation == Orientation::kLandscape) std::swap(p.width, p.height);
  return p;
}

bool SameBorder(const SheetBorder& a, const SheetBorder& b) {
  return std::abs(a.left - b.left) < 0.1 && std::abs(a.top - b.top) < 0.1 && std::abs(a.right - b.right) < 0.1 &&
         std::abs(a.bottom - b.bottom) < 0.1;
}

PaperSize ReportPaper(bool madeForA3, const std::vector<PaperSize>& offered, const PaperSize& printerDefault) {
  if (madeForA3) {
    auto a3 = std::find_if(offered.begin(), offered.end(), [](const PaperSize& p) { return SamePaper(p, kPaperA3); });
    if (a3 != offered.end()) return *a3;
  }
  return printerDefault;
}

}  // namespace orbisal::printing
