/*
 * Turns numbers and angles into short display texts and estimates how wide a label will be. The
 * functions keep no state between calls and work only on their arguments. A number or angle
 * outside the supported range gives "" or "?" instead of an exception.
 */
#include "core/texts/NumberTexts.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace orbisal {

void TwoDigits(int value, std::string& text) { text = TwoDigitsText(value); }
void PadTwoDigits(int value, std::string& text) { text = TwoDigitsText(value); }
std::string NumberText(int value) { return std::to_string(value); }

std::string RomanNumeral(int value) {
  static constexpr std::array<std::pair<int, const char*>, 13> kTable = {{
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"},
  }};
  std::string text;
  // The table falls from large to small with the subtractive pairs in their places, so taking the
  // largest worth that still fits is enough: 1994 gives M (994 left), CM (94 left), XC (4 left),
  // IV.
  for (const auto& [worth, symbol] : kTable) {
    while (value >= worth) {
      text += symbol;
      value -= worth;
    }
  }
  return text;
}

std::string FormatDegMin(long double degrees) {
  // No angle of a place is this large; the whole degrees must fit the integer.
  if (!std::isfinite(degrees) || std::fabs(degrees) > 1e6L) return "?";
  long long whole = static_cast<long long>(std::trunc(degrees));
  long double fraction = std::fabs(degrees - static_cast<long double>(whole));
  long double minutes = fraction * 60.0L;
  long double seconds = (minutes - std::floor(minutes)) * 60.0L;
  int wholeMinutes = static_cast<int>(std::floor(minutes));
  if (seconds >= 59.99L) ++wholeMinutes;
  if (wholeMinutes >= 60) {
    wholeMinutes -= 60;
    // The carry moves away from zero: -0.999999 starts with whole 0 and 60 minutes and ends as
    // -1°00'.
    whole += degrees < 0 ? -1 : 1;
  }
  char buffer[48];
  // An integer 0 carries no sign, so the minus of an angle between -1 and 0 is written by hand.
  if (degrees < 0 && whole == 0) {
    std::snprintf(buffer, sizeof buffer, "-%lld°%02d'", whole, wholeMinutes);
  } else {
    std::snprintf(buffer, sizeof buffer, "%lld°%02d'", whole, wholeMinutes);
  }
  return buffer;
}

namespace {

int CharacterWeight(char32_t c) {
  static constexpr std::array<std::pair<int, std::u32string_view>, 8> kClasses = {{
      {3, U"':Iil"},
      {5, U"()*fjt"},
      {6, U"Jkqr"},
      {7, U"+0123456789EFHKLPTXYZabcdeghnopsuvxyz"},
      {8, U"ABCDGNRSUV"},
      {9, U"OQmw"},
      {10, U"M"},
      {14, U"W"},
  }};
  for (const auto& [weight, members] : kClasses) {
    if (members.find(c) != std::u32string_view::npos) return weight;
  }
  // Whatever the classes don't list weighs 4, such as a space, a comma or the U+FFFD passed for
  // multi-byte characters.
  return 4;
}

}  // namespace

int TextWidthEstimate(std::string_view text) {
  int width = 1;
  for (std::size_t i = 0; i < text.size();) {
    // One weight per character: a multi-byte UTF-8 character counts once.
    unsigned char lead = static_cast<unsigned char>(text[i]);
    // A stray continuation byte counts as one character. A sequence cut short at the end moves i
    // past the size, which ends the loop. "51°" gives 1 + 7 + 7 + 4 = 19.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    width += CharacterWeight(length == 1 ? static_cast<char32_t>(lead) : U'\xFFFD');
    i += length;
  }
  return width;
}

}  // namespace orbisal
