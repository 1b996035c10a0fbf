/*
 * Draws one day's altitude curves of sun, moon and an optional planet, and fills the labels and
 * controls round them. Nearly every control ends in UpdateSunGraphButtonClick, which takes the
 * date, fetches or recomputes the curves, picks the degree scale, writes the texts and asks the
 * graph view for a repaint. The view keeps no data: it paints from the page's tables and passes
 * mouse columns back to it. One column stands for three minutes throughout. The picker and the day
 * bar mirror each other, and the shared flag filling_ stops a change made by code from being
 * handled as the user's.
 */
#include "displays/gui/SunPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QScrollBar>
#include <QTimeEdit>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/ClassicFormat.h"
#include "platform/DateTimeFormat.h"
#include "platform/qt/QuietWidgets.h"
#include "platform/qt/WindowFont.h"

namespace orbisal {

namespace {

// Leaves room left of the graph for the degree labels, which end 4 pixels short of it.
constexpr int kGraphLeft = 40;
constexpr int kGraphTop = 4;
// The right column: the keys, the transit times, today's date and time, and
// the day bar under them.
constexpr int kClockTop = 114, kDayBarTop = 196;
// The day panel's lines under the time axis.
constexpr int kDayTop = kGraphTop + kGraphHorizonY + 17, kDayLine = 13;

// SkyTop and SkyBottom are the two ends of one vertical gradient; a band that is neither Day nor
// Twilight falls through to the night colours in both.
QColor SkyTop(SkyBand b) {
  return b == SkyBand::Day ? QColor(30, 120, 180) : b == SkyBand::Twilight ? QColor(30, 80, 120) : QColor(10, 30, 60);
}
QColor SkyBottom(SkyBand b) {
  return b == SkyBand::Day ? QColor(196, 255, 238) : b == SkyBand::Twilight ? QColor(170, 180, 200) : QColor(60, 80, 120);
}

}  // namespace

// The graph itself: 481 columns by 285 rows, drawn from the page's tables.
class SunGraphView : public QWidget {
 public:
  explicit SunGraphView(SunPage* page) : QWidget(page), page_(page) {
    // Without tracking, Qt sends moves only while a button is held, and the readouts would not
    // follow a plain hover.
    setMouseTracking(true);
    // The extra row holds the horizon line itself, below the sky.
    setFixedSize(kGraphColumns, kGraphHorizonY + 1);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const SunGraph& g = page_->graph_;
    // Sky: one gradient per run of columns in the same band.
    int start = 0;
    // x runs one past the last column so that the final run is painted too; the bounds test comes
    // first in the condition, so the table is not read at that extra index.
    for (int x = 1; x <= kGraphColumns; ++x) {
      if (x < kGraphColumns && g.sky[static_cast<std::size_t>(x)] == g.sky[static_cast<std::size_t>(start)]) continue;
      const SkyBand band = g.sky[static_cast<std::size_t>(start)];
      QLinearGradient sky(0, 0, 0, kGraphHorizonY);
      sky.setColorAt(0, SkyTop(band));
      sky.setColorAt(1, SkyBottom(band));
      p.fillRect(QRect(start, 0, x - start, kGraphHorizonY), sky);
      start = x;
    }
    p.fillRect(QRect(0, kGraphHorizonY, kGraphColumns, 1), Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    DrawCurve(p, g.sun, QColor(255, 200, 0), g.scale);
    DrawCurve(p, g.moon, Qt::blue, g.scale);
    if (page_->planetShown_) DrawCurve(p, page_->planet_, Qt::white, g.scale);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    p.drawLine(kGraphColumns * 0, kGraphHorizonY, kGraphColumns - 1, kGraphHorizonY);
    // The line follows the mouse when asked to, else it stands at now.
    const int line = page_->cursorFollow_ && page_->cursorX_ >= 0 ? page_->cursorX_ : page_->PresentColumn();
    if (line >= 0) p.drawLine(line, 0, line, kGraphHorizonY);
  }

  void mouseMoveEvent(QMouseEvent* event) override {
    const int x = static_cast<int>(event->position().x());
    // While a button is held Qt keeps sending moves from outside the widget; those columns would
    // index past the tables.
    if (x < 0 || x >= kGraphColumns) return;
    // Kept after the mouse leaves, so a following time line stays at the last column visited.
    page_->cursorX_ = x;
    page_->ReadOut(x);
    // False asks for a repaint alone; a full redraw would recompute the texts at each move and
    // clear the readouts just written.
    if (page_->cursorFollow_) page_->UpdateSunGraphButtonClick(false);
  }
  void leaveEvent(QEvent*) override { page_->ReadOut(-1); }
  // A right press brings the pointer to the present time's column.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::RightButton) return;
    const int column = page_->PresentColumn();
    // A chosen date has no present column, so the pointer then stays where it is.
    if (column >= 0) QCursor::setPos(mapToGlobal(QPoint(column, static_cast<int>(event->position().y()))));
  }

 private:
  // Drawn above the horizon only; a crossing is cut at the horizon in the
  // column where the curve changes side.
  static void DrawCurve(QPainter& p, const AltitudeCurve& curve, const QColor& colour, int scale) {
    p.setPen(QPen(colour, 2));
    for (int i = 1; i < kGraphColumns; ++i) {
      const double a = curve[static_cast<std::size_t>(i - 1)].altitude, b = curve[static_cast<std::size_t>(i)].altitude;
      // Segments wholly below the horizon are skipped. With a = -1 and b = 2 only the start is
      // moved, to the horizon in column i - 1, so the line rises from there to the height of b.
      if (a < 0 && b < 0) continue;
      QPointF from(i - 1, GraphY(a, scale)), to(i, GraphY(b, scale));
      if (a < 0) from = QPointF(i - 1, kGraphHorizonY);
      if (b < 0) to = QPointF(i, kGraphHorizonY);
      p.drawLine(from, to);
    }
  }

  SunPage* page_;
};

// The clock is a replaceable function, and the page's own dates and times are read through it; the
// default is the program's Now().
SunPage::SunPage(QWidget* parent) : QWidget(parent), now([] { return orbisal::Now(); }) {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(20, 24, 40));
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);
  view_ = new SunGraphView(this);
  view_->move(kGraphLeft, kGraphTop);
  for (int k = 0; k < 6; ++k) {
    scale_[static_cast<std::size_t>(k)] = new QLabel(this);
    scale_[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A first placing at 45 pixels a step; each full redraw moves the labels to the scale in
    // force. The 8 is half the label's height, which centres it on its altitude.
    scale_[static_cast<std::size_t>(k)]->setGeometry(0, kGraphTop + kGraphHorizonY - 45 * (k + 1) - 8, kGraphLeft - 4, 16);
  }
  // The time axis: every two hours, each label centred on its column.
  for (int hour = 2; hour <= 22; hour += 2) {
    auto* tick = new QLabel(QString("%1:00").arg(hour, 2, 10, QChar('0')), this);
    tick->setAlignment(Qt::AlignHCenter);
    // An hour is 20 columns of three minutes. For hour 2 the label starts at kGraphLeft + 20 and
    // is 40 wide, so its middle falls on column 40.
    tick->setGeometry(kGraphLeft + hour * 20 - 20, kGraphTop + kGraphHorizonY + 2, 40, 16);
  }
  // The keys: a right press on "Sun" shows the transit times, on "Moon"
  // makes the time line follow the mouse (another button stops it).
  sunKey_ = new QLabel("Sun", this);
  sunKey_->setObjectName("Shape82");
  sunKey_->setStyleSheet("color: #ffc800; font-weight: bold;");
  sunKey_->setGeometry(kGraphLeft + kGraphColumns + 6, kGraphTop, 48, 18);
  sunKey_->setToolTip("Right click: the transit times");
  // A QLabel has no click signal, so presses on the keys and clock labels are caught in
  // eventFilter.
  sunKey_->installEventFilter(this);
  moonKey_ = new QLabel("Moon", this);
  moonKey_->setObjectName("Shape87");
  moonKey_->setStyleSheet("color: #6080ff; font-weight: bold;");
  moonKey_->setGeometry(kGraphLeft + kGraphColumns + 6, kGraphTop + 20, 48, 18);
  moonKey_->setToolTip("Right click: the time line follows the mouse");
  moonKey_->installEventFilter(this);
  planetKey_ = new QLabel("Planet", this);
  planetKey_->setObjectName("Label209");
  planetKey_->setStyleSheet("color: white; font-weight: bold;");
  planetKey_->setGeometry(kGraphLeft + kGraphColumns + 6, kGraphTop + 40, 48, 18);
  planetKey_->hide();
  // Looping over the members' addresses builds both fields alike; they are read-only because only
  // a redraw sets them.
  for (QTimeEdit** edit : {&sunTransit_, &moonTransit_}) {
    *edit = new QTimeEdit(this);
    (*edit)->setDisplayFormat("HH:mm");
    (*edit)->setReadOnly(true);
    (*edit)->setButtonSymbols(QAbstractSpinBox::NoButtons);
    (*edit)->hide();
  }
  sunTransit_->setObjectName("DateTimePicker12");
  moonTransit_->setObjectName("DateTimePicker13");
  sunTransit_->setToolTip("Sun's transit");
  moonTransit_->setToolTip("Moon's transit");
  sunTransit_->setGeometry(kGraphLeft + kGraphColumns + 2, kGraphTop + 64, 52, 22);
  moonTransit_->setGeometry(kGraphLeft + kGraphColumns + 2, kGraphTop + 88, 52, 22);
  // The day of the year, while a date is chosen.
  dayBar_ = new QScrollBar(Qt::Vertical, this);
  dayBar_->setObjectName("SunScrollBar");
  dayBar_->setPageStep(10);
  dayBar_->setGeometry(kGraphLeft + kGraphColumns + 36, kGraphTop + kDayBarTop, 16, kGraphHorizonY - kDayBarTop);
  dayBar_->setCursor(Qt::PointingHandCursor);
  dayBar_->setToolTip("Day of the year");
  dayBar_->hide();
  // Today's date and time, each under its heading; a click on either goes
  // back to today.
  const auto clockLabel = [this](const char* name, const QString& text, int top, int height, const char* hint) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(ScaledFont(l->font(), 0.85));
    l->setGeometry(kGraphLeft + kGraphColumns + 2, kGraphTop + top, 576 - kGraphLeft - kGraphColumns - 4, height);
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(hint);
    l->installEventFilter(this);
    return l;
  };
  currentDate_ = clockLabel("Label196", "Current\nDate", kClockTop, 26, "Back to today");
  todayDate_ = clockLabel("Label198", QString(), kClockTop + 26, 14, "Click for today's position");
  currentTime_ = clockLabel("Label368", "Current\nTime", kClockTop + 42, 26, "Back to today");
  todayTime_ = clockLabel("Label370", QString(), kClockTop + 68, 14, "Click for today's position");
  currentDate_->setStyleSheet("color: white; font-weight: bold;");
  currentTime_->setStyleSheet("color: white; font-weight: bold;");
  // A planet's curve besides, while a date is chosen.
  planetBox_ = new QCheckBox("Planet", this);
  planetBox_->setObjectName("CheckBox7");
  planetBox_->setStyleSheet("color: white;");
  planetBox_->setGeometry(kGraphLeft + kGraphColumns - 168, kGraphTop + 4, 70, 22);
  planetBox_->hide();
  planets_ = new QComboBox(this);
  planets_->setObjectName("ComboBox16");
  for (const char* name : kGraphPlanets) planets_->addItem(name);
  // Chosen before the signal is connected, so no redraw runs here. planetChoice_ starts at 8 as
  // well, outside the 0 to 7 that draw a curve, so ticking the box alone adds none.
  planets_->setCurrentIndex(8);
  planets_->setGeometry(kGraphLeft + kGraphColumns - 96, kGraphTop + 4, 92, 22);
  planets_->hide();

  // The mouse readouts stand in the graph's sky, over its top left.
  transit_ = new QLabel(this);
  transit_->hide();
  const auto overGraph = [this](int row, int width) {
    auto* l = new QLabel(this);
    // These labels lie over the graph view. If they took the mouse, the view would get a leave
    // event under them and the readouts would vanish.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    l->setStyleSheet("color: white; background: transparent;");
    l->setGeometry(kGraphLeft + 4, kGraphTop + 2 + 15 * row, width, 16);
    return l;
  };
  timeText_ = overGraph(0, 120);
  sunText_ = overGraph(1, 470);
  moonText_ = overGraph(2, 470);
  // The day panel: twilight, sun, sun at transit and moon's lit fraction,
  // moon; the moon's altitude at transit beside the date controls.
  const char* const kNames[] = {"Label6", "Label40", "Label50", "Label55", "Label74", "Label194"};
  // The index is the link between name, place and text: kNames, the geometries below and the texts
  // array in UpdateSunGraphButtonClick must keep the same order, and Label6Text relies on entry 0.
  for (std::size_t k = 0; k < dayTexts_.size(); ++k) {
    auto* l = new QLabel(this);
    l->setObjectName(kNames[k]);
    l->setFont(ScaledFont(l->font(), 0.85));
    dayTexts_[k] = l;
  }
  dayTexts_[0]->setGeometry(4, kDayTop, 570, kDayLine);
  dayTexts_[1]->setGeometry(4, kDayTop + kDayLine, 570, kDayLine);
  dayTexts_[2]->setGeometry(4, kDayTop + 2 * kDayLine, 260, kDayLine);
  dayTexts_[3]->setGeometry(268, kDayTop + 2 * kDayLine, 306, kDayLine);
  dayTexts_[4]->setGeometry(4, kDayTop + 3 * kDayLine, 570, kDayLine);
  const int controlsTop = kDayTop + 4 * kDayLine + 1;
  dayTexts_[5]->setGeometry(292, controlsTop, 282, 24);
  switch_ = new QCheckBox("Chosen date", this);
  switch_->setToolTip("Real-Time On/Off Switch");
  switch_->setObjectName("JvSwitch2");
  switch_->setGeometry(4, controlsTop, 104, 24);
  date_ = new QDateEdit(this);
  date_->setObjectName("DateTimePicker8");
  date_->setDisplayFormat("dd MMM yyyy");
  date_->setGeometry(108, controlsTop, 106, 24);
  date_->setEnabled(false);
  auto* update = new QPushButton("Update", this);
  update->setGeometry(218, controlsTop, 70, 24);
  update->setObjectName("UpdateSunGraphButton");
  // The lambda drops the signal's checked argument; connected directly, its false would arrive as
  // `redraw` and the button would only repaint.
  connect(update, &QPushButton::clicked, this, [this] { UpdateSunGraphButtonClick(); });
  // The visibilities are set before the redraw at the end, because it decides from planets_
  // whether a planet is drawn.
  connect(switch_, &QCheckBox::toggled, this, [this](bool on) {
    date_->setEnabled(on);
    // A chosen date brings the day bar and the planet's choice.
    dayBar_->setVisible(on);
    planetBox_->setVisible(on);
    planets_->setVisible(on && planetBox_->isChecked());
    planetKey_->setVisible(on);
    if (on) DayBarFromDate(date_->date());
    if (!on) {
      const CivilDate today = DecodeDate(now());
      // This fires dateChanged, which moves the day bar but does not redraw, as the switch is
      // already off; the single redraw follows below.
      date_->setDate(QDate(today.year, today.month, today.day));
    }
    UpdateSunGraphButtonClick();
  });
  // A date typed or picked by the user moves the bar and, when the switch is on, redraws. Changes
  // made under filling_ are left to the code that made them.
  connect(date_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    if (filling_) return;
    DayBarFromDate(d);
    if (switch_->isChecked()) UpdateSunGraphButtonClick();
  });
  connect(dayBar_, &QScrollBar::valueChanged, this, [this](int day) {
    if (filling_) return;
    filling_ = true;
    // The bar counts from 0 for 1 January: value 59 is 29 February in a leap year and 1 March in
    // others. filling_ keeps the date handler from writing back to the bar and drawing a second
    // time.
    date_->setDate(QDate(date_->date().year(), 1, 1).addDays(day));
    filling_ = false;
    UpdateSunGraphButtonClick();
  });
  connect(planetBox_, &QCheckBox::toggled, this, [this](bool on) {
    // Both the box and the switch must be on for the chooser to show, the same condition as in the
    // switch's handler.
    planets_->setVisible(on && switch_->isChecked());
    UpdateSunGraphButtonClick();
  });
  connect(planets_, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Stored first, since the redraw reads it. An index of -1, which Qt sends for no selection,
    // draws no planet.
    planetChoice_ = index;
    UpdateSunGraphButtonClick();
  });
  auto* minute = new QTimer(this);
  minute->setInterval(60 * 1000);
  const auto minuteWork = [this] {
    if (!isVisible()) return;
    // A new day draws the new day's graph; otherwise the time line moves on.
    const CivilDate today = DecodeDate(now());
    // With the switch off, each full redraw writes its day into the picker, so the picker tells
    // which day is on the graph. After midnight it differs from the clock and the graph is worked
    // out anew.
    if (!switch_->isChecked() && date_->date() != QDate(today.year, today.month, today.day)) {
      UpdateSunGraphButtonClick();
    } else {
      view_->update();
    }
    ShowClock();
  };
  connect(minute, &QTimer::timeout, this, minuteWork);
  RunWhileShown(*this, *minute, minuteWork);
  ShowClock();
}

void SunPage::ShowClock() {
  // The clock is read once, so date and time cannot come from either side of midnight.
  const DateTime at = now();
  todayDate_->setText(QString::fromStdString(FormatDateTime("d mmm", at)));
  todayTime_->setText(QString::fromStdString(FormatDateTime(home_.hour24Clock ? "hh:nn" : "h:nn am/pm", at)));
}

// Goes back to today's date but leaves the switch as it is. With the switch on, today counts as a
// chosen date, and the graph has no present time line.
void SunPage::Label196Click() {
  const CivilDate today = DecodeDate(now());
  const QDate d(today.year, today.month, today.day);
  // With a chosen date the picker's change redraws; without, the graph shows today already.
  if (switch_->isChecked() && date_->date() != d) {
    date_->setDate(d);
  } else {
    // The guard stops the date handler from drawing as well, so there is one redraw on either
    // path. It also leaves the day bar unmoved here; Label198Click sets it itself.
    filling_ = true;
    date_->setDate(d);
    filling_ = false;
    UpdateSunGraphButtonClick();
  }
  ShowClock();
}

void SunPage::Label198Click() {
  // Must come first: its redraw ends by clearing the readouts, which would wipe the two texts set
  // below. They stay until the mouse moves over the graph or leaves it, or the next full redraw.
  Label196Click();
  DayBarFromDate(date_->date());
  if (presentPosition) {
    const auto [sun, moon] = presentPosition();
    sunText_->setText(QString::fromStdString(sun));
    moonText_->setText(QString::fromStdString(moon));
  }
}

CivilDate SunPage::ShownDate() const {
  // Read from the clock and not from the picker, which still holds yesterday just after midnight.
  if (!switch_->isChecked()) return DecodeDate(now());
  const QDate d = date_->date();
  return {d.year(), d.month(), d.day()};
}

int SunPage::PresentColumn() const {
  if (switch_->isChecked()) return -1;
  const ClockTime t = DecodeTime(now());
  // Whole division to three-minute columns: 14:37 is minute 877, column 292. The last minute,
  // 1439, gives 479, inside the graph.
  return (t.hour * 60 + t.minute) / 3;
}

// Sets the bar without running its handler. It ends by clearing filling_ whatever it was before,
// so don't call it inside a block that still needs the guard.
void SunPage::DayBarFromDate(const QDate& d) {
  filling_ = true;
  // The maximum goes first: 31 December of a leap year is value 365, which a bar still ending at
  // 364 would cut to the day before. Lowering the maximum can also change the value, hence the
  // guard round both.
  dayBar_->setMaximum(QDate::isLeapYear(d.year()) ? 365 : 364);
  dayBar_->setValue(d.dayOfYear() - 1);
  filling_ = false;
}

// Handles presses on the watched labels and returns true to end them there; other events go on to
// the base class.
bool SunPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const bool right = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
    if (watched == currentDate_ || watched == currentTime_) {
      Label196Click();
      return true;
    }
    if (watched == todayDate_ || watched == todayTime_) {
      Label198Click();
      return true;
    }
    if (watched == sunKey_) {
      // A press with another button hides the transit fields again.
      sunTransit_->setVisible(right);
      moonTransit_->setVisible(right);
      return true;
    }
    if (watched == moonKey_) {
      cursorFollow_ = right;
      if (right) {
        const int column = PresentColumn();
        // Starts the following at the present time by putting the pointer on that column, halfway
        // up the graph; with a chosen date the pointer is left alone.
        if (column >= 0) QCursor::setPos(view_->mapToGlobal(QPoint(column, kGraphHorizonY / 2)));
      }
      UpdateSunGraphButtonClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// The full redraw works in a fixed order: date, curves, scale, then texts and labels, since each
// step uses the results of the one before. The paint event comes later and only reads what is left
// in the members.
void SunPage::UpdateSunGraphButtonClick(bool redraw) {
  if (!redraw) {
    view_->update();  // only the time line moves, to the mouse
    return;
  }
  QElapsedTimer started;
  started.start();
  ShowClock();
  const CivilDate date = ShownDate();
  if (!switch_->isChecked()) {
    // Guarded so that showing today's date in the picker does not start another redraw from inside
    // this one.
    filling_ = true;
    date_->setDate(QDate(date.year, date.month, date.day));
    filling_ = false;
  }
  // Date and home settings together are the key: a change of either recomputes, while a planet
  // choice or a key press reuses the curves.
  if (!computedFor_ || computedFor_->first != date || !(computedFor_->second == home_)) {
    computed_ = ComputeSunGraph(date, home_);
    computedFor_ = {date, home_};
    ++graphsComputed_;
  }
  // A copy, because a planet may change the scale and its labels below. Copying afresh each time
  // brings back the sun and moon's own scale once the planet is gone.
  graph_ = computed_;
  // isHidden tells whether the chooser itself was hidden, so the answer holds even while the whole
  // tab is not on screen; isVisible would then be false.
  planetShown_ = switch_->isChecked() && !planets_->isHidden() && planetChoice_ >= 0 && planetChoice_ < 8;
  if (planetShown_) {
    planet_ = CalculateAltitudeCurve(planetChoice_, date, home_);
    // The scale fits the planet too.
    const double highest = std::max({graph_.sun[static_cast<std::size_t>(graph_.sunTransitColumn)].altitude,
                                     graph_.moon[static_cast<std::size_t>(graph_.moonTransitColumn)].altitude,
                                     planet_[static_cast<std::size_t>(HighestCurveColumn(planet_))].altitude});
    graph_.scale = GraphScale(highest);
    // The step in degrees keeps the labels 40 to 45 pixels apart: 15 × 3 and 9 × 5 are 45, 4 × 10
    // is 40. At scale 9 the labels read 5° to 30°.
    const int step = graph_.scale == 15 ? 3 : graph_.scale == 9 ? 5 : graph_.scale == 4 ? 10 : 15;
    for (int k = 0; k < 6; ++k) graph_.scaleLabels[static_cast<std::size_t>(k)] = std::to_string(step * (k + 1)) + "°";
  }
  const auto timeOf = [](int column) {
    // Column 243 is minute 729, or 12:09. The last column, 480, is minute 1440, which the
    // remainder turns into 00:00, as QTime does not accept hour 24.
    const int minutes = (column * 3) % 1440;
    return QTime(minutes / 60, minutes % 60);
  };
  sunTransit_->setTime(timeOf(graph_.sunTransitColumn));
  moonTransit_->setTime(timeOf(graph_.moonTransitColumn));
  day_ = SunMoonRiseSetTexts(date.day, date.month, date.year, home_, daylightActive_);
  std::string sunAtTransit = day_.sunAltitudeAtTransit, moonAtTransit = day_.moonAltitudeAtTransit;
  // A sun or moon that never sets has its transit read from the day's curve.
  const auto fromCurve = [](const AltitudeCurve& curve, int column) {
    return "Transit: " + ColumnTimeText(column) +
           ", Altitude: " + ClassicFormat("%3.2f", curve[static_cast<std::size_t>(column)].altitude) + "°";
  };
  // The state is recognised by its exact wording, here and for the moon, so these strings must
  // change together with those SunMoonRiseSetTexts returns.
  if (day_.sunStatus == ">> Sun constantly above the horizon! <<")
    sunAtTransit = fromCurve(graph_.sun, graph_.sunTransitColumn);
  if (day_.moonStatus == ">> Moon constantly above the horizon! <<")
    moonAtTransit = fromCurve(graph_.moon, graph_.moonTransitColumn);
  const std::array<std::string, 6> texts = {day_.twilight, SunRiseTransitSetLine(day_), sunAtTransit,
                                            day_.moonFractionAtNoon, day_.moonRiseTransitSet, moonAtTransit};
  for (std::size_t k = 0; k < texts.size(); ++k) dayTexts_[k]->setText(QString::fromStdString(texts[k]));
  // Each label stands at the height of its own value (the 10-degree steps
  // of the 4-pixel scale are 40 pixels apart).
  const int step = graph_.scale == 15 ? 3 : graph_.scale == 9 ? 5 : graph_.scale == 4 ? 10 : 15;
  for (int k = 0; k < 6; ++k) {
    QLabel* label = scale_[static_cast<std::size_t>(k)];
    label->setText(QString::fromStdString(graph_.scaleLabels[static_cast<std::size_t>(k)]));
    label->move(0, kGraphTop + GraphY(step * (k + 1), graph_.scale) - 8);
  }
  transit_->setText(QString::fromStdString(SunTransitText(graph_)));
  // The readouts belong to the graph before this one, so they are cleared until the mouse next
  // moves.
  ReadOut(-1);
  view_->update();
  // update() only queues the paint, so the time passed on covers the calculation and the texts,
  // not the painting.
  if (drawn) drawn(started.elapsed());
}

// A negative column clears the readouts. Others are looked up in graph_, so the caller must keep
// them below kGraphColumns, as mouseMoveEvent does. A planet's curve is kept apart in planet_ and
// has no readout.
void SunPage::ReadOut(int column) {
  if (column < 0) {
    timeText_->clear();
    sunText_->clear();
    moonText_->clear();
    return;
  }
  timeText_->setText(QString::fromStdString(TimeReadout(column)));
  sunText_->setText(QString::fromStdString(SunReadout(graph_, column)));
  moonText_->setText(QString::fromStdString(MoonReadout(graph_, column)));
}

QString SunPage::Label6Text() const { return dayTexts_[0]->text(); }

}  // namespace orbisal
