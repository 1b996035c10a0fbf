#pragma once

// The About tab's texts and its grey picture, as plain values.

#include <cstdint>
#include <string>

namespace orbisal::tools {

// The right press on the build line.
std::string AboutBuildLine(const std::string& systemText);

// "Location Files: Release <release> - <date>\r\rLatest online version:
// <released>", from the first two lines of the location file and the news
// file's [Latest] "Released".
std::string LocationFilesText(const std::string& releaseDate, const std::string& release,
                              const std::string& latestReleased);

struct ClockFields {
  int year, month, day, hour, minute;
  int weekday;  // 0 Sunday .. 6 Saturday
};

// "Session started on:\r\rTuesday, 29 December 2026 at 9:05 am":
// the 12-hour clock whatever the clocks' option says.
std::string SessionStartedText(const ClockFields& start);

// A picture's pixel (0xAARRGGBB) in grey: each colour the whole-number
// mean of the three.
std::uint32_t GreyPixel(std::uint32_t argb);

// The hidden tune plays only with this date selected.
inline bool IsTuneDate(int day, int month, int year) { return day == 14 && month == 10 && year == 1986; }
inline constexpr const char* kTuneFile = "On This Day/Orbisal Tune.wav";

}  // namespace orbisal::tools
