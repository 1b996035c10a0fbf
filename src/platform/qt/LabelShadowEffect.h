#pragma once

// A drop shadow under a label's text that is worked out once and kept.
//
// Qt's QGraphicsDropShadowEffect renders its widget into a pixmap, blurs the
// pixmap's alpha and tints it on every paint, whether or not the widget
// changed; a page with a hundred shadowed labels spends nearly all of its
// paint there. This effect draws the same pixels (the same steps as Qt's,
// with the same arguments) but keeps the label's rendering and its tinted
// shadow until something the label's paint reads changes: its text, font,
// size, palette, style sheet, alignment, margins, enabled or active state,
// or where and at what pixel ratio it is painted. Each paint in between only
// draws the two kept pictures. Labels that would render alike (the same
// text, font, size, colours and shadow, painted at whole device pixels at
// the same scale) share one rendering wherever they stand: a page of rows
// with the same weekdays or empty slots works each picture out once.
//
// A label that shows only plain text is painted for its rendering by its own
// style, as its paint event would, rather than through QWidget::render (which
// settles every pending move and layout of the whole window first). Give
// this effect only to QLabel itself or to a subclass that paints as QLabel
// does.

#include <QColor>
#include <QFont>
#include <QGraphicsEffect>
#include <QImage>
#include <QMargins>
#include <QPalette>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QTransform>

#include <memory>

class QLabel;
class QWidget;

namespace orbisal {

class LabelShadowEffect : public QGraphicsEffect {
  Q_OBJECT

 public:
  // Set on `label` as its graphics effect (the label owns it). `offset` and
  // `blurRadius` are in the label's own (logical) pixels, as Qt's effect has
  // them.
  LabelShadowEffect(QLabel* label, QPointF offset, qreal blurRadius, QColor color);

  QRectF boundingRectFor(const QRectF& rect) const override;

  // Works out the renderings of the shadowed plain labels on `page` (a page
  // built but not shown yet) as their first paint in its window would, so
  // that paint only draws them. A label that turns out otherwise when shown
  // (moved, changed) is worked out again at its paint as ever.
  static void Prepare(QWidget& page);

  // The pictures a plain label with this shadow paints, made apart from any
  // effect: `label` as it is now (text, font, palette, size and the rest its
  // paint reads), painted at a place of whole logical pixels on a device of
  // `pixelRatio`. `at` is their place from the label's origin. Null pictures
  // for a label whose paint is more than plain text (see above). Without
  // `withShadow` the shadow is left null.
  struct Picture {
    QPoint at;
    QPixmap source;  // the label as Qt's effect renders it
    QImage shadow;   // its blurred and tinted alpha
  };
  static Picture PictureOf(const QLabel& label, QPointF offset, qreal blurRadius, const QColor& color,
                           qreal pixelRatio, bool withShadow = true);

  // How many times the label's kept rendering and shadow were renewed
  // (worked out, or taken from a label that renders alike).
  int Renderings() const { return renderings_; }
  // How many renderings all labels worked out so far.
  static int WorkedOut();
  // How many of them Qt's effect source rendered (through QWidget::render):
  // labels whose paint is more than their plain text, frame and styled
  // background. The others are painted by the label's style alone.
  static int RenderedByQt();

 protected:
  void draw(QPainter* painter) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the label's paint reads, and where it is painted.
  struct Key {
    QString text;
    QString styleSheet;
    QFont font;
    QPalette palette;
    QSize size;
    QMargins contents;
    int alignment = 0;
    int margin = 0;
    int indent = 0;
    int textFormat = 0;
    qint64 pixmap = 0;
    bool wordWrap = false;
    bool enabled = false;
    bool active = false;
    bool underMouse = false;
    int direction = 0;
    QTransform transform;
    qreal pixelRatio = 1.0;
    bool operator==(const Key& other) const;
  };
  Key CurrentKey(const QTransform& world, qreal pixelRatio) const;
  // Renews the kept rendering unless it is the one for a paint with `world`
  // on a device of `pixelRatio`.
  void Renew(const QTransform& world, qreal pixelRatio);

  // The label's pictures; `at` is their place from the label's device
  // origin.
  struct Rendering {
    QPoint at;
    QPixmap source;  // the label as Qt's effect renders it
    QImage shadow;   // its blurred and tinted alpha
  };
  // Null for a label that only Qt's effect source can render when not
  // painting.
  std::shared_ptr<const Rendering> WorkOut(const QTransform& world, qreal ratio, QPoint origin) const;

  QLabel* label_;
  QPointF offset_;
  qreal blurRadius_;
  QColor color_;
  bool valid_ = false;
  Key key_;
  QPoint origin_;    // the label's device origin when kept
  std::shared_ptr<const Rendering> kept_;
  int renderings_ = 0;
  bool painting_ = false;  // within draw(), where Qt's effect source renders
};

}  // namespace orbisal
