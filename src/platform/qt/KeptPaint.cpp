#include "platform/qt/KeptPaint.h"

#include "platform/qt/PlainPixels.h"

#include <QAbstractItemView>
#include <QDataStream>
#include <QIODevice>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace orbisal {

namespace {

bool Whole(qreal value) { return value == std::round(value); }

// What every control's drawing reads beyond its own contents (and its font,
// which KeptPaint compares itself). The palette is known by its key, which a
// change of any colour changes; its current group (active, inactive,
// disabled) is apart from the key.
QDataStream& Common(QDataStream& out, const QWidget& w) {
  out << w.size() << w.palette().cacheKey() << static_cast<qint32>(w.palette().currentColorGroup())
      << w.isEnabled() << w.hasFocus() << w.underMouse()
      << w.isActiveWindow() << static_cast<qint32>(w.layoutDirection())
      << static_cast<quint64>(reinterpret_cast<quintptr>(w.style())) << w.devicePixelRatio();
  return out;
}

}  // namespace

void KeptPaint::Paint(QWidget& widget, QPaintEvent* event, const QByteArray& look, const std::function<void()>& draw) {
  const QImage* screen = nullptr;
  QRect place;  // the widget on the screen's image, in its pixels
  QPainter painter(&widget);
  {
    QPaintDevice* target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QTransform& device = painter.deviceTransform();
    if (target && target->devType() == QInternal::Image && device.type() <= QTransform::TxScale &&
        Whole(device.dx()) && Whole(device.dy()) && Whole(device.m11()) && device.m11() == device.m22() &&
        device.m11() == widget.devicePixelRatio()) {
      screen = static_cast<const QImage*>(target);
      place = device.mapRect(widget.rect());
    }
  }
  // Only a paint of the whole control leaves pixels that are all of its look
  // (a region "contains" a rectangle it merely overlaps).
  const bool keepable = !look.isEmpty() && !widget.hasFocus() && screen && screen->rect().contains(place) &&
                        !place.isEmpty() && QRegion(widget.rect()).subtracted(event->region()).isEmpty();
  if (!keepable) {
    painter.end();
    ++drawn_;
    draw();
    look_.clear();
    return;
  }
  // A plain ground beneath is kept as its colour alone.
  QRgb colour = 0;
  const bool plain = OneColour(*screen, place, &colour);
  QImage beneath;
  if (!plain) beneath = screen->copy(place);
  if (look == look_ && widget.font() == font_ &&
      (plain ? plainBeneath_ && colour == beneathColour_ : !plainBeneath_ && beneath == beneath_)) {
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), picture_);
    return;
  }
  painter.end();
  ++drawn_;
  draw();
  picture_ = screen->copy(place);
  picture_.setDevicePixelRatio(widget.devicePixelRatio());
  beneath_ = std::move(beneath);
  plainBeneath_ = plain;
  beneathColour_ = colour;
  look_ = look;
  font_ = widget.font();
}

QByteArray KeptLineEdit::Look() {
  QByteArray look;
  // A text wider than the box scrolls by where the cursor has been, which
  // nothing here can see: such a text is drawn every time.
  const QString shown = displayText();
  const int room = width() - 12;
  if (shown != measured_ || room != measuredRoom_ || font() != measuredFont_) {
    const QFontMetrics metrics = fontMetrics();
    fits_ = shown.size() * metrics.maxWidth() < room || metrics.horizontalAdvance(shown) < room;
    measured_ = shown;
    measuredRoom_ = room;
    measuredFont_ = font();
  }
  if (fits_) {
    QDataStream out(&look, QIODevice::WriteOnly);
    Common(out, *this) << shown << cursorPosition() << selectionStart() << selectionLength()
                       << static_cast<qint32>(alignment()) << hasFrame() << isReadOnly() << placeholderText()
                       << textMargins().left() << textMargins().top() << textMargins().right()
                       << textMargins().bottom() << hasAcceptableInput();
  }
  return look;
}

QByteArray KeptRadioButton::Look() {
  QByteArray look;
  {
    QDataStream out(&look, QIODevice::WriteOnly);
    Common(out, *this) << text() << isChecked() << isDown() << icon().cacheKey() << iconSize();
  }
  return look;
}

QByteArray KeptCheckBox::Look() {
  QByteArray look;
  {
    QDataStream out(&look, QIODevice::WriteOnly);
    Common(out, *this) << text() << static_cast<qint32>(checkState()) << isDown() << icon().cacheKey() << iconSize();
  }
  return look;
}

void KeptComboBox::showPopup() {
  listOpened_ = true;
  KeptControl::showPopup();
}

QByteArray KeptComboBox::Look() {
  QByteArray look;
  if (!isEditable() && !underMouse() && !(listOpened_ && view()->isVisible())) {
    QDataStream out(&look, QIODevice::WriteOnly);
    Common(out, *this) << currentIndex() << currentText() << itemIcon(currentIndex()).cacheKey() << iconSize()
                       << placeholderText() << hasFrame();
  }
  return look;
}

QByteArray KeptSpinBox::Look() {
  QByteArray look;
  if (!underMouse()) {
    QDataStream out(&look, QIODevice::WriteOnly);
    Common(out, *this) << value() << static_cast<qint32>(stepEnabled()) << static_cast<qint32>(buttonSymbols())
                       << hasFrame() << isReadOnly();
  }
  return look;
}

QByteArray KeptGroupBox::Look() {
  QByteArray look;
  if (!isCheckable() || !underMouse()) {
    QDataStream out(&look, QIODevice::WriteOnly);
    Common(out, *this) << title() << static_cast<qint32>(alignment()) << isFlat() << isCheckable() << isChecked()
                       << contentsRect();
  }
  return look;
}

QByteArray KeptLabel::Look() { return LabelLook(*this); }

QByteArray LabelLook(const QLabel& label) {
  QByteArray look;
  // A picture, a film or a rich text with links is drawn every time.
  const bool plain = label.textFormat() == Qt::PlainText ||
                     (label.textFormat() == Qt::AutoText && !Qt::mightBeRichText(label.text()));
  if (label.pixmap().isNull() && !label.movie() && plain) {
    QDataStream out(&look, QIODevice::WriteOnly);
    Common(out, label) << label.text() << static_cast<qint32>(label.alignment()) << label.wordWrap() << label.indent()
                       << label.margin() << static_cast<qint32>(label.frameShape())
                       << static_cast<qint32>(label.frameShadow()) << label.lineWidth() << label.midLineWidth()
                       << label.hasSelectedText() << label.contentsRect();
  }
  return look;
}

}  // namespace orbisal
