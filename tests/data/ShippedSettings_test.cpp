// The shipped settings files read cleanly through the settings table.
#include <gtest/gtest.h>

#include "core/settings/NewsFile.h"
#include "core/settings/SettingsFiles.h"
#include "platform/DateTime.h"

namespace orbisal {
namespace {

const std::filesystem::path kTree = ORBISAL_INSTALL_TREE_DIR;

TEST(ShippedSettings, EveryRequiredFileIsThereAndEveryValueReads) {
  EXPECT_TRUE(MissingSettingsFiles(kTree).empty());
  Settings s;
  SettingsReport report = ReadSettingsFiles(kTree, s);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
  ApplyStartupRules(s);
  EXPECT_EQ(s.StartCount, 1);
  EXPECT_EQ(s.EventNames[0], "Master Event File 2018");
  EXPECT_LE(s.SchemeCount, kMaxEventSchemes);
}

TEST(ShippedSettings, TheNewsFileIsValidAndHasARamadanRule) {
  EXPECT_TRUE(ValidateNewsFile(kTree / kNewsFileName, {}).empty());
  NewsValues news;
  EXPECT_TRUE(ReadNewsFile(kTree / kNewsFileName, news).ok());
  EXPECT_TRUE(news.RamadanRule);
  EXPECT_LT(news.RamadanStart, news.RamadanEnd);
}

}  // namespace
}  // namespace orbisal
