#pragma once

// The Convert tab's six groups: a typed quantity in one unit shown in every
// unit of its group, from each unit's exact definition (the international
// inch, foot, yard and mile, the avoirdupois pound, the imperial gallon;
// Mach 1 is 331.46 m/s), so every decimal a read-out shows is true.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::tools {

enum class ConvertGroup { kTemperature, kVolume, kDistance, kWeight, kVelocity, kArea };

inline constexpr ConvertGroup kConvertGroups[] = {ConvertGroup::kTemperature, ConvertGroup::kVolume,
                                                  ConvertGroup::kDistance,    ConvertGroup::kWeight,
                                                  ConvertGroup::kVelocity,    ConvertGroup::kArea};

struct ConvertUnit {
  const char* caption;  // the radio button ("Sq. Miles")
  const char* label;    // the read-out's unit label ("mi²")
  const char* button;   // the radio button's name ("SqMilesRadioButton")
  const char* readOut;  // the read-out's name ("SqMilesEdit1")
};

// The names of a group's controls: its box, its input and the input's
// up-down.
struct ConvertGroupNames {
  const char* box;
  const char* input;
  const char* upDown;
};
ConvertGroupNames ConvertGroupControlNames(ConvertGroup group);

std::span<const ConvertUnit> ConvertGroupUnits(ConvertGroup group);

// Every read-out of the group, in the order of its units, for `value` in
// the unit at `source` (an index into ConvertGroupUnits). The arithmetic is
// in extended precision; each result is rounded to a double once.
std::vector<double> ConvertGroupValues(ConvertGroup group, std::size_t source, double value);

// The input box's text as a number: the longest leading part that is a
// number ("12e" reads 12, "3.5kg" reads 3.5), 0 when there is none (an
// empty box, a lone "-").
double ParseConvertInput(std::string_view text);

// A read-out: fixed-point with `precision` decimals (a negative one counts
// as 0), right-aligned in at least three characters, "." for the point;
// never more than 15 significant digits, so a large value shows fewer
// decimals.
std::string FormatReadOut(double value, int precision);

// The financial news page of the finance button: its European edition for a
// home at or east of Greenwich, else its main page.
std::string FinanceNewsAddress(double observerTimeZone);

}  // namespace orbisal::tools
