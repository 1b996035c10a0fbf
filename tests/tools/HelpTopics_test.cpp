#include "tools/HelpTopics.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal::tools {
namespace {

TEST(HelpTopics, TabsAndButtons) {
  EXPECT_EQ(TabTopic(12), "HDK3B9ACABF");  // the hidden Julian page
  EXPECT_EQ(TabTopic(16), "HDK3B9ACACB");
  EXPECT_EQ(TabTopic(11), "HDK3B9ACA2B");
  EXPECT_EQ(TabTopic(21), "HDK3B9ACA2D");
  EXPECT_FALSE(TabTopic(22));
  EXPECT_FALSE(TabTopic(-1));
  EXPECT_EQ(ManualTopic(false), kContentsTopic);
  EXPECT_EQ(ManualTopic(true), kGlobeManualTopic);  // the globe's manual, not a file name
}

// Every topic the program can ask for has its anchor in the shipped manual.
TEST(HelpTopics, TheShippedManualHoldsEveryTopic) {
  const std::string manual = testing::ReadFile(std::filesystem::path(ORBISAL_SHIPPED_DATA) / kManualFile);
  ASSERT_FALSE(manual.empty());
  std::vector<std::string> topics = {kContentsTopic, kBugFixesTopic, kNewFeaturesTopic, kGlobeManualTopic,
                                     kCalculatorTopic, "HDKOnThisDay"};
  for (int page = 0; TabTopic(page); ++page) topics.push_back(*TabTopic(page));
  for (const std::string& topic : topics)
    EXPECT_NE(manual.find("id=\"" + topic + "\""), std::string::npos) << topic;
}

}  // namespace
}  // namespace orbisal::tools
