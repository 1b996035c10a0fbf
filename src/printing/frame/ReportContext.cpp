#include "printing/frame/ReportContext.h"

#include "core/options/Appearance.h"

namespace orbisal::printing {

Colour ReportColour(int index) {
  if (index < 0 || index >= static_cast<int>(orbisal::ReportColours.size())) return kBlack;
  return static_cast<Colour>(orbisal::ReportColours[static_cast<std::size_t>(index)].value);
}

}  // namespace orbisal::printing
