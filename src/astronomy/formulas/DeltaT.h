#pragma once

// Delta T = TD - UT in seconds, by the polynomial approximations of Espenak
// and Meeus (Five Millennium Canon of Solar Eclipses, 2006), evaluated at the
// middle of the given month. Good to a few seconds for 1900-2020; beyond the
// present it is a forecast.

namespace orbisal {

double DeltaTSeconds(int year, int month);

// The same at a decimal year (2000.0 is the start of 2000).
double DeltaTSecondsAt(double year);

}  // namespace orbisal
