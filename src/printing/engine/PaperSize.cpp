#include "printing/engine/PaperSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orbisal::printing {

namespace {
int Px(double mm) { return static_cast<int>(std::lround(mm / 25.4 * 600.0)); }
}  // namespace

PagePixels ReferencePixels(const PaperSize& paper, Orientation orientation) {
  double shortSide = std::min(paper.widthMm, paper.heightMm);
  double longSide = std::max(paper.widthMm, paper.heightMm);
  PagePixels p{Px(shortSide), Px(longSide)};
  if (orientation == Orientation::kLandscape) std::swap(p.width, p.height);
  return p;
}

PagePixels PageUnits(const PaperSize& paper, Orientation orientation) {
  double shortSide = std::min(paper.widthMm, paper.heightMm);
  double longSide = std::max(paper.widthMm, paper.heightMm);
  PagePixels p{static_cast<int>(std::lround(shortSide * 10)), static_cast<int>(std::lround(longSide * 10))};
  if (orientation == Orientation::kLandscape) std::swap(p.width, p.height);
  return p;
}

}  // namespace orbisal::printing
