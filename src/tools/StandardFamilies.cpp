#include "tools/StandardFamilies.h"

namespace orbisal::tools {

namespace {

// Lengths in metres, the base of the other tables.
constexpr double kInch = 0.0254;
constexpr double kFoot = 12 * kInch;
constexpr double kYard = 3 * kFoot;
constexpr double kMile = 1760 * kYard;
// Volumes in cubic metres.
constexpr double kLitre = 1e-3;
constexpr double kImperialGallon = 4.54609 * kLitre;
constexpr double kUsGallon = 231 * kInch * kInch * kInch;
// Masses in kilograms.
constexpr double kPound = 0.45359237;
constexpr double kGrain = kPound / 7000;

struct Factor {
  const char* description;
  double factor;
};

void AddFactors(ConversionRegistry& registry, ConvFamily family, std::initializer_list<Factor> types) {
  for (const Factor& type : types) registry.RegisterFactorType(family, type.description, type.factor);
}

}  // namespace

StandardFamilies RegisterStandardFamilies(ConversionRegistry& registry) {
  StandardFamilies f;

  f.distance = registry.RegisterConversionFamily("Distance");
  AddFactors(registry, f.distance,
             {{"Millimetres", 1e-3},
              {"Centimetres", 1e-2},
              {"Metres", 1.0},
              {"Kilometres", 1e3},
              {"Inches", kInch},
              {"Feet", kFoot},
              {"Yards", kYard},
              {"Chains", 22 * kYard},
              {"Furlongs", 220 * kYard},
              {"Miles", kMile},
              {"Fathoms", 6 * kFoot},
              {"Nautical Miles", 1852.0},
              {"Astronomical Units", 149597870700.0},
              {"Light Years", 299792458.0 * 365.25 * 86400}});

  f.area = registry.RegisterConversionFamily("Area");
  AddFactors(registry, f.area,
             {{"Square Millimetres", 1e-6},
              {"Square Centimetres", 1e-4},
              {"Square Metres", 1.0},
              {"Ares", 1e2},
              {"Hectares", 1e4},
              {"Square Kilometres", 1e6},
              {"Square Inches", kInch * kInch},
              {"Square Feet", kFoot * kFoot},
              {"Square Yards", kYard * kYard},
              {"Acres", 4840 * kYard * kYard},
              {"Square Miles", kMile * kMile}});

  f.volume = registry.RegisterConversionFamily("Volume");
  AddFactors(registry, f.volume,
             {{"Millilitres", 1e-6},
              {"Litres", kLitre},
              {"Cubic Metres", 1.0},
              {"Cubic Inches", kInch * kInch * kInch},
              {"Cubic Feet", kFoot * kFoot * kFoot},
              {"Cubic Yards", kYard * kYard * kYard},
              {"Imperial Fluid Ounces", kImperialGallon / 160},
              {"Imperial Pints", kImperialGallon / 8},
              {"Imperial Quarts", kImperialGallon / 4},
              {"Imperial Gallons", kImperialGallon},
              {"US Fluid Ounces", kUsGallon / 128},
              {"US Pints", kUsGallon / 8},
              {"US Quarts", kUsGallon / 4},
              {"US Gallons", kUsGallon}});

  f.mass = registry.RegisterConversionFamily("Mass");
  AddFactors(registry, f.mass,
             {{"Milligrams", 1e-6},
              {"Grams", 1e-3},
              {"Kilograms", 1.0},
              {"Tonnes", 1e3},
              {"Grains", kGrain},
              {"Ounces", kPound / 16},
              {"Troy Ounces", 480 * kGrain},
              {"Pounds", kPound},
              {"Stones", 14 * kPound},
              {"Long Tons", 2240 * kPound},
              {"Short Tons", 2000 * kPound}});

  f.time = registry.RegisterConversionFamily("Time");
  AddFactors(registry, f.time,
             {{"Milliseconds", 1e-3},
              {"Seconds", 1.0},
              {"Minutes", 60.0},
              {"Hours", 3600.0},
              {"Days", 86400.0},
              {"Weeks", 7 * 86400.0},
              {"Fortnights", 14 * 86400.0},
              {"Julian Years", 365.25 * 86400}});

  // Temperatures share kelvins; each scale is an offset and a step size.
  f.temperature = registry.RegisterConversionFamily("Temperature");
  registry.RegisterConversionType(
      f.temperature, "Celsius", [](double c) { return c + 273.15; }, [](double k) { return k - 273.15; });
  registry.RegisterConversionType(
      f.temperature, "Fahrenheit", [](double t) { return (t + 459.67) / 1.8; },
      [](double k) { return k * 1.8 - 459.67; });
  registry.RegisterFactorType(f.temperature, "Kelvin", 1.0);
  registry.RegisterFactorType(f.temperature, "Rankine", 1 / 1.8);
  return f;
}

}  // namespace orbisal::tools
