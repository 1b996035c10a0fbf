#include "events/EventDescription.h"

#include <array>
#include <charconv>

namespace orbisal {
namespace {

constexpr std::array<const char*, 61> kRuleTexts = {
    "47 days before Easter Sunday",  // 33
    "46 days before Easter Sunday",
    "21 days before Easter Sunday",
    "7 days before Easter Sunday",
    "3 days before Easter Sunday",
    "2 days before Easter Sunday",
    "1 day before Easter Sunday",
    "First Sunday after the the first full moon on or after the March equinox",  // 40
    "1 day after Easter Sunday",
    "39 days after Easter Sunday",
    "49 days after Easter Sunday",
    "50 days after Easter Sunday",
    "56 days after Easter Sunday",
    "60 days after Easter Sunday",
    "March Equinox",
    "June Solstice",
    "September Equinox",
    "December Solstice",  // 50
    "Sunday occurring 4 weeks before Christmas Day",
    // The date is the Chinese calendar's New Year, not the year's first new moon.
    "Chinese New Year",
    "15th day of the Jewish month of Nissan",
    "47 days before Easter Sunday",
    "11 days before Advent Sunday",
    "14 days before Advent Sunday",
    "7 days before Advent Sunday",
    "48 days after Easter Sunday",
    "49 days before Easter Sunday",
    "26 days after Easter Sunday",  // 60
    "48 days before Easter Sunday",
    "2 days after Easter Sunday",
    "First Thursday on or after the 19th April",
    "First Friday on or after the 30th October",
    // The date is in April: 27 April, or 26 April when the 27th is a Sunday.
    "27th April except Sundays when observed on 26th April",
    "Last Sunday of May except Whit Sunday when observed a week later",
    "Day after Thanksgiving Day",
    "Day following the first Monday of November on even years",
    "Three days before Martin Luther King Jr. Day",
    "Monday before the 25th May",  // 70
    "Monday closest to the 12th July",
    "Monday closest to the 24th June",
    "Thursday following US Election Day on even years",
    "31st March except on Sundays when observed a day later",
    "Monday following Thanksgiving Day (US)",
    "2nd Wed of August (3rd Wed if five Wednesdays in the month)",
    "Chinese New Year except Sundays when moved to a Wednesday",
    "Chinese New Year + 1 except Sundays when moved to a Tuesday",
    "Chinese New year + 2 except Sundays when moved to a Monday",
    "14 days after Chinese New Year",  // 80
    "12 days after Second Moon",
    "22 days after Third Moon",
    "4 days after Fourth Moon",
    "7 days after Fourth Moon",
    "4 days after Fifth Moon",
    "23 days after Sixth Moon",
    "6 days after Seventh Moon",
    "14 days after the Seventh Moon",
    "14 days after the Eighth Moon",
    "15 days after the Eighth Moon",  // 90
    "26 days after the Eighth Moon",
    "8 days after the Ninth Moon",
    "5th April except on Sundays when Saturday before",
};

constexpr std::array<const char*, 8> kWeekdays = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday", "N/A"};
constexpr std::array<const char*, 13> kMonths = {"January", "February", "March",     "April",   "May",
                                                 "June",    "July",     "August",    "September", "October",
                                                 "November", "December", "N/A"};

int Number(const std::string& text) {
  int value = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() ? value : -1;
}

std::string DayWord(int v) {
  if (v == 0) return "Last";
  const int tens = v % 100;
  const char* suffix = tens >= 11 && tens <= 13 ? "th" : v % 10 == 1 ? "st" : v % 10 == 2 ? "nd" : v % 10 == 3 ? "rd" : "th";
  return std::to_string(v) + suffix;
}

}  // namespace

std::string RuleText(int code) {
  if (code < 33 || code > 93) return {};
  return kRuleTexts[static_cast<std::size_t>(code - 33)];
}

std::string EventCountsLine(int active, int inactive, int number, bool on) {
  return "Events: Total of " + std::to_string(active + inactive) + ", Active: " + std::to_string(active) +
         ", No: " + std::to_string(number) + (on ? " (On)" : " (Off)");
}

std::string EventDescriptionText(const EventRecord& r) {
  const int v = Number(r.Day);
  std::string a, b, c;
  if (v >= 0 && v < 32) {
    a = DayWord(v);
    const int w = Number(r.Weekday);
    if (w >= 0 && w < 7) b = std::string(kWeekdays[static_cast<std::size_t>(w)]) + " in";
    const int m = Number(r.Month);
    if (m >= 0 && m < 12) c = kMonths[static_cast<std::size_t>(m)];
  } else if (v >= 33 && v <= 93) {
    a = "Orbisal Calculated,";
    b = RuleText(v);
  } else {
    a = "no date this program can work out";
  }
  return r.Name + ": " + a + " " + b + " " + c;
}

}  // namespace orbisal
