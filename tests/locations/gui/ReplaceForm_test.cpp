#include "locations/gui/ReplaceForm.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

LocationRecord City(const std::string& name, const std::string& rank) {
  LocationRecord r{};
  r[0] = name;
  r[1] = "Land";
  r[kLocZone - 1] = "1";
  r[kLocRank - 1] = rank;
  return r;
}

// The highlight always shows the slot that Replace overwrites, and the home
// can never be chosen.
TEST(TReplaceForm, TheHighlightedSlotIsTheOneReplaced) {
  std::vector<LocationRecord> eight;
  const char* ranks[] = {"8", "4", "1", "2", "3", "5", "6", "7"};
  for (int i = 0; i < 8; ++i) eight.push_back(City("C" + std::to_string(i), ranks[i]));
  TReplaceForm form;
  int replaced = 0;
  QObject::connect(&form, &TReplaceForm::Replace, [&](int slot) { replaced = slot; });
  form.Fill(eight, City("New", ""), {"(+00.00) UTC"});
  EXPECT_EQ(form.ReplaceSlot(), 3);  // ranked "1"
  form.ChooseSlot(1);                // the home: refused
  EXPECT_EQ(form.ReplaceSlot(), 3);
  form.ChooseSlot(6);
  form.Fill(eight, City("Other", ""), {"(+00.00) UTC"});  // a later showing starts again at rank "1"
  EXPECT_EQ(form.ReplaceSlot(), 3);
  form.ChooseSlot(5);
  form.Button2Click();
  EXPECT_EQ(replaced, 5);
}

}  // namespace
}  // namespace orbisal
