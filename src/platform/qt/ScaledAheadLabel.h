#pragma once

// A label that shows its picture scaled to its contents (as a QLabel with
// scaled contents does) and can be handed that scaling made ahead.
//
// QLabel scales its picture smoothly at its first paint, on the thread that
// paints; for a page-sized photograph that is much of the page's first
// show. The same scaling of the same picture can be made beforehand on any
// thread (it is plain QImage work); given it, the label draws it as it is
// while it fits the label exactly (its size in device pixels, made from the
// picture shown now), and otherwise paints as any QLabel does.

#include <QImage>
#include <QLabel>
#include <QPixmap>

class QPaintEvent;

namespace orbisal {

class ScaledAheadLabel : public QLabel {
 public:
  using QLabel::QLabel;

  // `scaled`: the label's picture as its paint would scale it, in the format
  // a pixmap holds the picture in, at `size` device pixels (see Scaled()).
  void SetScaledAhead(const QImage& scaled);
  // How a QLabel scales `picture` (the image its pixmap holds) to `size`
  // device pixels; any thread may call it.
  static QImage Scaled(const QImage& picture, QSize size);
  // The format a pixmap made from an opaque picture holds it in here (on
  // the painting thread).
  static QImage::Format OpaquePixmapFormat();
  // Whether the last paint drew the scaling made ahead.
  bool DrewAhead() const { return drewAhead_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap ahead_;
  qint64 aheadOf_ = 0;  // the cache key of the picture it was made from
  bool drewAhead_ = false;
};

}  // namespace orbisal
