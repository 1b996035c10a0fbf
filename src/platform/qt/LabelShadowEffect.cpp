#include "platform/qt/LabelShadowEffect.h"

#include <QEvent>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>

// Qt's own blur, the one its drop shadow uses (exported by Qt Widgets).
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

namespace orbisal {

LabelShadowEffect::LabelShadowEffect(QLabel* label, QPointF offset, qreal blurRadius, QColor color)
    : QGraphicsEffect(label), label_(label), offset_(offset), blurRadius_(blurRadius), color_(color) {
  label->installEventFilter(this);
  label->setGraphicsEffect(this);
}

// As Qt's drop shadow: the label and its shadow moved by the offset and
// widened by the blur.
QRectF LabelShadowEffect::boundingRectFor(const QRectF& rect) const {
  return rect.united(rect.translated(offset_).adjusted(-blurRadius_, -blurRadius_, blurRadius_, blurRadius_));
}

bool LabelShadowEffect::Key::operator==(const Key& other) const {
  return text == other.text && styleSheet == other.styleSheet && font == other.font && palette == other.palette &&
         size == other.size && contents == other.contents && alignment == other.alignment &&
         margin == other.margin && indent == other.indent && textFormat == other.textFormat &&
         pixmap == other.pixmap && wordWrap == other.wordWrap && enabled == other.enabled &&
         active == other.active && underMouse == other.underMouse && direction == other.direction &&
         transform == other.transform && pixelRatio == other.pixelRatio;
}

LabelShadowEffect::Key LabelShadowEffect::CurrentKey(const QPainter& painter) const {
  Key key;
  key.text = label_->text();
  key.styleSheet = label_->styleSheet();
  key.font = label_->font();
  key.palette = label_->palette();
  key.size = label_->size();
  key.contents = label_->contentsMargins();
  key.alignment = static_cast<int>(label_->alignment());
  key.margin = label_->margin();
  key.indent = label_->indent();
  key.textFormat = static_cast<int>(label_->textFormat());
  key.pixmap = label_->pixmap().cacheKey();
  key.wordWrap = label_->wordWrap();
  key.enabled = label_->isEnabled();
  key.active = label_->isActiveWindow();
  key.underMouse = label_->underMouse();
  key.direction = static_cast<int>(label_->layoutDirection());
  key.transform = painter.worldTransform();
  key.pixelRatio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
  return key;
}

bool LabelShadowEffect::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::Polish:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
      valid_ = false;
      break;
    default:
      break;
  }
  return QGraphicsEffect::eventFilter(watched, event);
}

void LabelShadowEffect::draw(QPainter* painter) {
  if (blurRadius_ <= 0 && offset_.isNull()) {
    drawSource(painter);
    return;
  }
  Key key = CurrentKey(*painter);
  if (!valid_ || !(key == key_)) {
    // The steps of Qt's drop shadow filter, in its order, so the pixels are
    // its pixels.
    QPoint at;
    QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
    if (source.isNull()) {
      valid_ = false;
      return;
    }
    QImage shadow(source.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.setDevicePixelRatio(source.devicePixelRatio());
    shadow.fill(0);
    QPainter shadowPainter(&shadow);
    shadowPainter.setCompositionMode(QPainter::CompositionMode_Source);
    shadowPainter.drawPixmap(offset_, source);
    shadowPainter.end();
    QImage blurred(shadow.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.setDevicePixelRatio(source.devicePixelRatio());
    blurred.fill(0);
    QPainter blurPainter(&blurred);
    qt_blurImage(&blurPainter, shadow, blurRadius_, false, true);
    blurPainter.end();
    shadow = std::move(blurred);
    shadowPainter.begin(&shadow);
    shadowPainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    shadowPainter.fillRect(shadow.rect(), color_);
    shadowPainter.end();
    source_ = std::move(source);
    shadow_ = std::move(shadow);
    at_ = at;
    key_ = std::move(key);
    valid_ = true;
    ++renderings_;
  }
  const QTransform restore = painter->worldTransform();
  painter->setWorldTransform(QTransform());
  const QPointF at(at_);
  painter->drawImage(at, shadow_);
  painter->drawPixmap(at, source_, QRectF());
  painter->setWorldTransform(restore);
}

}  // namespace orbisal
