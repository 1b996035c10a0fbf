#include "platform/qt/ShadowedTexts.h"

#include "platform/qt/DropShadowPicture.h"

#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QToolTip>

#include <deque>
#include <future>
#include <system_error>
#include <utility>

namespace orbisal {

ShadowedTexts::ShadowedTexts(QWidget* parent, QPointF offset, qreal blurRadius, QColor color)
    : QWidget(parent), look_(new QLabel(this)), offset_(offset), blurRadius_(blurRadius), color_(color) {
  look_->hide();
  look_->installEventFilter(this);
  setMouseTracking(true);
}

int ShadowedTexts::Add(const QRect& rect, Qt::Alignment alignment, const QString& name) {
  // The effect's bounds of a label at `rect`.
  const QRectF r(rect);
  const QRect reach =
      r.united(r.translated(offset_).adjusted(-blurRadius_, -blurRadius_, blurRadius_, blurRadius_)).toAlignedRect();
  places_.push_back(Place{rect, alignment, name, reach, QString(), QString(), nullptr});
  return Count() - 1;
}

int ShadowedTexts::Find(const QString& name) const {
  for (int i = 0; i < Count(); ++i)
    if (places_[static_cast<std::size_t>(i)].name == name) return i;
  return -1;
}

void ShadowedTexts::SetText(int index, const QString& text) {
  Place& place = places_[static_cast<std::size_t>(index)];
  if (place.text == text) return;
  place.text = text;
  place.picture.reset();
  update(place.reach);
}

int ShadowedTexts::At(QPoint pos) const {
  for (int i = Count() - 1; i >= 0; --i)
    if (places_[static_cast<std::size_t>(i)].rect.contains(pos)) return i;
  return -1;
}

void ShadowedTexts::Forget() {
  Finish();
  for (Place& place : places_) place.picture.reset();
  shared_.clear();
}

QString ShadowedTexts::KeyOf(const Place& place) {
  // The text, then its size and alignment a character each (a label's
  // side is below 65536).
  QString key;
  key.reserve(place.text.size() + 4);
  key += place.text;
  key += QChar(0);
  key += QChar(static_cast<char16_t>(place.rect.width()));
  key += QChar(static_cast<char16_t>(place.rect.height()));
  key += QChar(static_cast<char16_t>(place.alignment.toInt()));
  return key;
}

std::shared_ptr<LabelShadowEffect::Picture> ShadowedTexts::Source(const Place& place, qreal ratio) {
  look_->setText(place.text);
  look_->resize(place.rect.size());
  look_->setAlignment(place.alignment);
  // The text as the look paints it, the shadow left to the caller.
  LabelShadowEffect::Picture picture = LabelShadowEffect::PictureOf(*look_, offset_, blurRadius_, color_, ratio, false);
  if (picture.source.isNull()) {
    // A look that is more than plain text (a style sheet's rules, say) is
    // rendered by Qt, as the effect has it rendered.
    picture.at = place.reach.topLeft() - place.rect.topLeft();
    picture.source = QPixmap(place.reach.size() * ratio);
    picture.source.setDevicePixelRatio(ratio);
    picture.source.fill(Qt::transparent);
    look_->render(&picture.source, -picture.at, QRegion(), QWidget::DrawChildren);
  }
  ++workedOut_;
  return std::make_shared<LabelShadowEffect::Picture>(std::move(picture));
}

void ShadowedTexts::Renew(Place& place, qreal ratio) {
  if (ratio != ratio_) {
    Forget();
    ratio_ = ratio;
  }
  // An empty label paints nothing, and nothing is its shadow.
  if (place.picture || place.text.isEmpty()) return;
  const QString key = KeyOf(place);
  auto it = shared_.find(key);
  if (it != shared_.end()) {
    place.picture = *it;
    return;
  }
  std::shared_ptr<LabelShadowEffect::Picture> picture = Source(place, ratio);
  picture->shadow = DropShadowPicture(picture->source, offset_, blurRadius_, color_);
  place.picture = picture;
  shared_.insert(key, place.picture);
}

void ShadowedTexts::Prepare() {
  Finish();
  // Polished first: a polish of the look forgets what it painted.
  ensurePolished();
  look_->ensurePolished();
  const qreal ratio = devicePixelRatio();
  if (ratio != ratio_) {
    Forget();
    ratio_ = ratio;
  }
  // The texts are drawn here (the look is this thread's widget); their
  // shadows, plain pixel work on their images, are made a batch at a time
  // on helper threads while the next texts are drawn and until the first
  // paint (which waits for them). A batch whose thread cannot start is made
  // here.
  constexpr std::size_t kBatch = 16;
  auto pending = std::make_unique<Pending>();
  pending->batches.emplace_back();
  const QPointF offset = offset_;
  const qreal blurRadius = blurRadius_;
  const QColor color = color_;
  const auto launch = [&pending, offset, blurRadius, color] {
    std::vector<Job>* batch = &pending->batches.back();
    if (batch->empty()) return;
    const auto shadows = [batch, offset, blurRadius, color] {
      for (Job& job : *batch) job.shadow = WholePixelDropShadow(job.source, offset, blurRadius, color);
    };
    try {
      pending->helpers.push_back(std::async(std::launch::async, shadows));
    } catch (const std::system_error&) {
      shadows();
    }
    pending->batches.emplace_back();
  };
  for (Place& place : places_) {
    if (place.picture || place.text.isEmpty()) continue;
    const QString key = KeyOf(place);
    auto it = shared_.find(key);
    if (it != shared_.end()) {
      place.picture = *it;
      continue;
    }
    std::shared_ptr<LabelShadowEffect::Picture> picture = Source(place, ratio);
    place.picture = picture;
    shared_.insert(key, place.picture);
    QImage source = picture->source.toImage();
    pending->batches.back().push_back(Job{std::move(picture), std::move(source), QImage()});
    if (pending->batches.back().size() == kBatch) launch();
  }
  launch();
  pending_ = std::move(pending);
}

void ShadowedTexts::Finish() {
  if (!pending_) return;
  const std::unique_ptr<Pending> pending = std::move(pending_);
  for (auto& helper : pending->helpers) helper.get();
  for (std::vector<Job>& batch : pending->batches) {
    for (Job& job : batch) {
      // Where the whole-pixel way is not taken, Qt's steps make it here.
      job.picture->shadow = job.shadow.isNull()
                                ? DropShadowPicture(job.picture->source, offset_, blurRadius_, color_)
                                : std::move(job.shadow);
    }
  }
}

ShadowedTexts::~ShadowedTexts() { Finish(); }

bool ShadowedTexts::eventFilter(QObject* watched, QEvent* event) {
  if (watched == look_) {
    switch (event->type()) {
      case QEvent::FontChange:
      case QEvent::PaletteChange:
      case QEvent::StyleChange:
      case QEvent::Polish:
      case QEvent::LayoutDirectionChange:
        Forget();
        update();
        break;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ShadowedTexts::changeEvent(QEvent* event) {
  // What a label's paint reads besides its own font and palette: its
  // window's activity and its being enabled.
  if (event->type() == QEvent::ActivationChange || event->type() == QEvent::EnabledChange) {
    Forget();
    update();
  }
  QWidget::changeEvent(event);
}

void ShadowedTexts::paintEvent(QPaintEvent* event) {
  Finish();
  QPainter painter(this);
  // The ratio of the device painted on (a backing store, or the picture a
  // render is made into), as an effect has it.
  const QPaintDevice* device = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
  const qreal ratio = device ? device->devicePixelRatio() : devicePixelRatio();
  const QRect area = event->rect();
  for (Place& place : places_) {
    if (place.text.isEmpty() || !area.intersects(place.reach)) continue;
    Renew(place, ratio);
    const QPointF at(place.rect.topLeft() + place.picture->at);
    painter.drawImage(at, place.picture->shadow);
    painter.drawPixmap(at, place.picture->source, QRectF());
  }
  // Pictures no place shows any more go.
  for (auto it = shared_.begin(); it != shared_.end();) it = it->use_count() == 1 ? shared_.erase(it) : ++it;
}

bool ShadowedTexts::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int index = At(help->pos());
    // Without a tip, on to the parent, as a label's.
    if (index < 0 || ToolTip(index).isEmpty()) {
      event->ignore();
      return true;
    }
    QToolTip::showText(help->globalPos(), ToolTip(index), tipWidget_ ? tipWidget_ : this);
    return true;
  }
  if (event->type() == QEvent::Enter) ShowCursorAt(mapFromGlobal(QCursor::pos()));
  return QWidget::event(event);
}

void ShadowedTexts::ShowCursorAt(QPoint pos) {
  const bool over = At(pos) >= 0;
  if (over == overPlace_) return;
  overPlace_ = over;
  if (over) {
    setCursor(placeCursor_);
  } else {
    unsetCursor();
  }
}

void ShadowedTexts::mouseMoveEvent(QMouseEvent* event) {
  ShowCursorAt(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void ShadowedTexts::mousePressEvent(QMouseEvent* event) {
  const int index = At(event->position().toPoint());
  if (index >= 0 && event->button() == Qt::LeftButton && pressed) pressed(index);
  // On to the parent, as a label's press.
  event->ignore();
}

}  // namespace orbisal
