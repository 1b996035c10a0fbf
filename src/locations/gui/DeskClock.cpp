#include "locations/gui/DeskClock.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace orbisal {
namespace {

QColor FromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

const char* const kStyleNames[7] = {"Small", "Medium", "Large", "Date/Time", "2x1 Clocks", "8x1 Clocks",
                                    "1x8 Clocks"};

QString Two(int v) { return QString("%1").arg(v, 2, 10, QChar('0')); }

}  // namespace

TForm6::TForm6(std::filesystem::path settingsFile, std::function<std::array<WorldClockRow, 8>()> rows,
               QWidget* parent, std::function<DateTime()> now)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      file_(std::move(settingsFile)),
      rows_(std::move(rows)),
      now_(now ? std::move(now) : std::function<DateTime()>([] { return orbisal::Now(); })) {
  setWindowTitle("Desktop Clock");
  settings_ = ReadDeskClockSettings(file_);
  time_ = new QLabel(this);
  time_->setAlignment(Qt::AlignCenter);
  date_ = new QLabel(this);
  date_->setAlignment(Qt::AlignCenter);
  for (std::size_t k = 0; k < strip_.size(); ++k) {
    strip_[k] = new QLabel(this);
    strip_[k]->setAlignment(Qt::AlignCenter);
    strip_[k]->setAutoFillBackground(true);
    strip_[k]->setCursor(Qt::PointingHandCursor);
  }
  setAutoFillBackground(true);
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &TForm6::Timer1Timer);
  timer_->start();
  SetStyle(static_cast<DeskClockStyle>(std::clamp(settings_.style, 0, 6)));
}

void TForm6::SetStyle(DeskClockStyle style) {
  settings_.style = static_cast<int>(style);
  Layout();
  Timer1Timer();
}

void TForm6::Layout() {
  const auto style = static_cast<DeskClockStyle>(settings_.style);
  int w = 0, h = 0;
  DeskClockSize(style, 0, w, h);
  setFixedSize(w, h);
  QPalette p = palette();
  p.setColor(QPalette::Window, FromBgr(settings_.background));
  p.setColor(QPalette::WindowText, FromBgr(settings_.foreground));
  setPalette(p);
  const bool strip = style == DeskClockStyle::kTwoByOne || style == DeskClockStyle::kEightByOne ||
                     style == DeskClockStyle::kOneByEight;
  time_->setVisible(!strip && style != DeskClockStyle::kDateTime);
  date_->setVisible(style == DeskClockStyle::kDateTime);
  QFont f = font();
  if (!settings_.fontName.empty()) f.setFamily(QString::fromStdString(settings_.fontName));
  const int sizes[3] = {14, 22, 28};
  f.setPointSize(settings_.fontSize >= 8 && settings_.fontSize <= 36 && style == DeskClockStyle::kSmall
                     ? settings_.fontSize
                     : sizes[std::clamp(settings_.style, 0, 2)]);
  f.setBold(true);
  time_->setFont(f);
  time_->setGeometry(0, 0, w, h);
  date_->setGeometry(0, 0, w, h);
  const int shown = style == DeskClockStyle::kTwoByOne ? 2 : strip ? 8 : 0;
  for (int k = 0; k < 8; ++k) {
    QLabel* l = strip_[static_cast<std::size_t>(k)];
    l->setVisible(k < shown);
    if (style == DeskClockStyle::kOneByEight) {
      l->setGeometry(0, 27 * k, 125, 27);
    } else {
      l->setGeometry(124 * k, 0, 124, 28);
    }
    QFont small = font();
    small.setPointSizeF(7.5);
    l->setFont(small);
  }
}

void TForm6::Timer1Timer() {
  const DateTime now = now_();
  CivilDate d;
  ClockTime t;
  DecodeDateTime(now, d, t);
  time_->setText(Two(t.hour) + ":" + Two(t.minute) + ":" + Two(t.second));
  static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
  date_->setText(QString("%1 %2 %3\n%4:%5:%6")
                     .arg(d.day)
                     .arg(kMonths[d.month - 1])
                     .arg(d.year)
                     .arg(Two(t.hour), Two(t.minute), Two(t.second)));
  const auto style = static_cast<DeskClockStyle>(settings_.style);
  if (style < DeskClockStyle::kTwoByOne || !rows_) return;
  const std::array<WorldClockRow, 8> rows = rows_();
  for (int k = 0; k < 8; ++k) {
    // The 2x1 strip shows home and the chosen favourite; each label acts
    // on the place it shows.
    int slot = k + 1;
    if (style == DeskClockStyle::kTwoByOne) slot = k == 0 ? 0 : std::clamp(deskClockSlot, 1, 8);
    const WorldClockRow* row = nullptr;
    if (slot == 0) {
      for (const WorldClockRow& r : rows)
        if (r.colours.background == Rgb{128, 128, 128}) row = &r;
      if (!row) row = &rows[0];
    } else {
      row = &rows[static_cast<std::size_t>(slot - 1)];
    }
    QLabel* l = strip_[static_cast<std::size_t>(k)];
    l->setProperty("slot", static_cast<int>(row - rows.data()) + 1);
    l->setText(QString::fromStdString(row->city + "\n" + row->time));
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(row->colours.background.red, row->colours.background.green,
                                        row->colours.background.blue));
    p.setColor(QPalette::WindowText, QColor(row->colours.text.red, row->colours.text.green, row->colours.text.blue));
    l->setPalette(p);
  }
}

void TForm6::Image2Click() {
  const QScreen* s = screen();
  if (!s) return;
  const QRect area = s->geometry();
  const DeskClockPlace p = PlaceDeskClock(settings_.position, static_cast<DeskClockStyle>(settings_.style),
                                          area.width(), area.height(), width(), height(), false, settings_.savedX,
                                          settings_.savedY);
  settings_.savedX = p.savedX;
  if (!p.keepCurrent) move(area.x() + p.left, area.y() + p.top);
}

bool TForm6::Button6Click() {
  settings_.savedX = x();
  settings_.savedY = y();
  std::string error;
  return WriteDeskClockSettings(file_, settings_, error);
}

void TForm6::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;  // the right button opens the menu
  for (QLabel* l : strip_) {
    if (!l->isHidden() && l->geometry().contains(event->position().toPoint())) {
      emit CompareRequested(l->property("slot").toInt());
      return;
    }
  }
  if (windowHandle()) windowHandle()->startSystemMove();
}

void TForm6::mouseReleaseEvent(QMouseEvent*) {
  settings_.savedX = x();
  settings_.savedY = y();
}

void TForm6::contextMenuEvent(QContextMenuEvent* event) {
  QMenu menu(this);
  for (int i = 0; i < 7; ++i) {
    QAction* a = menu.addAction(kStyleNames[i]);
    a->setCheckable(true);
    a->setChecked(settings_.style == i);
    connect(a, &QAction::triggered, this, [this, i] {
      SetStyle(static_cast<DeskClockStyle>(i));
      Image2Click();
    });
  }
  menu.addSeparator();
  // Seen through where the desktop composites (171 of 255), or solid.
  QAction* translucent = menu.addAction("Translucent");
  translucent->setCheckable(true);
  translucent->setChecked(windowOpacity() < 1.0);
  connect(translucent, &QAction::toggled, this, [this](bool on) { setWindowOpacity(on ? 171 / 255.0 : 1.0); });
  menu.addAction("Save", this, [this] { Button6Click(); });
  menu.addAction("Close", this, &QWidget::hide);
  menu.exec(event->globalPos());
}

}  // namespace orbisal
