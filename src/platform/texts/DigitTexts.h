#pragma once

// Two-digit number texts, for clock times and file names.

#include <string>

namespace orbisal {

// Decimal text with a "0" in front of a number of 9 or less:
// 5 -> "05", 0 -> "00", 10 -> "10", 123 -> "123".
std::string TwoDigitsText(int value);

}  // namespace orbisal
