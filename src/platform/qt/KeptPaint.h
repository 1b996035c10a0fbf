#pragma once

// Controls that keep the pixels of their last paint. A page of many small
// controls (the read-outs and unit buttons of a conversion page) costs as
// much to show again as to show first: the style strokes every rounded,
// antialiased frame and shapes every caption anew. These controls read back
// what their paint left on the screen and, at the next paint, copy it
// instead when nothing it came from has changed: the control's look (its
// text, state, colours, font, size, style and screen) and the pixels its
// parents left beneath it. The copy is the very pixels the drawing made, so
// it cannot differ from drawing again.
//
// Drawn as usual: a paint of part of the control, a control with the focus
// (its cursor blinks), a screen that is not one image in memory, or one
// whose control lands off whole pixels.

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>

class QPaintEvent;

namespace orbisal {

class KeptPaint {
 public:
  // Paints `widget` for `event`: through `draw` (the control's own paint),
  // or by copying the pixels `draw` left last time when `look` and the
  // pixels beneath are as they were then.
  void Paint(QWidget& widget, QPaintEvent* event, const QByteArray& look, const std::function<void()>& draw);
  // How many paints drew rather than copied.
  int Drawn() const { return drawn_; }

 private:
  QByteArray look_;
  QImage beneath_;
  QImage picture_;
  int drawn_ = 0;
};

class KeptLineEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
  const KeptPaint& Kept() const { return kept_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  KeptPaint kept_;
};

class KeptRadioButton : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;
  const KeptPaint& Kept() const { return kept_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  KeptPaint kept_;
};

class KeptLabel : public QLabel {
 public:
  using QLabel::QLabel;
  const KeptPaint& Kept() const { return kept_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  KeptPaint kept_;
};

}  // namespace orbisal
