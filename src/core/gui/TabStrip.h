#pragma once

// The main window's tab strip: every tab on one of several rows, the way
// the program has always shown its 22 pages (Qt's own tab bar scrolls a
// single row instead). The row of the current tab sits at the bottom, next
// to the page; hovering a tab marks it, and a click selects it. From the
// keyboard, Ctrl+Tab and Ctrl+PgDn move to the next page, Ctrl+Shift+Tab
// and Ctrl+PgUp to the previous one, wherever the focus is in the window.

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace orbisal {

class TabStrip : public QWidget {
  Q_OBJECT
 public:
  explicit TabStrip(QWidget* parent = nullptr);

  void SetCaptions(const QStringList& captions);
  int Count() const { return static_cast<int>(captions_.size()); }
  int Current() const { return current_; }
  // Selects `index` without asking; emits CurrentChanged when it changes.
  void SetCurrent(int index);
  // The user's step to the next (`delta` 1) or previous (-1) tab, the last
  // one leading round to the first: asks and changes as a click does.
  void Step(int delta);
  // The screen rectangle of tab `index` in this widget's coordinates.
  QRect TabRect(int index) const;
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // A highlighted tab is drawn in the highlight colour, whichever is current.
  void SetHighlighted(int index, bool highlighted);
  bool IsHighlighted(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 signals:
  // Before a click changes the tab: the page being left and the new one.
  void CurrentChanging(int from, int to);
  void CurrentChanged(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  enum class Repaint { All, Changed };
  void Relayout(Repaint repaint = Repaint::All);
  // Where the style may draw tab `index` (or a tab at `tab`), past its
  // rectangle: what must be drawn again when it changes.
  QRect Reach(int index) const;
  QRect Reach(const QRect& tab, bool current) const;
  int TabAt(const QPoint& point) const;
  int RowHeight() const;
  void Choose(int index);

  QStringList captions_;
  std::vector<int> widths_;  // of the captions in `measuredFont_`; empty: not measured
  QFont measuredFont_;
  int measuredDpi_ = 0;
  std::vector<bool> highlighted_;
  std::vector<std::vector<int>> rows_;
  std::vector<QRect> rects_;
  int current_ = 0;
  int laidOutCurrent_ = 0;  // the current tab as `rects_` were laid out for it
  int hover_ = -1;
};

}  // namespace orbisal
