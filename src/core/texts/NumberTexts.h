#pragma once

// Number, angle and label-width texts. Angles are in degrees; the degree sign
// is written as UTF-8 "°".

#include <string>
#include <string_view>

#include "platform/texts/AngleTexts.h"
#include "platform/texts/DigitTexts.h"

namespace orbisal {

// TwoDigitsText (texts/DigitTexts.h) into the caller's text (the two names
// are kept for their callers).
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

// CompassPoint, FormatAzimuthDecimal and FormatAzimuth: texts/AngleTexts.h.

// Estimated width in pixels of a label showing `text` in the calendar's small
// font: the sum of per-character weights, plus 1. "" -> 1, "Wi" -> 18.
int TextWidthEstimate(std::string_view text);

}  // namespace orbisal
