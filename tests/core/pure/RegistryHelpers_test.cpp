#include "core/system/RegistryHelpers.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal {
namespace {

using orbisal::testing::TempDir;

TEST(RegistryHelpers, StatusCodesAndTheCallersText) {
  TempDir dir;
  RegistryStore store(dir.path());
  std::string text = "kept";
  // Nothing stored yet.
  EXPECT_EQ(RegRead(store, kProgramRegistryKey, "Path", text), kRegistryValueMissing);
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(RegWriteMachineString(store, kProgramRegistryKey, "Path", "/opt/orbisal/"), kRegistryDone);
  EXPECT_EQ(RegReadMachineString(store, "Software\\Orbisal", "PATH", text), kRegistryDone);
  EXPECT_EQ(text, "/opt/orbisal/");
  // The current-user root is a different place.
  text = "kept";
  EXPECT_EQ(RegRead2(store, kProgramRegistryKey, "Path", text), kRegistryValueMissing);
  EXPECT_EQ(text, "kept");
  // An integer is not a string: it reads as missing, nothing raises.
  ASSERT_EQ(store.WriteInteger(RegistryRoot::kCurrentUser, "Software\\Test", "Count", 42), kRegistryDone);
  EXPECT_EQ(RegRead2(store, "Software\\Test", "Count", text), kRegistryValueMissing);
  RegRead3(store, "Software\\Test", "Count", text);
  EXPECT_EQ(text, "42");
  RegRead3(store, "Software\\Test", "None", text);
  EXPECT_EQ(text, "42");

  // A store that cannot be saved: a folder stands where its file would be.
  TempDir broken;
  std::filesystem::create_directories(broken.path() / RegistryStore::kFileName);
  RegistryStore refused(broken.path());
  EXPECT_EQ(RegWriteMachineString(refused, kProgramRegistryKey, "Path", "/x/"), kRegistryKeyNotOpened);
  EXPECT_EQ(RegRead(refused, kProgramRegistryKey, "Path", text), kRegistryKeyNotOpened);
  EXPECT_EQ(text, "42");
}

TEST(RegistryHelpers, TheRunLogSwitchTracesOneStart) {
  TempDir dir;
  RegistryStore store(dir.path());
  EXPECT_FALSE(RunLogSwitchOn(store));
  ASSERT_EQ(RegWriteMachineString(store, kProgramStateKey, "CRCW", "1"), kRegistryDone);
  EXPECT_TRUE(RunLogSwitchOn(store));
  EXPECT_EQ(ClearRunLogSwitch(store), kRegistryDone);
  EXPECT_FALSE(RunLogSwitchOn(store));
  ASSERT_EQ(RegWriteMachineString(store, kProgramStateKey, "CRCW", "yes"), kRegistryDone);
  EXPECT_FALSE(RunLogSwitchOn(store));
}

}  // namespace
}  // namespace orbisal
