#include "locations/world/DeskClockLayout.h"

#include "platform/IniFile.h"

namespace orbisal {
namespace {

const char* const kSection = "Settings";

}  // namespace

DeskClockSettings ReadDeskClockSettings(const std::filesystem::path& path) {
  const IniFile ini(path, IniFile::Mode::kBatch);
  DeskClockSettings s;
  s.style = ini.ReadInteger(kSection, "Clock Size: ", s.style);
  s.savedX = ini.ReadInteger(kSection, "X: ", 0);
  s.savedY = ini.ReadInteger(kSection, "Y: ", 0);
  s.onTop = ini.ReadInteger(kSection, "On Top: ", 0) != 0;
  s.fontName = ini.ReadString(kSection, "Font Name: ", "");
  s.fontSize = ini.ReadInteger(kSection, "Font Size: ", 0);
  s.position = ini.ReadInteger(kSection, "Position: ", 0);
  const bool hasFore = ini.ValueExists(kSection, "Foreground: "), hasBack = ini.ValueExists(kSection, "Background: ");
  s.foreground = static_cast<unsigned>(ini.ReadInteger(kSection, "Foreground: ", 0xFFFFFF)) & 0xFFFFFFu;
  s.background = static_cast<unsigned>(ini.ReadInteger(kSection, "Background: ", 0)) & 0xFFFFFFu;
  // Text in the panel's own colour cannot be read: light on black then.
  if (s.foreground == s.background && (!hasFore || !hasBack || s.foreground == 0)) {
    s.foreground = 0xFFFFFF;
    s.background = 0x000000;
  }
  s.autoOpen = ini.ReadInteger(kSection, "Opened: ", 0) != 0;
  s.fullSize = ini.ReadInteger(kSection, "Full Size: ", 0) != 0;
  return s;
}

bool WriteDeskClockSettings(const std::filesystem::path& path, const DeskClockSettings& s, std::string& error) {
  IniFile ini(path, IniFile::Mode::kBatch);
  ini.WriteInteger(kSection, "Clock Size: ", s.style);
  ini.WriteInteger(kSection, "X: ", s.savedX);
  ini.WriteInteger(kSection, "Y: ", s.savedY);
  ini.WriteInteger(kSection, "On Top: ", s.onTop ? 1 : 0);
  ini.WriteString(kSection, "Font Name: ", s.fontName);
  ini.WriteInteger(kSection, "Font Size: ", s.fontSize);
  ini.WriteInteger(kSection, "Position: ", s.position);
  ini.WriteInteger(kSection, "Foreground: ", static_cast<int>(s.foreground));
  ini.WriteInteger(kSection, "Background: ", static_cast<int>(s.background));
  ini.WriteInteger(kSection, "Opened: ", s.autoOpen ? 1 : 0);
  ini.WriteInteger(kSection, "Full Size: ", s.fullSize ? 1 : 0);
  if (ini.Save()) return true;
  error = ini.LastError();
  return false;
}

void DeskClockSize(DeskClockStyle style, int taskbarHeight, int& width, int& height) {
  const int fit = taskbarHeight > 0 && taskbarHeight <= 30 ? taskbarHeight - 2 : 28;
  switch (style) {
    case DeskClockStyle::kLarge: width = 233, height = 49; break;
    case DeskClockStyle::kMedium: width = 233, height = 42; break;
    case DeskClockStyle::kSmall: width = 195, height = fit; break;
    case DeskClockStyle::kDateTime: width = 172, height = fit; break;
    case DeskClockStyle::kEightByOne: width = 1005, height = 28; break;
    case DeskClockStyle::kTwoByOne: width = 263, height = 28; break;
    case DeskClockStyle::kOneByEight: width = 125, height = 216; break;
  }
}

DeskClockPlace PlaceDeskClock(int position, DeskClockStyle style, int screenWidth, int screenHeight, int width,
                              int height, bool autoHideTaskbar, int savedX, int savedY) {
  DeskClockPlace p;
  p.savedX = savedX;
  const int bottom = autoHideTaskbar ? screenHeight - height - 2 : screenHeight - height;
  switch (position) {
    case 0: p.left = 0, p.top = 0; break;
    case 1: p.left = screenWidth - width + 1, p.top = 0; break;
    case 2: p.left = (screenWidth - width) / 2, p.top = 0; break;
    case 3: p.left = (screenWidth - width) / 2, p.top = bottom; break;
    case 4: p.left = -1, p.top = bottom; break;
    case 5: p.left = screenWidth - width + 1, p.top = bottom; break;
    default:
      if (style == DeskClockStyle::kEightByOne || style == DeskClockStyle::kOneByEight) {
        if (style == DeskClockStyle::kEightByOne && screenWidth < savedX + width) p.savedX = screenWidth - width;
        p.left = p.savedX;
        p.top = savedY;
      } else {
        p.keepCurrent = true;
      }
  }
  return p;
}

}  // namespace orbisal
