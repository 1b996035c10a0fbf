#pragma once

// The Options page's list boxes and labels, measured once where Qt's own
// would measure the same text again for the least size.
//
// A list box takes the width of its widest item; its least size is measured
// from the same items in the same way (no least length of its own is set),
// so it is taken from the size hint rather than from a second measuring of
// every item.

#include "platform/qt/KeptPaint.h"

namespace orbisal {

class OptionsListBox : public KeptComboBox {
 public:
  using KeptComboBox::KeptComboBox;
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
  bool UnwrappedText() const;
  QSize Measured() const;
  // The last measure and what it was taken from.
  mutable QString text_;
  mutable QFont font_;
  mutable QByteArray room_;
  mutable QSize size_;
};

}  // namespace orbisal
