#pragma once

// A label of plain text it does not wrap, measured once. Qt measures such a
// label's text three times for its size hint and its least size (the hint,
// the least width and the height of one line), and all three come out
// alike; shaping a text is most of what laying out a page of small labels
// costs. LabelMeasure takes that one measure as Qt takes it and keeps it
// until the label's text, font or room changes; any other label (rich
// text, wrapped, with a picture, a frame, an indent or a mnemonic) is left
// to Qt.

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSize>
#include <QString>

namespace orbisal {

class LabelMeasure {
 public:
  // Whether `label` is one this measure stands in for.
  static bool Applies(const QLabel& label);
  // The size hint of `label`, which is also its least size.
  QSize Of(const QLabel& label);

 private:
  // What the last measure was taken from, and the measure.
  struct Room {
    QMargins contents;
    int margin = 0;
    int alignment = 0;
    QSize least;
    int dpiX = 0, dpiY = 0;
    bool operator==(const Room&) const = default;
  };
  QString text_;
  QFont font_;
  Room room_;
  QSize size_;
};

class MeasuredLabel : public QLabel {
 public:
  using QLabel::QLabel;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  mutable LabelMeasure measure_;
};

}  // namespace orbisal
