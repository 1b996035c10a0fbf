#pragma once

// The desk clock's settings ("ZUDOVED.INI", section [Settings]) and where
// its compact window goes on the screen.

#include <filesystem>
#include <string>

namespace orbisal {

enum class DeskClockStyle { kSmall = 0, kMedium, kLarge, kDateTime, kTwoByOne, kEightByOne, kOneByEight };

struct DeskClockSettings {
  int style = 0;  // DeskClockStyle, 0..6
  int savedX = 0, savedY = 0;
  bool onTop = false;
  std::string fontName;
  int fontSize = 0;
  int position = 0;  // 0..6, see DeskClockPlace
  // Colours as 0xBBGGRR. Missing keys give light text on black, never the
  // same colour for both.
  unsigned foreground = 0xFFFFFF;
  unsigned background = 0x000000;
  bool autoOpen = false;
  bool fullSize = false;
};

DeskClockSettings ReadDeskClockSettings(const std::filesystem::path& path);
bool WriteDeskClockSettings(const std::filesystem::path& path, const DeskClockSettings& s, std::string& error);

// The compact window's width and height in a style (the 1x8 strip without
// its information column).
void DeskClockSize(DeskClockStyle style, int taskbarHeight, int& width, int& height);

struct DeskClockPlace {
  int left = 0, top = 0;
  bool keepCurrent = false;  // position 6 of a single clock: stays where it is
  int savedX = 0;            // SavedX, corrected when the strip would leave the screen
};

// Where the compact window of `width` x `height` goes on a screen of
// `screenWidth` x `screenHeight` (`autoHideTaskbar`: the bottom keeps 2
// pixels free). Position 6 of a strip uses the remembered place, pulled back
// by the strip's own width when it would run off the right edge.
DeskClockPlace PlaceDeskClock(int position, DeskClockStyle style, int screenWidth, int screenHeight, int width,
                              int height, bool autoHideTaskbar, int savedX, int savedY);

}  // namespace orbisal
