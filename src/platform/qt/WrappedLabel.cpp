#include "platform/qt/WrappedLabel.h"

#include <QEvent>

namespace orbisal {

namespace {
// A layout asks about a handful of widths; more mean the window is being
// resized, and the oldest answers go.
constexpr std::size_t kWidthsKept = 8;
}  // namespace

WrappedLabel::WrappedLabel(QWidget* parent) : QLabel(parent) { setWordWrap(true); }

int WrappedLabel::heightForWidth(int width) const {
  if (text() != measuredText_) {
    measuredText_ = text();
    heights_.clear();
    fewestLinesFrom_ = -1;
  }
  for (const auto& [w, h] : heights_)
    if (w == width) return h;
  // Wrapping a text wider never takes more lines. The label's minimum size
  // hint has its height at any width, the fewest lines; once one width gave
  // that height, every wider width gives it too.
  if (fewestLinesFrom_ >= 0 && width >= fewestLinesFrom_) return minimumSizeHint().height();
  const int height = QLabel::heightForWidth(width);
  ++measured_;
  if (heights_.size() == kWidthsKept) heights_.erase(heights_.begin());
  heights_.emplace_back(width, height);
  if (height == minimumSizeHint().height() && (fewestLinesFrom_ < 0 || width < fewestLinesFrom_))
    fewestLinesFrom_ = width;
  return height;
}

void WrappedLabel::changeEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
      heights_.clear();
      fewestLinesFrom_ = -1;
      break;
    default: break;
  }
  QLabel::changeEvent(event);
}

}  // namespace orbisal
