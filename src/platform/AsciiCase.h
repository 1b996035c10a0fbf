#pragma once

// Letter case of the names the program compares (file names, settings keys,
// web hosts): only the ASCII letters fold, whatever the user's locale, so a
// name matches the same way on every machine.

#include <algorithm>
#include <string>
#include <string_view>

namespace orbisal {

constexpr char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string AsciiLowered(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = AsciiLower(c);
  return lower;
}

// True when `a` and `b` differ at most in the case of ASCII letters.
constexpr bool EqualNoCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace orbisal
