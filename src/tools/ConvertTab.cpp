#include "platform/ClassicFormat.h"
#include "tools/ConvertTab.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <limits>
#include <system_error>

namespace orbisal::tools {

namespace {

// One cell of a factor table: the value multiplies, or divides when
// `divide` is set (the table's "÷ 14").
struct Cell {
  long double factor;
  bool divide = false;
};
constexpr Cell Div(long double f) { return {f, true}; }

constexpr ConvertUnit kTemperatureUnits[] = {
    {"Centigrade", "ºC", "CentigradeRadioButton", "CenEdit1"},
    {"Fahrenheit", "ºF", "FahrenheitRadioButton", "FahEdit1"},
    {"Kelvin", "ºK", "KelvinRadioButton", "KelEdit1"},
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

constexpr Cell kVolume[3][3] = {
    {{1}, Div(8.000008451L), {0.568L}},
    {{8.000008451L}, {1}, {4.546L}},
    {Div(0.568L), Div(4.546L), {1}},
};

constexpr Cell kDistance[8][8] = {
    {{1}, {1.609344L}, {63360}, {5280}, {1760}, {1609344}, {1609.344L}, {160934}},
    {Div(1.609344L), {1}, {39370.1L}, {3280.84L}, {1093.61L}, {1000000}, {1000}, {100000}},
    {Div(63360), {2.54e-5L}, {1}, {0.0833333L}, {0.0277777L}, {25.4L}, {0.0254L}, {2.54L}},
    {{0.0001893939L}, {3.048e-4L}, {12}, {1}, {0.33333333L}, {304.8L}, {0.3048L}, {30.48L}},
    {{0.0005681818L}, {9.144e-4L}, {36}, {3}, {1}, {914.4L}, {0.9144L}, {91.44L}},
    {{6.2137003e-7L}, {1e-6L}, {0.039370079L}, {0.0032808399L}, {0.0010936133L}, {1}, {0.001L}, {0.1L}},
    {{0.00062137003L}, {0.001L}, {39.3701L}, {3.28084L}, {1.09361L}, {1000}, {1}, {100}},
    {{6.2137e-6L}, {1e-5L}, {0.393701L}, {0.0328084L}, {0.0109361L}, {10}, {0.01L}, {1}},
};

constexpr Cell kWeight[6][6] = {
    {{1}, {28.349519998L}, {0.0624999931L}, {0.02834952L}, {2.834952e-5L}, Div(224)},
    {{0.0352739658L}, {1}, {0.00220462262L}, {0.001L}, {1e-6L}, Div(6350.4L)},
    {{16.0000018L}, {453.59237L}, {1}, {0.45359237L}, {0.00045359237L}, Div(14)},
    {{35.2739658L}, {1000}, {2.20462262L}, {1}, {0.001L}, Div(6.3504L)},
    {{35273.96584L}, {1000000}, {2204.622622L}, {1000}, {1}, Div(0.0063504L)},
    {{224}, {6350.4L}, {14}, {6.3504L}, {0.0063504L}, {1}},
};

// Mach 1 is taken as 331.46 m/s.
constexpr Cell kVelocity[6][6] = {
    {{1}, {1.60934L}, {1.46667L}, {0.44704L}, {0.868976L}, {0.0013487L}},
    {{0.621371L}, {1}, {0.911344L}, {0.277778L}, {0.539957L}, {8.38043e-4L}},
    {{0.681818L}, {1.09728L}, {1}, {0.3048L}, {0.592484L}, {9.19568e-4L}},
    {{2.23694L}, {3.6L}, {3.28084L}, {1}, {1.94384L}, {0.00301696L}},
    {{1.15078L}, {1.852L}, {1.68781L}, {0.514444L}, {1}, {0.00155206L}},
    {{741.455L}, {1193.26L}, {1087.47L}, {331.46L}, {644.307L}, {1}},
};

constexpr Cell kArea[8][8] = {
    {{1}, {2.58999L}, {27878400}, {2589990}, {4014490000.0L}, {3097600}, {639.993L}, {258.999L}},
    {{0.386102L}, {1}, {10763900}, {1000000}, {1550000000}, {1195990}, {247.103L}, {100}},
    {{3.58701e-8L}, {9.2903e-8L}, {1}, {0.092903L}, {144}, {0.111111L}, {2.29566e-5L}, {9.2903e-6L}},
    {{3.86102e-7L}, {1e-6L}, {10.7639L}, {1}, {1550}, {1.19599L}, {2.47103e-4L}, {1e-4L}},
    {{2.49098e-10L}, {6.4516e-10L}, {0.00694444L}, {6.4516e-4L}, {1}, {7.71605e-4L}, {1.59421e-7L}, {6.4516e-8L}},
    {{3.22831e-7L}, {8.36127e-7L}, {9}, {0.836127L}, {1296}, {1}, {2.06609e-4L}, {8.36127e-5L}},
    {{0.00156252L}, {0.0040469L}, {43560.5L}, {4046.9L}, {6272710}, {4840.05L}, {1}, {0.40469L}},
    {{0.00386102L}, {0.01L}, {107639}, {10000}, {15500000}, {11959.9L}, {2.47103L}, {1}},
};

template <std::size_t N>
std::vector<double> ApplyRow(const Cell (&table)[N][N], std::size_t source, long double v) {
  std::vector<double> out(N);
  for (std::size_t i = 0; i < N; ++i) {
    // The source unit's own read-out is the value itself.
    if (i == source) {
      out[i] = static_cast<double>(v);
      continue;
    }
    const Cell& cell = table[source][i];
    out[i] = static_cast<double>(cell.divide ? v / cell.factor : v * cell.factor);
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
    case ConvertGroup::kVolume: return ApplyRow(kVolume, source, v);
    case ConvertGroup::kDistance: return ApplyRow(kDistance, source, v);
    case ConvertGroup::kWeight: return ApplyRow(kWeight, source, v);
    case ConvertGroup::kVelocity: return ApplyRow(kVelocity, source, v);
    case ConvertGroup::kArea: return ApplyRow(kArea, source, v);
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
  return ClassicFormat("%3.*f", precision, value);
}

std::string FinanceNewsAddress(double observerTimeZone) {
  return observerTimeZone >= 0 ? "https://www.ft.com/europe" : "https://www.ft.com/";
}

}  // namespace orbisal::tools
