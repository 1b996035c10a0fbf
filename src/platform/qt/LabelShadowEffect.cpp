#include "platform/qt/LabelShadowEffect.h"

#include "platform/qt/DropShadowPicture.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPaintDevice>
#include <QPainter>
#include <QPicture>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <unordered_map>
#include <utility>
#include <vector>

namespace orbisal {

namespace {

// Renderings worked out by all labels, and the generation a style or polish
// event on any label starts (renderings are shared within one).
int workedOut = 0;
int renderedByQt = 0;
unsigned generation = 0;

// QFrame's frame painting, which a label's paint starts with.
struct FramePainting : QFrame {
  using QFrame::drawFrame;
};

// Whether the label's paint is nothing but its plain text and its styled
// background (the steps PaintPlainLabel takes). Anything else (rich
// text, a picture, selectable text, a mnemonic, a filled background, style
// sheet rules with selectors, which may hang on a state) is left to Qt's own rendering.
bool PaintsOnlyPlainText(const QLabel& label) {
  if (label.metaObject() != &QLabel::staticMetaObject) return false;
  if (!label.pixmap().isNull() || !label.picture().isNull() || label.movie()) return false;
  const QString text = label.text();
  if (label.textFormat() != Qt::PlainText &&
      (label.textFormat() != Qt::AutoText || Qt::mightBeRichText(text)))
    return false;
  if (label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable))
    return false;
  if (label.buddy() && text.contains(u'&')) return false;
  if (label.autoFillBackground() || label.testAttribute(Qt::WA_OpaquePaintEvent)) return false;
  // A frame's lines are not drawn alike at every scale.
  if (label.frameShape() != QFrame::NoFrame) return false;
  // The label's own declarations (no selectors, so no states) and no
  // other style sheet above it.
  if (!qApp->styleSheet().isEmpty() || label.styleSheet().contains(u'{')) return false;
  for (const QWidget* w = label.parentWidget(); w; w = w->parentWidget()) {
    if (!w->styleSheet().isEmpty()) return false;
  }
  return true;
}

// The label as QWidget::render paints it into `device` at `offset`: its
// styled background, its (style sheet's) frame and its text, each by the label's own style
// with the label's own options, clipped to the label. It goes through no
// other widget (QWidget::render first settles every pending move and layout
// of the whole window, which costs far more than the text).
void PaintPlainLabel(const QLabel& label, QPaintDevice& device, QPoint offset) {
  QPainter painter(&device);
  painter.translate(offset);
  painter.setClipRect(label.rect());
  painter.setFont(label.font());
  painter.setPen(label.palette().color(label.foregroundRole()));
  painter.setBrush(label.palette().brush(label.backgroundRole()));
  QStyle* style = label.style();
  if (label.testAttribute(Qt::WA_StyledBackground) && !label.testAttribute(Qt::WA_NoSystemBackground)) {
    QStyleOption option;
    option.initFrom(&label);
    style->drawPrimitive(QStyle::PE_Widget, &option, &painter, &label);
  }
  (const_cast<QLabel&>(label).*&FramePainting::drawFrame)(&painter);
  const QString text = label.text();
  // The label's own rectangle for its text: its contents less its margin
  // and indent.
  QRect area = label.contentsRect();
  const int margin = label.margin();
  area.adjust(margin, margin, -margin, -margin);
  // The label keeps tabs expanded and its word wrap among its alignment flags.
  int align = static_cast<int>(label.alignment()) | Qt::TextExpandTabs;
  if (label.wordWrap()) align |= Qt::TextWordWrap;
  const Qt::LayoutDirection direction = text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const Qt::Alignment visual = QStyle::visualAlignment(direction, Qt::Alignment(align));
  int indent = label.indent();
  if (indent < 0 && label.frameWidth()) indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
  if (indent > 0) {
    if (visual & Qt::AlignLeft) area.setLeft(area.left() + indent);
    if (visual & Qt::AlignRight) area.setRight(area.right() - indent);
    if (visual & Qt::AlignTop) area.setTop(area.top() + indent);
    if (visual & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
  }
  QStyleOption option;
  option.initFrom(&label);
  const int flags = static_cast<int>(visual) |
                    (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  style->drawItemText(&painter, area, flags, option.palette, label.isEnabled(), text, label.foregroundRole());
}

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

LabelShadowEffect::Key LabelShadowEffect::CurrentKey(const QTransform& world, qreal pixelRatio) const {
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
  key.transform = world;
  key.pixelRatio = pixelRatio;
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

// The label's picture as Qt's drop shadow takes it, and the shadow its
// filter makes of it.
std::shared_ptr<const LabelShadowEffect::Rendering> LabelShadowEffect::WorkOut(const QTransform& world, qreal ratio,
                                                                                QPoint origin) const {
  QPoint at;
  QPixmap source;
  if (PaintsOnlyPlainText(*label_)) {
    // The picture Qt's effect source makes: the label's rectangle in device
    // coordinates, widened to the effect's bounds, at the device's pixel ratio.
    const QRect bounds = boundingRectFor(world.mapRect(QRectF(label_->rect()))).toAlignedRect();
    at = bounds.topLeft();
    source = QPixmap(bounds.size() * ratio);
    source.setDevicePixelRatio(ratio);
    source.fill(Qt::transparent);
    PaintPlainLabel(*label_, source, world.map(QPoint()) - at);
  } else if (painting_) {
    source = sourcePixmap(Qt::DeviceCoordinates, &at, PadToEffectiveBoundingRect);
    ++renderedByQt;
  }
  if (source.isNull()) return nullptr;
  QImage shadow = DropShadowPicture(source, offset_, blurRadius_, color_);
  ++workedOut;
  return std::make_shared<const Rendering>(Rendering{at - origin, std::move(source), std::move(shadow)});
}

LabelShadowEffect::Picture LabelShadowEffect::PictureOf(const QLabel& label, QPointF offset, qreal blurRadius,
                                                        const QColor& color, qreal pixelRatio, bool withShadow) {
  Picture picture;
  if (!PaintsOnlyPlainText(label)) return picture;
  // As WorkOut at a whole-pixel place: the effect's bounds of the label's
  // own rectangle, the same wherever it stands.
  const QRectF rect(label.rect());
  const QRect bounds =
      rect.united(rect.translated(offset).adjusted(-blurRadius, -blurRadius, blurRadius, blurRadius)).toAlignedRect();
  picture.at = bounds.topLeft();
  picture.source = QPixmap(bounds.size() * pixelRatio);
  picture.source.setDevicePixelRatio(pixelRatio);
  picture.source.fill(Qt::transparent);
  PaintPlainLabel(label, picture.source, -picture.at);
  if (withShadow) picture.shadow = DropShadowPicture(picture.source, offset, blurRadius, color);
  ++workedOut;
  return picture;
}

int LabelShadowEffect::WorkedOut() { return workedOut; }

int LabelShadowEffect::RenderedByQt() { return renderedByQt; }

void LabelShadowEffect::Renew(const QTransform& world, qreal pixelRatio) {
  Key key = CurrentKey(world, pixelRatio);
  // Where the label stands is kept apart from what it shows: at whole
  // device pixels the rendering is the same wherever it stands.
  const QPointF origin(world.dx(), world.dy());
  const bool whole = world.isAffine() && origin == QPointF(origin.toPoint());
  if (whole) {
    key.transform = QTransform(world.m11(), world.m12(), world.m21(), world.m22(), 0, 0);
  }
  const QPoint at = origin.toPoint();
  if (valid_ && key == key_ && at == origin_) return;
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
      if (s.generation == generation && s.offset == offset_ && s.blurRadius == blurRadius_ && s.color == color_ &&
          s.key == key)
        rendering = std::move(kept);
      ++it;
    }
    if (!rendering) {
      rendering = WorkOut(world, pixelRatio, at);
      if (rendering) {
        if (++sharedSinceSweep >= 256) {
          sharedSinceSweep = 0;
          std::erase_if(shared, [](const auto& entry) { return entry.second.rendering.expired(); });
        }
        shared.emplace(hash, Shared{key, offset_, blurRadius_, color_, generation, rendering});
      }
    }
  } else {
    rendering = WorkOut(world, pixelRatio, at);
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

void LabelShadowEffect::Prepare(QWidget& page) {
  const QList<QLabel*> labels = page.findChildren<QLabel*>();
  std::vector<std::pair<QLabel*, LabelShadowEffect*>> shadowed;
  for (QLabel* label : labels) {
    auto* effect = qobject_cast<LabelShadowEffect*>(label->graphicsEffect());
    if (effect && effect->label_ == label && label->isVisibleTo(&page) && PaintsOnlyPlainText(*label))
      shadowed.emplace_back(label, effect);
  }
  // Polished first, all of them: a polish starts a new generation.
  for (auto& [label, effect] : shadowed) label->ensurePolished();
  const qreal ratio = page.devicePixelRatio();
  for (auto& [label, effect] : shadowed) {
    if (effect->blurRadius_ <= 0 && effect->offset_.isNull()) continue;
    const QPoint at = label->mapTo(label->window(), QPoint());
    effect->Renew(QTransform::fromTranslate(at.x(), at.y()), ratio);
  }
}

void LabelShadowEffect::draw(QPainter* painter) {
  if (blurRadius_ <= 0 && offset_.isNull()) {
    drawSource(painter);
    return;
  }
  painting_ = true;
  Renew(painter->worldTransform(), painter->device() ? painter->device()->devicePixelRatio() : 1.0);
  painting_ = false;
  if (!valid_) return;
  const QTransform restore = painter->worldTransform();
  painter->setWorldTransform(QTransform());
  const QPointF place(kept_->at + origin_);
  painter->drawImage(place, kept_->shadow);
  painter->drawPixmap(place, kept_->source, QRectF());
  painter->setWorldTransform(restore);
}

}  // namespace orbisal
