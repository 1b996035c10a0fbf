#include "core/gui/OptionsLists.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>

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

FontListStandIn::FontListStandIn(QWidget* parent) : QComboBox(parent) {
  // The families of any writing system, less the private ones, as the font
  // list fills itself.
  QStringList families;
  for (const QString& family : QFontDatabase::families())
    if (!QFontDatabase::isPrivateFamily(family)) families.push_back(family);
  addItems(families);
}

QSize FontListStandIn::sizeHint() const {
  QSize size = QComboBox::sizeHint();
  size.setWidth(QFontMetrics(font()).horizontalAdvance(u'm') * 14);
  return size;
}

QSize FontListStandIn::minimumSizeHint() const {
  // The font list's least size is its families' widest; the stand-in's
  // hint, before its width is set, is that same measure, taken once.
  return LeastAsHint(*this) ? QComboBox::sizeHint() : QComboBox::minimumSizeHint();
}

QSize OptionsLabel::sizeHint() const {
  return LabelMeasure::Applies(*this) ? measure_.Of(*this) : KeptLabel::sizeHint();
}

QSize OptionsLabel::minimumSizeHint() const {
  return LabelMeasure::Applies(*this) ? measure_.Of(*this) : KeptLabel::minimumSizeHint();
}

QSize OptionsGroupBox::minimumSizeHint() const {
  // The group's least size is its title's room grown to its controls' least
  // size: while neither has changed it is the same, and the title is not
  // measured again each time a layout asks.
  const QSize controls = QWidget::minimumSizeHint();
  const Look look{title(), font(), style(), isCheckable(), isFlat(), static_cast<int>(alignment()),
                  logicalDpiX(), logicalDpiY(), controls};
  if (!least_.isValid() || !(look_ == look)) {
    least_ = KeptGroupBox::minimumSizeHint();
    look_ = look;
  }
  return least_;
}

void OptionsGroupBox::changeEvent(QEvent* event) {
  // A new style or font may measure the same title otherwise.
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange) least_ = QSize();
  KeptGroupBox::changeEvent(event);
}

}  // namespace orbisal
