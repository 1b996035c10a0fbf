#include "platform/qt/LabelShadowEffect.h"

#include <QEvent>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>

#include <unordered_map>

// Qt's own blur, the one its drop shadow uses (exported by Qt Widgets).
QT_BEGIN_NAMESPACE
extern Q_WIDGETS_EXPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality,
                                          bool alphaOnly, int transposed = 0);
QT_END_NAMESPACE

namespace orbisal {

namespace {

// Renderings worked out by all labels, and the generation a style or polish
// event on any label starts (renderings are shared within one).
int workedOut = 0;
unsigned generation = 0;

}  // namespace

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
      ++generation;
      break;
    default:
      break;
  }
  return QGraphicsEffect::eventFilter(watched, event);
}

// The steps of Qt's drop shadow filter, in its order, so the pixels are its
// pixels.
std::shared_ptr<const LabelShadowEffect::Rendering> LabelShadowEffect::WorkOut(QPoint origin) const {
  QPoint at;
  QPixmap source = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
  if (source.isNull()) return nullptr;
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
  ++workedOut;
  return std::make_shared<const Rendering>(Rendering{at - origin, std::move(source), std::move(shadow)});
}

int LabelShadowEffect::WorkedOut() { return workedOut; }

void LabelShadowEffect::draw(QPainter* painter) {
  if (blurRadius_ <= 0 && offset_.isNull()) {
    drawSource(painter);
    return;
  }
  Key key = CurrentKey(*painter);
  // Where the label stands is kept apart from what it shows: at whole
  // device pixels the rendering is the same wherever it stands.
  const QTransform& world = key.transform;
  const QPointF origin(world.dx(), world.dy());
  const bool whole = world.isAffine() && origin == QPointF(origin.toPoint());
  if (whole) {
    key.transform = QTransform(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
  }
  const QPoint at = origin.toPoint();
  if (!valid_ || !(key == key_) || at != origin_) {
    struct Shared {
      Key key;
      QPointF offset;
      qreal blurRadius;
      QColor color;
      unsigned generation;
      std::weak_ptr<const Rendering> rendering;
    };
    // Never destroyed: its fonts and palettes must not outlive the application.
    static auto& shared = *new std::unordered_multimap<std::size_t, Shared>;
    static int sharedSinceSweep = 0;
    std::shared_ptr<const Rendering> rendering;
    if (whole) {
      // Shared only among labels of one generation: a style or polish
      // event may change what a paint reads beyond the key.
      const std::size_t hash = qHashMulti(0, key.text, key.styleSheet, key.size.width(), key.size.height(),
                                          key.pixelRatio, offset_.x(), offset_.y(), blurRadius_);
      auto [first, last] = shared.equal_range(hash);
      for (auto it = first; it != last && !rendering;) {
        std::shared_ptr<const Rendering> kept = it->second.rendering.lock();
        if (!kept) {
          it = shared.erase(it);
          continue;
        }
        const Shared& s = it->second;
        if (s.generation == generation && s.offset == offset_ && s.blurRadius == blurRadius_ &&
            s.color == color_ && s.key == key)
          rendering = std::move(kept);
        ++it;
      }
      if (!rendering) {
        rendering = WorkOut(at);
        if (rendering) {
          if (++sharedSinceSweep >= 256) {
            sharedSinceSweep = 0;
            std::erase_if(shared, [](const auto& entry) { return entry.second.rendering.expired(); });
          }
          shared.emplace(hash, Shared{key, offset_, blurRadius_, color_, generation, rendering});
        }
      }
    } else {
      rendering = WorkOut(at);
    }
    if (!rendering) {
      valid_ = false;
      kept_.reset();
      return;
    }
    ++renderings_;
    kept_ = std::move(rendering);
    key_ = std::move(key);
    origin_ = at;
    valid_ = true;
  }
  const QTransform restore = painter->worldTransform();
  painter->setWorldTransform(QTransform());
  const QPointF place(kept_->at + origin_);
  painter->drawImage(place, kept_->shadow);
  painter->drawPixmap(place, kept_->source, QRectF());
  painter->setWorldTransform(restore);
}

}  // namespace orbisal
