#pragma once

// The standard conversion families the conversion window lists beside the
// currencies: "Area", "Distance", "Mass", "Temperature", "Time" and
// "Volume", each holding common SI and imperial (and US) units. Factors come
// from the units' legal definitions (the international yard and pound of
// 1959, the imperial gallon of 4.54609 litres, the US gallon of 231 cubic
// inches), so every one is exact or as close as a double holds it.

#include "tools/ConversionRegistry.h"

namespace orbisal::tools {

struct StandardFamilies {
  ConvFamily area = 0;
  ConvFamily distance = 0;
  ConvFamily mass = 0;
  ConvFamily temperature = 0;
  ConvFamily time = 0;
  ConvFamily volume = 0;
};

StandardFamilies RegisterStandardFamilies(ConversionRegistry& registry);

}  // namespace orbisal::tools
