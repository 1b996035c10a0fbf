#include "calendar/gui/MonthGridWidget.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QIODevice>
#include <QMenu>
#include <QMouseEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include "calendar/CalendarGrid.h"
#include "core/texts/NameTexts.h"
#include "platform/qt/KeptPaint.h"

namespace orbisal {

namespace {
const QColor kEventDayGround(204, 238, 204);
const QColor kDaylightDayCorner(255, 140, 0);
}  // namespace

ModifierKeys HeldModifierKeys() {
  const Qt::KeyboardModifiers m = QGuiApplication::keyboardModifiers();
  return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::AltModifier)};
}

QColor GridColour(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

MonthGridPicture PictureOf(const MonthGridCells& cells, const std::array<std::string, 7>& headers,
                           const std::array<int, 6>& weekNumbers, bool showWeekNumbers, int selectedCell,
                           int todayCell) {
  MonthGridPicture picture;
  picture.cells = cells;
  picture.headers = headers;
  picture.weekNumbers = weekNumbers;
  picture.showWeekNumbers = showWeekNumbers;
  picture.selectedCell = selectedCell;
  picture.todayCell = todayCell;
  return picture;
}

MonthGridPicture PictureOfGrid(const CalendarMonthGrid& grid) {
  MonthGridPicture picture = PictureOf(grid.cells, grid.headers, grid.weekNumbers, grid.showWeekNumbers,
                                       grid.selectedCell, grid.todayShown ? grid.todayCell : -1);
  picture.marks = grid.marks;
  picture.notes = grid.notes;
  return picture;
}

QMenu* MonthSelectorMenu(QWidget* parent, const std::function<void(int)>& chosen) {
  auto* menu = new QMenu(parent);
  for (int m = 1; m <= 12; ++m) {
    std::string name;
    LongMonthName(m, name);
    menu->addAction(QString::fromStdString(name), parent, [chosen, m] { chosen(m); });
  }
  return menu;
}

MonthGridWidget::MonthGridWidget(QWidget* parent) : QWidget(parent), kept_(std::make_unique<KeptPaint>()) {
  setMouseTracking(true);
  // Always its whole height: a grid with a row cut off would hide days.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

MonthGridWidget::~MonthGridWidget() = default;

namespace {

// Whether two pictures paint alike: the notes are only tooltips.
bool PaintAlike(const MonthGridPicture& a, const MonthGridPicture& b) {
  for (std::size_t k = 0; k < a.cells.size(); ++k)
    if (a.cells[k].DayText != b.cells[k].DayText || a.cells[k].Colour != b.cells[k].Colour) return false;
  return a.headers == b.headers && a.weekNumbers == b.weekNumbers && a.showWeekNumbers == b.showWeekNumbers &&
         a.selectedCell == b.selectedCell && a.todayCell == b.todayCell && a.marks == b.marks;
}

}  // namespace

void MonthGridWidget::SetPicture(const MonthGridPicture& picture) {
  // The same grid set again (each show of the Calendar page sets it) keeps
  // its painted pixels.
  const bool alike = PaintAlike(picture_, picture);
  picture_ = picture;
  if (alike) return;
  ++pictureNumber_;
  update();
}

QSize MonthGridWidget::CellSize() const {
  if (cellSize_.isValid() && cellFont_ == font()) return cellSize_;
  const QFontMetrics fm(font());
  cellFont_ = font();
  cellSize_ = {fm.horizontalAdvance(QStringLiteral("888")) + fm.height() / 2, fm.height() + fm.height() / 3};
  return cellSize_;
}

QSize MonthGridWidget::sizeHint() const {
  const QSize cell = CellSize();
  return {cell.width() * 8 + cell.width() / 2, cell.height() * 7 + cell.height() / 2};
}

QSize MonthGridWidget::minimumSizeHint() const { return sizeHint(); }

QPoint MonthGridWidget::Origin() const {
  // The grid stands centred in whatever room the layout gives it.
  const QSize hint = sizeHint();
  return {std::max(0, (width() - hint.width()) / 2), std::max(0, (height() - hint.height()) / 2)};
}

QRect MonthGridWidget::CellRect(int cell) const {
  const QSize size = CellSize();
  const QPoint o = Origin();
  const int row = cell / 7, column = cell % 7;
  return {o.x() + column * size.width(), o.y() + (row + 1) * size.height() + size.height() / 4, size.width(),
          size.height()};
}

QRect MonthGridWidget::WeekNumbersRect() const {
  const QSize size = CellSize();
  const QPoint o = Origin();
  return {o.x() + 7 * size.width() + size.width() / 2, o.y() + size.height() + size.height() / 4, size.width(),
          6 * size.height()};
}

int MonthGridWidget::CellAt(QPoint point) const {
  for (int k = 0; k < 42; ++k) {
    if (CellRect(k).contains(point)) return k;
  }
  return -1;
}

int MonthGridWidget::HeaderAt(QPoint point) const {
  const QSize size = CellSize();
  const QPoint o = Origin();
  if (point.y() < o.y() || point.y() >= o.y() + size.height()) return -1;
  const int column = (point.x() - o.x()) / size.width();
  return point.x() >= o.x() && column < 7 ? column : -1;
}

void MonthGridWidget::paintEvent(QPaintEvent* event) {
  QByteArray look;
  {
    QDataStream out(&look, QIODevice::WriteOnly);
    out << pictureNumber_ << size() << devicePixelRatio();
  }
  kept_->Paint(*this, event, look, [this] { PaintGrid(); });
}

void MonthGridWidget::PaintGrid() {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  const QSize size = CellSize();
  const QPoint o = Origin();
  const qreal radius = size.height() / 4.0;

  QFont bold = font();
  bold.setBold(true);
  p.setFont(bold);
  p.setPen(GridColour(kGridWeekNumberColour));
  for (int c = 0; c < 7; ++c) {
    const QRect header(o.x() + c * size.width(), o.y(), size.width() - size.width() / 6, size.height());
    p.drawText(header, Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(picture_.headers[static_cast<std::size_t>(c)]));
  }
  p.drawLine(o.x(), o.y() + size.height() + 1, o.x() + 7 * size.width(), o.y() + size.height() + 1);

  auto marker = [&](int cell, const QColor& colour) {
    if (cell < 0 || cell >= 42) return;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(CellRect(cell)).adjusted(1, 1, -1, -1), radius, radius);
  };
  // Days with an event stand on a pale green ground; a daylight-saving
  // change puts an orange corner on its day. The day's own colour stays.
  for (int k = 0; k < 42; ++k) {
    const std::uint8_t mark = picture_.marks[static_cast<std::size_t>(k)];
    if (mark == 0) continue;
    const QRectF r = QRectF(CellRect(k)).adjusted(1, 1, -1, -1);
    p.setPen(Qt::NoPen);
    if (mark & kGridMarkEvent) {
      p.setBrush(kEventDayGround);
      p.drawRoundedRect(r, radius, radius);
    }
    if (mark & (kGridMarkDaylightStart | kGridMarkDaylightEnd)) {
      const qreal side = r.height() / 2.5;
      p.setBrush(kDaylightDayCorner);
      p.drawPolygon(QPolygonF({r.topLeft(), r.topLeft() + QPointF(side, 0), r.topLeft() + QPointF(0, side)}));
    }
  }
  marker(picture_.selectedCell, GridColour(kGridTodayColour));
  marker(picture_.todayCell, QColor(255, 255, 0));

  p.setFont(font());
  for (int k = 0; k < 42; ++k) {
    const MonthGridCell& cell = picture_.cells[static_cast<std::size_t>(k)];
    std::uint32_t colour = cell.Colour;
    // White on the navy marker; navy on the yellow one.
    if (k == picture_.selectedCell && k != picture_.todayCell) colour = kGridSelectedColour;
    if (k == picture_.todayCell && colour == kGridSelectedColour) colour = kGridTodayColour;
    p.setPen(GridColour(colour));
    p.drawText(CellRect(k).adjusted(0, 0, -size.width() / 6, 0), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(cell.DayText));
  }

  if (picture_.showWeekNumbers) {
    p.setPen(GridColour(kGridWeekNumberColour));
    const QRect weeks = WeekNumbersRect();
    p.drawLine(weeks.left() - size.width() / 4, weeks.top(), weeks.left() - size.width() / 4, weeks.bottom());
    for (int r = 0; r < 6; ++r) {
      const QRect row(weeks.left(), weeks.top() + r * size.height(), weeks.width() - size.width() / 6,
                      size.height());
      p.drawText(row, Qt::AlignRight | Qt::AlignVCenter,
                 QString::number(picture_.weekNumbers[static_cast<std::size_t>(r)]));
    }
  }
}

void MonthGridWidget::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (const int cell = CellAt(at); cell >= 0) {
    emit CellPressed(cell, event->button(), event->modifiers());
  } else if (const int column = HeaderAt(at); column >= 0) {
    emit HeaderPressed(column, event->button());
  } else if (WeekNumbersRect().contains(at)) {
    emit WeekNumbersPressed(event->button(), event->globalPosition().toPoint());
  } else {
    emit BackgroundPressed(event->button());
  }
}

void MonthGridWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (const int cell = CellAt(event->position().toPoint()); cell >= 0) emit CellDoubleClicked(cell);
}

void MonthGridWidget::changeEvent(QEvent* event) {
  // A new font (the calendar font option) gives the grid a new size.
  if (event->type() == QEvent::FontChange) {
    cellSize_ = QSize();
    updateGeometry();
  }
  QWidget::changeEvent(event);
}

bool MonthGridWidget::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    const int cell = CellAt(help->pos());
    const std::string note = cell >= 0 ? picture_.notes[static_cast<std::size_t>(cell)] : std::string();
    if (note.empty()) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(), QString::fromStdString(note), this, CellRect(cell));
    }
    return true;
  }
  return QWidget::event(event);
}

void MonthGridWidget::mouseMoveEvent(QMouseEvent* event) {
  // The pointing hand over days of the month, the arrow elsewhere.
  const int cell = CellAt(event->position().toPoint());
  const bool day = cell >= 0 && picture_.cells[static_cast<std::size_t>(cell)].Colour != kGridOtherMonthColour;
  setCursor(day ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace orbisal
