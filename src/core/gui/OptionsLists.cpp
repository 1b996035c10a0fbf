#include "core/gui/OptionsLists.h"

#include <QDataStream>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QIODevice>
#include <QTextDocument>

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

bool OptionsLabel::UnwrappedText() const {
  const QString shown = text();
  const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(shown));
  // No picture, no wrapping, no frame or indent, no mnemonic to hide.
  return plain && !shown.isEmpty() && !wordWrap() && pixmap().isNull() && !movie() && frameWidth() == 0 &&
         indent() <= 0 && !shown.contains(u'&');
}

QSize OptionsLabel::Measured() const {
  ensurePolished();  // the style may set the label's font
  QByteArray room;
  {
    QDataStream out(&room, QIODevice::WriteOnly);
    out << margin() << contentsMargins().left() << contentsMargins().top() << contentsMargins().right()
        << contentsMargins().bottom() << static_cast<qint32>(alignment()) << minimumSize() << logicalDpiX()
        << logicalDpiY();
  }
  if (size_.isValid() && text_ == text() && font_ == font() && room_ == room) return size_;
  // As the label measures text it does not wrap: in a room 2000 wide (or its
  // least width) less its margins, centring left out (it moves the text
  // only).
  const QMargins margins = contentsMargins();
  const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
  const int extra = 2 * margin();
  const int flags = static_cast<int>(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
  const int width = (minimumWidth() > 0 ? minimumWidth() : 2000) - (extra + around.width());
  const QRect bounds = fontMetrics().boundingRect(0, 0, width, 2000, flags, text());
  size_ = (QSize(bounds.width() + extra, bounds.height() + extra) + around).expandedTo(minimumSize());
  text_ = text();
  font_ = font();
  room_ = room;
  return size_;
}

QSize OptionsLabel::sizeHint() const { return UnwrappedText() ? Measured() : KeptLabel::sizeHint(); }

QSize OptionsLabel::minimumSizeHint() const { return UnwrappedText() ? Measured() : KeptLabel::minimumSizeHint(); }

}  // namespace orbisal
