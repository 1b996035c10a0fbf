#pragma once

// The Options page's list boxes and labels, measured once where Qt's own
// would measure the same text again for the least size.
//
// A list box takes the width of its widest item; its least size is measured
// from the same items in the same way (no least length of its own is set),
// so it is taken from the size hint rather than from a second measuring of
// every item.

#include "platform/qt/KeptPaint.h"
#include "platform/qt/MeasuredLabel.h"

#include <QComboBox>
#include <QFont>
#include <QSize>
#include <QString>

namespace orbisal {

class OptionsListBox : public KeptComboBox {
 public:
  using KeptComboBox::KeptComboBox;
  QSize minimumSizeHint() const override;
};

// Holds a font list's place in a layout until the font list is made (an
// editable list box with a completer and a model of its own costs far more
// to make than to measure). It lists the families a QFontComboBox lists and
// measures as one does: its width a fixed 14 ems, its height and least size
// from those families. It is never shown: the font list takes its place
// before its group is first shown.
class FontListStandIn : public QComboBox {
 public:
  explicit FontListStandIn(QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

// A label of plain text it does not wrap (the page's captions, the
// preview's lines and day cells): its text is measured once, as Qt measures
// it, for both its size hint and its least size, which are the same for
// such a label; any other label is measured as usual.
class OptionsLabel : public KeptLabel {
 public:
  using KeptLabel::KeptLabel;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  mutable LabelMeasure measure_;
};

// A group of the page: its least size is taken again only when its title,
// its look or its controls' least size changed (Qt measures the title at
// every asking, and a layout asks each time a control in it is shown).
class OptionsGroupBox : public KeptGroupBox {
 public:
  using KeptGroupBox::KeptGroupBox;
  QSize minimumSizeHint() const override;

 protected:
  void changeEvent(QEvent* event) override;

 private:
  struct Look {
    QString title;
    QFont font;
    const QStyle* style = nullptr;
    bool checkable = false;
    bool flat = false;
    int alignment = 0;
    int dpiX = 0;
    int dpiY = 0;
    QSize controls;
    bool operator==(const Look&) const = default;
  };
  mutable Look look_;
  mutable QSize least_;
};

}  // namespace orbisal
