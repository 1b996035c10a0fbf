/*
 * Builds and runs a page that shows a month, its sun, moon and year texts and a picture in one of
 * two modes, Julian or normal. User actions go from the widgets to the JulianTab object or to
 * callbacks the owner sets, and Julian results come back through JulCalDisplay. The normal mode's
 * grid and texts arrive through NewCalDisplay and the ShowNormal methods, which store them even
 * while Julian mode hides them, so ShowMode can put them back. The widgets may be built late:
 * until then the setters just store their values, and BuildWidgets replays them. Values the
 * program sets on the mode button, picker and year field go in with signals blocked, so they don't
 * come back as user actions.
 */
#include "calendar/gui/JulianTabWidget.h"

#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include "calendar/gui/PictureBox.h"
#include "core/texts/NameTexts.h"
#include "platform/qt/WindowFont.h"

namespace orbisal {

namespace {

// A word-wrapped line that keeps the heights it measured. The page's layout
// asks each line's height for a width many times a layout pass (a mode
// switch makes two or three passes), and every answer of QLabel's lays the
// text out anew. Leaving the page puts the normal-mode texts back and a
// revisit the Julian-mode ones, so the heights are kept per text: a revisit
// that changes no date finds both sets measured. An answer holds while the
// text, the wrapping, the margins, the width, the font and the style do.
class WrappedLine : public QLabel {
 public:
  using QLabel::QLabel;

  // Answers from the kept heights when text and width both match, otherwise measures once and
  // keeps the result. Text and width are compared per entry, while a change of shape empties the
  // whole list, since it makes every kept height wrong.
  int heightForWidth(int width) const override {
    const Shape now{wordWrap(), margin(), indent(), contentsMargins()};
    if (!(now == shape_)) {
      shape_ = now;
      heights_.clear();
    }
    const QString& shown = text();
    for (const Height& kept : heights_) {
      if (kept.width == width && kept.text == shown) return kept.height;
    }
    const int height = QLabel::heightForWidth(width);
    // The list is full at eight, so the oldest measurement goes first. Two texts at three widths
    // take six entries and stay; a ninth pair of text and width pushes out the first.
    if (heights_.size() == kKept) heights_.erase(heights_.begin());
    heights_.push_back({shown, width, height});
    return height;
  }

 protected:
  void changeEvent(QEvent* event) override {
    // A new font or style changes the measured heights without touching text, width or Shape, so
    // heightForWidth could not notice it. The list is emptied before QLabel handles the event, so
    // a layout it sets off measures anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) heights_.clear();
    QLabel::changeEvent(event);
  }

 private:
  // The label settings besides text and width that alter a height. They are compared at each
  // request because no handler here watches them change.
  struct Shape {
    bool wrap = false;
    int margin = 0, indent = 0;
    QMargins contents;
    bool operator==(const Shape&) const = default;
  };
  struct Height {
    QString text;
    int width = 0, height = 0;
  };
  // Two texts (each mode's) at the few widths of a layout pass.
  static constexpr std::size_t kKept = 8;
  // Mutable because heightForWidth is const in Qt's interface, yet has to update what it
  // remembers.
  mutable Shape shape_;
  mutable std::vector<Height> heights_;
};

// Makes a wrapped line with its own text colour. Plain text is forced so that Qt doesn't take
// characters such as "<" in a text for markup.
QLabel* Line(QWidget* parent, const QColor& text) {
  auto* label = new WrappedLine(parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, text);
  label->setPalette(palette);
  return label;
}

// Makes a frame with a solid ground. A child widget doesn't paint its palette's Window colour by
// itself, so without autoFillBackground the colour would not show.
QFrame* Panel(QWidget* parent, const QColor& background) {
  auto* frame = new QFrame(parent);
  frame->setAutoFillBackground(true);
  QPalette palette = frame->palette();
  palette.setColor(QPalette::Window, background);
  frame->setPalette(palette);
  return frame;
}

QToolButton* Button(QWidget* parent, const char* text, const char* tip) {
  auto* b = new QToolButton(parent);
  b->setText(text);
  b->setToolTip(tip);
  return b;
}

// A label that opens a menu when pressed.
class MenuLabel : public QLabel {
 public:
  MenuLabel(QMenu* menu, QWidget* parent) : QLabel(parent), menu_(menu) { setCursor(Qt::PointingHandCursor); }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    // The menu opens 13 pixels below the pointer, in screen coordinates. popup returns at once,
    // and the choice arrives later through the menu's own callback.
    menu_->popup(event->globalPosition().toPoint() + QPoint(0, 13));
  }

 private:
  QMenu* menu_;
};

}  // namespace

// With any value but Now the page stays empty until BuildWidgets is called or the page is first
// shown.
JulianTabWidget::JulianTabWidget(QWidget* parent, Widgets widgets) : QWidget(parent) {
  if (widgets == Widgets::Now) BuildWidgets();
}

// Builds the widgets once and replays what the setters stored before; later calls return at once.
// built_ has to be set before the replay, because ShowPickerDate, PaintBand, SetGridFont and
// JulCalDisplay only store their values while it is false.
void JulianTabWidget::BuildWidgets() {
  if (built_) return;
  built_ = true;
  Build();
  Connect();
  // Needed even when a Julian page waits: julianMode_ is already true then, so JulCalDisplay below
  // would not call ShowMode itself.
  ShowMode(julianMode_);
  if (pickerDate_) ShowPickerDate(*pickerDate_);
  // Passing no colours changes nothing stored and only paints the bar with what is there.
  // SetGridFont below is replayed the same way, with an empty family and size 0.
  if (barText_ || barBack_) PaintBand(true, std::nullopt, std::nullopt);
  if (sunLineText_) PaintBand(false, sunLineText_, std::nullopt);
  if (gridFamily_ || gridPointSize_) SetGridFont({}, 0);
  if (pendingPage_) {
    // The page is moved out and the store emptied first, so the copy isn't held on after it has
    // been shown.
    const JulianPage page = std::move(*pendingPage_);
    pendingPage_.reset();
    JulCalDisplay(page);
  }
}

// Creates the widgets and the layouts: the date, sun, grid, moon and year parts on the left, the
// page buttons and the picture on the right. It wires only the clock timer, the month menu and the
// event filters; Connect does the rest and needs the widgets made here.
void JulianTabWidget::Build() {
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(6, 6, 6, 6);
  auto* left = new QVBoxLayout;
  left->setSpacing(4);
  columns->addLayout(left, 1);

  // Panel5: the colour bar with now and the day of the year.
  colourBar_ = Panel(this, QColor(192, 192, 192));
  colourBar_->setObjectName("Shape45");
  auto* barLayout = new QHBoxLayout(colourBar_);
  barLayout->setContentsMargins(4, 1, 4, 1);
  clockLine_ = Line(colourBar_, Qt::black);
  clockLine_->setObjectName("Label447");
  clockLine_->setWordWrap(false);
  barLayout->addWidget(clockLine_);
  // Frames and labels have no clicked signal, so their presses are caught in eventFilter. The line
  // covers part of the bar, so both are watched.
  colourBar_->installEventFilter(this);
  clockLine_->installEventFilter(this);
  left->addWidget(colourBar_);
  // Made but not started: showEvent and hideEvent run it only while the page is in sight.
  clockTimer_ = new QTimer(this);
  clockTimer_->setInterval(1000);
  connect(clockTimer_, &QTimer::timeout, this, &JulianTabWidget::ShowClockLine);

  auto* nav = new QHBoxLayout;
  yearBack_ = Button(this, "<<", "Year back");
  monthBack_ = Button(this, "<", "Month back");
  monthForward_ = Button(this, ">", "Month forward");
  yearForward_ = Button(this, ">>", "Year forward");
  picker_ = new QDateEdit(this);
  picker_->setDisplayFormat("dd MMMM yyyy");
  picker_->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
  picker_->setCalendarPopup(true);
  // The callback reads julian_ when a month is chosen, so the controllers may be set after the
  // widgets are built.
  monthMenu_ = MonthSelectorMenu(this, [this](int m) {
    if (julian_) julian_->MonthMenu(m);
  });
  monthLabel_ = new MenuLabel(monthMenu_, this);
  monthLabel_->setAlignment(Qt::AlignCenter);
  yearEdit_ = new QLineEdit(this);
  yearEdit_->setMaxLength(6);
  // Wide enough for the six characters the field accepts, plus 12 pixels for frame and margins.
  yearEdit_->setFixedWidth(yearEdit_->fontMetrics().horizontalAdvance("000000") + 12);
  nav->addWidget(yearBack_);
  nav->addWidget(monthBack_);
  nav->addWidget(picker_, 1);
  nav->addWidget(monthLabel_, 1);
  nav->addWidget(yearEdit_);
  nav->addWidget(monthForward_);
  nav->addWidget(yearForward_);
  left->addLayout(nav);

  QFrame* yellow = Panel(this, QColor(255, 255, 192));
  auto* yellowLayout = new QVBoxLayout(yellow);
  yellowLayout->setContentsMargins(4, 2, 4, 2);
  yellowLayout->setSpacing(0);
  sunLine_ = Line(yellow, Qt::black);
  sunLine_->setCursor(Qt::PointingHandCursor);
  sunLine_->installEventFilter(this);
  sunTransit_ = Line(yellow, Qt::black);
  twilight_ = Line(yellow, Qt::black);
  yellowLayout->addWidget(sunLine_);
  yellowLayout->addWidget(sunTransit_);
  yellowLayout->addWidget(twilight_);
  left->addWidget(yellow);

  grid_ = new MonthGridWidget(this);
  left->addWidget(grid_);

  QFrame* black = Panel(this, Qt::black);
  auto* blackLayout = new QVBoxLayout(black);
  blackLayout->setContentsMargins(4, 2, 4, 2);
  blackLayout->setSpacing(0);
  moonLine_ = Line(black, Qt::white);
  moonLine_->setCursor(Qt::PointingHandCursor);
  moonLine_->installEventFilter(this);
  moonTransit_ = Line(black, Qt::white);
  nextPhase_ = Line(black, Qt::white);
  blackLayout->addWidget(moonLine_);
  blackLayout->addWidget(moonTransit_);
  blackLayout->addWidget(nextPhase_);
  left->addWidget(black);

  easter_ = Line(this, Qt::black);
  left->addWidget(easter_);
  QFrame* silver = Panel(this, QColor(192, 192, 192));
  auto* silverLayout = new QHBoxLayout(silver);
  silverLayout->setContentsMargins(4, 0, 4, 0);
  silverLayout->addWidget(Line(silver, Qt::black));
  // The caption never changes, so no member keeps it. The cast holds because item 0 is the line
  // added just above.
  static_cast<QLabel*>(silverLayout->itemAt(0)->widget())->setText("Roman Year:");
  romanYear_ = Line(silver, Qt::black);
  QFont big = ScaledFont(font(), 1.8);
  big.setFamily("Arial Narrow");
  big.setBold(true);
  romanYear_->setFont(big);
  silverLayout->addWidget(romanYear_, 1);
  left->addWidget(silver);
  left->addStretch(1);

  // Right: the page buttons over the picture, in rows that fit the half page.
  auto* right = new QVBoxLayout;
  columns->addLayout(right, 1);
  auto* toolbar = new QGridLayout;
  toolbar->setSpacing(2);
  // The order of the rows counts: it gives the place in the grid, and the Calendar, Reports and
  // Help buttons are picked below by their index 0, 7 and 9. A row put in between has to move
  // those indexes too.
  const struct {
    const char* name;
    const char* text;
    int page;
  } pages[] = {{"ToolButton2", "Calendar", kCalendarPage},  {"ToolButton3", "Moon Phases", kMoonPhasesPage},
               {"ToolButton4", "Events", kEventsPage},      {"ToolButton5", "On This Day", 4},
               {"ToolButton6", "Astronomy", kAstronomyPage}, {"ToolButton7", "Location", 5},
               {"ToolButton8", "Clocks", 7},                {"ToolButton10", "Reports", kReportsPage},
               {"ToolButton11", "Options", 18},             {"ToolButton12", "Help", 20}};
  int place = 0;
  for (const auto& page : pages) {
    QToolButton* b = Button(this, page.text, page.text);
    b->setObjectName(page.name);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pageButtons_[static_cast<std::size_t>(place)] = {b, page.page};
    // Three buttons to a row: Reports at place 7 lands in row 2, column 1, both counted from 0.
    toolbar->addWidget(b, place / 3, place % 3);
    ++place;
  }
  calendarButton_ = pageButtons_[0].button;
  reportsButton_ = pageButtons_[7].button;
  helpButton_ = pageButtons_[9].button;
  modeButton_ = Button(this, "Julian Mode", "Julian or Gregorian reckoning");
  modeButton_->setObjectName("ToolButton9");
  modeButton_->setCheckable(true);
  modeButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The mode button fills the rest of the last row. After ten page buttons place is 10, which
  // gives row 3, column 1 and a span of 2 columns.
  toolbar->addWidget(modeButton_, place / 3, place % 3, 1, 3 - place % 3);
  right->addLayout(toolbar);
  picture_ = new PictureBox(this);
  right->addWidget(picture_, 1);
}

// Ties the widgets to the controller and the callbacks. Each handler tests its pointer or callback
// when it runs, so a press before they are set does nothing.
void JulianTabWidget::Connect() {
  // toggled also fires when the program checks the button, which is why ShowMode blocks the signal
  // around setChecked.
  connect(modeButton_, &QToolButton::toggled, this, [this](bool on) {
    if (julian_) julian_->ToolButton9Click(on);
  });
  for (const PageButton& page : pageButtons_) {
    // The Reports button does different things in the two modes, so it gets its own handler below.
    if (page.button == reportsButton_) continue;
    // The entry is captured by value, because the loop's reference no longer exists when the click
    // comes.
    connect(page.button, &QToolButton::clicked, this, [this, page] {
      // The Calendar tab opens with the side-view button of its view down.
      if (page.page == kCalendarPage && calendarSideView) calendarSideView();
      if (showPage) showPage(page.page);
    });
  }
  connect(reportsButton_, &QToolButton::clicked, this, [this] { ToolButton10Click(); });
  // A right press on Help puts the reform month back on the page.
  helpButton_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(helpButton_, &QToolButton::customContextMenuRequested, this, [this] {
    if (julian_) julian_->ToolButton12MouseDown();
  });
  connect(yearBack_, &QToolButton::clicked, this, [this] {
    if (julian_) julian_->RxSpeedButton8Click();
  });
  connect(monthBack_, &QToolButton::clicked, this, [this] {
    if (julian_) julian_->RxSpeedButton7Click();
  });
  connect(monthForward_, &QToolButton::clicked, this, [this] {
    if (julian_) julian_->RxSpeedButton5Click();
  });
  connect(yearForward_, &QToolButton::clicked, this, [this] {
    if (julian_) julian_->RxSpeedButton6Click();
  });
  // dateChanged fires for dates set by the program as well; ShowPickerDate blocks it so that only
  // the user's choice reaches the controller.
  connect(picker_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    if (julian_) julian_->DateTimePicker3Change({d.year(), d.month(), d.day()}, HeldModifierKeys());
  });
  connect(yearEdit_, &QLineEdit::textEdited, this, [this](const QString& text) {
    if (!julian_) return;
    // While the controller works on the typed year, a JulCalDisplay call it makes must not write
    // into the field under the user's cursor. editing_ tells it to leave the field alone.
    editing_ = true;
    const std::string shown = julian_->JulYearEdit2Change(text.toStdString());
    editing_ = false;
    // The text is replaced only when the controller answers with a different one, since setText
    // moves the cursor to the end.
    if (shown != text.toStdString()) {
      const QSignalBlocker block(yearEdit_);
      yearEdit_->setText(QString::fromStdString(shown));
    }
  });
  connect(grid_, &MonthGridWidget::CellPressed, this, [this](int cell, Qt::MouseButton button, Qt::KeyboardModifiers) {
    if (julian_) julian_->DayPressed(cell, button == Qt::RightButton, HeldModifierKeys());
  });
  connect(grid_, &MonthGridWidget::HeaderPressed, this, [this](int, Qt::MouseButton) {
    if (julian_) julian_->Label375MouseDown();
  });
  connect(grid_, &MonthGridWidget::BackgroundPressed, this, [this](Qt::MouseButton button) {
    if (julian_ && button == Qt::RightButton) julian_->Panel8MouseDown();
  });
  connect(grid_, &MonthGridWidget::WeekNumbersPressed, this, [this](Qt::MouseButton button, QPoint at) {
    if (button == Qt::RightButton) monthMenu_->popup(at);
  });
}

// Handles presses on the colour bar, the clock line and the sun and moon lines. Presses on the
// first two end here, while those on the sun and moon lines still go on to the label.
bool JulianTabWidget::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && (watched == colourBar_ || watched == clockLine_)) {
    const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
    if (watched == clockLine_ && button == Qt::RightButton) {
      // A right press on the line centres the window on its screen.
      if (const QScreen* screen = window()->screen()) {
        // The screen's own corner is added so that the window stays on its monitor. On a 1920-wide
        // screen starting at x = 1920, a 1000-wide window goes to 1920 + 460 = 2380.
        const QRect area = screen->geometry();
        window()->move(area.x() + (area.width() - window()->width()) / 2,
                       area.y() + (area.height() - window()->height()) / 2);
      }
    } else if (changeBandColour) {
      // Target 0 stands for this bar. A right press gets here only from the bar beside the line,
      // since on the line it moves the window.
      changeBandColour(0, button);
    }
    // Stops the event here; otherwise a press on the line could pass on to the bar under it and be
    // handled a second time.
    return true;
  }
  if (event->type() == QEvent::MouseButtonPress && showPage) {
    if (watched == sunLine_) showPage(kEventsPage);
    if (watched == moonLine_) showPage(kAstronomyPage);
  }
  return QWidget::eventFilter(watched, event);
}

void JulianTabWidget::ShowClockLine() {
  // Without a calendar controller the line uses the 12-hour form.
  const bool hour24 = calendar_ && calendar_->Options().place.hour24Clock != 0;
  clockLine_->setText(QString::fromStdString(JulianTab::ClockLine(CurrentClock().Now(), hour24)));
}

// The widgets must exist before the clock line and timer are used. The line is set at once because
// the timer's first tick comes a second later.
void JulianTabWidget::showEvent(QShowEvent* event) {
  BuildWidgets();
  ShowClockLine();
  clockTimer_->start();
  QWidget::showEvent(event);
}

void JulianTabWidget::hideEvent(QHideEvent* event) {
  // A page that was never built has no timer yet.
  if (clockTimer_) clockTimer_->stop();
  QWidget::hideEvent(event);
}

// An absent colour leaves the stored one as it is, so text and ground can be set in separate
// calls. For the lower band only the text colour is used.
void JulianTabWidget::PaintBand(bool top, std::optional<QColor> text, std::optional<QColor> background) {
  if (top) {
    if (text) barText_ = text;
    if (background) barBack_ = background;
    if (!built_) return;
    // Text in the colour of its ground cannot be read: the bar keeps its own colours then.
    const bool readable = !(barText_ && barBack_ && *barText_ == *barBack_);
    QPalette bar = colourBar_->palette();
    bar.setColor(QPalette::Window, readable && barBack_ ? *barBack_ : QColor(192, 192, 192));
    colourBar_->setPalette(bar);
    QPalette line = clockLine_->palette();
    line.setColor(QPalette::WindowText, readable && barText_ ? *barText_ : QColor(Qt::black));
    clockLine_->setPalette(line);
    return;
  }
  // The sun line stands on the yellow panel: only a colour that differs from it.
  if (text && *text != QColor(255, 255, 192)) {
    sunLineText_ = text;
    if (!built_) return;
    QPalette line = sunLine_->palette();
    line.setColor(QPalette::WindowText, *text);
    sunLine_->setPalette(line);
  }
}

// An empty family or a size of 0 or less means no change, so either can be set alone. The grid's
// current font is the starting point, which keeps its other properties.
void JulianTabWidget::SetGridFont(const std::string& family, int pointSize) {
  if (!family.empty()) gridFamily_ = QString::fromStdString(family);
  if (pointSize > 0) gridPointSize_ = pointSize;
  if (!built_) return;
  QFont font = grid_->font();
  if (gridFamily_) font.setFamily(*gridFamily_);
  if (gridPointSize_) font.setPointSize(*gridPointSize_);
  grid_->setFont(font);
}

void JulianTabWidget::ToolButton10Click() {
  // In Julian mode the button prints the shown year; otherwise it opens the Reports tab.
  if (julianMode_) {
    if (printJulianYear && julian_) printJulianYear(julian_->Page().JulianYear);
  } else if (showPage) {
    showPage(kReportsPage);
  }
}

void JulianTabWidget::SetControllers(JulianTab* julian, CalendarController* calendar) {
  julian_ = julian;
  calendar_ = calendar;
}

void JulianTabWidget::SetClockPicture(const QPixmap& picture) {
  clockPicture_ = picture;
  // In normal mode the picture is only stored; ShowMode puts it up on the switch to Julian mode.
  if (built_ && julianMode_) picture_->SetPixmap(clockPicture_);
}

// Switches the page to one mode; the widgets must have been built. For normal mode it restores the
// stored grid and texts itself, while for Julian mode the caller supplies them through
// JulCalDisplay.
void JulianTabWidget::ShowMode(bool julian) {
  julianMode_ = julian;
  {
    // Without the block, setChecked would fire toggled and call the controller's ToolButton9Click
    // for a change it didn't get from the user.
    const QSignalBlocker block(modeButton_);
    modeButton_->setChecked(julian);
  }
  reportsButton_->setText(julian ? "Year Page" : "Reports");
  reportsButton_->setToolTip(julian ? "The one-year Julian calendar page of the shown year" : "Reports");
  picture_->SetPixmap(julian ? clockPicture_ : monthPicture_ ? monthPicture_() : QPixmap());
  if (!julian) {
    grid_->SetPicture(normalGrid_);
    // The order matches the indexes the ShowNormal methods write: 0 to 2 sun, 3 to 5 moon, 6 Roman
    // year, 7 Easter. Changing one side means changing the other.
    QLabel* labels[8] = {sunLine_, sunTransit_, twilight_, moonLine_, moonTransit_, nextPhase_, romanYear_, easter_};
    for (std::size_t k = 0; k < 8; ++k) labels[k]->setText(QString::fromStdString(normalTexts_[k]));
  }
  // Last, the hidden first: a widget shown on a page in sight lays the page
  // out at once, with the texts it holds then.
  picker_->setVisible(!julian);
  monthLabel_->setVisible(julian);
  yearEdit_->setVisible(julian);
}

// Shows a Julian page, or leaves Julian mode when the page says so. A page for normal mode serves
// only as that signal: its grid and texts are not read.
void JulianTabWidget::JulCalDisplay(const JulianPage& page) {
  if (!built_) {
    julianMode_ = page.julianMode;
    if (page.julianMode) {
      // Only the latest page is kept for BuildWidgets, and a normal-mode page drops one that
      // waits, so an outdated Julian page is never replayed.
      pendingPage_ = page;
    } else {
      pendingPage_.reset();
    }
    return;
  }
  if (!page.julianMode) {
    if (julianMode_) ShowMode(false);
    return;
  }
  grid_->SetPicture(PictureOf(page.JulianMonthCells, page.headers, page.weekNumbers, page.showWeekNumbers,
                              page.JulianSelectedCell));
  monthLabel_->setText(QString::fromStdString(page.monthName));
  // The field is left alone while the user types in it and when it already holds the year, so the
  // cursor doesn't jump.
  if (!editing_ && yearEdit_->text().toStdString() != page.yearText) {
    const QSignalBlocker block(yearEdit_);
    yearEdit_->setText(QString::fromStdString(page.yearText));
  }
  sunLine_->setText(QString::fromStdString(page.sunLine));
  sunTransit_->setText(QString::fromStdString(page.sunTransit));
  twilight_->setText(QString::fromStdString(page.twilight));
  moonLine_->setText(QString::fromStdString(page.moonLine));
  moonTransit_->setText(QString::fromStdString(page.moonTransit));
  nextPhase_->setText(QString::fromStdString(page.nextPhase));
  romanYear_->setText(QString::fromStdString(page.romanYear));
  easter_->setText(QString::fromStdString(page.easter));
  // The mode's widgets after the texts they are laid out with.
  if (!julianMode_) ShowMode(true);
}

// Remembers the date for a later build and shows it without telling the controller, which would
// otherwise take it for a date the user picked.
void JulianTabWidget::ShowPickerDate(CivilDate date) {
  pickerDate_ = date;
  if (!built_) return;
  const QSignalBlocker block(picker_);
  picker_->setDate(QDate(date.year, date.month, date.day));
}

// Keeps the function, not a picture: it is asked again whenever normal mode is shown, so it gives
// the month picture of that moment. An empty function clears the picture area.
void JulianTabWidget::SetMonthPicture(std::function<QPixmap()> picture) {
  monthPicture_ = std::move(picture);
  if (built_ && !julianMode_) picture_->SetPixmap(monthPicture_ ? monthPicture_() : QPixmap());
}

// Stored in both modes, so a month change made during Julian mode is there when ShowMode(false)
// restores the grid.
void JulianTabWidget::NewCalDisplay(const MonthGridPicture& grid) {
  normalGrid_ = grid;
  if (built_ && !julianMode_) grid_->SetPicture(grid);
}

// Writes places 0 to 2 of the stored texts in either mode, but touches the labels only in normal
// mode, since in Julian mode they hold the Julian page's texts. The moon and year versions below
// follow the same rule.
void JulianTabWidget::ShowNormalSunTexts(const std::string& sun, const std::string& transit,
                                         const std::string& twilight) {
  normalTexts_[0] = sun;
  normalTexts_[1] = transit;
  normalTexts_[2] = twilight;
  if (!built_ || julianMode_) return;
  sunLine_->setText(QString::fromStdString(sun));
  sunTransit_->setText(QString::fromStdString(transit));
  twilight_->setText(QString::fromStdString(twilight));
}

// Fills places 3 to 5, which ShowMode reads back into the three moon lines.
void JulianTabWidget::ShowNormalMoonTexts(const std::string& moon, const std::string& transit,
                                          const std::string& nextPhase) {
  normalTexts_[3] = moon;
  normalTexts_[4] = transit;
  normalTexts_[5] = nextPhase;
  if (!built_ || julianMode_) return;
  moonLine_->setText(QString::fromStdString(moon));
  moonTransit_->setText(QString::fromStdString(transit));
  nextPhase_->setText(QString::fromStdString(nextPhase));
}

// Fills places 6 and 7. The Roman year comes first, as in ShowMode's list, although the Easter
// line stands above it on the page.
void JulianTabWidget::ShowNormalYearTexts(const std::string& romanYear, const std::string& easter) {
  normalTexts_[6] = romanYear;
  normalTexts_[7] = easter;
  if (!built_ || julianMode_) return;
  romanYear_->setText(QString::fromStdString(romanYear));
  easter_->setText(QString::fromStdString(easter));
}

}  // namespace orbisal
