#pragma once

// Date-time texts: the fixed separators and short date format the program
// works with, the month and day names, and the pattern engine that turns a
// date-time into text.
//
// Settings and data files never depend on the user's regional settings: the
// separators and the short date format are fixed ("/", ":", ".", ",",
// "dd/mm/yyyy"). Only the month and day names may follow the user's locale;
// the GUI puts them in with SetLocaleNames at start-up, and until then (and
// in every test) they are English. All texts are UTF-8.

#include <array>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace orbisal {

// Month and day names. Months are indexed 0 (January) to 11; days 0 (Sunday)
// to 6 (Saturday), so a name is days[DayOfWeek(value) - 1].
struct LocaleNames {
  std::array<std::string, 12> shortMonthNames;
  std::array<std::string, 12> longMonthNames;
  std::array<std::string, 7> shortDayNames;
  std::array<std::string, 7> longDayNames;
};

// "Jan", "January", "Sun", "Sunday", ...
const LocaleNames& EnglishLocaleNames();

struct FormatSettings {
  char dateSeparator = '/';
  char timeSeparator = ':';
  char decimalSeparator = '.';
  char thousandSeparator = ',';
  std::string shortDateFormat = "dd/mm/yyyy";
  // What the "ampm" pattern token writes.
  std::string timeAmString = "am";
  std::string timePmString = "pm";
  LocaleNames names = EnglishLocaleNames();
};

// The process's settings: the fixed separators and formats, with the names
// last given to SetLocaleNames (English until then).
const FormatSettings& CurrentFormatSettings();

// Replaces the month and day names of CurrentFormatSettings(); nothing else changes.
void SetLocaleNames(const LocaleNames& names);

// Formats `value` by a date-time pattern. Letters are matched without case:
//   d, dd        day of month, without / with leading zero
//   ddd, dddd    short / long day name
//   ddddd        the short date format
//   m, mm        month, without / with leading zero; minutes instead when
//                the last field before them was an hour (h:mm, hh mm)
//   mmm, mmmm    short / long month name
//   yy, yyyy     two-digit / four-digit year (y and yyy as yy and yyyy)
//   h, hh        hour, without / with leading zero
//   n, nn        minutes; s, ss seconds
//   z, zzz       milliseconds, without / with leading zeros
//   am/pm, a/p   "am"/"pm" or "a"/"p" in the letter case written in the
//                pattern; ampm writes the settings' am and pm strings. Any of
//                them after an hour makes that hour 12-hour (0 and 12 show as 12)
//   /  :         the date / time separator of the settings
//   '...' "..."  copied as written (an unclosed quote runs to the end)
// Every other character is copied. Throws EConvertError when `value` is not a
// date-time of the years 1 to 9999.
std::string FormatDateTime(std::string_view pattern, DateTime value,
                           const FormatSettings& settings = CurrentFormatSettings());

// The date in the short date format ("05/11/2018").
std::string DateToStr(DateTime value, const FormatSettings& settings = CurrentFormatSettings());

// Reads a date written day, month, year in the order of the short date
// format, separated by the date separator: "5/11/2018", " 05/11/2018 ". Day
// and month take one or two digits, the year one to four; a year of one or
// two digits lies within 50 years before or after the current year. Text
// that is no valid date fails: false, or EConvertError naming the text.
bool TryStrToDate(std::string_view text, DateTime& result,
                  const FormatSettings& settings = CurrentFormatSettings());
DateTime StrToDate(std::string_view text, const FormatSettings& settings = CurrentFormatSettings());

// Reads a time of day "h:m", "h:m:s" or "h:m:s.zzz" with the time and decimal
// separators of the settings, blanks allowed around the numbers (" 9: 5"),
// optionally followed by "am" or "pm" (any case), which reads the hour on the
// 12-hour clock (1 to 12). Returns the fraction of a day; text that is no
// valid time fails: false, or EConvertError naming the text.
bool TryStrToTime(std::string_view text, DateTime& result,
                  const FormatSettings& settings = CurrentFormatSettings());
DateTime StrToTime(std::string_view text, const FormatSettings& settings = CurrentFormatSettings());

}  // namespace orbisal
