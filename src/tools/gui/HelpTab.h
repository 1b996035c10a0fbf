#pragma once

// The Help tab's buttons (Manual, Index, Bug Fixes, New Features, Tips,
// Diagnose), the "?" key F1 of the main window, and the topic rule the
// rest of the program shows manual topics by.

#include <filesystem>
#include <string>

namespace orbisal {
class TForm1;
}

namespace orbisal::tools {

void InstallHelpTab(TForm1& form, const std::filesystem::path& programFolder);

// Shows a manual topic in the help window (for every help button of the
// program; the window is made on first use).
void Vista_HelpJump(const std::string& topic);

}  // namespace orbisal::tools
