#include "platform/qt/MeasuredLabel.h"

#include <QFontMetrics>
#include <QTextDocument>

#include <utility>
#include <vector>

namespace orbisal {

namespace {

// The room a label's text is measured in, as the text's bounds are kept for
// it: a text measured in one font, resolution, width and alignment takes the
// same bounds in any label.
struct TextRoom {
  QFont font;
  int dpi = 0;
  int width = 0;
  int flags = 0;
  QString text;
  bool operator==(const TextRoom&) const = default;
};

// The bounds of the texts labels measured: a page's day cells show the same
// numbers in the same font, and its values the same "[0]", each shaped once
// for all of them. The texts are few; a run that changes its fonts often
// starts the list afresh.
QRect TextBounds(const QFontMetrics& metrics, TextRoom room) {
  static std::vector<std::pair<TextRoom, QRect>> kept;
  for (const auto& [measured, bounds] : kept)
    if (measured == room) return bounds;
  if (kept.size() >= 512) kept.clear();
  const QRect bounds = metrics.boundingRect(0, 0, room.width, 2000, room.flags, room.text);
  kept.emplace_back(std::move(room), bounds);
  return bounds;
}

}  // namespace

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
  const QRect bounds = TextBounds(label.fontMetrics(), TextRoom{label.font(), room.dpiY, width, flags, label.text()});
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
