/*
 * Shows eight world clocks in two rows of four, each with a band above the face for city and time
 * and one below for date and zone. The page keeps no times itself: it takes rows from the shared
 * WorldClocks object and redraws whenever that signals Refreshed. A one-second timer asks the
 * object to refresh if the minute has turned. The constructor builds the cells first, then sizes
 * the page, then calls Layout() and ShowRows(), which both rely on the cells being there.
 */
#include "locations/gui/ClocksPage.h"
#include "locations/gui/WidgetColours.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "locations/gui/TMorvikAnalogClock.h"
#include "platform/qt/QuietWidgets.h"

namespace orbisal {
namespace {

QColor ToQColor(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

QLabel* BandLabel(QWidget* band, int top, bool bold) {
  auto* label = new QLabel(band);
  // Takes its width from the band, so the band needs its geometry before its labels are made.
  label->setGeometry(2, top, band->width() - 4, 14);
  label->setAlignment(Qt::AlignCenter);
  QFont f = label->font();
  f.setPointSizeF(7.5);
  f.setBold(bold);
  label->setFont(f);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

ClocksPage::ClocksPage(WorldClocks& clocks, QWidget* parent) : QWidget(parent), clocks_(clocks) {
  for (int k = 0; k < 8; ++k) {
    // A starting arrangement that Layout() replaces at the end of the constructor: k = 5 is the
    // second column of the lower row, x = 142 and top = 195.
    const int x = (k % 4) * 142;
    const int top = k < 4 ? 0 : 195;
    Cell& c = cells_[static_cast<std::size_t>(k)];
    c.upper = new QFrame(this);
    c.upper->setGeometry(x, top, 140, 29);
    c.upper->setAutoFillBackground(true);
    c.city = BandLabel(c.upper, 1, true);
    c.time = BandLabel(c.upper, 14, false);
    c.face = new TMorvikAnalogClock(this, clocks_.Clock());
    c.face->setGeometry(x, top + 29, 140, 135);
    c.face->setCursor(Qt::PointingHandCursor);
    c.face->setToolTip("Click Here To View Comparison");
    c.face->setObjectName(QString("Analog%1").arg(k + 1));  // Analog1 .. Analog8
    c.face->SetShowDigitsOnClock(false);
    // Listeners get clock numbers from 1 to 8, matching the object names, while cells_ and the
    // rows count from 0.
    connect(c.face, &TMorvikAnalogClock::MouseDown, this, [this, k] { emit FaceClicked(k + 1); });
    c.lower = new QFrame(this);
    c.lower->setGeometry(x, top + 164, 140, k < 4 ? 29 : 30);
    c.lower->setAutoFillBackground(true);
    c.date = BandLabel(c.lower, 2, false);
    c.zone = BandLabel(c.lower, 15, false);
    // The zone line is the longest: a little smaller, so a two-digit
    // difference with its minutes still fits the band.
    QFont small = c.zone->font();
    small.setPointSizeF(6.8);
    c.zone->setFont(small);
    c.zone->setGeometry(0, 15, 140, 14);
  }
  // The page fills the tab page it stands on, whatever its size, but for
  // the bottom line, where the New Year countdown stands.
  if (parent) {
    parent->installEventFilter(this);
    // The page must have its size before Layout() is called, which divides up width() and
    // height().
    resize(parent->size() - QSize(0, kBottomLineHeight));
  }
  Layout();
  ShowRows();
  connect(&clocks_, &WorldClocks::Refreshed, this, &ClocksPage::ShowRows);
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  const auto minuteChanged = [this] { clocks_.RefreshIfMinuteTurned(); };
  connect(timer_, &QTimer::timeout, this, minuteChanged);
  // The same check is passed here as to the timer, so both routes refresh the clocks in the same
  // way.
  RunWhileShown(*this, *timer_, minuteChanged);
}

bool ClocksPage::eventFilter(QObject* watched, QEvent* event) {
  // The page is not in a layout, so it follows the parent's size by watching its resize events.
  // They are passed on and not consumed.
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    resize(parentWidget()->size() - QSize(0, kBottomLineHeight));
  return QWidget::eventFilter(watched, event);
}

// Four columns and two rows share the page; each cell has its two bands of
// two text lines and the face takes what is left.
void ClocksPage::Layout() {
  const int gap = 2;
  // Three gaps lie between four columns: a page 600 wide gives cells of 148 at x = 0, 150, 300 and
  // 450. Below the minimum sizes the cells keep their 60 by 80 and run past the page's edge.
  const int cellWidth = std::max(60, (width() - 3 * gap) / 4);
  const int rowHeight = std::max(80, (height() - gap) / 2);
  // Follows the font so that two lines are not clipped when text is large: a line height of 16
  // gives 35, while 12 would give 27 and is raised to 29.
  const int band = std::max(29, cells_[0].time ? cells_[0].time->fontMetrics().height() * 2 + 3 : 29);
  for (int k = 0; k < 8; ++k) {
    Cell& c = cells_[static_cast<std::size_t>(k)];
    // A cell without its face has not been built yet, so a call that comes too early does nothing
    // from there on.
    if (!c.face) return;
    const int x = (k % 4) * (cellWidth + gap);
    const int top = k < 4 ? 0 : rowHeight + gap;
    const int lineHeight = band / 2;
    c.upper->setGeometry(x, top, cellWidth, band);
    c.city->setGeometry(2, 1, cellWidth - 4, lineHeight);
    c.time->setGeometry(2, lineHeight, cellWidth - 4, lineHeight);
    // What the two bands leave: in a page 400 high a row is 199, and with bands of 29 the face
    // gets 141.
    c.face->setGeometry(x, top + band, cellWidth, rowHeight - 2 * band);
    c.lower->setGeometry(x, top + rowHeight - band, cellWidth, band);
    c.date->setGeometry(2, 1, cellWidth - 4, lineHeight);
    // Uses the band's full width, without the two-pixel margins of the other lines, as its text is
    // the longest.
    c.zone->setGeometry(0, lineHeight, cellWidth, lineHeight);
  }
}

void ClocksPage::ShowRows() {
  const std::array<WorldClockRow, 8>& rows = clocks_.Rows();
  for (std::size_t n = 0; n < 8; ++n) {
    const WorldClockRow& r = rows[n];
    Cell& c = cells_[n];
    const QColor background = ToQColor(r.colours.background), text = ToQColor(r.colours.text);
    PaintWidget(c.upper, background, text);
    PaintWidget(c.lower, background, text);
    // Changes a copy of the label's present font, so its size and bold face survive. The underline
    // is set both ways, so it also disappears when daylight saving ends.
    QFont f = c.city->font();
    f.setUnderline(r.dstActive);  // underlined while the place saves daylight
    c.city->setFont(f);
    c.city->setText(QString::fromStdString(r.city));
    c.time->setText(QString::fromStdString(r.time));
    c.date->setText(QString::fromStdString(r.date));
    c.zone->setText(QString::fromStdString(r.zone));
    // The face gets the place's difference in hours and minutes, not a finished time, so it must
    // be updated along with the texts or the two would disagree.
    c.face->SetDifHour(r.difHour);
    c.face->SetDifMinute(r.difMinute);
  }
}

}  // namespace orbisal
