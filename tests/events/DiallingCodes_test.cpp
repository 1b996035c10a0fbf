#include "events/DiallingCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace orbisal {
namespace {

int CodeOf(const std::string& item) { return std::stoi(item.substr(0, item.find(' '))); }
std::string NameOf(const std::string& item) { return item.substr(item.find(" - ") + 3); }

TEST(DiallingCodes, BothListsHoldTheSameEntriesInTheirOrders) {
  const std::vector<std::string> byCode = DiallingCodeItems(DiallingOrder::kByCode);
  const std::vector<std::string> byName = DiallingCodeItems(DiallingOrder::kByName);
  ASSERT_GT(byCode.size(), 200u);
  EXPECT_EQ(std::multiset<std::string>(byCode.begin(), byCode.end()),
            std::multiset<std::string>(byName.begin(), byName.end()));
  EXPECT_TRUE(std::is_sorted(byCode.begin(), byCode.end(),
                             [](const std::string& a, const std::string& b) { return CodeOf(a) < CodeOf(b); }));
  EXPECT_TRUE(std::is_sorted(byName.begin(), byName.end(), [](const std::string& a, const std::string& b) {
    return NameOf(a) < NameOf(b);
  }));
  EXPECT_EQ(byName.front(), "93 - Afghanistan");
  EXPECT_EQ(CodeOf(byCode.front()), 1);
}

TEST(DiallingCodes, KnownCodesAndSharedOnes) {
  const std::vector<std::string> items = DiallingCodeItems(DiallingOrder::kByCode);
  const auto has = [&](const char* item) { return std::find(items.begin(), items.end(), item) != items.end(); };
  for (const char* item : {"1 - Canada", "1 - United States", "44 - United Kingdom", "44 - Isle of Man",
                           "49 - Germany", "33 - France", "61 - Australia", "81 - Japan", "7 - Kazakhstan",
                           "7 - Russian Federation"})
    EXPECT_TRUE(has(item)) << item;
  std::set<std::string> names;
  for (const std::string& item : items) EXPECT_TRUE(names.insert(NameOf(item)).second) << item;  // one entry per name
}

}  // namespace
}  // namespace orbisal
