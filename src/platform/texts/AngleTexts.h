#pragma once

// Angle texts: degrees and minutes, compass points and azimuths. Angles are
// in degrees; the texts are UTF-8.

#include <string>

namespace orbisal {

// " 12° 30´", "-  0° 15´": degrees and minutes, 59.99 seconds and more
// rounding the minutes up, 60 minutes carried into the degrees.
std::string FormatDegreesMinutes(double degrees);

// The one of 16 compass points ("N", "NNE", ... "NNW") whose 22.5° sector
// holds the azimuth (degrees from north through east), each sector from its
// lower bound up to below its upper bound. The sectors are not wrapped:
// anything from 348.75 up, below 11.25, negative or not a number is "N".
std::string CompassPoint(double azimuth);

// Azimuth as a decimal number of degrees with 0 to 4 decimals (any other count
// uses 5) and the degree sign, then " " and the compass point when asked
// ("130.3° SE"). `decimalSeparator` is the process's separator (".").
std::string FormatAzimuthDecimal(int decimals, bool withCompass, double azimuth, char decimalSeparator = '.');
// With `decimal` clear the number is FormatDegreesMinutes (" 12° 30´");
// otherwise as FormatAzimuthDecimal.
std::string FormatAzimuth(int decimals, bool decimal, bool withCompass, double azimuth);

}  // namespace orbisal
