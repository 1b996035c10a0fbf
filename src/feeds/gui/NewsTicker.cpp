#include "feeds/gui/NewsTicker.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimer>

namespace orbisal::feeds {

NewsTicker::NewsTicker(QWidget* parent) : QLabel(parent) {
  setObjectName("TextFader1");
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
  opacity_ = new QGraphicsOpacityEffect(this);
  opacity_->setOpacity(1.0);
  setGraphicsEffect(opacity_);
  fade_ = new QPropertyAnimation(opacity_, "opacity", this);
  fade_->setDuration(kFadeMs);
  fade_->setStartValue(0.0);
  fade_->setEndValue(1.0);
  timer_ = new QTimer(this);
  timer_->setInterval(kShowMs);
  connect(timer_, &QTimer::timeout, this, &NewsTicker::Next);
}

void NewsTicker::SetItems(const std::vector<RSSFeed>& items) {
  items_ = items;
  current_ = items_.empty() ? -1 : 0;
  setVisible(!items_.empty());
  if (shown_) shown_(!items_.empty());
  ShowCurrent();
  UpdateTimer();
}

void NewsTicker::Next() {
  if (items_.empty()) return;
  current_ = (current_ + 1) % static_cast<int>(items_.size());
  ShowCurrent();
}

bool NewsTicker::Running() const { return timer_->isActive(); }

void NewsTicker::ShowCurrent() {
  if (current_ < 0) {
    clear();
    setToolTip({});
    return;
  }
  const RSSFeed& item = items_[static_cast<std::size_t>(current_)];
  setText(QString::fromStdString(item.title));
  setToolTip(QString::fromStdString(item.description));
  fade_->stop();
  if (isVisible()) fade_->start();
}

// No timer while nothing would change on screen.
void NewsTicker::UpdateTimer() {
  if (isVisible() && items_.size() > 1) {
    if (!timer_->isActive()) timer_->start();
  } else {
    timer_->stop();
  }
}

void NewsTicker::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  UpdateTimer();
}

void NewsTicker::hideEvent(QHideEvent* event) {
  QLabel::hideEvent(event);
  fade_->stop();
  opacity_->setOpacity(1.0);
  UpdateTimer();
}

void NewsTicker::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && current_ >= 0 && openLink_) {
    const std::string& link = items_[static_cast<std::size_t>(current_)].link;
    if (!link.empty()) openLink_(link);
  }
  QLabel::mousePressEvent(event);
}

}  // namespace orbisal::feeds
