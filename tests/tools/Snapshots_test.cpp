#include "tools/Snapshots.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

TEST(Snapshots, NamesByTheSecondAndNeverReplaceOne) {
  testing::TempDir dir;
  const LocalClock now{2026, 12, 9, 7, 5, 3, 999};
  EXPECT_EQ(SnapshotStamp(now), "091226_070503");
  const auto first = NextSnapshotPath(dir.path(), now, SnapshotFormat::kBitmap);
  EXPECT_EQ(first.filename(), "ORSNAP_091226_070503.BMP");
  dir.Write(first.filename().string(), "x");
  EXPECT_EQ(NextSnapshotPath(dir.path(), now, SnapshotFormat::kBitmap).filename(), "ORSNAP_091226_070503_2.BMP");
  EXPECT_EQ(NextSnapshotPath(dir.path(), now, SnapshotFormat::kJpeg).filename(), "ORSNAP_091226_070503.JPG");
  EXPECT_EQ(SnapshotTakenText(SnapshotFormat::kJpeg, "/p/Snapshots/a.JPG"),
            "Snapshot successfully taken in JPEG format!\r\rImage can be found at the following location: "
            "\r/p/Snapshots/a.JPG\r\rClick the OK button below to view the snapshot.");
}

}  // namespace
}  // namespace orbisal::tools
