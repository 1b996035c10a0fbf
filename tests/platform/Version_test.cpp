#include "platform/Version.h"

#include <gtest/gtest.h>

#include <string>

TEST(Version, TextsMatchTheNewsFile) {
  EXPECT_EQ(std::string(orbisal::kVersionText), "1.06");
  EXPECT_EQ(std::string(orbisal::kBuildText), "1126");
}
