/*
 * Compares controls that keep their painted pixels with Qt's own, and counts how often they really
 * draw. A Page builds the same group of controls twice in one window; a test changes both groups
 * alike, calls Flush() and compares the pixels shown. Drawn() sums the drawings of the keeping
 * group, so a showing that leaves the sum as it was came from kept pixels. The last test does
 * without a Page and renders two bare labels, to choose which part of them is painted.
 */
#include "platform/qt/KeptPaint.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <functional>

#include "support/Flush.h"
#include "support/WindowPicture.h"

namespace orbisal {
namespace {

using testing::Flush;

// Two like groups on one coloured page: on the left the keeping controls,
// on the right Qt's own.
struct Page {
  // The pointers have Qt's base types so that one change function serves both groups. The widgets
  // belong to the window through their parents; a Group only points at them.
  struct Group {
    QGroupBox* box;
    QLineEdit* edit;
    QRadioButton* radio;
    QLabel* label;
    QSpinBox* spin;
    QCheckBox* check;
    QComboBox* combo;
  };
  Page() {
    window.resize(420, 120);
    window.setAutoFillBackground(true);
    QPalette green = window.palette();
    green.setColor(QPalette::Window, QColor(0xC0, 0xDC, 0xC0));
    window.setPalette(green);
    kept = Make(10, new KeptGroupBox("Temperature", &window), new KeptLineEdit("273.15", nullptr),
                new KeptRadioButton("Kelvin", nullptr), new KeptLabel("°K", nullptr), new KeptSpinBox(nullptr),
                new KeptCheckBox("Exact", nullptr), new KeptComboBox(nullptr));
    plain = Make(215, new QGroupBox("Temperature", &window), new QLineEdit("273.15", nullptr),
                 new QRadioButton("Kelvin", nullptr), new QLabel("°K", nullptr), new QSpinBox(nullptr),
                 new QCheckBox("Exact", nullptr), new QComboBox(nullptr));
    auto* elsewhere = new QPushButton("Elsewhere", &window);  // holds the focus
    elsewhere->setGeometry(10, 95, 100, 22);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // With the focus on a button outside both groups, no edit in them blinks; a blinking one would
    // be drawn at every showing and spoil the counts of Drawn().
    elsewhere->setFocus();
    Flush();
  }
  // Sizes and places within the box are the same for both groups and only x differs: 10 + 195 ends
  // at 205, short of the other group's 215. The controls inside the box arrive without a parent,
  // and setParent hands them to it.
  Group Make(int x, QGroupBox* box, QLineEdit* edit, QRadioButton* radio, QLabel* label, QSpinBox* spin,
             QCheckBox* check, QComboBox* combo) {
    box->setGeometry(x, 5, 195, 85);
    edit->setParent(box);
    edit->setGeometry(8, 18, 120, 19);
    radio->setParent(box);
    radio->setGeometry(6, 40, 108, 14);
    label->setParent(box);
    label->setGeometry(8, 58, 60, 17);
    spin->setParent(box);
    // The value starts at 0, inside -5 to 5, so both arrows are enabled until a step takes it to
    // an end.
    spin->setRange(-5, 5);
    spin->setGeometry(130, 18, 15, 19);
    check->setParent(box);
    check->setGeometry(116, 40, 75, 14);
    combo->setParent(box);
    combo->addItems({"Celsius", "Fahrenheit"});
    combo->setGeometry(80, 58, 110, 22);
    return {box, edit, radio, label, spin, check, combo};
  }
  QImage Shown(const Group& g) { return testing::ShownPixels(window, *g.box); }
  // The casts hold for the kept group alone: the plain group's controls are not of these classes.
  int Drawn() const {
    return static_cast<KeptGroupBox*>(kept.box)->Kept().Drawn() +
           static_cast<KeptLineEdit*>(kept.edit)->Kept().Drawn() +
           static_cast<KeptRadioButton*>(kept.radio)->Kept().Drawn() +
           static_cast<KeptLabel*>(kept.label)->Kept().Drawn() +
           static_cast<KeptSpinBox*>(kept.spin)->Kept().Drawn() +
           static_cast<KeptCheckBox*>(kept.check)->Kept().Drawn() +
           static_cast<KeptComboBox*>(kept.combo)->Kept().Drawn();
  }
  QWidget window;
  Group kept, plain;
};

TEST(KeptPaint, LooksAsQtsOwnControlsAfterEveryChange) {
  Page page;
  // The steps build on one another, so their order matters: the renaming of item 1 shows only
  // because the step before chose it, and a minimum of 0 puts the arrows at the foot because the
  // value was just set to 0.
  const struct {
    const char* step;
    std::function<void(Page::Group&)> change;
  } steps[] = {
      {"as made", [](Page::Group&) {}},
      {"a new text", [](Page::Group& g) { g.edit->setText("-459.67"); }},
      {"checked", [](Page::Group& g) { g.radio->setChecked(true); }},
      {"box ticked", [](Page::Group& g) { g.check->setChecked(true); }},
      {"box partly ticked", [](Page::Group& g) { g.check->setCheckState(Qt::PartiallyChecked); }},
      {"another item", [](Page::Group& g) { g.combo->setCurrentIndex(1); }},
      {"an item renamed", [](Page::Group& g) { g.combo->setItemText(1, "Rankine"); }},
      {"no item", [](Page::Group& g) { g.combo->setCurrentIndex(-1); }},
      {"the list open", [](Page::Group& g) { g.combo->showPopup(); }},
      {"the list closed", [](Page::Group& g) { g.combo->hidePopup(); }},
      {"a new label", [](Page::Group& g) { g.label->setText("°F"); }},
      {"a new title", [](Page::Group& g) { g.box->setTitle("Heat"); }},
      {"arrows at the top", [](Page::Group& g) { g.spin->setValue(5); }},
      {"arrows between", [](Page::Group& g) { g.spin->setValue(0); }},
      {"arrows at the foot", [](Page::Group& g) { g.spin->setMinimum(0); }},
      {"new text colours", [](Page::Group& g) {
         // Set on the box, the colours reach the controls inside by inheritance, so their kept
         // pixels must be renewed though none of them was changed itself.
         QPalette palette = g.box->palette();
         palette.setColor(QPalette::Text, QColor(0, 0, 0xC0));
         palette.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
         g.box->setPalette(palette);
       }},
      {"disabled", [](Page::Group& g) { g.box->setEnabled(false); }},
      {"enabled", [](Page::Group& g) { g.box->setEnabled(true); }},
      {"a larger font", [](Page::Group& g) {
         QFont font = g.box->font();
         font.setPointSizeF(font.pointSizeF() * 1.4);
         g.box->setFont(font);
       }},
      {"moved", [](Page::Group& g) { g.edit->move(20, 16); }},
  };
  for (const auto& s : steps) {
    s.change(page.kept);
    s.change(page.plain);
    Flush();
    EXPECT_TRUE(page.Shown(page.kept) == page.Shown(page.plain)) << s.step;
    // Shown again, from the kept pixels.
    EXPECT_TRUE(page.Shown(page.kept) == page.Shown(page.plain)) << s.step << ", again";
  }
  // A new colour beneath: the controls are drawn anew on it.
  QPalette blue = page.window.palette();
  blue.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xFF));
  page.window.setPalette(blue);
  Flush();
  EXPECT_TRUE(page.Shown(page.kept) == page.Shown(page.plain)) << "a new colour beneath";
}

TEST(KeptPaint, AGroupShownAgainCopiesAndAChangedControlIsDrawnAnew) {
  Page page;
  (void)page.Shown(page.kept);
  const int first = page.Drawn();
  ASSERT_GT(first, 0);
  page.kept.box->hide();
  Flush();
  page.kept.box->show();
  (void)page.Shown(page.kept);
  EXPECT_EQ(page.Drawn(), first) << "every control was copied";
  page.kept.edit->setText("0");
  (void)page.Shown(page.kept);
  EXPECT_EQ(page.Drawn(), first + 1) << "only the changed control was drawn";
  page.kept.spin->setValue(3);
  (void)page.Shown(page.kept);
  EXPECT_EQ(page.Drawn(), first + 2) << "only the spin box whose arrows changed was drawn";
  page.kept.check->setChecked(true);
  page.kept.combo->setCurrentIndex(1);
  (void)page.Shown(page.kept);
  EXPECT_EQ(page.Drawn(), first + 4) << "only the ticked box and the list with a new item were drawn";
  page.kept.edit->setFocus();  // a focused edit blinks: drawn every time
  (void)page.Shown(page.kept);
  // Taken after one showing with the focus, so that any drawing due to the focus change itself is
  // already counted.
  const int focused = page.Drawn();
  (void)page.Shown(page.kept);
  EXPECT_GT(page.Drawn(), focused);
}

// A paint of part of a control whose look has changed leaves the rest of its
// pixels from before: they are not kept as the new look's.
TEST(KeptPaint, APaintOfPartOfAChangedControlIsNotKept) {
  KeptLabel kept("Sunrise");
  QLabel plain("Sunrise");
  for (QLabel* label : {static_cast<QLabel*>(&kept), &plain}) label->resize(80, 17);
  // Only the pixels in part are painted; the rest of the image stays white. Without
  // DrawWindowBackground the label leaves its ground to the image.
  auto shown = [](QLabel& label, const QRegion& part) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    label.render(&image, QPoint(), part, QWidget::DrawChildren);
    return image;
  };
  const QRegion whole(0, 0, 80, 17);
  EXPECT_TRUE(shown(kept, whole) == shown(plain, whole));
  kept.setText("Sunset");
  plain.setText("Sunset");
  (void)shown(kept, QRegion(0, 0, 6, 17));
  // Only columns 0 to 5 of 80 were painted as "Sunset". Were that picture kept as complete,
  // columns 6 to 79 would still show "Sunrise" here.
  EXPECT_TRUE(shown(kept, whole) == shown(plain, whole));
  EXPECT_TRUE(shown(kept, whole) == shown(plain, whole)) << "again";
}

}  // namespace
}  // namespace orbisal
