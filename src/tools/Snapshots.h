#pragma once

// Snapshot files: "ORSNAP_ddmmyy_hhnnss.BMP" (or ".JPG") in the program's
// Snapshots folder; a second snapshot in the same second gets "_2", "_3"
// and so on, so none replaces another.

#include <filesystem>
#include <string>

#include "tools/Countdown.h"

namespace orbisal::tools {

enum class SnapshotFormat { kBitmap, kJpeg };

// "ddmmyy_hhnnss".
std::string SnapshotStamp(const LocalClock& now);

// The path of the next snapshot below `snapshotsFolder` that no file holds
// yet.
std::filesystem::path NextSnapshotPath(const std::filesystem::path& snapshotsFolder, const LocalClock& now,
                                       SnapshotFormat format);

// "Snapshot successfully taken in BITMAP format!..." with the file's path.
std::string SnapshotTakenText(SnapshotFormat format, const std::filesystem::path& file);

}  // namespace orbisal::tools
