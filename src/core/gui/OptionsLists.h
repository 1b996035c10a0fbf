#pragma once

// The Options page's list boxes. A list box takes the width of its widest
// item; its least size is measured from the same items in the same way (no
// least length of its own is set), so it is taken from the size hint rather
// than from a second measuring of every item.

#include "platform/qt/KeptPaint.h"

namespace orbisal {

class OptionsListBox : public KeptComboBox {
 public:
  using KeptComboBox::KeptComboBox;
  QSize minimumSizeHint() const override;
};

}  // namespace orbisal
