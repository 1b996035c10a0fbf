#pragma once

// What the conversion window shows, without the window: the family tabs and
// the types in the order the user sees them (sorted without regard to
// case), the result lines of one value in a base type, and the commission
// of the currency tab.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ConversionRegistry.h"
#include "tools/EuroConv.h"

namespace orbisal::tools {

inline constexpr const char* kOpeningFamily = "Euro";
inline constexpr const char* kOpeningBaseType = "British Pounds";
inline constexpr int kMaxCommissionPosition = 40;

// Families sorted by description without regard to case.
std::vector<ConvFamily> SortedFamilies(const ConversionRegistry& registry);
// The family's usable types sorted by description without regard to case
// (a currency without a rate is left out).
std::vector<ConvType> SortedTypes(const ConversionRegistry& registry, ConvFamily family);

// One line per type of `types`, "%3.4f %s" of the result and the type's
// description, each result multiplied by commissionFactor / 100. No base:
// "No base type!". A failing conversion keeps the lines so far and adds
// "Cannot calculate value!". A value text that is not a number counts as 0.
std::vector<std::string> ConversionLines(const ConversionRegistry& registry, std::string_view valueText,
                                         std::optional<ConvType> base, const std::vector<ConvType>& types,
                                         double commissionFactor = 100);

// The slider position 0 to 40 as per cent (position / 2), its factor
// (100 − per cent) and its label ("2.5%").
double CommissionPercentOf(int position);
std::string CommissionLabel(int position);

// The number a result line starts with, for the calculator field; nothing
// for the message lines.
std::optional<double> LineNumber(std::string_view line);

// "XCh Rates: " and the rates' date.
std::string RatesCaption(std::string_view ratesDate);

// The currency tab's lines below the results, one for each currency
// without a rate of the rates' date: "Russian Roubles: not available" and,
// on a line of its own, "(last rate 2022-03-01)"; "Icelandic Krona: not
// available".
std::vector<std::string> NotAvailableLines(const std::vector<RateNotAvailable>& currencies);

}  // namespace orbisal::tools
