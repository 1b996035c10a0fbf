#include "platform/ClassicFormat.h"
#include "tools/ConvertTab.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace orbisal::tools {

namespace {

constexpr ConvertUnit kTemperatureUnits[] = {
    {"Centigrade", "ºC", "CentigradeRadioButton", "CenEdit1"},
    {"Fahrenheit", "ºF", "FahrenheitRadioButton", "FahEdit1"},
    {"Kelvin", "K", "KelvinRadioButton", "KelEdit1"},
};
constexpr ConvertUnit kVolumeUnits[] = {
    {"Pints", "pt", "PintsRadioButton", "PintsEdit1"},
    {"Gallons", "gal", "GallonsRadioButton", "GallonsEdit1"},
    {"Litres", "L", "LitresRadioButton", "LitresEdit1"},
};
constexpr ConvertUnit kDistanceUnits[] = {
    {"Miles", "mi", "MilesRadioButton", "MilesEdit1"},
    {"Kilometres", "km", "KilometresRadioButton", "KmEdit1"},
    {"Inches", "in", "InchesRadioButton", "InEdit1"},
    {"Feet", "ft", "FeetRadioButton", "FtEdit1"},
    {"Yards", "yd", "YardsRadioButton", "YdEdit1"},
    {"Millimetres", "mm", "MillimetresRadioButton", "MmEdit1"},
    {"Metres", "m", "MetresRadioButton", "MEdit1"},
    {"Centimetres", "cm", "CentimetresRadioButton", "CmEdit1"},
};
constexpr ConvertUnit kWeightUnits[] = {
    {"Ounces", "oz", "OuncesRadioButton", "OuncesEdit1"},
    {"Grams", "gr", "GramsRadioButton", "GramsEdit1"},
    {"Pounds", "lb", "PoundsRadioButton", "PoundsEdit1"},
    {"Kilograms", "kg", "KilogramsRadioButton", "KgEdit1"},
    {"Tonnes (Metric)", "t", "TonsradioButton", "TonsEdit1"},
    {"Stones", "st", "StonesRadioButton", "StonesEdit1"},
};
constexpr ConvertUnit kVelocityUnits[] = {
    {"Mile/Hour", "mph", "MphRadioButton", "MphEdit1"},
    {"Km/Hour", "kph", "KmhRadioButton", "KmhEdit1"},
    {"Feet/Second", "fps", "FpsRadioButton", "FtsEdit1"},
    {"Metres/Second", "mps", "MpsRadioButton", "MtsEdit1"},
    {"Knots", "kn", "KnotsRadioButton", "KnsEdit1"},
    {"Mach", "Ma", "MachRadioButton", "MachEdit1"},
};
constexpr ConvertUnit kAreaUnits[] = {
    {"Sq. Miles", "mi²", "SqMilesRadioButton", "SqMilesEdit1"},
    {"Sq. Kilometres", "km²", "SqKmRadioButton", "SqKmEdit1"},
    {"Sq. Feet", "ft²", "SqFtRadioButton", "SqFtEdit1"},
    {"Sq. Metres", "m²", "SqMetresRadioButton", "SqMtEdit1"},
    {"Sq. Inches", "in²", "SqInchesRadioButton", "SqInEdit1"},
    {"Sq. Yards", "yd²", "SqYdsRadioButton", "SqYdEdit1"},
    {"Acres", "acr", "AcresRadioButton", "AcresEdit1"},
    {"Hectares", "Ha", "HectaresradioButton", "HectaresEdit1"},
};

// Each unit's size in a small base unit of its group, in the order of the
// group's units. Every unit here is defined exactly in metric terms (the
// inch as 25.4 mm, the pound as 0.45359237 kg, the imperial gallon as
// 4.54609 litres, the knot as 1852 m an hour), and each base is small
// enough for every size to be a whole number, so a read-out is one exact
// multiplication and one division in extended precision.

// Nanolitres: the imperial pint is an eighth of the imperial gallon.
constexpr long double kVolumeSizes[] = {568'261'250, 4'546'090'000, 1'000'000'000};

// Micrometres.
constexpr long double kInchUm = 25'400;
constexpr long double kDistanceSizes[] = {
    63'360 * kInchUm,  // mile: 1760 yd of 36 in
    1'000'000'000,     // kilometre
    kInchUm,           // inch
    12 * kInchUm,      // foot
    36 * kInchUm,      // yard
    1'000,             // millimetre
    1'000'000,         // metre
    10'000,            // centimetre
};

// Nanograms: the avoirdupois ounce is a sixteenth of the pound, the stone
// 14 pounds.
constexpr long double kPoundNg = 453'592'370'000;
constexpr long double kWeightSizes[] = {kPoundNg / 16, 1'000'000'000, kPoundNg, 1e12L, 1e15L, 14 * kPoundNg};

// Millimetres an hour; Mach 1 is taken as 331.46 m/s.
constexpr long double kVelocitySizes[] = {
    1'609'344,            // mile an hour
    1'000'000,            // kilometre an hour
    1'097'280,            // foot a second: 304.8 mm, 3600 times
    3'600'000,            // metre a second
    1'852'000,            // knot
    1'193'256'000,        // Mach: 331 460 mm, 3600 times
};

// Squares of tenths of a millimetre; the acre is 4840 square yards.
constexpr long double kTenthMmInch = 254;
constexpr long double kAreaSizes[] = {
    (63'360 * kTenthMmInch) * (63'360 * kTenthMmInch),  // square mile
    1e14L,                                              // square kilometre
    (12 * kTenthMmInch) * (12 * kTenthMmInch),          // square foot
    1e8L,                                               // square metre
    kTenthMmInch * kTenthMmInch,                        // square inch
    (36 * kTenthMmInch) * (36 * kTenthMmInch),          // square yard
    4'840 * (36 * kTenthMmInch) * (36 * kTenthMmInch),  // acre
    1e12L,                                              // hectare
};

template <std::size_t N>
std::vector<double> InEveryUnit(const long double (&sizes)[N], std::size_t source, long double v) {
  std::vector<double> out(N);
  const long double base = v * sizes[source];
  for (std::size_t i = 0; i < N; ++i) {
    // The source unit's own read-out is the value itself.
    out[i] = static_cast<double>(i == source ? v : base / sizes[i]);
  }
  return out;
}

std::vector<double> Temperature(std::size_t source, long double v) {
  switch (source) {
    case 0:
      return {static_cast<double>(v), static_cast<double>(v * 1.8L + 32), static_cast<double>(v + 273.15L)};
    case 1:
      return {static_cast<double>((v - 32) * 0.55555555555555555556L), static_cast<double>(v),
              static_cast<double>((v + 459.67L) / 1.8L)};
    default:
      return {static_cast<double>(v - 273.15L), static_cast<double>((v - 273.15L) * 1.8L + 32),
              static_cast<double>(v)};
  }
}

}  // namespace

std::span<const ConvertUnit> ConvertGroupUnits(ConvertGroup group) {
  switch (group) {
    case ConvertGroup::kTemperature: return kTemperatureUnits;
    case ConvertGroup::kVolume: return kVolumeUnits;
    case ConvertGroup::kDistance: return kDistanceUnits;
    case ConvertGroup::kWeight: return kWeightUnits;
    case ConvertGroup::kVelocity: return kVelocityUnits;
    case ConvertGroup::kArea: return kAreaUnits;
  }
  return {};
}

ConvertGroupNames ConvertGroupControlNames(ConvertGroup group) {
  switch (group) {
    case ConvertGroup::kTemperature: return {"GroupBox1", "TemperatureEdit", "UpDown1"};
    case ConvertGroup::kVolume: return {"GroupBox5", "VolumeEdit", "UpDown3"};
    case ConvertGroup::kDistance: return {"GroupBox2", "DistanceEdit", "UpDown2"};
    case ConvertGroup::kWeight: return {"GroupBox6", "WeightEdit", "UpDown6"};
    case ConvertGroup::kVelocity: return {"GroupBox9", "VelocityEdit", "UpDown9"};
    case ConvertGroup::kArea: return {"GroupBox8", "AreaEdit", "UpDown8"};
  }
  return {"", "", ""};
}

std::vector<double> ConvertGroupValues(ConvertGroup group, std::size_t source, double value) {
  const long double v = value;
  source = std::min(source, ConvertGroupUnits(group).size() - 1);
  switch (group) {
    case ConvertGroup::kTemperature: return Temperature(source, v);
    case ConvertGroup::kVolume: return InEveryUnit(kVolumeSizes, source, v);
    case ConvertGroup::kDistance: return InEveryUnit(kDistanceSizes, source, v);
    case ConvertGroup::kWeight: return InEveryUnit(kWeightSizes, source, v);
    case ConvertGroup::kVelocity: return InEveryUnit(kVelocitySizes, source, v);
    case ConvertGroup::kArea: return InEveryUnit(kAreaSizes, source, v);
  }
  return {};
}

double ParseConvertInput(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Only plain decimals: "inf", "nan" and hexadecimal are not numbers here.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) return 0;
  double value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Beyond a double: a negative exponent is as good as 0, anything else
    // reads as infinity, so the group still refreshes.
    const std::string_view number(text.data(), static_cast<std::size_t>(ptr - text.data()));
    const auto e = number.find_first_of("eE");
    const bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  } else if (ec != std::errc()) {
    return 0;
  }
  return negative ? -value : value;
}

std::string FormatReadOut(double value, int precision) {
  precision = std::clamp(precision, 0, 20);
  // A double holds 15 significant digits; decimals past them would show its
  // binary rounding (155000310000.62 as 155000310000.61999512), so a large
  // value gets only the decimals it has.
  if (std::isfinite(value) && value != 0) {
    const int integerDigits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    precision = std::min(precision, std::max(0, std::numeric_limits<double>::digits10 - integerDigits));
  }
  return ClassicFormat("%3.*f", precision, value);
}

std::string FinanceNewsAddress(double observerTimeZone) {
  return observerTimeZone >= 0 ? "https://www.ft.com/europe" : "https://www.ft.com/";
}

}  // namespace orbisal::tools
