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

#include <algorithm>
#include <future>
#include <optional>
#include <system_error>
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

// What the label's paint reads for its text, taken on the label's thread:
// any thread may then draw it (see PaintText).
struct PlainText {
  QRect rect;  // the label's own, its clip
  QFont font;
  QColor pen;
  QBrush brush;
  QRect area;
  int flags = 0;
  QPalette palette;
  bool enabled = false;
  QString text;
  QPalette::ColorRole role = QPalette::NoRole;
  const QStyle* style = nullptr;
};

PlainText TextOf(const QLabel& label) {
  PlainText t;
  t.rect = label.rect();
  t.font = label.font();
  t.pen = label.palette().color(label.foregroundRole());
  t.brush = label.palette().brush(label.backgroundRole());
  t.text = label.text();
  // The label's own rectangle for its text: its contents less its margin
  // and indent.
  QRect area = label.contentsRect();
  const int margin = label.margin();
  area.adjust(margin, margin, -margin, -margin);
  // The label keeps tabs expanded and its word wrap among its alignment flags.
  int align = static_cast<int>(label.alignment()) | Qt::TextExpandTabs;
  if (label.wordWrap()) align |= Qt::TextWordWrap;
  const Qt::LayoutDirection direction = t.text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const Qt::Alignment visual = QStyle::visualAlignment(direction, Qt::Alignment(align));
  int indent = label.indent();
  if (indent < 0 && label.frameWidth()) indent = label.fontMetrics().horizontalAdvance(u'x') / 2 - margin;
  if (indent > 0) {
    if (visual & Qt::AlignLeft) area.setLeft(area.left() + indent);
    if (visual & Qt::AlignRight) area.setRight(area.right() - indent);
    if (visual & Qt::AlignTop) area.setTop(area.top() + indent);
    if (visual & Qt::AlignBottom) area.setBottom(area.bottom() - indent);
  }
  t.area = area;
  t.flags = static_cast<int>(visual) |
            (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  QStyleOption option;
  option.initFrom(&label);
  t.palette = option.palette;
  t.enabled = label.isEnabled();
  t.role = label.foregroundRole();
  t.style = label.style();
  return t;
}

void PaintText(const PlainText& t, QPainter& painter) {
  t.style->drawItemText(&painter, t.area, t.flags, t.palette, t.enabled, t.text, t.role);
}

void BeginPainting(const PlainText& t, QPainter& painter, QPoint offset) {
  painter.translate(offset);
  painter.setClipRect(t.rect);
  painter.setFont(t.font);
  painter.setPen(t.pen);
  painter.setBrush(t.brush);
}

// Whether the label's paint is its text alone: no styled background to
// draw (its frame is none, see PaintsOnlyPlainText). Such a label's
// rendering may be made away from its thread.
bool PaintsTextAlone(const QLabel& label) {
  return !label.testAttribute(Qt::WA_StyledBackground) || label.testAttribute(Qt::WA_NoSystemBackground);
}

// The label as QWidget::render paints it into `device` at `offset`: its
// styled background, its (style sheet's) frame and its text, each by the label's own style
// with the label's own options, clipped to the label. It goes through no
// other widget (QWidget::render first settles every pending move and layout
// of the whole window, which costs far more than the text).
void PaintPlainLabel(const QLabel& label, QPaintDevice& device, QPoint offset) {
  const PlainText text = TextOf(label);
  QPainter painter(&device);
  BeginPainting(text, painter, offset);
  if (!PaintsTextAlone(label)) {
    QStyleOption option;
    option.initFrom(&label);
    label.style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, &label);
  }
  (const_cast<QLabel&>(label).*&FramePainting::drawFrame)(&painter);
  PaintText(text, painter);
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
  if (ready_) {
    ++workedOut;
    return std::move(ready_);
  }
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

int LabelShadowEffect::WorkedOut() { return workedOut; }

int LabelShadowEffect::RenderedByQt() { return renderedByQt; }

void LabelShadowEffect::Renew(const QTransform& world, qreal pixelRatio, std::optional<Key>* wanted) {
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
    if (!rendering && wanted) {
      *wanted = std::move(key);
      return;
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
    if (wanted) {
      *wanted = std::move(key);
      return;
    }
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
    if (effect && effect->label_ == label && label->isVisibleTo(&page) && PaintsOnlyPlainText(*label) &&
        (effect->blurRadius_ > 0 || !effect->offset_.isNull()))
      shadowed.emplace_back(label, effect);
  }
  // Polished first, all of them: a polish starts a new generation.
  for (auto& [label, effect] : shadowed) label->ensurePolished();
  const qreal ratio = page.devicePixelRatio();
  auto worldOf = [](const QLabel& label) {
    const QPoint at = label.mapTo(label.window(), QPoint());
    return QTransform::fromTranslate(at.x(), at.y());
  };

  // The renderings no label has yet, each once (labels that render alike
  // share one), for labels whose paint is their text alone: those are
  // drawn on a few threads at once, the rest here as ever.
  struct Job {
    LabelShadowEffect* effect;
    PlainText text;
    QRect bounds;
    QPoint paintAt;  // the label's origin in the rendering
    QPoint origin;   // the label's device origin
    QPointF offset;
    qreal blurRadius;
    QColor color;
    QImage source;
    QImage shadow;
  };
  std::vector<Job> jobs;
  {
    struct Wanted {
      Key key;
      const LabelShadowEffect* effect;
    };
    std::unordered_multimap<std::size_t, Wanted> wanted;
    for (auto& [label, effect] : shadowed) {
      if (!PaintsTextAlone(*label)) continue;
      const QTransform world = worldOf(*label);
      std::optional<Key> key;
      effect->Renew(world, ratio, &key);
      if (!key) continue;
      const std::size_t hash = qHashMulti(0, key->text, key->size.width(), key->size.height());
      bool alike = false;
      for (auto [it, last] = wanted.equal_range(hash); it != last && !alike; ++it) {
        const LabelShadowEffect& other = *it->second.effect;
        alike = other.offset_ == effect->offset_ && other.blurRadius_ == effect->blurRadius_ &&
                other.color_ == effect->color_ && it->second.key == *key;
      }
      if (alike) continue;
      wanted.emplace(hash, Wanted{std::move(*key), effect});
      const QRect bounds = effect->boundingRectFor(world.mapRect(QRectF(label->rect()))).toAlignedRect();
      const QPoint origin = world.map(QPoint());
      jobs.push_back(Job{effect, TextOf(*label), bounds, origin - bounds.topLeft(), origin, effect->offset_,
                         effect->blurRadius_, effect->color_, QImage(), QImage()});
    }
  }
  // The same picture as WorkOut's pixmap (the raster pixmap of a
  // transparent fill is this image), drawn the same way.
  auto draw = [ratio](Job& job) {
    job.source = QImage(job.bounds.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    job.source.setDevicePixelRatio(ratio);
    job.source.fill(Qt::transparent);
    {
      QPainter painter(&job.source);
      BeginPainting(job.text, painter, job.paintAt);
      PaintText(job.text, painter);
    }
    job.shadow = WholePixelDropShadow(job.source, job.offset, job.blurRadius, job.color);
  };
  // A few threads, each taking every n-th job; this one takes its share
  // too. A thread that cannot start leaves its share to this one.
  constexpr std::size_t kThreads = 4;
  const std::size_t threads = std::clamp<std::size_t>(jobs.size() / 8, 1, kThreads);
  std::vector<std::future<void>> helpers;
  for (std::size_t t = 1; t < threads; ++t) {
    auto share = [&jobs, &draw, t, threads] {
      for (std::size_t i = t; i < jobs.size(); i += threads) draw(jobs[i]);
    };
    try {
      helpers.push_back(std::async(std::launch::async, share));
    } catch (const std::system_error&) {
      helpers.push_back(std::async(std::launch::deferred, share));
    }
  }
  for (std::size_t i = 0; i < jobs.size(); i += threads) draw(jobs[i]);
  for (auto& helper : helpers) helper.get();

  for (Job& job : jobs) {
    QPixmap source = QPixmap::fromImage(std::move(job.source));
    if (job.shadow.isNull()) job.shadow = DropShadowPicture(source, job.offset, job.blurRadius, job.color);
    job.effect->ready_ = std::make_shared<const Rendering>(
        Rendering{job.bounds.topLeft() - job.origin, std::move(source), std::move(job.shadow)});
  }
  for (auto& [label, effect] : shadowed) {
    effect->Renew(worldOf(*label), ratio);
    // One whose label turned out to render like another's keeps nothing
    // of its own.
    effect->ready_.reset();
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
