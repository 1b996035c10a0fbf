/*
 * Builds the comparison window once and refills it on each Show. The constructor makes two sides,
 * home and away, through BuildSide, then a grid with the day's 24 hours for both. Show picks two
 * rows by slot, hands them to FillSide, sets the faces' offsets and writes and colours the hour
 * table. Both faces run on the same time source, and the away one is shifted by the offset Show
 * gives it.
 */
#include "locations/gui/CompareWindow.h"
#include "locations/gui/WidgetColours.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "locations/gui/TMorvikAnalogClock.h"

namespace orbisal {
namespace {

QColor ToQColor(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

// The label belongs to `parent`, so nobody deletes it by hand.
QLabel* Small(QWidget* parent, bool bold = false) {
  auto* l = new QLabel(parent);
  QFont f = l->font();
  f.setPointSizeF(7.5);
  f.setBold(bold);
  l->setFont(f);
  return l;
}

}  // namespace

TForm4::TForm4(QWidget* parent, std::function<DateTime()> now)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setWindowTitle("Compare Locations");
  setObjectName("Form4");
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(3);
  auto* sides = new QHBoxLayout;
  sides->setSpacing(4);
  // The clocks start without a parent. BuildSide puts them into a header and uses side.clock at
  // once, so both must exist before it is called.
  home_.clock = new TMorvikAnalogClock(nullptr, now);
  home_.clock->setObjectName("HomeAnalogClock");
  away_.clock = new TMorvikAnalogClock(nullptr, now);
  away_.clock->setObjectName("HolidayAnalogClock");
  sides->addWidget(BuildSide(home_));
  sides->addWidget(BuildSide(away_));
  outer->addLayout(sides);
  auto* table = new QGridLayout;
  table->setSpacing(0);
  for (int i = 0; i < 24; ++i) {
    for (int side = 0; side < 2; ++side) {
      auto* back = new QWidget(this);
      auto* row = new QHBoxLayout(back);
      row->setContentsMargins(6, 0, 6, 0);
      QLabel* hour = Small(back, true);
      QLabel* minute = Small(back);
      row->addWidget(hour);
      row->addStretch();
      row->addWidget(minute);
      // The 24 hours fold into 12 rows: home takes columns 0 and 1, away 2 and 3. Hour 15 of the
      // away side lands in row 3, column 1 * 2 + 1 = 3.
      table->addWidget(back, i % 12, side * 2 + i / 12);
      // The order within a row is home hour, home minute, away hour, away minute; Show writes its
      // four texts by the same index.
      table_[static_cast<std::size_t>(i)][static_cast<std::size_t>(side * 2)] = hour;
      table_[static_cast<std::size_t>(i)][static_cast<std::size_t>(side * 2 + 1)] = minute;
      if (side == 0) rowBacks_[static_cast<std::size_t>(i)] = back;
      // `Home`ii and `Away`ii, the row's two digits.
      back->setObjectName(QString(side == 0 ? "Home" : "Away") + QString("%1").arg(i, 2, 10, QChar('0')));
    }
  }
  outer->addLayout(table);
  auto* ok = new QPushButton("Ok", this);
  // Hidden, not destroyed: the widgets stay and the next Show fills them again.
  connect(ok, &QPushButton::clicked, this, &QWidget::hide);
  outer->addWidget(ok, 0, Qt::AlignHCenter);
}

// Needs side.clock to be made already and fills in the other pointers of `side`. The header holds
// the clock and the texts together, so that FillSide can paint one background behind both.
QWidget* TForm4::BuildSide(Side& side) {
  auto* box = new QWidget(this);
  auto* v = new QVBoxLayout(box);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(1);
  side.header = new QWidget(box);
  auto* h = new QHBoxLayout(side.header);
  h->setContentsMargins(4, 2, 4, 2);
  side.clock->setParent(side.header);
  side.clock->setFixedSize(72, 72);
  side.clock->SetShowSeconds(true);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  side.caption = Small(side.header, true);
  side.coordinates = Small(side.header);
  side.dateTime = Small(side.header);
  side.zone = Small(side.header);
  side.sun = Small(side.header);
  side.twilight = Small(side.header);
  side.difference = Small(side.header, true);
  for (QLabel* l : {side.caption, side.coordinates, side.dateTime, side.zone, side.sun, side.twilight,
                    side.difference})
    texts->addWidget(l);
  h->addWidget(side.clock);
  h->addLayout(texts, 1);
  v->addWidget(side.header);
  return box;
}

void TForm4::FillSide(Side& side, const WorldClockRow& row, const FavouriteClockInput& slot,
                      const std::string& difference, bool home) {
  side.caption->setText(QString::fromStdString(slot.caption));
  QFont f = side.caption->font();
  // An underlined caption marks a place whose row has dstActive set. The flag is written both
  // ways, since the label is used again for the next place.
  f.setUnderline(row.dstActive);
  side.caption->setFont(f);
  const double lat = slot.latitude, lon = slot.longitude;
  // The sign becomes a letter and the number is shown without it. Longitude counts west as
  // positive here: -13.4 reads 13.40° E, and 13.4 reads 13.40° W.
  side.coordinates->setText(QString("%1° %2, %3° %4")
                                .arg(std::abs(lat), 0, 'f', 2)
                                .arg(lat < 0 ? "S" : "N")
                                .arg(std::abs(lon), 0, 'f', 2)
                                .arg(lon < 0 ? "E" : "W"));
  side.dateTime->setText(QString::fromStdString(row.dateText + ", " + row.time));
  side.zone->setText(QString::fromStdString("TZ: " + slot.zoneOffsetText + ", " + row.distance));
  side.sun->setText(QString::fromStdString(row.riseSet));
  side.twilight->setText(QString::fromStdString(row.twilight));
  side.difference->setText(QString::fromStdString(difference));
  // The away side in its day's colours; the home side on grey.
  const RowColours c = home ? RowColours{{128, 128, 128}, row.colours.text} : row.colours;
  PaintWidget(side.header, ToQColor(c.background), ToQColor(c.text));
  side.clock->SetColorBack(ToQColor(c.background));
  side.clock->SetColorFace(home ? QColor(Qt::white) : QColor(0, 128, 128));
  // The outline takes the header's colour, so the ring around the face blends into it.
  side.clock->SetColorFaceOutline(ToQColor(c.background));
}

void TForm4::Show(const std::array<WorldClockRow, 8>& rows, const WorldClockInputs& inputs, int home, int selected,
                  DateTime pcNow) {
  // Slots are 1..8 and the arrays start at 0. A slot outside the range falls to the nearest end,
  // so 0 gives the first place and the index stays valid.
  const std::size_t h = static_cast<std::size_t>(std::clamp(home, 1, 8) - 1);
  const std::size_t s = static_cast<std::size_t>(std::clamp(selected, 1, 8) - 1);
  FillSide(home_, rows[h], inputs.places[h], "0 hours, 0 mins", true);
  FillSide(away_, rows[s], inputs.places[s], rows[s].longDifference, false);
  // The home face shows the PC clock; the away face its offset.
  home_.clock->SetDifHour(0);
  home_.clock->SetDifMinute(0);
  away_.clock->SetDifHour(rows[s].difHour);
  away_.clock->SetDifMinute(rows[s].difMinute);
  const ClockTime pc = DecodeTime(pcNow);
  const auto table = CompareHourTable(pc.hour, pc.minute, rows[s].difHour, rows[s].difMinute, rows[s].clock.hour,
                                      rows[s].clock.minute);
  for (std::size_t i = 0; i < 24; ++i) {
    // The row is found by the PC's hour, and its away half is marked with it: at 15:20 row 15
    // turns navy on both sides.
    const bool current = static_cast<int>(i) == pc.hour;
    const QColor back = current ? QColor(0, 0, 128) : QColor(Qt::white);
    const QColor text = current ? QColor(Qt::white) : QColor(Qt::black);
    const std::array<std::string, 4> texts = {table[i].homeHour, table[i].homeMinute, table[i].awayHour,
                                              table[i].awayMinute};
    for (std::size_t k = 0; k < 4; ++k) {
      table_[i][k]->setText(QString::fromStdString(texts[k]));
      // Colours go on the label's parent, the strip that the hour and minute labels share, so the
      // gap between them is coloured too.
      PaintWidget(table_[i][k]->parentWidget(), back, text);
    }
  }
  // Only a hidden window is placed; one that is already open stays where the user moved it.
  if (!isVisible()) {
    // Beside the main window when there is room, else centred on its screen.
    adjustSize();
    const QWidget* main = parentWidget();
    const QRect area = (main && main->screen() ? main->screen() : screen())->availableGeometry();
    QPoint at(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    if (main) {
      const QRect frame = main->frameGeometry();
      // With a main window ending at x 1200, this one 400 wide and the screen ending at 1919, 1608
      // fits and the window opens at x 1208.
      if (frame.right() + 8 + width() <= area.right()) at = QPoint(frame.right() + 8, frame.top() + 30);
    }
    move(at);
  }
  show();
  // An open window may lie under others, and show alone would not bring it forward.
  raise();
}

}  // namespace orbisal
