#pragma once

// Month and weekday names: the locale's names, the program's own three-letter
// month table, and the names of the four printing languages (English, French,
// Italian, German; written without accents, as the printed pages have always
// shown them).
//
// The name routines write into the caller's text and cut the name to the
// capacity the caller gives, in characters. An index outside a table writes nothing and
// returns false, so the caller's text keeps what it held.

#include <cstddef>
#include <string>

namespace orbisal {

inline constexpr std::size_t kShortTextCapacity = 255;

// Printer languages (setting `PrinterLanguage`): -1 is the system default.
enum PrinterLanguageIndex : int {
  kLanguageDefault = -1,
  kLanguageEnglish = 0,
  kLanguageFrench = 1,
  kLanguageItalian = 2,
  kLanguageGerman = 3,
};

// The program's own table "Jan" .. "Dec", independent of locale and language.
bool MonthName(int month, std::string& text, std::size_t capacity = kShortTextCapacity);

// Locale names, from CurrentFormatSettings() (platform/DateTimeFormat.h):
// English until the desktop layer installs the user's. Weekday indices: 0 = Sunday for WeekdayName and
// ShortWeekdayName (callers pass the platform's day of week minus 1), 0 =
// Monday for the ...Monday routines and TwoLetterWeekdayName.
bool ShortMonthName(int month, std::string& text, std::size_t capacity = kShortTextCapacity);
bool LongMonthName(int month, std::string& text, std::size_t capacity = kShortTextCapacity);
bool WeekdayName(int weekday, std::string& text, std::size_t capacity = kShortTextCapacity);
bool WeekdayNameMonday(int weekday, std::string& text, std::size_t capacity = kShortTextCapacity);
bool ShortWeekdayName(int weekday, std::string& text, std::size_t capacity = kShortTextCapacity);
bool ShortWeekdayNameMonday(int weekday, std::string& text, std::size_t capacity = kShortTextCapacity);
// The first two characters of the locale's short day name.
bool TwoLetterWeekdayName(int weekday, std::string& text, std::size_t capacity = kShortTextCapacity);

// Names by printing language. Language -1 (default) means English for
// LocalMonth3, LocalWeekday3 and LocalLongWeekdayName, and writes nothing in
// LocalLongMonthName, LocalWeekday2 and LocalWeekday2Monday (their callers
// take the locale's names in that case).
bool LocalLongMonthName(int month, int language, std::string& text,
                        std::size_t capacity = kShortTextCapacity);
bool LocalMonth3(int month, int language, std::string& text);           // French "Juin", "Juil"
bool LocalWeekday2(int weekday, int language, std::string& text);       // 0 = Sunday
bool LocalWeekday2Monday(int weekday, int language, std::string& text); // 0 = Monday
bool LocalWeekday3(int weekday, int language, std::string& text);       // 0 = Sunday
bool LocalLongWeekdayName(int weekday, int language, std::string& text,  // 0 = Monday
                          std::size_t capacity = kShortTextCapacity);

// Cuts `text` to at most `capacity` characters (UTF-8, a character whole).
std::string CutToCapacity(std::string text, std::size_t capacity);

}  // namespace orbisal
