#include "tools/ConversionWindowModel.h"

#include <algorithm>
#include <cstdio>

#include "platform/AsciiCase.h"
#include "platform/ClassicFormat.h"
#include "tools/Finance.h"

namespace orbisal::tools {

namespace {

bool LessNoCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return AsciiLower(x) < AsciiLower(y); });
}

}  // namespace

std::vector<ConvFamily> SortedFamilies(const ConversionRegistry& registry) {
  std::vector<ConvFamily> families = registry.Families();
  std::stable_sort(families.begin(), families.end(), [&](ConvFamily a, ConvFamily b) {
    return LessNoCase(registry.FamilyDescription(a), registry.FamilyDescription(b));
  });
  return families;
}

std::vector<ConvType> SortedTypes(const ConversionRegistry& registry, ConvFamily family) {
  std::vector<ConvType> types;
  for (ConvType type : registry.Types(family))
    if (registry.TypeInfo(type)->Usable()) types.push_back(type);
  std::stable_sort(types.begin(), types.end(), [&](ConvType a, ConvType b) {
    return LessNoCase(registry.TypeInfo(a)->Description(), registry.TypeInfo(b)->Description());
  });
  return types;
}

std::vector<std::string> ConversionLines(const ConversionRegistry& registry, std::string_view valueText,
                                         std::optional<ConvType> base, const std::vector<ConvType>& types,
                                         double commissionFactor) {
  std::vector<std::string> lines;
  if (!base) {
    lines.emplace_back("No base type!");
    return lines;
  }
  const double value = ParseRealEntry(valueText).value_or(0);
  lines.reserve(types.size());
  try {
    for (ConvType type : types) {
      const double result = registry.Convert(value, *base, type) * commissionFactor / 100;
      const TConvTypeInfo* info = registry.TypeInfo(type);
      lines.push_back(ClassicFormat("%3.4f %s", result, info->Description().c_str()));
    }
  } catch (const std::exception&) {
    lines.emplace_back("Cannot calculate value!");
  }
  return lines;
}

double CommissionPercentOf(int position) {
  return std::clamp(position, 0, kMaxCommissionPosition) / 2.0;
}

std::string CommissionLabel(int position) {
  return ClassicFormat("%2.1f%%", CommissionPercentOf(position));
}

std::optional<double> LineNumber(std::string_view line) {
  const std::size_t blank = line.find(' ', line.find_first_not_of(' '));
  return ParseRealEntry(line.substr(0, blank));
}

std::string RatesCaption(std::string_view ratesDate) { return "XCh Rates: " + std::string(ratesDate); }

std::vector<std::string> NotAvailableLines(const std::vector<RateNotAvailable>& currencies) {
  std::vector<std::string> lines;
  for (const RateNotAvailable& c : currencies)
    lines.push_back(c.description + ": not available" +
                    (c.lastRateDate.empty() ? std::string() : "\n(last rate " + c.lastRateDate + ")"));
  return lines;
}

}  // namespace orbisal::tools
