#include "displays/gui/MoonPhasesPage.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QApplication>
#include <set>

namespace orbisal {
namespace {

RiseSetSettings Utc() {
  RiseSetSettings home;
  home.daylightRule = 2;
  return home;
}

void Click(QWidget* widget) {
  const QPointF at(2, 2);
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
}

// The row label under the page's point, found by its row number.
QLabel* RowPicture(MoonPhasesPage& page, int n) {
  for (QLabel* label : page.findChildren<QLabel*>()) {
    if (label->property("moonRow").toInt() == n && label->pixmap().isNull() == false) return label;
  }
  return nullptr;
}

TEST(MoonPhasesPage, RowClickOpensItsDateAndEmptyRowsDoNothing) {
  MoonPhasesPage page(ORBISAL_INSTALL_TREE);
  page.SetHome(Utc());
  std::vector<CivilDate> opened;
  page.openDate = [&](CivilDate d) { opened.push_back(d); };
  page.resize(570, 408);
  page.MoonPhaseDisplayBX(2024, 1);  // January 2024: four phases, row 5 empty
  ASSERT_TRUE(page.Tab().dates[4].Empty());

  QLabel* first = RowPicture(page, 1);
  QLabel* fifth = RowPicture(page, 5);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(fifth, nullptr);
  Click(fifth);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(fifth->cursor().shape(), Qt::ArrowCursor);
  Click(first);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (CivilDate{2024, 1, 4}));  // last quarter, 4 January
}

TEST(MoonPhasesPage, MissingPictureIsReportedOnce) {
  MoonPhasesPage page("/nonexistent-program-folder");
  std::vector<std::string> problems;
  page.report = [&](const std::string& p) { problems.push_back(p); };
  page.SetHome(Utc());
  page.MoonPhaseDisplayBX(2024, 1);
  page.MoonPhaseDisplayBX(2024, 2);
  std::set<std::string> distinct(problems.begin(), problems.end());
  EXPECT_EQ(distinct.size(), problems.size());
  EXPECT_FALSE(problems.empty());
}

}  // namespace
}  // namespace orbisal
