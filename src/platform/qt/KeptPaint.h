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
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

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
  QFont font_;  // kept apart from the look: comparing is far cheaper than writing it out
  QImage beneath_;
  bool plainBeneath_ = false;
  QRgb beneathColour_ = 0;
  QImage picture_;
  int drawn_ = 0;
};

// A control of kind `Widget` that keeps the pixels of its last paint. Each
// control writes what it shows into `Look`; an empty look draws every time.
template <typename Widget>
class KeptControl : public Widget {
 public:
  using Widget::Widget;
  const KeptPaint& Kept() const { return kept_; }

 protected:
  virtual QByteArray Look() = 0;
  void paintEvent(QPaintEvent* event) override {
    kept_.Paint(*this, event, Look(), [this, event] { Widget::paintEvent(event); });
  }

 private:
  KeptPaint kept_;
};

class KeptLineEdit : public KeptControl<QLineEdit> {
 public:
  using KeptControl::KeptControl;

 protected:
  QByteArray Look() override;

 private:
  // Whether the text last measured fits the box, for that text, font and
  // room (measuring it costs more than copying the pixels).
  QString measured_;
  QFont measuredFont_;
  int measuredRoom_ = -1;
  bool fits_ = false;
};

// A spin box's frame and arrows (its text is a line edit of its own). One
// under the mouse is drawn every time: which arrow is lit or pressed
// follows the mouse.
class KeptSpinBox : public KeptControl<QSpinBox> {
 public:
  using KeptControl::KeptControl;

 protected:
  QByteArray Look() override;
};

class KeptRadioButton : public KeptControl<QRadioButton> {
 public:
  using KeptControl::KeptControl;

 protected:
  QByteArray Look() override;
};

class KeptCheckBox : public KeptControl<QCheckBox> {
 public:
  using KeptControl::KeptControl;

 protected:
  QByteArray Look() override;
};

// A list box's frame, arrow and current item. One that can be typed in (its
// text is a line edit of its own), one under the mouse (its frame lights up)
// or one with its list open is drawn every time.
class KeptComboBox : public KeptControl<QComboBox> {
 public:
  using KeptControl::KeptControl;
  void showPopup() override;

 protected:
  QByteArray Look() override;

 private:
  // Whether the list was ever opened: until then it has no view to ask
  // about (asking would make one).
  bool listOpened_ = false;
};

// A group's frame and title (its controls paint themselves). A checkable
// one under the mouse is drawn every time: its box lights up under it.
class KeptGroupBox : public KeptControl<QGroupBox> {
 public:
  using KeptControl::KeptControl;

 protected:
  QByteArray Look() override;
};

class KeptLabel : public KeptControl<QLabel> {
 public:
  using KeptControl::KeptControl;

 protected:
  QByteArray Look() override;
};

// What a plain-text label shows, as KeptLabel keeps it: for a label of a
// kind of its own (KeptControl<ThatLabel> with this as its look).
QByteArray LabelLook(const QLabel& label);

}  // namespace orbisal
