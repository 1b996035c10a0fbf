/*
 * Checks that labels coloured by SheetLookLabels are drawn pixel for pixel like labels coloured by
 * a style sheet. The test builds two pages that differ only in how their labels get their colour,
 * then compares pictures of the pages at two scales and of the tooltip over the first label.
 * Asking for a tooltip also puts the page on screen, so the pictures are taken first.
 */
#include "platform/qt/SheetLookLabels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QWidget>

#include <string>

#include "platform/qt/LabelShadowEffect.h"

#include "support/GradientBackdrop.h"
#include "support/WindowPicture.h"

namespace orbisal {
namespace {

using Backdrop = testing::GradientBackdrop;

// A page of shadowed labels as the Events and Moon Phases tabs make them,
// coloured by their own style sheet or by SheetLookLabels.
struct Page {
  Backdrop backdrop;
  QLabel* tipped = nullptr;

  // With sheetLook set, the labels get their colour from the colour argument and sheet goes
  // unused; otherwise it is the other way round. The caller must therefore pass two forms of one
  // colour.
  Page(QColor colour, const QString& sheet, bool sheetLook) {
    backdrop.resize(260, 70);
    auto* look = sheetLook ? new SheetLookLabels(&backdrop, colour) : nullptr;
    const struct {
      const char* text;
      int x, y, w;
      Qt::Alignment align;
      int pointSize;
    } labels[] = {{"Valentine's Day: Sat,", 5, 8, 150, Qt::AlignRight, 8},
                  {"14 Feb", 160, 8, 52, Qt::AlignLeft, 8},
                  {"Full Moon", 5, 30, 120, Qt::AlignHCenter, 0},
                  {"", 130, 30, 60, Qt::AlignLeft, 8}};
    for (const auto& l : labels) {
      auto* label = new QLabel(l.text, &backdrop);
      QFont font = label->font();
      // A pointSize of 0 stands for a font set in pixels, since Qt takes no point size of zero or
      // below.
      if (l.pointSize > 0) font.setPointSize(l.pointSize); else font.setPixelSize(11);
      font.setBold(true);
      label->setFont(font);
      label->setAlignment(l.align | Qt::AlignVCenter);
      label->setGeometry(l.x, l.y, l.w, 13);
      new LabelShadowEffect(label, QPointF(1, 1), 4, QColor(0, 0, 0, 220));
      if (look) look->Apply(label); else label->setStyleSheet(sheet);
      if (!tipped) tipped = label;
    }
    tipped->setToolTip("Valentine's Day");
  }

  QImage Picture(qreal ratio) { return testing::WidgetPicture(backdrop, ratio); }

  // The tooltip a hover over the first label shows, as it is drawn.
  QImage Tip() {
    // The label needs a place on the screen before its point can be mapped to global coordinates.
    backdrop.show();
    const QPoint at = tipped->mapToGlobal(QPoint(4, 4));
    QHelpEvent help(QEvent::ToolTip, QPoint(4, 4), at);
    QApplication::sendEvent(tipped, &help);
    // Qt's tooltip widget is a private class, so it is found by its class name among the top-level
    // windows.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->inherits("QTipLabel") && w->isVisible()) {
        QImage tip = w->grab().toImage();
        // Hidden so that the next call cannot find this tip and return it as its own.
        w->hide();
        return tip;
      }
    }
    return {};
  }
};

// The labels' pixels at both scales and their tooltip equal the style
// sheet's.
TEST(SheetLookLabels, LookAsTheirStyleSheet) {
  // Both columns must name the same colour: #ffe600 is 255, 230, 0.
  const struct {
    QColor colour;
    const char* sheet;
  } cases[] = {{Qt::white, "color: white; background: transparent;"},
               {QColor(255, 230, 0), "color: #ffe600; background: transparent;"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sheet);
    Page styled(c.colour, c.sheet, false);
    Page ours(c.colour, c.sheet, true);
    EXPECT_EQ(ours.Picture(1.0), styled.Picture(1.0));
    EXPECT_EQ(ours.Picture(2.0), styled.Picture(2.0));
    const QImage tip = styled.Tip();
    // Two null images compare equal, so without this check two missing tooltips would pass as
    // alike.
    ASSERT_FALSE(tip.isNull());
    EXPECT_EQ(ours.Tip(), tip);
  }
}

}  // namespace
}  // namespace orbisal
