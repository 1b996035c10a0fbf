#pragma once

// The system routines that ask the desktop through Qt: the network
// layer's version (in place of a browser's), sound outputs, pointing
// device, default printer and the user's language.

#include <string>
#include <vector>

#include "tools/SystemInfo.h"

class QListWidget;

namespace orbisal {
class ScreenSaver;
}

namespace orbisal::tools {

// "Qt Network 6.4.2" and true: the start-up's browser check always passes.
bool GetIEVersionText(std::string& text);
bool HasSoundCard();
// A desktop session always has its pointer.
bool HasMouse();
std::string GetDefaultPrinterName();
// The English name of the user's language (the only type callers ask for).
std::string GetLocaleText(int type = 0x1001);

// The drives the machine keeps its files on: mounted real block devices
// (no pseudo, network or optical file systems), in mount order.
std::vector<DriveSpace> FixedDrives();

// Fills `list` with one line per fixed drive (DiskSpaceLines).
void DiskSpaceText(QListWidget& list);

// Whether the screen saver may come on: the desktop offers no switch of
// its own to read, so "enabled" means that this program is not holding it
// off.
bool IsScreenSaverActive(const ScreenSaver& ours);

}  // namespace orbisal::tools
