#pragma once

// The system routines that ask the desktop through Qt: the network
// layer's version (in place of a browser's), sound outputs, pointing
// device, default printer and the user's language.

#include <string>

namespace orbisal::tools {

// "Qt Network 6.4.2" and true: the start-up's browser check always passes.
bool GetIEVersionText(std::string& text);
bool HasSoundCard();
// A desktop session always has its pointer.
bool HasMouse();
std::string GetDefaultPrinterName();
// The English name of the user's language (the only type callers ask for).
std::string GetLocaleText(int type = 0x1001);

}  // namespace orbisal::tools
