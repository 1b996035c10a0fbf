#pragma once

// The Help tab's "Run Orbisal At Start": the program's autostart entry
// made or removed at the user's answer, and the result said as it is.

#include <filesystem>
#include <string>

#include "tools/StartupPrograms.h"

namespace orbisal::tools {

inline constexpr const char* kRunAtStartQuestion =
    "Do you want Orbisal to start each time you log on?\r\rN.B. If yes, Orbisal will create its start-up entry "
    "and\rOrbisal will automatically start on each log on!";

// Yes: writes the entry for `executable` into `autostartFolder`; No:
// removes it.
AutostartChange JvBitBtn34Click(bool yes, const std::filesystem::path& autostartFolder,
                                const std::filesystem::path& executable);

}  // namespace orbisal::tools
