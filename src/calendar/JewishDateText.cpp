#include "calendar/JewishDateText.h"

#include "astronomy/calendar/CalendarArithmetic.h"
#include "astronomy/formulas/JewishCalendar.h"
#include "calendar/MonthPictures.h"
#include "core/texts/NumberTexts.h"
#include "platform/DateTimeFormat.h"

namespace orbisal {

std::string JewishDateConversion(CivilDate d) {
  constexpr CalendarMode kGregorian{0, 0};
  const DateTime date = EncodeDate(d.year, d.month, d.day);
  const JewishDate jewish = DateToJewishDate(date);
  const int gone = DayNumberOfYear(d.day, d.month, d.year, kGregorian);
  const int left = DaysRemainingInYear(gone, d.year, kGregorian);
  std::string sign;
  StarSignName(d.year, gone, sign, kGregorian);
  const std::string month(
      jewish.month >= 1 && jewish.month <= 13 ? JewishMonthNames[static_cast<std::size_t>(jewish.month)] : "");
  return "Christian to Jewish Calendar Conversion.\n\n" + FormatDateTime("dddd, d mmmm yyyy", date) + "\n\n" +
         "Day: " + std::to_string(jewish.day) + "\nMonth: " + month + "\nYear: " + std::to_string(jewish.year) +
         "\n\nRoman Year: " + RomanNumeral(d.year) + "\n\nDays Gone: " + std::to_string(gone) +
         ", Days Left: " + std::to_string(left) + "\nStar Sign: " + sign;
}

}  // namespace orbisal
