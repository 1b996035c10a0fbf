#include "platform/qt/SharedPrimitiveStyle.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "support/Flush.h"
#include "support/WindowPicture.h"

namespace orbisal {
namespace {

using testing::Flush;

// Two like groups of like controls on one coloured page: on the left they
// share their frames through the style, on the right Qt draws every one.
// The groups stand at different offsets, odd and even, so a copied frame
// lands on other pixels than the one it was drawn at.
struct Page {
  struct Group {
    QGroupBox* box = nullptr;
    std::vector<QLineEdit*> edits;
    std::vector<QRadioButton*> radios;
    QSpinBox* spin = nullptr;
  };
  Page() : shared(SharedPrimitiveStyle::Make({QStyle::PE_PanelLineEdit, QStyle::PE_IndicatorRadioButton,
                                              QStyle::PE_FrameGroupBox},
                                             {QStyle::CC_SpinBox})) {
    window.resize(450, 150);
    window.setAutoFillBackground(true);
    QPalette green = window.palette();
    green.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
    window.setPalette(green);
    left = Make(5, 4);
    right = Make(226, 7);
    for (QWidget* w : left.box->findChildren<QWidget*>()) w->setStyle(shared.get());
    left.box->setStyle(shared.get());
    auto* elsewhere = new QPushButton("Elsewhere", &window);  // holds the focus
    elsewhere->setGeometry(5, 125, 100, 22);
    elsewhere->setFocus();
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    Flush();
  }
  Group Make(int x, int y) {
    Group g;
    g.box = new QGroupBox("Distance", &window);
    g.box->setGeometry(x, y, 215, 115);
    for (int i = 0; i < 4; ++i) {
      auto* edit = new QLineEdit(i == 0 ? "12.5" : "0.00000000", g.box);
      edit->setGeometry(90, 16 + i * 17, 115, 17);
      g.edits.push_back(edit);
      auto* radio = new QRadioButton(i == 0 ? "Miles" : i == 1 ? "Metres" : i == 2 ? "Yards" : "Feet", g.box);
      radio->setGeometry(6, 38 + i * 14, 80, 14);
      radio->setChecked(i == 0);
      g.radios.push_back(radio);
    }
    g.spin = new QSpinBox(g.box);
    g.spin->setRange(-5, 5);
    g.spin->setGeometry(66, 16, 15, 19);
    return g;
  }
  QImage Shown(const Group& g) { return testing::ShownPixels(window, *g.box); }
  std::unique_ptr<SharedPrimitiveStyle> shared;  // outlives the window's controls
  QWidget window;
  Group left, right;
};

TEST(SharedPrimitiveStyle, LooksAsQtsOwnDrawingAfterEveryChange) {
  Page page;
  ASSERT_NE(page.shared, nullptr);
  const struct {
    const char* step;
    std::function<void(Page::Group&)> change;
  } steps[] = {
      {"as made", [](Page::Group&) {}},
      {"a new text", [](Page::Group& g) { g.edits[2]->setText("-459.67"); }},
      {"another unit", [](Page::Group& g) { g.radios[2]->setChecked(true); }},
      {"one read-only", [](Page::Group& g) { g.edits[1]->setReadOnly(true); }},
      {"one without a frame", [](Page::Group& g) { g.edits[3]->setFrame(false); }},
      {"arrows at the top", [](Page::Group& g) { g.spin->setValue(5); }},
      {"one disabled", [](Page::Group& g) { g.edits[0]->setEnabled(false); }},
      {"new colours", [](Page::Group& g) {
         QPalette palette = g.box->palette();
         palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE0));
         palette.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xFF));
         g.box->setPalette(palette);
       }},
      {"all disabled", [](Page::Group& g) { g.box->setEnabled(false); }},
      {"all enabled", [](Page::Group& g) { g.box->setEnabled(true); }},
      {"a wider edit", [](Page::Group& g) { g.edits[1]->resize(120, 17); }},
      {"an edit overlapping its neighbour", [](Page::Group& g) { g.edits[2]->move(88, 45); }},
  };
  for (const auto& s : steps) {
    s.change(page.left);
    s.change(page.right);
    Flush();
    EXPECT_TRUE(page.Shown(page.left) == page.Shown(page.right)) << s.step;
  }
  // A new colour beneath the groups.
  QPalette blue = page.window.palette();
  blue.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
  page.window.setPalette(blue);
  Flush();
  EXPECT_TRUE(page.Shown(page.left) == page.Shown(page.right)) << "a new colour beneath";
}

TEST(SharedPrimitiveStyle, DrawsEachLookOnceAndCopiesItToTheOthers) {
  Page page;
  ASSERT_NE(page.shared, nullptr);
  (void)page.Shown(page.left);
  // Four edits, four round buttons (one checked), a spin box and the
  // group's frame: at most one drawing per look and ground beneath.
  const int drawn = page.shared->Drawn();
  EXPECT_GT(page.shared->Copied(), 0);
  EXPECT_LE(drawn, 6);
  // Shown again: nothing new to draw.
  (void)page.Shown(page.left);
  EXPECT_EQ(page.shared->Drawn(), drawn);
}

TEST(SharedPrimitiveStyle, AFramePaintedInPartIsNotCopiedToTheNext) {
  Page page;
  ASSERT_NE(page.shared, nullptr);
  // Two edits of a size not drawn yet: the first painted only in part,
  // the second whole. The first's pixels are no picture of its frame.
  std::vector<QImage> shots;
  for (QStyle* style : {static_cast<QStyle*>(page.shared.get()), QApplication::style()}) {
    QLineEdit first("7"), second("7");
    for (QLineEdit* edit : {&first, &second}) {
      edit->setStyle(style);
      edit->resize(77, 17);
    }
    // The ground each edit fills itself with, so that what lies beneath
    // looks alike to both.
    const QColor ground = first.palette().color(QPalette::Window);
    QImage shot(77, 17, QImage::Format_ARGB32_Premultiplied);
    shot.fill(ground);
    first.render(&shot, QPoint(), QRegion(0, 0, 30, 17));
    shot.fill(ground);
    second.render(&shot);
    shots.push_back(shot);
  }
  EXPECT_TRUE(shots[0] == shots[1]);
}

}  // namespace
}  // namespace orbisal
