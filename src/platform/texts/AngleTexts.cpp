#include "platform/ClassicFormat.h"
#include "platform/texts/AngleTexts.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace orbisal {

std::string FormatDegreesMinutes(double x) {
  int d = static_cast<int>(std::trunc(x));
  const double mm = std::fabs((x - std::trunc(x)) * 60.0);
  const double s = (mm - std::trunc(mm)) * 60.0;
  int m = static_cast<int>(std::trunc(mm));
  if (s >= 59.99) ++m;
  if (m >= 60) {  // an angle text never shows 60 minutes
    m -= 60;
    if (x < 0) --d; else ++d;
  }
  char buffer[32];
  if (x < 0 && d == 0)
    std::snprintf(buffer, sizeof buffer, "-%3d\u00B0 %2.2d\u00B4", d, m);
  else
    std::snprintf(buffer, sizeof buffer, "%3d\u00B0 %2.2d\u00B4", d, m);
  return buffer;
}

std::string CompassPoint(double azimuth) {
  static constexpr std::array<const char*, 16> kPoints = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                                          "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
  // The bounds are exact in binary, so each comparison is exact too.
  for (int k = 1; k <= 15; ++k) {
    if (azimuth >= 11.25 + 22.5 * (k - 1) && azimuth < 11.25 + 22.5 * k) return kPoints[k];
  }
  return kPoints[0];
}

std::string FormatAzimuthDecimal(int decimals, bool withCompass, double azimuth, char decimalSeparator) {
  if (decimals < 0 || decimals > 4) decimals = 5;
  std::string text = ClassicFormat("%.*f", decimals, azimuth);
  if (decimalSeparator != '.') {
    for (char& c : text) {
      if (c == '.') c = decimalSeparator;
    }
  }
  text += "\u00B0";
  if (withCompass) text += " " + CompassPoint(azimuth);
  return text;
}

std::string FormatAzimuth(int decimals, bool decimal, bool withCompass, double azimuth) {
  if (decimal) return FormatAzimuthDecimal(decimals, withCompass, azimuth);
  std::string text = FormatDegreesMinutes(azimuth);
  if (withCompass) text += " " + CompassPoint(azimuth);
  return text;
}

}  // namespace orbisal
