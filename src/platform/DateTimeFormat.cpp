#include "platform/DateTimeFormat.h"

#include "platform/AsciiCase.h"

#include <cctype>
#include <string>

namespace orbisal {
namespace {

char Upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// True when `text` at `pos` starts with `word`, without regard to ASCII case.
bool StartsWithNoCase(std::string_view text, std::size_t pos, std::string_view word) {
  return pos <= text.size() && EqualNoCase(text.substr(pos, word.size()), word);
}

enum class AmPmKind { kNone, kAmSlashPm, kASlashP, kAmPm };

// The am/pm token at `pos`, if there is one, and its length.
AmPmKind AmPmTokenAt(std::string_view pattern, std::size_t pos, std::size_t& length) {
  if (StartsWithNoCase(pattern, pos, "am/pm")) {
    length = 5;
    return AmPmKind::kAmSlashPm;
  }
  if (StartsWithNoCase(pattern, pos, "a/p")) {
    length = 3;
    return AmPmKind::kASlashP;
  }
  if (StartsWithNoCase(pattern, pos, "ampm")) {
    length = 4;
    return AmPmKind::kAmPm;
  }
  length = 0;
  return AmPmKind::kNone;
}

// Whether an am/pm token follows `pos` (quoted text skipped): an hour
// written before one is on the 12-hour clock.
bool AmPmFollows(std::string_view pattern, std::size_t pos) {
  while (pos < pattern.size()) {
    const char c = pattern[pos];
    if (c == '\'' || c == '"') {
      const std::size_t close = pattern.find(c, pos + 1);
      if (close == std::string_view::npos) return false;
      pos = close + 1;
      continue;
    }
    std::size_t length = 0;
    if (AmPmTokenAt(pattern, pos, length) != AmPmKind::kNone) return true;
    ++pos;
  }
  return false;
}

void AppendNumber(std::string& out, int value, int width) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

void Format(std::string& out, std::string_view pattern, const CivilDate& date,
            const ClockTime& time, int weekdayIndex, const FormatSettings& settings,
            bool nested) {
  bool lastWasHour = false;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      const std::size_t close = pattern.find(c, i + 1);
      const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
      out.append(pattern.substr(i + 1, end - i - 1));
      i = close == std::string_view::npos ? pattern.size() : close + 1;
      continue;
    }
    const char token = Upper(c);
    if (token == 'A') {
      std::size_t length = 0;
      const AmPmKind kind = AmPmTokenAt(pattern, i, length);
      const bool pm = time.hour >= 12;
      switch (kind) {
        case AmPmKind::kAmSlashPm:
          out.append(pattern.substr(pm ? i + 3 : i, 2));
          break;
        case AmPmKind::kASlashP:
          out += pattern[pm ? i + 2 : i];
          break;
        case AmPmKind::kAmPm:
          out += pm ? settings.timePmString : settings.timeAmString;
          break;
        case AmPmKind::kNone:
          out += c;
          length = 1;
          break;
      }
      i += length;
      continue;
    }
    if (token != 'D' && token != 'M' && token != 'Y' && token != 'H' && token != 'N' &&
        token != 'S' && token != 'Z') {
      if (c == '/') {
        out += settings.dateSeparator;
      } else if (c == ':') {
        out += settings.timeSeparator;
      } else {
        out += c;
      }
      ++i;
      continue;
    }
    std::size_t count = 1;
    while (i + count < pattern.size() && Upper(pattern[i + count]) == token) ++count;
    const std::size_t start = i;
    i += count;
    const int width = count >= 2 ? 2 : 0;
    switch (token) {
      case 'D':
        if (count <= 2) {
          AppendNumber(out, date.day, width);
        } else if (count == 3) {
          out += settings.names.shortDayNames[weekdayIndex];
        } else if (count == 4 || nested) {
          out += settings.names.longDayNames[weekdayIndex];
        } else {
          Format(out, settings.shortDateFormat, date, time, weekdayIndex, settings, true);
        }
        break;
      case 'M':
        if (count <= 2 && lastWasHour) {
          AppendNumber(out, time.minute, width);
        } else if (count <= 2) {
          AppendNumber(out, date.month, width);
        } else if (count == 3) {
          out += settings.names.shortMonthNames[date.month - 1];
        } else {
          out += settings.names.longMonthNames[date.month - 1];
        }
        break;
      case 'Y':
        if (count <= 2) {
          AppendNumber(out, date.year % 100, 2);
        } else {
          AppendNumber(out, date.year, 4);
        }
        break;
      case 'H': {
        int hour = time.hour;
        if (AmPmFollows(pattern, start + count)) {
          hour %= 12;
          if (hour == 0) hour = 12;
        }
        AppendNumber(out, hour, width);
        break;
      }
      case 'N':
        AppendNumber(out, time.minute, width);
        break;
      case 'S':
        AppendNumber(out, time.second, width);
        break;
      case 'Z':
        AppendNumber(out, time.millisecond, count >= 3 ? 3 : 0);
        break;
    }
    lastWasHour = token == 'H';
  }
}

// Reads blanks, then one to `maxDigits` digits, then blanks. False when no
// digit is there or there are too many.
bool ReadNumber(std::string_view text, std::size_t& pos, int maxDigits, int& value,
                int& digits) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  value = 0;
  digits = 0;
  while (pos < text.size() && IsDigit(text[pos])) {
    if (++digits > maxDigits) return false;
    value = value * 10 + (text[pos] - '0');
    ++pos;
  }
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return digits > 0;
}

bool ReadSeparator(std::string_view text, std::size_t& pos, char separator) {
  if (pos >= text.size() || text[pos] != separator) return false;
  ++pos;
  return true;
}

// A year written with one or two digits, placed in the century window
// around the current year (50 years back, 49 ahead).
int ExpandTwoDigitYear(int year) {
  const int base = DecodeDate(Now()).year - 50;
  int full = year + base / 100 * 100;
  if (full < base) full += 100;
  return full;
}

}  // namespace

const LocaleNames& EnglishLocaleNames() {
  static const LocaleNames names{
      {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
      {"January", "February", "March", "April", "May", "June", "July", "August", "September",
       "October", "November", "December"},
      {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
      {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}};
  return names;
}

namespace {
FormatSettings& ProcessFormatSettings() {
  static FormatSettings settings;
  return settings;
}
}  // namespace

const FormatSettings& CurrentFormatSettings() { return ProcessFormatSettings(); }

void SetLocaleNames(const LocaleNames& names) { ProcessFormatSettings().names = names; }

std::string FormatDateTime(std::string_view pattern, DateTime value,
                           const FormatSettings& settings) {
  CivilDate date;
  ClockTime time;
  DecodeDateTime(value, date, time);
  std::string out;
  Format(out, pattern, date, time, DayOfWeek(value) - 1, settings, false);
  return out;
}

std::string DateToStr(DateTime value, const FormatSettings& settings) {
  return FormatDateTime(settings.shortDateFormat, value, settings);
}

bool TryStrToDate(std::string_view text, DateTime& result, const FormatSettings& settings) {
  // The order of day, month and year is that of the short date format.
  char order[3] = {'D', 'M', 'Y'};
  std::string letters;
  for (char c : settings.shortDateFormat) {
    const char u = Upper(c);
    if ((u == 'D' || u == 'M' || u == 'Y') && letters.find(u) == std::string::npos) letters += u;
  }
  if (letters.size() == 3) letters.copy(order, 3);

  int day = 0;
  int month = 0;
  int year = 0;
  int yearDigits = 0;
  std::size_t pos = 0;
  for (int field = 0; field < 3; ++field) {
    if (field > 0 && !ReadSeparator(text, pos, settings.dateSeparator)) return false;
    int value = 0;
    int digits = 0;
    const bool isYear = order[field] == 'Y';
    if (!ReadNumber(text, pos, isYear ? 4 : 2, value, digits)) return false;
    if (order[field] == 'D') day = value;
    if (order[field] == 'M') month = value;
    if (isYear) {
      year = value;
      yearDigits = digits;
    }
  }
  if (pos != text.size()) return false;
  if (yearDigits <= 2) year = ExpandTwoDigitYear(year);
  return TryEncodeDate(year, month, day, result);
}

DateTime StrToDate(std::string_view text, const FormatSettings& settings) {
  DateTime result = 0;
  if (!TryStrToDate(text, result, settings)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid date");
  }
  return result;
}

bool TryStrToTime(std::string_view text, DateTime& result, const FormatSettings& settings) {
  std::size_t pos = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int digits = 0;
  if (!ReadNumber(text, pos, 2, hour, digits)) return false;
  if (!ReadSeparator(text, pos, settings.timeSeparator)) return false;
  if (!ReadNumber(text, pos, 2, minute, digits)) return false;
  if (ReadSeparator(text, pos, settings.timeSeparator)) {
    if (!ReadNumber(text, pos, 2, second, digits)) return false;
    if (ReadSeparator(text, pos, settings.decimalSeparator)) {
      // A fraction of a second: ".5" is 500 ms, ".05" 50 ms.
      if (!ReadNumber(text, pos, 3, millisecond, digits)) return false;
      for (; digits < 3; ++digits) millisecond *= 10;
    }
  }
  if (pos < text.size()) {
    const bool am = StartsWithNoCase(text, pos, "am");
    const bool pm = StartsWithNoCase(text, pos, "pm");
    if (!am && !pm) return false;
    pos += 2;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos != text.size() || hour < 1 || hour > 12) return false;
    hour = hour % 12 + (pm ? 12 : 0);
  }
  return TryEncodeTime(hour, minute, second, millisecond, result);
}

DateTime StrToTime(std::string_view text, const FormatSettings& settings) {
  DateTime result = 0;
  if (!TryStrToTime(text, result, settings)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid time");
  }
  return result;
}

}  // namespace orbisal
