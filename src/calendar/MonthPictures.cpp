#include "calendar/MonthPictures.h"

#include <array>

namespace orbisal {

bool MonthPicturePath(int month, int pictureSet, double latitude, std::string& path) {
  static constexpr std::array<const char*, 12> kNames = {
      "\\January.JPG", "\\February.JPG", "\\March.JPG",     "\\April.JPG",   "\\May.JPG",      "\\June.JPG",
      "\\July.JPG",    "\\August.JPG",   "\\September.JPG", "\\October.JPG", "\\November.JPG", "\\December.JPG"};
  if (month < 1 || month > 12) return false;
  const int set = pictureSet >= 1 && pictureSet <= 3 ? pictureSet : 1;
  const int pictureMonth = latitude >= 0 ? month : (month + 5) % 12 + 1;
  path = "Seasons_Nature_0" + std::to_string(set) + kNames[static_cast<std::size_t>(pictureMonth - 1)];
  return true;
}

bool StarSignName(int year, int dayOfYear, std::string& name, CalendarMode mode) {
  struct Range {
    int lastCommon;
    const char* sign;
  };
  // Last day of each sign in a common year; a leap year moves every sign
  // after 20 February (day 51 on) one day on.
  static constexpr std::array<Range, 13> kSigns = {{{20, "Capricorn"},
                                                    {50, "Aquarius"},
                                                    {79, "Pisces"},
                                                    {110, "Aries"},
                                                    {141, "Taurus"},
                                                    {172, "Gemini"},
                                                    {204, "Cancer"},
                                                    {235, "Leo"},
                                                    {266, "Virgo"},
                                                    {296, "Libra"},
                                                    {326, "Scorpio"},
                                                    {355, "Sagittarius"},
                                                    {365, "Capricorn"}}};
  const bool leap = IsLeapYearInCalendar(year, mode);
  if (dayOfYear < 1 || dayOfYear > (leap ? 366 : 365)) return false;
  for (std::size_t k = 0; k < kSigns.size(); ++k) {
    const int last = kSigns[k].lastCommon + (leap && k >= 2 ? 1 : 0);
    if (dayOfYear <= last) {
      name = kSigns[k].sign;
      return true;
    }
  }
  return false;
}

}  // namespace orbisal
