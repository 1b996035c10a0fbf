#include "tools/RunAtStart.h"

#include <gtest/gtest.h>


#include "core/system/Autostart.h"
#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

TEST(RunAtStart, MakesAndRemovesTheEntryAndSaysSo) {
  testing::TempDir dir;
  const auto folder = dir.path() / "autostart";
  const AutostartChange made = JvBitBtn34Click(true, folder, "/opt/orbisal/orbisal");
  EXPECT_TRUE(made.ok) << made.message;
  EXPECT_TRUE(std::filesystem::exists(folder / kAutostartEntry));
  const AutostartChange removed = JvBitBtn34Click(false, folder, "/opt/orbisal/orbisal");
  EXPECT_TRUE(removed.ok);
  EXPECT_FALSE(std::filesystem::exists(folder / kAutostartEntry));
}

TEST(RunAtStart, AFolderThatCannotHoldTheEntryIsReported) {
  testing::TempDir dir;
  dir.Write("autostart", "a file in the folder's place");
  const AutostartChange made = JvBitBtn34Click(true, dir.path() / "autostart", "/opt/orbisal/orbisal");
  EXPECT_FALSE(made.ok);
  EXPECT_NE(made.message.find("Failed to set data"), std::string::npos);
}

}  // namespace
}  // namespace orbisal::tools
