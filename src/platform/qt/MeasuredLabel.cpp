#include "platform/qt/MeasuredLabel.h"

#include <QTextDocument>

namespace orbisal {

bool LabelMeasure::Applies(const QLabel& label) {
  const QString shown = label.text();
  const Qt::TextFormat format = label.textFormat();
  const bool plain = format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(shown));
  // No picture, no wrapping, no frame or indent, no mnemonic to hide.
  return plain && !shown.isEmpty() && !label.wordWrap() && label.pixmap().isNull() && !label.movie() &&
         label.frameWidth() == 0 && label.indent() <= 0 && !shown.contains(u'&');
}

QSize LabelMeasure::Of(const QLabel& label) {
  label.ensurePolished();  // the style may set the label's font and margins
  const Room room{label.contentsMargins(), label.margin(),      static_cast<int>(label.alignment()),
                  label.minimumSize(),     label.logicalDpiX(), label.logicalDpiY()};
  if (size_.isValid() && room == room_ && text_ == label.text() && font_ == label.font()) return size_;
  // As the label measures text it does not wrap: in a room 2000 wide (or
  // its least width) less its margins, centring left out (it moves the
  // text only).
  const QSize around(room.contents.left() + room.contents.right(), room.contents.top() + room.contents.bottom());
  const int extra = 2 * room.margin;
  const int flags = room.alignment & ~(Qt::AlignVCenter | Qt::AlignHCenter);
  const int width = (room.least.width() > 0 ? room.least.width() : 2000) - (extra + around.width());
  const QRect bounds = label.fontMetrics().boundingRect(0, 0, width, 2000, flags, label.text());
  size_ = (QSize(bounds.width() + extra, bounds.height() + extra) + around).expandedTo(room.least);
  text_ = label.text();
  font_ = label.font();
  room_ = room;
  return size_;
}

QSize MeasuredLabel::sizeHint() const { return LabelMeasure::Applies(*this) ? measure_.Of(*this) : QLabel::sizeHint(); }

QSize MeasuredLabel::minimumSizeHint() const {
  return LabelMeasure::Applies(*this) ? measure_.Of(*this) : QLabel::minimumSizeHint();
}

}  // namespace orbisal
