#include "core/texts/NameTexts.h"

#include <array>

#include "platform/DateTimeFormat.h"

namespace orbisal {
namespace {

using Months = std::array<const char*, 12>;
using Days = std::array<const char*, 7>;

constexpr Months kEnglishShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr Months kEnglishLongMonths = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
constexpr Days kEnglishShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Printing languages 0 English, 1 French, 2 Italian, 3 German.
constexpr std::array<Months, 4> kLongMonths = {{
    kEnglishLongMonths,
    {"Janvier", "Fevrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Aout", "Septembre", "Octobre", "Novembre",
     "Decembre"},
    {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre",
     "Novembre", "Dicembre"},
    {"Januar", "Februar", "Marz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
     "Dezember"},
}};
constexpr std::array<Months, 4> kShortMonths = {{
    kEnglishShortMonths,
    {"Jan", "Fev", "Mar", "Avr", "Mai", "Juin", "Juil", "Aou", "Sep", "Oct", "Nov", "Dec"},
    {"Gen", "Feb", "Mar", "Apr", "Mag", "Giu", "Lug", "Ago", "Set", "Ott", "Nov", "Dic"},
    {"Jan", "Feb", "Mar", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
}};
// Sunday first.
constexpr std::array<Days, 4> kTwoLetterDays = {{
    {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"},
    {"Di", "Lu", "Ma", "Me", "Je", "Ve", "Sa"},
    {"Do", "Lu", "Ma", "Me", "Gi", "Ve", "Sa"},
    {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
}};
// Sunday first.
constexpr std::array<Days, 4> kThreeLetterDays = {{
    kEnglishShortDays,
    {"Dim", "Lun", "Mar", "Mer", "Jeu", "Ven", "Sam"},
    {"Dom", "Lun", "Mar", "Mer", "Gio", "Ven", "Sab"},
    {"Son", "Mon", "Die", "Mit", "Don", "Fre", "Sam"},
}};
// Monday first.
constexpr std::array<Days, 4> kLongDaysMonday = {{
    {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
    {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"},
    {"Lunedi", "Martedi", "Mercoledi", "Giovedi", "Venerdi", "Sabato", "Domenica"},
    {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"},
}};

bool Put(std::string value, std::string& text, std::size_t capacity) {
  text = CutToCapacity(std::move(value), capacity);
  return true;
}

bool MonthOk(int month) { return month >= 1 && month <= 12; }
bool WeekdayOk(int weekday) { return weekday >= 0 && weekday <= 6; }

// Language -1 falls back to English where `defaultIsEnglish`.
int LanguageRow(int language, bool defaultIsEnglish) {
  if (language == kLanguageDefault) return defaultIsEnglish ? kLanguageEnglish : -1;
  return language >= 0 && language <= 3 ? language : -1;
}

// Monday-first index 0..6 -> Sunday-first index 0..6.
int SundayIndex(int mondayIndex) { return (mondayIndex + 1) % 7; }

const LocaleNames& Names() { return CurrentFormatSettings().names; }

}  // namespace

std::string CutToCapacity(std::string text, std::size_t capacity) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (characters++ == capacity) {
      text.resize(i);
      break;
    }
  }
  return text;
}

bool MonthName(int month, std::string& text, std::size_t capacity) {
  return MonthOk(month) && Put(kEnglishShortMonths[month - 1], text, capacity);
}

bool ShortMonthName(int month, std::string& text, std::size_t capacity) {
  return MonthOk(month) && Put(Names().shortMonthNames[month - 1], text, capacity);
}
bool LongMonthName(int month, std::string& text, std::size_t capacity) {
  return MonthOk(month) && Put(Names().longMonthNames[month - 1], text, capacity);
}
bool WeekdayName(int weekday, std::string& text, std::size_t capacity) {
  return WeekdayOk(weekday) && Put(Names().longDayNames[weekday], text, capacity);
}
bool WeekdayNameMonday(int weekday, std::string& text, std::size_t capacity) {
  return WeekdayOk(weekday) && Put(Names().longDayNames[SundayIndex(weekday)], text, capacity);
}
bool ShortWeekdayName(int weekday, std::string& text, std::size_t capacity) {
  return WeekdayOk(weekday) && Put(Names().shortDayNames[weekday], text, capacity);
}
bool ShortWeekdayNameMonday(int weekday, std::string& text, std::size_t capacity) {
  return WeekdayOk(weekday) && Put(Names().shortDayNames[SundayIndex(weekday)], text, capacity);
}
bool TwoLetterWeekdayName(int weekday, std::string& text, std::size_t capacity) {
  if (!WeekdayOk(weekday)) return false;
  std::string name = Names().shortDayNames[SundayIndex(weekday)];
  // Two characters, not two bytes: a locale name may start with an accent.
  std::size_t end = 0;
  for (int chars = 0; chars < 2 && end < name.size(); ++chars) {
    ++end;
    while (end < name.size() && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) ++end;
  }
  return Put(name.substr(0, end), text, capacity);
}

bool LocalLongMonthName(int month, int language, std::string& text, std::size_t capacity) {
  int row = LanguageRow(language, false);
  return row >= 0 && MonthOk(month) && Put(kLongMonths[row][month - 1], text, capacity);
}
bool LocalMonth3(int month, int language, std::string& text) {
  int row = LanguageRow(language, true);
  return row >= 0 && MonthOk(month) && Put(kShortMonths[row][month - 1], text, kShortTextCapacity);
}
bool LocalWeekday2(int weekday, int language, std::string& text) {
  int row = LanguageRow(language, false);
  return row >= 0 && WeekdayOk(weekday) && Put(kTwoLetterDays[row][weekday], text, kShortTextCapacity);
}
bool LocalWeekday2Monday(int weekday, int language, std::string& text) {
  int row = LanguageRow(language, false);
  return row >= 0 && WeekdayOk(weekday) && Put(kTwoLetterDays[row][SundayIndex(weekday)], text, kShortTextCapacity);
}
bool LocalWeekday3(int weekday, int language, std::string& text) {
  int row = LanguageRow(language, true);
  return row >= 0 && WeekdayOk(weekday) && Put(kThreeLetterDays[row][weekday], text, kShortTextCapacity);
}
bool LocalLongWeekdayName(int weekday, int language, std::string& text, std::size_t capacity) {
  int row = LanguageRow(language, true);
  return row >= 0 && WeekdayOk(weekday) && Put(kLongDaysMonday[row][weekday], text, capacity);
}

}  // namespace orbisal
