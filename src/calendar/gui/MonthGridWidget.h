#pragma once

// One painted month grid: a row of weekday headers, six rows of seven day
// cells with their own colours, a column of week numbers, the navy marker
// behind the selected day and the yellow marker on today. It sizes itself
// from its font, so it follows the font scheme and the screen's scale.

#include <QWidget>

class QMenu;

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "astronomy/calendar/MonthGrid.h"
#include "calendar/SunTexts.h"

namespace orbisal {

class KeptPaint;

struct MonthGridPicture {
  MonthGridCells cells;
  std::array<std::string, 7> headers;
  std::array<int, 6> weekNumbers{};
  bool showWeekNumbers = true;
  int selectedCell = -1;  // the navy marker; -1: none
  int todayCell = -1;     // the yellow marker; -1: hidden
  std::array<std::uint8_t, 42> marks{};  // GridMark bits: event days, daylight-saving changes
  std::array<std::string, 42> notes;     // their tooltips
};

class MonthGridWidget : public QWidget {
  Q_OBJECT
 public:
  explicit MonthGridWidget(QWidget* parent = nullptr);
  ~MonthGridWidget() override;

  void SetPicture(const MonthGridPicture& picture);
  const MonthGridPicture& Picture() const { return picture_; }
  // The rectangle of cell 0..41 in widget coordinates.
  QRect CellRect(int cell) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void CellPressed(int cell, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void CellDoubleClicked(int cell);
  void HeaderPressed(int column, Qt::MouseButton button);
  void WeekNumbersPressed(Qt::MouseButton button, QPoint globalPosition);
  void BackgroundPressed(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QSize CellSize() const;
  void PaintGrid();
  int CellAt(QPoint point) const;
  int HeaderAt(QPoint point) const;
  QRect WeekNumbersRect() const;
  QPoint Origin() const;

  MonthGridPicture picture_;
  // The pixels of the last paint, drawn again only when the picture, size,
  // font or scale changed (the paint reads nothing else).
  std::unique_ptr<KeptPaint> kept_;
  quint64 pictureNumber_ = 0;  // counts the pictures set that paint differently
  // The cells' size, worked out once for the font it was measured in: a
  // paint places every cell by it.
  mutable QSize cellSize_;
  mutable QFont cellFont_;
};

struct CalendarMonthGrid;
// A grid's picture; -1 leaves out a marker.
MonthGridPicture PictureOf(const MonthGridCells& cells, const std::array<std::string, 7>& headers,
                           const std::array<int, 6>& weekNumbers, bool showWeekNumbers, int selectedCell = -1,
                           int todayCell = -1);
// The Calendar tab's grid with its two markers.
MonthGridPicture PictureOfGrid(const CalendarMonthGrid& grid);

// The month menu: January to December, each item calling `chosen` with its month.
QMenu* MonthSelectorMenu(QWidget* parent, const std::function<void(int)>& chosen);

// Shift, Ctrl and Alt as the user's current action has them.
ModifierKeys HeldModifierKeys();

// 0x00BBGGRR as a colour.
QColor GridColour(std::uint32_t bgr);

}  // namespace orbisal
