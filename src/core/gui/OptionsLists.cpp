#include "core/gui/OptionsLists.h"

namespace orbisal {

namespace {

// Whether the box measures its least size as it measures its size hint:
// every item, no least length, a hint that stays as first taken, and no
// text to type (a box with one measures its hint otherwise).
bool LeastAsHint(const QComboBox& box) {
  return !box.isEditable() && box.minimumContentsLength() == 0 &&
         box.sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow;
}

}  // namespace

QSize OptionsListBox::minimumSizeHint() const {
  return LeastAsHint(*this) ? QComboBox::sizeHint() : KeptComboBox::minimumSizeHint();
}

}  // namespace orbisal
