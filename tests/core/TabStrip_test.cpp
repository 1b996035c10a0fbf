#include "core/gui/TabStrip.h"

#include "core/pages/TabPages.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QTest>

#include "support/Flush.h"

namespace {

using orbisal::TabStrip;

// The regions a widget is asked to paint, from the last Reset on.
class PaintRegions final : public QObject {
 public:
  explicit PaintRegions(QWidget& w) { w.installEventFilter(this); }
  void Reset() { painted = QRegion(); }
  QRegion painted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return QObject::eventFilter(watched, event);
  }
};

using orbisal::testing::Flush;

// The strip as it stands in the window's backing store: what the screen shows.
QImage Shown(TabStrip& strip) {
  QPaintDevice* device = strip.backingStore()->paintDevice();
  EXPECT_EQ(device->devType(), QInternal::Image);
  return static_cast<QImage*>(device)->copy(strip.rect());
}

// The strip of the main window, 22 captions over three rows.
struct Strip {
  Strip() {
    QStringList captions;
    for (const orbisal::TabPage& page : orbisal::kTabPages)
      captions << QString::fromUtf8(page.caption.data(), static_cast<qsizetype>(page.caption.size()));
    strip.SetCaptions(captions);
    strip.resize(576, strip.sizeHint().height());
    strip.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&strip));
    Flush();
  }
  TabStrip strip;
};

// Where a tab's drawing may reach: a few pixels round it, and for the
// current tab on down to the strip's edge.
QRegion Around(const TabStrip& strip, int index) {
  QRect reach = strip.TabRect(index).adjusted(-4, -4, 4, 4);
  if (index == strip.Current()) reach.setBottom(strip.height());
  return reach;
}

TEST(TabStrip, ASwitchWithinARowPaintsOnlyTheTwoTabs) {
  Strip s;
  TabStrip& strip = s.strip;
  ASSERT_EQ(strip.RowCount(), 3);
  // Tabs 0 and 1 share a row; the current one's row is at the bottom.
  const QRect first = strip.TabRect(0);
  ASSERT_EQ(strip.TabRect(1).top(), first.top());
  PaintRegions regions(strip);
  strip.SetCurrent(1);
  Flush();
  ASSERT_EQ(strip.TabRect(0), first) << "no row moved";
  EXPECT_TRUE(regions.painted.contains(strip.TabRect(0)));
  EXPECT_TRUE(regions.painted.contains(strip.TabRect(1)));
  const QRegion allowed = Around(strip, 0) + Around(strip, 1);
  EXPECT_TRUE((regions.painted - allowed).isEmpty()) << "painted beyond the two tabs";
  for (int i = 0; i < strip.Count(); ++i) {
    if (strip.TabRect(i).top() == first.top()) continue;  // the same row's tabs may be touched at the edges
    EXPECT_FALSE(regions.painted.intersects(strip.TabRect(i).adjusted(4, 4, -4, -4))) << i;
  }
}

TEST(TabStrip, ASwitchToAnotherRowPaintsEveryTabThatMoved) {
  Strip s;
  TabStrip& strip = s.strip;
  std::vector<QRect> before;
  for (int i = 0; i < strip.Count(); ++i) before.push_back(strip.TabRect(i));
  const int elsewhere = orbisal::kTabPageCount - 1;
  ASSERT_NE(strip.TabRect(elsewhere).top(), strip.TabRect(strip.Current()).top());
  PaintRegions regions(strip);
  strip.SetCurrent(elsewhere);
  Flush();
  int moved = 0;
  for (int i = 0; i < strip.Count(); ++i) {
    if (strip.TabRect(i) == before[static_cast<std::size_t>(i)]) continue;
    ++moved;
    EXPECT_TRUE(regions.painted.contains(strip.TabRect(i))) << i;
    EXPECT_TRUE(regions.painted.contains(before[static_cast<std::size_t>(i)])) << i;
  }
  EXPECT_GT(moved, 0) << "the rows turned";
}

// After every switch, every hover and every highlight, the strip on screen
// equals one painted afresh as a whole.
TEST(TabStrip, WhatASwitchLeavesOnScreenEqualsAStripPaintedWhole) {
  Strip s;
  TabStrip& strip = s.strip;
  auto expectWhole = [&strip](const char* step, int index) {
    Flush();
    const QImage shown = Shown(strip);
    strip.update();
    Flush();
    EXPECT_TRUE(shown == Shown(strip)) << step << " " << index;
  };
  for (int i = 0; i < strip.Count(); ++i) {
    strip.SetCurrent(i);
    expectWhole("switch to", i);
  }
  for (int i : {3, 20, 0, 11, 12, 1}) {
    strip.SetCurrent(i);
    expectWhole("switch back to", i);
  }
  for (int i : {4, 5, 17}) {
    QTest::mouseMove(&strip, strip.TabRect(i).center());
    expectWhole("hover over", i);
  }
  strip.SetHighlighted(4, true);
  expectWhole("highlight", 4);
  strip.SetHighlighted(4, false);
  expectWhole("highlight off", 4);
}

}  // namespace
