#pragma once

// The main window's keys: Shift+Esc saves a snapshot of the window as a
// bitmap, Shift+F1 as a JPEG picture, into the Snapshots folder (made when
// missing); Esc alone hides the window to the tray.

#include <filesystem>

namespace orbisal {
class TForm1;
}

namespace orbisal::tools {

void InstallSnapshotKeys(TForm1& form, const std::filesystem::path& programFolder);

}  // namespace orbisal::tools
