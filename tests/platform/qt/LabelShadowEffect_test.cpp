/*
 * Holds LabelShadowEffect to the pixels of Qt's drop shadow effect, and to working them out no
 * more often than needed. The tests build two like backdrops, one for each effect, treat both the
 * same way and compare whole pictures. Renderings() counts for one effect, while WorkedOut() and
 * RenderedByQt() are static counts, so the tests read those before and after a paint and compare
 * the difference. The order of painting and reading is therefore part of these checks.
 */
#include "platform/qt/LabelShadowEffect.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <memory>
#include <string>

#include "support/GradientBackdrop.h"
#include "support/WindowPicture.h"

namespace orbisal {
namespace {

using Backdrop = testing::GradientBackdrop;

struct ShadowCase {
  qreal pixelRatio;
  qreal blurRadius;
  QColor color;
};

// A backdrop with one white label on it, shadowed by Qt's effect or by ours.
struct Scene {
  Backdrop backdrop;
  QLabel* label = nullptr;
  // Stays null in a scene with Qt's effect, so only a scene made with ours may read it.
  LabelShadowEffect* kept = nullptr;

  Scene(const ShadowCase& c, bool ours) {
    backdrop.resize(160, 40);
    label = new QLabel("Full Moon 13 Mar", &backdrop);
    QFont font = label->font();
    font.setPixelSize(11);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet("color: white; background: transparent;");
    label->setGeometry(12, 10, 120, 16);
    if (ours) {
      // The constructor is given the label and needs no setGraphicsEffect after it, unlike Qt's
      // effect below.
      kept = new LabelShadowEffect(label, QPointF(1, 1), c.blurRadius, c.color);
    } else {
      auto* shadow = new QGraphicsDropShadowEffect(label);
      shadow->setOffset(1, 1);
      shadow->setBlurRadius(c.blurRadius);
      shadow->setColor(c.color);
      label->setGraphicsEffect(shadow);
    }
  }

  // The image is sized in device pixels, 320 by 80 for the 160 by 40 backdrop at ratio 2, and the
  // ratio is set before painting so that the logical size fills it. The fill matters because a new
  // QImage holds undefined pixels.
  QImage Picture(qreal pixelRatio) {
    QImage image(backdrop.size() * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(0);
    backdrop.render(&image);
    return image;
  }
};

class LabelShadowEffectPixels : public ::testing::TestWithParam<ShadowCase> {};

// The kept shadow gives Qt's pixels, at the first paint and at a repaint.
TEST_P(LabelShadowEffectPixels, EqualToQtsDropShadow) {
  const ShadowCase c = GetParam();
  Scene qt(c, false);
  Scene ours(c, true);
  const QImage expected = qt.Picture(c.pixelRatio);
  EXPECT_EQ(ours.Picture(c.pixelRatio), expected);
  // Nothing has changed since the last picture, so this one must come from the kept rendering and
  // leave the count below at 1.
  EXPECT_EQ(ours.Picture(c.pixelRatio), expected);
  EXPECT_EQ(ours.kept->Renderings(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LabelShadowEffectPixels,
                         ::testing::Values(ShadowCase{1.0, 4, QColor(0, 0, 0, 220)},
                                           ShadowCase{2.0, 4, QColor(0, 0, 0, 220)},
                                           ShadowCase{1.0, 0, Qt::black},
                                           ShadowCase{2.0, 0, Qt::black},
                                           ShadowCase{1.0, 4, QColor(0, 0, 0, 160)}));

// Each change the label's paint reads renews the kept rendering, which then
// again equals Qt's; a repaint with nothing changed keeps it.
TEST(LabelShadowEffect, RenewedWhenTheLabelChanges) {
  const ShadowCase c{1.0, 4, QColor(0, 0, 0, 220)};
  Scene qt(c, false);
  Scene ours(c, true);
  struct Change {
    const char* what;
    void (*apply)(QLabel*);
  };
  // The move is listed too: it raises Renderings(), although a different place alone adds nothing
  // to WorkedOut(), as the test of labels that render alike shows.
  const Change changes[] = {
      {"text", [](QLabel* l) { l->setText("New Moon 29 Mar"); }},
      {"font", [](QLabel* l) {
         QFont f = l->font();
         f.setPixelSize(12);
         l->setFont(f);
       }},
      {"size", [](QLabel* l) { l->resize(140, 18); }},
      {"colour", [](QLabel* l) { l->setStyleSheet("color: yellow; background: transparent;"); }},
      {"alignment", [](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignVCenter); }},
      {"place", [](QLabel* l) { l->move(20, 14); }},
  };
  // This first paint makes the initial rendering, so that from the count read next only a change
  // should raise it.
  ours.Picture(1.0);
  int renderings = ours.kept->Renderings();
  // The changes pile up on the same two labels. Each is followed by two pictures of ours: the
  // first must raise the count by exactly one, the second must leave it.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply(qt.label);
    change.apply(ours.label);
    EXPECT_EQ(ours.Picture(1.0), qt.Picture(1.0));
    EXPECT_EQ(ours.kept->Renderings(), renderings + 1);
    ours.Picture(1.0);
    EXPECT_EQ(ours.kept->Renderings(), renderings + 1);
    renderings = ours.kept->Renderings();
  }
}

// Painted at another pixel ratio the label is rendered again for it.
TEST(LabelShadowEffect, RenewedForAnotherPixelRatio) {
  const ShadowCase c{1.0, 4, QColor(0, 0, 0, 220)};
  Scene qt(c, false);
  Scene ours(c, true);
  EXPECT_EQ(ours.Picture(1.0), qt.Picture(1.0));
  EXPECT_EQ(ours.Picture(2.0), qt.Picture(2.0));
  EXPECT_EQ(ours.kept->Renderings(), 2);
}

// Labels that render alike, wherever they stand, share one rendering; one
// that differs in anything its paint reads works out its own. Every label
// still shows Qt's pixels.
TEST(LabelShadowEffect, SharedAmongLabelsThatRenderAlike) {
  // Builds the same seven labels with either effect. The backdrop is held by pointer because a
  // widget cannot be copied, and the labels are destroyed with it as its children.
  const auto scene = [](bool ours) {
    auto backdrop = std::make_unique<Backdrop>();
    backdrop->resize(200, 90);
    const struct {
      const char* text;
      int x, y, w;
    } labels[] = {{"Tue", 10, 8, 34}, {"Tue", 90, 30, 34}, {"Tue", 130, 52, 34}, {"Wed", 10, 52, 34},
                  {"Tue", 40, 70, 40}, {"", 150, 8, 34}, {"", 150, 30, 34}};
    for (const auto& l : labels) {
      auto* label = new QLabel(l.text, backdrop.get());
      QFont font = label->font();
      font.setPointSize(8);
      font.setBold(true);
      label->setFont(font);
      label->setStyleSheet("color: white; background: transparent;");
      label->setGeometry(l.x, l.y, l.w, 13);
      if (ours) {
        new LabelShadowEffect(label, QPointF(1, 1), 4, QColor(0, 0, 0, 220));
      } else {
        auto* shadow = new QGraphicsDropShadowEffect(label);
        shadow->setOffset(1, 1);
        shadow->setBlurRadius(4);
        shadow->setColor(QColor(0, 0, 0, 220));
        label->setGraphicsEffect(shadow);
      }
    }
    return backdrop;
  };
  const auto picture = [](QWidget& w, qreal ratio) { return testing::WidgetPicture(w, ratio); };
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    auto qt = scene(false);
    auto ours = scene(true);
    // Read after the scene is built and before its first paint. At the second ratio four are
    // worked out again, since pixels made for ratio 1 do not serve ratio 2.
    const int before = LabelShadowEffect::WorkedOut();
    EXPECT_EQ(picture(*ours, ratio), picture(*qt, ratio));
    // "Tue" at 34 pixels, "Wed", "Tue" at 40 pixels and the empty label.
    EXPECT_EQ(LabelShadowEffect::WorkedOut() - before, 4);
    EXPECT_EQ(picture(*ours, ratio), picture(*qt, ratio));
    EXPECT_EQ(LabelShadowEffect::WorkedOut() - before, 4);
  }
}


// Labels of every kind the program shadows, and some it may: those that show
// only plain text (no frame) are painted by their style without QWidget::render, the
// others by Qt's rendering; each equals Qt's drop shadow at both scales.
TEST(LabelShadowEffect, EveryKindOfLabelEqualsQtsDropShadow) {
  struct Kind {
    const char* what;
    // Also sets the expected count: a plain label leaves RenderedByQt() as it was, any other
    // raises it by one at its first paint.
    bool plain;  // painted without QWidget::render
    void (*make)(QLabel*);
  };
  const auto white = [](QLabel* l) { l->setStyleSheet("color: white; background: transparent;"); };
  // Static, so that the lambdas below can use it without a capture; with one they would no longer
  // convert to the function pointer in Kind.
  static const auto whiteLabel = white;
  const Kind kinds[] = {
      {"left", true, [](QLabel* l) { whiteLabel(l); }},
      {"right", true, [](QLabel* l) {
         whiteLabel(l);
         l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
       }},
      {"centred", true, [](QLabel* l) {
         whiteLabel(l);
         l->setAlignment(Qt::AlignCenter);
       }},
      {"wider than the label", true, [](QLabel* l) {
         whiteLabel(l);
         l->setText("Thanksgiving Day (United States of America)");
       }},
      {"margin and indent", true, [](QLabel* l) {
         whiteLabel(l);
         l->setMargin(2);
         l->setIndent(5);
       }},
      {"word wrap", true, [](QLabel* l) {
         whiteLabel(l);
         l->setWordWrap(true);
         l->setText("Full Moon on the thirteenth of March");
       }},
      {"tabs", true, [](QLabel* l) {
         whiteLabel(l);
         l->setText("Full\tMoon");
       }},
      {"right to left", true, [](QLabel* l) {
         whiteLabel(l);
         l->setText(QString::fromUtf8("\u05d9\u05e8\u05d7 \u05de\u05dc\u05d0 13"));
       }},
      {"disabled", true, [](QLabel* l) {
         whiteLabel(l);
         l->setEnabled(false);
       }},
      {"palette, no style sheet", true, [](QLabel* l) {
         QPalette p = l->palette();
         p.setColor(QPalette::WindowText, Qt::yellow);
         l->setPalette(p);
       }},
      {"a frame", false, [](QLabel* l) {
         whiteLabel(l);
         l->setFrameStyle(QFrame::Box | QFrame::Plain);
       }},
      {"a styled background", true, [](QLabel* l) {
         // A border from the style sheet does not count as a frame here: this label still does
         // without Qt's rendering, whereas the one given a frame by setFrameStyle in the row above
         // needs it.
         l->setStyleSheet("color: white; background: rgba(0, 0, 80, 120); border: 1px solid red;");
       }},
      {"empty", true, [](QLabel* l) {
         whiteLabel(l);
         l->clear();
       }},
      {"rich text", false, [](QLabel* l) {
         whiteLabel(l);
         l->setText("<b>Full</b> <i>Moon</i>");
       }},
      {"selectable", false, [](QLabel* l) {
         whiteLabel(l);
         l->setTextInteractionFlags(Qt::TextSelectableByMouse);
       }},
      {"hover rule", false, [](QLabel* l) { l->setStyleSheet("QLabel { color: white; } QLabel:hover { color: red; }"); }},
  };
  for (const Kind& kind : kinds) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(std::string(kind.what) + (ratio > 1 ? " at 200 %" : " at 100 %"));
      const ShadowCase c{ratio, 4, QColor(0, 0, 0, 220)};
      // New scenes for each kind and ratio, so no kind inherits the settings of the one before and
      // each label is painted for the first time.
      Scene qt(c, false);
      Scene ours(c, true);
      kind.make(qt.label);
      kind.make(ours.label);
      // Read once the label is made up and just before the paint, so the difference belongs to
      // this one label.
      const int byQt = LabelShadowEffect::RenderedByQt();
      EXPECT_EQ(ours.Picture(ratio), qt.Picture(ratio));
      EXPECT_EQ(LabelShadowEffect::RenderedByQt() - byQt, kind.plain ? 0 : 1);
    }
  }
}

// Labels prepared on a page not shown yet paint Qt's pixels from what was
// prepared, without working anything out again; one changed after it is
// worked out anew at its paint.
TEST(LabelShadowEffect, PreparedBeforeTheFirstPaint) {
  const ShadowCase c{1.0, 4, QColor(0, 0, 0, 220)};
  Scene qt(c, false);
  Scene ours(c, true);
  auto* changed = new QLabel("Easter Sunday", &ours.backdrop);
  auto* changedQt = new QLabel("Easter Sunday", &qt.backdrop);
  for (QLabel* label : {changed, changedQt}) {
    label->setStyleSheet("color: white; background: transparent;");
    label->setGeometry(12, 24, 120, 14);
  }
  auto* changedShadow = new LabelShadowEffect(changed, QPointF(1, 1), 4, QColor(0, 0, 0, 220));
  auto* shadow = new QGraphicsDropShadowEffect(changedQt);
  shadow->setOffset(1, 1);
  shadow->setBlurRadius(4);
  shadow->setColor(QColor(0, 0, 0, 220));
  changedQt->setGraphicsEffect(shadow);
  // Both effects must be on their labels by now, as Prepare() is given only the backdrop. The
  // count below is 1 before any picture has been taken.
  LabelShadowEffect::Prepare(ours.backdrop);
  EXPECT_EQ(ours.kept->Renderings(), 1);
  // Read after Prepare(), so the work done there is left out and the last check sees only what the
  // paint adds.
  const int worked = LabelShadowEffect::WorkedOut();
  changed->setText("Easter Monday");
  changedQt->setText("Easter Monday");
  // Prepare() was given no ratio, so the picture is taken at the backdrop's own; at another one
  // the unchanged label would be rendered again and its count would not stay at 1.
  const qreal ratio = ours.backdrop.devicePixelRatio();  // 2 where run at 200 %
  EXPECT_EQ(ours.Picture(ratio), qt.Picture(ratio));
  EXPECT_EQ(ours.kept->Renderings(), 1);
  // One rendering from Prepare() and one at the paint, as the new text no longer matches what was
  // prepared.
  EXPECT_EQ(changedShadow->Renderings(), 2);
  EXPECT_EQ(LabelShadowEffect::WorkedOut() - worked, 1);
}

}  // namespace
}  // namespace orbisal
