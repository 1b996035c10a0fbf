#include "calendar/DaylightDays.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "astronomy/calendar/DaylightSaving.h"

namespace orbisal {

namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::optional<int> WholeNumber(std::string_view text, int low, int high) {
  text = Trimmed(text);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

DaylightDays HomeDaylightDays(const LocationRecord& home, int daylightRule, int year) {
  DaylightDays days;
  if (daylightRule >= 2 || Line(home, kLocDaylight) != "Yes") return days;
  if (Trimmed(Line(home, kLocStartMonth)) == "N/A" || Trimmed(Line(home, kLocEndMonth)) == "N/A") return days;
  const auto startOccurrence = WholeNumber(Line(home, kLocStartOccurrence), 0, 31);
  const auto startWeekday = WholeNumber(Line(home, kLocStartWeekday), 0, 7);
  const auto startMonth = WholeNumber(Line(home, kLocStartMonth), 1, 12);
  const auto endOccurrence = WholeNumber(Line(home, kLocEndOccurrence), 0, 31);
  const auto endWeekday = WholeNumber(Line(home, kLocEndWeekday), 0, 7);
  const auto endMonth = WholeNumber(Line(home, kLocEndMonth), 1, 12);
  if (!startOccurrence || !startWeekday || !startMonth || !endOccurrence || !endWeekday || !endMonth) {
    days.problem = "The daylight-saving rule of " + Line(home, kLocCity) +
                   " does not read; no daylight saving is applied.";
    return days;
  }
  days.startDay = DstSideDayOfYear(*startOccurrence, *startWeekday, *startMonth, year);
  days.endDay = DstSideDayOfYear(*endOccurrence, *endWeekday, *endMonth, year);
  return days;
}

}  // namespace orbisal
