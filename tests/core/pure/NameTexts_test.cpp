/*
 * Checks the month and weekday names the program writes, both from fixed tables chosen by a
 * language number and from the installed locale names. Nearly every check runs a routine over its
 * whole index range and compares the joined result with one expected string, so a missing, shifted
 * or misspelt name shows up at once. The routines share one contract: they return false when they
 * refuse and otherwise fill the caller's string. The locale names are shared state that outlasts a
 * call, so a test that installs others has to put the English ones back.
 */
#include "core/texts/NameTexts.h"

#include "platform/DateTimeFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace orbisal {
namespace {

// Every name of a routine for one language, joined with blanks; indices the
// routine refuses show as "-".
std::string AllNames(const std::function<bool(int, std::string&)>& routine, int first, int last) {
  // Both ends of the range are included, and each index starts with an empty string, so no name
  // can be carried over from the index before.
  std::string joined;
  for (int i = first; i <= last; ++i) {
    std::string text;
    // The dash replaces whatever a refusing routine left in the string; that it leaves the string
    // untouched is checked separately below.
    if (!routine(i, text)) text = "-";
    joined += (joined.empty() ? "" : " ") + text;
  }
  return joined;
}

// Expected names for one language number, each field a full run in index order: months from 1 to
// 12, weekdays from 0 to 6.
struct LanguageCase {
  int language;
  const char* longMonths;
  // Not strictly three letters: French July is "Juil".
  const char* months3;
  const char* weekday2;
  const char* weekday2Monday;
  const char* weekday3;
  // Index 0 is Monday here, whereas in weekday3 it is Sunday.
  const char* longWeekdays;
};

// Case names and failure messages say which language, not the case's bytes.
std::string LanguageName(int language) {
  // GoogleTest accepts only letters, digits and underscores in a parameter name, so the minus sign
  // of -1 must not reach it. Every negative number gets the same name, so a second negative case
  // would clash with the first.
  return language < 0 ? "DefaultLanguage" : "Language" + std::to_string(language);
}
// GoogleTest finds this overload through the namespace of LanguageCase, so the two have to stay
// together.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << LanguageName(c.language); }

class PrintingLanguageNames : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(PrintingLanguageNames, WriteTheTablesOfTheLanguage) {
  const LanguageCase& c = GetParam();
  int lang = c.language;
  EXPECT_EQ(AllNames([&](int i, std::string& t) { return LocalLongMonthName(i, lang, t); }, 1, 12), c.longMonths);
  EXPECT_EQ(AllNames([&](int i, std::string& t) { return LocalMonth3(i, lang, t); }, 1, 12), c.months3);
  EXPECT_EQ(AllNames([&](int i, std::string& t) { return LocalWeekday2(i, lang, t); }, 0, 6), c.weekday2);
  EXPECT_EQ(AllNames([&](int i, std::string& t) { return LocalWeekday2Monday(i, lang, t); }, 0, 6),
            c.weekday2Monday);
  EXPECT_EQ(AllNames([&](int i, std::string& t) { return LocalWeekday3(i, lang, t); }, 0, 6), c.weekday3);
  EXPECT_EQ(AllNames([&](int i, std::string& t) { return LocalLongWeekdayName(i, lang, t); }, 0, 6),
            c.longWeekdays);
}

// Number 4 lies just past the last table and every routine refuses it, whereas -1 still gets
// English from three of the six.
INSTANTIATE_TEST_SUITE_P(
    AllLanguages, PrintingLanguageNames,
    ::testing::Values(
        LanguageCase{0, "January February March April May June July August September October November December",
                     "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", "Su Mo Tu We Th Fr Sa",
                     "Mo Tu We Th Fr Sa Su", "Sun Mon Tue Wed Thu Fri Sat",
                     "Monday Tuesday Wednesday Thursday Friday Saturday Sunday"},
        // February is "Fevrier": the old table's "Fevrien" was a typing slip.
        LanguageCase{1, "Janvier Fevrier Mars Avril Mai Juin Juillet Aout Septembre Octobre Novembre Decembre",
                     "Jan Fev Mar Avr Mai Juin Juil Aou Sep Oct Nov Dec", "Di Lu Ma Me Je Ve Sa",
                     "Lu Ma Me Je Ve Sa Di", "Dim Lun Mar Mer Jeu Ven Sam",
                     "Lundi Mardi Mercredi Jeudi Vendredi Samedi Dimanche"},
        LanguageCase{2, "Gennaio Febbraio Marzo Aprile Maggio Giugno Luglio Agosto Settembre Ottobre Novembre Dicembre",
                     "Gen Feb Mar Apr Mag Giu Lug Ago Set Ott Nov Dic", "Do Lu Ma Me Gi Ve Sa",
                     "Lu Ma Me Gi Ve Sa Do", "Dom Lun Mar Mer Gio Ven Sab",
                     "Lunedi Martedi Mercoledi Giovedi Venerdi Sabato Domenica"},
        LanguageCase{3, "Januar Februar Marz April Mai Juni Juli August September Oktober November Dezember",
                     "Jan Feb Mar Apr Mai Jun Jul Aug Sep Okt Nov Dez", "So Mo Di Mi Do Fr Sa",
                     "Mo Di Mi Do Fr Sa So", "Son Mon Die Mit Don Fre Sam",
                     "Montag Dienstag Mittwoch Donnerstag Freitag Samstag Sonntag"},
        // The default language: English where the routine has a fallback,
        // nothing where its callers use the locale's names instead.
        LanguageCase{-1, "- - - - - - - - - - - -", "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec",
                     "- - - - - - -", "- - - - - - -", "Sun Mon Tue Wed Thu Fri Sat",
                     "Monday Tuesday Wednesday Thursday Friday Saturday Sunday"},
        LanguageCase{4, "- - - - - - - - - - - -", "- - - - - - - - - - - -", "- - - - - - -", "- - - - - - -",
                     "- - - - - - -", "- - - - - - -"}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return LanguageName(info.param.language); });

// Tries indices just outside the ranges: 0 and 13 for months, -1 and 7 for weekdays. The preset
// "kept" shows that a refusal writes nothing.
TEST(NameTexts, IndicesOutsideTheTablesLeaveTheCallersTextAlone) {
  struct Case {
    const char* what;
    std::function<bool(std::string&)> call;
  };
  // Each lambda fixes the index and, where needed, the language, so routines with different
  // parameters fit one table.
  std::vector<Case> cases = {
      {"MonthName 0", [](std::string& t) { return MonthName(0, t); }},
      {"MonthName 13", [](std::string& t) { return MonthName(13, t); }},
      {"LocalLongMonthName 13", [](std::string& t) { return LocalLongMonthName(13, 0, t); }},
      {"LocalMonth3 0", [](std::string& t) { return LocalMonth3(0, 1, t); }},
      {"LocalWeekday3 7", [](std::string& t) { return LocalWeekday3(7, 0, t); }},
      {"ShortWeekdayName -1", [](std::string& t) { return ShortWeekdayName(-1, t); }},
      {"WeekdayNameMonday 7", [](std::string& t) { return WeekdayNameMonday(7, t); }},
  };
  for (const Case& c : cases) {
    std::string text = "kept";
    EXPECT_FALSE(c.call(text)) << c.what;
    EXPECT_EQ(text, "kept") << c.what;
  }
}

TEST(NameTexts, LocaleRoutinesCountTheirWeekdaysFromTheirOwnFirstDay) {
  // Only fixes the range 0 to 6; which day comes first is up to the routine passed in, and several
  // start with Monday.
  auto sundayFirst = [](const std::function<bool(int, std::string&)>& f) { return AllNames(f, 0, 6); };
  EXPECT_EQ(sundayFirst([](int i, std::string& t) { return ShortWeekdayName(i, t); }),
            "Sun Mon Tue Wed Thu Fri Sat");
  EXPECT_EQ(sundayFirst([](int i, std::string& t) { return ShortWeekdayNameMonday(i, t); }),
            "Mon Tue Wed Thu Fri Sat Sun");
  EXPECT_EQ(sundayFirst([](int i, std::string& t) { return WeekdayName(i, t); }),
            "Sunday Monday Tuesday Wednesday Thursday Friday Saturday");
  EXPECT_EQ(sundayFirst([](int i, std::string& t) { return WeekdayNameMonday(i, t); }),
            "Monday Tuesday Wednesday Thursday Friday Saturday Sunday");
  EXPECT_EQ(sundayFirst([](int i, std::string& t) { return TwoLetterWeekdayName(i, t); }), "Mo Tu We Th Fr Sa Su");
  EXPECT_EQ(AllNames([](int i, std::string& t) { return MonthName(i, t); }, 1, 12),
            "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec");
}

TEST(NameTexts, InstalledLocaleSuppliesTheLocaleNamesButNotTheProgramTable) {
  LocaleNames french = EnglishLocaleNames();
  // The arrays count from 0, so entry 1 is the month that LongMonthName knows as 2.
  french.longMonthNames[1] = "février";
  // Entry 3 is Wednesday counted from Sunday; TwoLetterWeekdayName counts from Monday and reaches
  // it with index 2.
  french.shortDayNames[3] = "éte";
  SetLocaleNames(french);
  std::string a, b, c, d;
  LongMonthName(2, a);
  MonthName(2, b);
  TwoLetterWeekdayName(2, c);
  LongMonthName(2, d, 4);
  // All results are already held in strings, so the English names return before anything is
  // compared and later tests find them in place.
  SetLocaleNames(EnglishLocaleNames());
  EXPECT_EQ(a, "février");
  EXPECT_EQ(b, "Feb");
  EXPECT_EQ(c, "ét");      // two characters, the accented one whole
  // In UTF-8 "é" takes two bytes, so four characters are five bytes here; a cut at four bytes
  // would give "fév".
  EXPECT_EQ(d, "févr");    // cut to 4 characters, not bytes
}

}  // namespace
}  // namespace orbisal
