#include "tools/Snapshots.h"

#include <cstdio>
#include <system_error>

namespace orbisal::tools {

std::string SnapshotStamp(const LocalClock& now) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d%02d%02d_%02d%02d%02d", now.day, now.month, now.year % 100, now.hour,
                now.minute, now.second);
  return text;
}

std::filesystem::path NextSnapshotPath(const std::filesystem::path& snapshotsFolder, const LocalClock& now,
                                       SnapshotFormat format) {
  const std::string base = "ORSNAP_" + SnapshotStamp(now);
  const std::string extension = format == SnapshotFormat::kBitmap ? ".BMP" : ".JPG";
  std::filesystem::path path = snapshotsFolder / (base + extension);
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(path, ec); ++n)
    path = snapshotsFolder / (base + "_" + std::to_string(n) + extension);
  return path;
}

std::string SnapshotTakenText(SnapshotFormat format, const std::filesystem::path& file) {
  return std::string("Snapshot successfully taken in ") + (format == SnapshotFormat::kBitmap ? "BITMAP" : "JPEG") +
         " format!\r\rImage can be found at the following location: \r" + file.string() +
         "\r\rClick the OK button below to view the snapshot.";
}

}  // namespace orbisal::tools
