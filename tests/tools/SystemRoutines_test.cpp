#include "tools/SystemRoutines.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

TEST(SystemRoutines, OpticalDrivesInNumberOrder) {
  testing::TempDir dev;
  for (const char* name : {"sr10", "sr2", "sda", "sr", "srx", "sr0"}) dev.Write(name, "");
  EXPECT_EQ(OpticalDrives(dev.path()), (std::vector<std::string>{(dev.path() / "sr0").string(),
                                                                  (dev.path() / "sr2").string(),
                                                                  (dev.path() / "sr10").string()}));
  SetCDDoor("");  // no drive: nothing happens
}

TEST(SystemRoutines, PoliciesLeaveTheCallersTextAlone) {
  std::string text = "as passed";
  bool flag = true;
  ReadSystemPolicy("EnableLUA", text, flag);
  EXPECT_FALSE(flag);
  EXPECT_EQ(text, "as passed");
  flag = true;
  ReadLockScreenPolicy("NoLockScreen", flag, text);
  EXPECT_FALSE(flag);
  EXPECT_EQ(text, "as passed");
  EXPECT_FALSE(ReadAutorunPolicy());
  EXPECT_FALSE(SetProcessPrivilege("SeShutdownPrivilege", true));
}

TEST(SystemRoutines, DriveSpaceOfAFolder) {
  testing::TempDir dir;
  std::int64_t free = 0, total = 0;
  ASSERT_TRUE(GetDriveSpace(dir.path(), free, total));
  EXPECT_GT(total, 0);
  EXPECT_LE(free, total);
  EXPECT_FALSE(GetDriveSpace(dir.path() / "missing", free, total));
  EXPECT_EQ(free, -1);
  EXPECT_EQ(total, -1);
  EXPECT_EQ(GetTempFolder().back(), '/');
}

}  // namespace
}  // namespace orbisal::tools
