#include "core/gui/OptionsLists.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QTextDocument>

#include <utility>
#include <vector>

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

bool OptionsLabel::UnwrappedText() const {
  const QString shown = text();
  const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
  // No picture, no wrapping, no frame or indent, no mnemonic to hide.
  return plain && !shown.isEmpty() && !wordWrap() && pixmap().isNull() && !movie() && frameWidth() == 0 &&
         indent() <= 0 && !shown.contains(u'&');
}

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

// The bounds of the texts the page's labels measured: the preview's day
// cells show the same numbers in the same font, and its brightness values
// the same "[0]", each shaped once for all of them. The page's texts are
// few; a run that changes its fonts often starts the list afresh.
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

QSize OptionsLabel::Measured() const {
  ensurePolished();  // the style may set the label's font
  const Room room{margin(), contentsMargins(), static_cast<int>(alignment()), minimumSize(), logicalDpiX(),
                  logicalDpiY()};
  if (size_.isValid() && text_ == text() && font_ == font() && room_ == room) return size_;
  // As the label measures text it does not wrap: in a room 2000 wide (or its
  // least width) less its margins, centring left out (it moves the text
  // only).
  const QMargins margins = contentsMargins();
  const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
  const int extra = 2 * margin();
  const int flags = static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
  const int width = (minimumWidth() > 0 ? minimumWidth() : 2000) - (extra + around.width());
  const QRect bounds = TextBounds(fontMetrics(), TextRoom{font(), logicalDpiY(), width, flags, text()});
  size_ = (QSize(bounds.width() + extra, bounds.height() + extra) + around).expandedTo(minimumSize());
  text_ = text();
  font_ = font();
  room_ = room;
  return size_;
}

QSize OptionsLabel::sizeHint() const { return UnwrappedText() ? Measured() : KeptLabel::sizeHint(); }

QSize OptionsLabel::minimumSizeHint() const { return UnwrappedText() ? Measured() : KeptLabel::minimumSizeHint(); }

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
