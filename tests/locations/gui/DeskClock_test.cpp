#include "locations/gui/DeskClock.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "support/TempDir.h"

namespace orbisal {
namespace {

int ClickAt(TForm6& desk, QPoint at) {
  int slot = 0;
  QObject::connect(&desk, &TForm6::CompareRequested, [&](int s) { slot = s; });
  QMouseEvent press(QEvent::MouseButtonPress, at, desk.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&desk, &press);
  return slot;
}

// In the 2x1 strip the first clock is home and the second the chosen
// favourite: a click acts on the place the clock shows.
TEST(TForm6, TwoByOneClicksActOnThePlacesShown) {
  testing::TempDir dir;
  WorldClockInputs in;
  for (std::size_t n = 0; n < 8; ++n) in.places[n] = {"City " + std::to_string(n + 1), "+00.00", 0, false, 0, 0};
  in.homeSlot = 6;
  const DateTime now = EncodeDate(2026, 3, 1) + 0.5;
  TForm6 desk(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr, [&] { return now; });
  desk.deskClockSlot = 3;
  desk.SetStyle(DeskClockStyle::kTwoByOne);
  EXPECT_EQ(ClickAt(desk, {20, 10}), 6);
  TForm6 again(dir.path() / "ZUDOVED.INI", [&] { return UpdateWorldClockRows(in, now); }, nullptr,
               [&] { return now; });
  again.deskClockSlot = 3;
  again.SetStyle(DeskClockStyle::kTwoByOne);
  EXPECT_EQ(ClickAt(again, {150, 10}), 3);
  EXPECT_TRUE(desk.Button6Click());
  EXPECT_EQ(ReadDeskClockSettings(dir.path() / "ZUDOVED.INI").style, static_cast<int>(DeskClockStyle::kTwoByOne));
}

}  // namespace
}  // namespace orbisal
