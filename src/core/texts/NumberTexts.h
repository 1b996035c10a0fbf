#pragma once

// Number, angle and label-width texts. Angles are in degrees; the degree sign
// is written as UTF-8 "°".

#include <string>
#include <string_view>

namespace orbisal {

// Decimal text with a "0" in front of 0..9: 5 -> "05", 10 -> "10", 123 -> "123".
std::string TwoDigitsText(int value);
// The same rule, into the caller's text (the two names are kept for their callers).
void TwoDigits(int value, std::string& text);
void PadTwoDigits(int value, std::string& text);
// Decimal text without padding.
std::string NumberText(int value);

// Roman numeral: 1999 -> "MCMXCIX"; 0 and negative numbers give ""; 4000 and
// more repeat "M" as needed.
std::string RomanNumeral(int value);

// Degrees and minutes of an angle in degrees: 51.5 -> "51°30'",
// -12.75 -> "-12°45'", -0.25 -> "-0°15'". Seconds of 59.99 or more round the
// minute up, and 60 minutes carry into the degree (10.999999 -> "11°00'").
// "?" for an angle that is not finite or beyond a million degrees.
std::string FormatDegMin(long double degrees);

// The one of 16 compass points ("N", "NNE", ... "NNW") whose 22.5° sector
// holds the azimuth (degrees from north through east). The sectors are not
// wrapped: anything from 348.75 up, below 11.25 or negative is "N".
std::string CompassPoint(double azimuth);

// Azimuth as a decimal number of degrees with 0 to 4 decimals (any other count
// uses 5) and the degree sign, then " " and the compass point when asked
// ("130.3° SE"). `decimalSeparator` is the process's separator (".").
std::string FormatAzimuthDecimal(int decimals, bool withCompass, double azimuth, char decimalSeparator = '.');
// With `decimal` clear the number is the degrees-and-minutes text of the
// astronomy texts (" 12° 30´"); otherwise as FormatAzimuthDecimal.
std::string FormatAzimuth(int decimals, bool decimal, bool withCompass, double azimuth);

// Estimated width in pixels of a label showing `text` in the calendar's small
// font: the sum of per-character weights, plus 1. "" -> 1, "Wi" -> 18.
int TextWidthEstimate(std::string_view text);

}  // namespace orbisal
