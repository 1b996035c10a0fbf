#include "core/gui/TabStrip.h"

#include "core/pages/TabPages.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionTab>
#include <QStylePainter>

namespace orbisal {

namespace {
constexpr int kTabPadding = 14;  // blank on both sides of a caption, in pixels
}

TabStrip::TabStrip(QWidget* parent) : QWidget(parent) {
  setObjectName("PageControl1Tabs");
  setMouseTracking(true);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // Shift+Tab arrives as Backtab on some desktops, so both are taken.
  const struct {
    QKeyCombination keys;
    int delta;
  } steps[] = {
      {Qt::CTRL | Qt::Key_Tab, 1},
      {Qt::CTRL | Qt::Key_PageDown, 1},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
      {Qt::CTRL | Qt::Key_PageUp, -1},
  };
  for (const auto& step : steps) {
    auto* shortcut = new QShortcut(QKeySequence(step.keys), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, delta = step.delta] { Step(delta); });
  }
}

void TabStrip::Step(int delta) {
  if (Count() == 0) return;
  Choose(NeighbourTab(current_, delta, Count()));
}

void TabStrip::Choose(int index) {
  if (index < 0 || index == current_) return;
  emit CurrentChanging(current_, index);
  SetCurrent(index);
}

void TabStrip::SetCaptions(const QStringList& captions) {
  captions_ = captions;
  widths_.clear();
  highlighted_.assign(captions_.size(), false);
  if (current_ >= Count()) current_ = 0;
  Relayout();
}

void TabStrip::SetHighlighted(int index, bool highlighted) {
  if (index < 0 || index >= Count() || highlighted_[index] == highlighted) return;
  highlighted_[index] = highlighted;
  update(Reach(index));
}

bool TabStrip::IsHighlighted(int index) const { return index >= 0 && index < Count() && highlighted_[index]; }

void TabStrip::SetCurrent(int index) {
  if (index < 0 || index >= Count() || index == current_) return;
  current_ = index;
  Relayout(Repaint::Changed);
  emit CurrentChanged(index);
}

QRect TabStrip::TabRect(int index) const {
  return index >= 0 && index < static_cast<int>(rects_.size()) ? rects_[index] : QRect();
}

int TabStrip::RowHeight() const { return fontMetrics().height() + 8; }

QSize TabStrip::sizeHint() const {
  return QSize(width() > 0 ? width() : 576, RowHeight() * std::max<int>(1, RowCount()) + 2);
}

QRect TabStrip::Reach(const QRect& tab, bool current) const {
  if (tab.isNull()) return {};
  // A tab overlaps its right neighbour, and its frame is drawn a pixel
  // outside its rectangle; the current tab's fill runs on to the strip's
  // edge next to the page.
  const int side = style()->pixelMetric(QStyle::PM_TabBarTabOverlap, nullptr, this) + 2;
  QRect reach = tab.adjusted(-side, -2, side, 3);
  if (current) reach.setBottom(std::max(reach.bottom(), height()));
  return reach;
}

QRect TabStrip::Reach(int index) const { return Reach(TabRect(index), index == current_); }

void TabStrip::Relayout(Repaint repaint) {
  const std::vector<QRect> before = rects_;
  const int currentBefore = laidOutCurrent_;
  laidOutCurrent_ = current_;
  // A caption's width changes only with its text and the font: a switch of
  // tab, a resize or a change of style lays the widths measured out again
  // (shaping the 22 captions is most of a relayout's cost).
  if (widths_.size() != static_cast<std::size_t>(captions_.size()) || measuredFont_ != font() ||
      measuredDpi_ != logicalDpiY()) {
    measuredFont_ = font();
    measuredDpi_ = logicalDpiY();
    widths_.clear();
    for (const QString& caption : captions_) {
      widths_.push_back(fontMetrics().horizontalAdvance(caption) + 2 * kTabPadding);
    }
  }
  const int available = std::max(1, width() > 0 ? width() : 576);
  const int rowsBefore = RowCount();
  rows_ = TabRows(widths_, available, current_);
  rects_.assign(captions_.size(), QRect());
  const int h = RowHeight();
  for (int r = 0; r < RowCount(); ++r) {
    // Like the rows of a card index, every row is spread over the full width.
    int natural = 0;
    for (int i : rows_[r]) natural += widths_[i];
    const bool stretch = RowCount() > 1;
    const int extra = stretch ? std::max(0, available - natural) : 0;
    int x = 0;
    for (std::size_t k = 0; k < rows_[r].size(); ++k) {
      const int i = rows_[r][k];
      int w = widths_[i];
      if (extra > 0) w += extra / static_cast<int>(rows_[r].size()) +
                          (static_cast<int>(k) < extra % static_cast<int>(rows_[r].size()) ? 1 : 0);
      rects_[i] = QRect(x, r * h + 2, w, h);
      x += w;
    }
  }
  if (rowsBefore != RowCount()) updateGeometry();
  if (repaint == Repaint::All || before.size() != rects_.size()) {
    update();
    return;
  }
  // Only the tabs that moved or changed their state are drawn again: the
  // whole strip is 22 tabs of gradients and text, and a switch within a row
  // changes two of them.
  QRegion changed;
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    const bool wasCurrent = static_cast<int>(i) == currentBefore;
    const bool isCurrent = static_cast<int>(i) == current_;
    if (before[i] == rects_[i] && wasCurrent == isCurrent) continue;
    changed += Reach(before[i], wasCurrent);
    changed += Reach(rects_[i], isCurrent);
  }
  update(changed);
}

int TabStrip::TabAt(const QPoint& point) const {
  for (int i = 0; i < static_cast<int>(rects_.size()); ++i) {
    if (rects_[i].contains(point)) return i;
  }
  return -1;
}

void TabStrip::paintEvent(QPaintEvent* event) {
  QStylePainter painter(this);
  const QRegion& region = event->region();
  for (int r = 0; r < RowCount(); ++r) {
    for (std::size_t k = 0; k < rows_[r].size(); ++k) {
      const int i = rows_[r][k];
      // Tabs are drawn in the same order whatever the region, so where
      // neighbours overlap a part drawn again looks as a whole one does.
      if (!region.intersects(Reach(i))) continue;
      QStyleOptionTab option;
      option.initFrom(this);
      option.rect = rects_[i];
      option.text = captions_[i];
      option.shape = QTabBar::RoundedNorth;
      option.row = r;
      option.position = rows_[r].size() == 1 ? QStyleOptionTab::OnlyOneTab
                        : k == 0                ? QStyleOptionTab::Beginning
                        : k + 1 == rows_[r].size() ? QStyleOptionTab::End
                                                   : QStyleOptionTab::Middle;
      option.state &= ~(QStyle::State_Selected | QStyle::State_MouseOver);
      if (i == current_) option.state |= QStyle::State_Selected;
      if (i == hover_) option.state |= QStyle::State_MouseOver;
      if (highlighted_[i]) {
        option.palette.setColor(QPalette::WindowText, palette().color(QPalette::Highlight));
        option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::Highlight));
      }
      painter.drawControl(QStyle::CE_TabBarTab, option);
    }
  }
}

void TabStrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Choose(TabAt(event->position().toPoint()));
}

void TabStrip::mouseMoveEvent(QMouseEvent* event) {
  const int index = TabAt(event->position().toPoint());
  if (index != hover_) {
    update(Reach(hover_));
    hover_ = index;
    update(Reach(hover_));
  }
}

void TabStrip::leaveEvent(QEvent*) {
  update(Reach(hover_));
  hover_ = -1;
}

void TabStrip::resizeEvent(QResizeEvent*) { Relayout(); }

bool TabStrip::event(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) Relayout();
  return QWidget::event(event);
}

}  // namespace orbisal
