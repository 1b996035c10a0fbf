#include "tools/Tips.h"

#include <gtest/gtest.h>

#include <map>

#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

TEST(Tips, ReadsOneTipALine) {
  testing::TempDir dir;
  EXPECT_EQ(ReadTips(dir.Write("a.txt", "one\r\ntwo\r\n")), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(ReadTips(dir.Write("b.txt", "")), std::vector<std::string>{""});
  EXPECT_EQ(ReadTips(dir.Write("c.txt", "only")), std::vector<std::string>{"only"});
  std::string error;
  EXPECT_FALSE(ReadTips(dir.path() / "missing.txt", &error));
  EXPECT_NE(error.find("missing.txt"), std::string::npos);
}

TEST(Tips, EveryLineIsAsLikelyAsAnother) {
  const std::vector<std::string> tips{"a", "b", "c", "d"};
  std::mt19937 random(12345);
  std::map<std::string, int> counts;
  for (int i = 0; i < 40000; ++i) ++counts[DrawTip(tips, random)];
  ASSERT_EQ(counts.size(), 4u);
  for (const auto& [tip, count] : counts) EXPECT_NEAR(count, 10000, 400) << tip;  // about 4 sigma
}

TEST(Tips, TheShippedFileHasTips) {
  const auto tips = ReadTips(std::filesystem::path(ORBISAL_SHIPPED_DATA) / "TIPS.TXT");
  ASSERT_TRUE(tips);
  EXPECT_GT(tips->size(), 5u);
}

}  // namespace
}  // namespace orbisal::tools
