#include "calendar/gui/CalendarTab.h"
#include "platform/qt/CivilClock.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTime>
#include <QFrame>
#include <QTimeEdit>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "calendar/JewishDateText.h"
#include "calendar/SidePanel.h"
#include "calendar/gui/JulianTabWidget.h"
#include "calendar/gui/MonthGridWidget.h"
#include "calendar/gui/PictureBox.h"
#include "core/texts/NameTexts.h"
#include "platform/qt/KeptPaint.h"
#include "platform/qt/WindowFont.h"
#include "platform/qt/WrappedLabel.h"

namespace orbisal {

namespace {

// A wrapped label that keeps its heights per width (the page's lines are
// measured many times while the window's first layout settles) and the
// pixels of its last paint (a text that reads the same when the page is
// shown again is copied, not laid out and drawn anew).
class KeptWrappedLabel : public KeptControl<WrappedLabel> {
 public:
  using KeptControl::KeptControl;

 protected:
  QByteArray Look() override { return LabelLook(*this); }
};

// A label that reports its presses: a wrapped line of text or a caption on
// one line.
class PressLabel : public KeptWrappedLabel {
 public:
  explicit PressLabel(QWidget* parent) : KeptWrappedLabel(parent) {}
  PressLabel(const QString& caption, QWidget* parent) : KeptWrappedLabel(parent) {
    setWordWrap(false);
    setText(caption);
  }
  std::function<void(QMouseEvent*)> pressed;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (pressed) {
      pressed(event);
    } else {
      KeptWrappedLabel::mousePressEvent(event);
    }
  }
};

// A sun or moon line may wrap between its items, never inside one: a name
// stays with its time ("Set: 12:44") and "N/A" stays whole.
QString KeepItemsWhole(const std::string& text) {
  QString line = QString::fromStdString(text);
  line.replace(QStringLiteral(": "), QStringLiteral(":\u00A0"));
  line.replace(QStringLiteral(" ("), QStringLiteral("\u00A0("));
  line.replace(QStringLiteral("N/A"), QStringLiteral("N\u2060/\u2060A"));
  return line;
}

QLabel* KeptCaption(const QString& caption, QWidget* parent) {
  auto* label = new KeptLabel(parent);
  label->setText(caption);
  return label;
}

QLabel* TextLine(QWidget* parent) {
  auto* label = new PressLabel(parent);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
  return label;
}


}  // namespace

CalendarTab::CalendarTab(QWidget* parent) : QWidget(parent) {
  BuildWidgets();
  Connect();
}

CalendarTab::~CalendarTab() = default;

void CalendarTab::BuildWidgets() {
  auto* columns = new QHBoxLayout(this);
  columns->setContentsMargins(6, 6, 6, 6);

  // Left: the month picture, and below it the sun and moon lines and the
  // statistics. The weekly diary's Monday to Friday lie over all of it: the
  // column is narrow, and five memos need its whole height to be usable.
  pictureArea_ = new QStackedWidget(this);
  columns->addWidget(pictureArea_, 1);
  leftPage_ = new QWidget(pictureArea_);
  pictureArea_->addWidget(leftPage_);
  auto* left = new QVBoxLayout(leftPage_);
  left->setContentsMargins(0, 0, 0, 0);
  picture_ = new PictureBox(this);
  picture_->setToolTip("Month Picture");
  pictureOrGlobe_ = new QStackedWidget(this);
  pictureOrGlobe_->addWidget(picture_);
  left->addWidget(pictureOrGlobe_, 1);

  // Right: picker and up-downs, view buttons, grid, side panel.
  auto* right = new QVBoxLayout;
  columns->addLayout(right, 1);
  right->addLayout(BuildPickerRow());
  right->addLayout(BuildViewButtons());
  right->addWidget(BuildMoonChoosers());
  grid_ = new MonthGridWidget(this);
  grid_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  right->addWidget(grid_);

  BuildSidePanel(right);

  BuildSunMoonLines(left);
  BuildSunMenu();
}

// The date picker, the year and month up-downs and the month menu.
QHBoxLayout* CalendarTab::BuildPickerRow() {
  auto* pickerRow = new QHBoxLayout;
  picker_ = new QDateEdit(this);
  picker_->setDisplayFormat("dd MMMM yyyy");
  picker_->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
  picker_->setCalendarPopup(true);
  picker_->setToolTip("Calendar Date Picker");
  yearSpin_ = new QSpinBox(this);
  yearSpin_->setRange(1753, 2150);
  yearSpin_->setToolTip("Change Year");
  monthSpin_ = new QSpinBox(this);
  monthSpin_->setRange(0, 13);
  monthSpin_->setToolTip("Change Month");
  monthMenuButton_ = new QToolButton(this);
  monthMenuButton_->setText("Month");
  monthMenuButton_->setToolTip("Calendar Month Selector");
  monthMenu_ = MonthSelectorMenu(this, [this](int m) {
    if (controller_) controller_->MonthMenu(m);
  });
  monthMenuButton_->setMenu(monthMenu_);
  monthMenuButton_->setPopupMode(QToolButton::InstantPopup);
  // The style's menu arrow sits in the corner over the text; the caption
  // carries its own arrow instead.
  monthMenuButton_->setText(QString("Month ") + QChar(0x25BE));
  monthMenuButton_->setStyleSheet("QToolButton::menu-indicator { image: none; width: 0px; }");
  pickerRow->addWidget(picker_, 1);
  pickerRow->addWidget(yearSpin_);
  pickerRow->addWidget(monthSpin_);
  pickerRow->addWidget(monthMenuButton_);
  return pickerRow;
}

// The four view buttons of the side panel and the diary/Julian button.
QHBoxLayout* CalendarTab::BuildViewButtons() {
  auto* buttons = new QHBoxLayout;
  const char* names[4] = {"Daily Diary", "Weekly Diary", "Moon Phases", "Mini Calendars"};
  const char* texts[4] = {"Day", "Week", "Moon", "Mini"};
  for (int k = 0; k < 4; ++k) {
    auto* b = new QToolButton(this);
    b->setText(texts[k]);
    b->setToolTip(names[k]);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    viewButtons_[static_cast<std::size_t>(k)] = b;
    buttons->addWidget(b);
  }
  diaryJulianButton_ = new QToolButton(this);
  diaryJulianButton_->setText("Julian");
  diaryJulianButton_->setToolTip("Julian Calendar");
  buttons->addWidget(diaryJulianButton_);
  buttons->addStretch(1);
  return buttons;
}

// The moon date and time choosers (hidden until asked for).
QWidget* CalendarTab::BuildMoonChoosers() {
  moonChoosers_ = new QWidget(this);
  auto* chooserRow = new QHBoxLayout(moonChoosers_);
  chooserRow->setContentsMargins(0, 0, 0, 0);
  moonDate_ = new QDateEdit(moonChoosers_);
  moonDate_->setDisplayFormat("dd/MM/yyyy");
  moonDate_->setDateRange(QDate(1753, 1, 1), QDate(2150, 12, 31));
  moonTime_ = new QTimeEdit(moonChoosers_);
  moonTime_->setDisplayFormat("HH:mm");
  moonBox_ = new QCheckBox("Moon", moonChoosers_);
  moonBox_->setContextMenuPolicy(Qt::CustomContextMenu);
  chooserRow->addWidget(moonDate_);
  chooserRow->addWidget(moonTime_);
  chooserRow->addWidget(moonBox_);
  chooserRow->addStretch(1);
  moonChoosers_->hide();
  return moonChoosers_;
}

// The side panel's pages: the moon phases with the date band, the mini
// calendars, the daily and the weekly diary.
void CalendarTab::BuildSidePanel(QVBoxLayout* right) {
  sideHeader_ = new KeptLabel(this);
  sideHeader_->setAlignment(Qt::AlignCenter);
  sideHeader_->setAutoFillBackground(true);
  right->addWidget(sideHeader_);
  side_ = new QStackedWidget(this);
  moonPhases_ = new KeptWrappedLabel(this);
  moonPhases_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
  // The moon-phase view shares its page with the minute's sun status (its
  // texts arrive by these names): rise and set, azimuth and altitude now,
  // the Julian date with the distances, the week and the star sign.
  // It scrolls rather than squeeze the month grid on a short page.
  auto* moonScroll = new QScrollArea(this);
  moonScroll->setFrameShape(QFrame::NoFrame);
  moonScroll->setWidgetResizable(true);
  moonScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* moonPage = new QWidget;
  auto* moonColumn = new QVBoxLayout(moonPage);
  moonColumn->setContentsMargins(0, 0, 0, 0);
  moonRow_ = new QHBoxLayout;
  moonRow_->setContentsMargins(0, 0, 0, 0);
  moonRow_->addWidget(moonPhases_, 1);
  moonColumn->addLayout(moonRow_, 1);
  moonColumn->addWidget(BuildDateBand());
  moonScroll->setWidget(moonPage);
  side_->addWidget(moonScroll);
  side_->addWidget(BuildMiniCalendarsPage());
  // The diary's two places, empty until the diary's own pages take them.
  dailyPlace_ = new QWidget(this);
  side_->addWidget(dailyPlace_);
  weeklyPlace_ = new QWidget(this);
  side_->addWidget(weeklyPlace_);
  right->addWidget(side_, 1);
}

// The date band (Shape50): the sun now, its place, the Julian date and
// the week, in the colours of the band's group.
QFrame* CalendarTab::BuildDateBand() {
  topBand_ = new QFrame(this);
  topBand_->setObjectName("Shape50");
  auto* status = new QGridLayout(topBand_);
  status->setContentsMargins(2, 1, 2, 1);
  status->setVerticalSpacing(0);
  auto statusLine = [this](const char* name) {
    QLabel* line = TextLine(this);
    line->setObjectName(name);
    return static_cast<PressLabel*>(line);
  };
  PressLabel* sunNow = statusLine("Label493_2010");
  // A press shows the Sun tab's line of the sun now (left button) or the
  // Astronomy tab's (other buttons) in its place.
  sunNow->pressed = [this, sunNow](QMouseEvent* e) {
    const auto& line = e->button() == Qt::LeftButton ? sunTabSunNow : astronomySunNow;
    if (line) sunNow->setText(line());
  };
  status->addWidget(sunNow, 0, 0, 1, 4);
  status->addWidget(KeptCaption("Azimuth:", this), 1, 0);
  status->addWidget(statusLine("SazText_2010"), 1, 1);
  status->addWidget(KeptCaption("Altitude:", this), 1, 2);
  status->addWidget(statusLine("SaltText_2010"), 1, 3);
  PressLabel* realTime = statusLine("Label492_2010");
  // A press switches "Real-Time Astronomy" over.
  realTime->pressed = [this](QMouseEvent*) {
    if (realTimePressed) realTimePressed();
  };
  status->addWidget(realTime, 2, 0, 1, 4);
  PressLabel* week = statusLine("Label490_2010");
  week->pressed = [this](QMouseEvent* e) {
    if (changeBandColour) changeBandColour(1, e->button());
  };
  status->addWidget(week, 3, 0, 1, 4);
  status->setColumnStretch(1, 1);
  status->setColumnStretch(3, 1);
  return topBand_;
}

// The two mini calendars of the side panel.
QWidget* CalendarTab::BuildMiniCalendarsPage() {
  auto* miniPage = new QWidget(this);
  auto* miniLayout = new QGridLayout(miniPage);
  miniLayout->setContentsMargins(0, 0, 0, 0);
  const QFont small = ScaledFont(font(), 0.8);
  for (int k = 0; k < 2; ++k) {
    miniTitles_[static_cast<std::size_t>(k)] = new KeptLabel(miniPage);
    miniTitles_[static_cast<std::size_t>(k)]->setAlignment(Qt::AlignCenter);
    minis_[static_cast<std::size_t>(k)] = new MonthGridWidget(miniPage);
    minis_[static_cast<std::size_t>(k)]->setFont(small);
    miniLayout->addWidget(miniTitles_[static_cast<std::size_t>(k)], 0, k);
    miniLayout->addWidget(minis_[static_cast<std::size_t>(k)], 1, k);
  }
  return miniPage;
}

// Below both columns: the sun and moon lines, the statistics and the rise
// and set band (Shape6) with the day's event and countdown.
void CalendarTab::BuildSunMoonLines(QVBoxLayout* left) {
  auto* texts2 = new QGridLayout;
  sunCaption_ = new PressLabel("Sun", this);
  auto* moonCaption = new PressLabel("Moon", this);
  moonCaption_ = moonCaption;
  QFont boldFont = font();
  boldFont.setBold(true);
  sunCaption_->setFont(boldFont);
  moonCaption->setFont(boldFont);
  sunLine_ = TextLine(this);
  moonLine_ = TextLine(this);
  // An empty line keeps the height of one, so its pop-up menu (the way to
  // switch the times back on) can still be reached.
  sunLine_->setMinimumHeight(sunLine_->fontMetrics().height());
  statistics1_ = TextLine(this);
  statistics1_->setObjectName("Label109");
  statistics2_ = TextLine(this);
  statistics2_->setObjectName("Label102");
  texts2->addWidget(sunCaption_, 0, 0, Qt::AlignTop);
  texts2->addWidget(sunLine_, 0, 1);
  texts2->addWidget(moonCaption, 1, 0, Qt::AlignTop);
  texts2->addWidget(moonLine_, 1, 1);
  texts2->setColumnStretch(1, 1);
  left->addLayout(texts2);
  // The rise and set band (Shape6): the statistics and the day's event.
  bottomBand_ = new QFrame(this);
  bottomBand_->setObjectName("Shape6");
  auto* bottom = new QVBoxLayout(bottomBand_);
  bottom->setContentsMargins(2, 1, 2, 1);
  eventLine_ = TextLine(this);
  eventLine_->setObjectName("Label374");
  countdownLine_ = TextLine(this);
  countdownLine_->setObjectName("Label279");
  for (QLabel* line : {statistics1_, statistics2_, eventLine_, countdownLine_}) bottom->addWidget(line);
  left->addWidget(bottomBand_);
  sunLine_->setObjectName("Label487");
  moonLine_->setObjectName("Label3New");
}

// The sun and moon lines' pop-up menu: the sunrise and moonrise times on or off.
void CalendarTab::BuildSunMenu() {
  sunMenu_ = new QMenu(this);
  QAction* sunItem = sunMenu_->addAction("View Sunrise Times");
  sunItem->setCheckable(true);
  connect(sunItem, &QAction::toggled, this, [this](bool on) {
    if (!controller_) return;
    controller_->Options().ShowSunriseTimes = on;
    if (sunMoonTimesChanged) sunMoonTimesChanged(on, controller_->Options().ShowMoonriseTimes);
    controller_->Refresh(HeldModifierKeys());
  });
  QAction* moonItem = sunMenu_->addAction("View Moonrise Times");
  moonItem->setCheckable(true);
  connect(moonItem, &QAction::toggled, this, [this](bool on) {
    if (!controller_) return;
    controller_->Options().ShowMoonriseTimes = on;
    if (sunMoonTimesChanged) sunMoonTimesChanged(controller_->Options().ShowSunriseTimes, on);
    controller_->Refresh(HeldModifierKeys());
  });
  connect(sunMenu_, &QMenu::aboutToShow, this, [this, sunItem, moonItem] {
    if (!controller_) return;
    const QSignalBlocker a(sunItem), b(moonItem);
    sunItem->setChecked(controller_->Options().ShowSunriseTimes);
    moonItem->setChecked(controller_->Options().ShowMoonriseTimes);
  });
}

void CalendarTab::Connect() {
  connect(picker_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    if (controller_) controller_->DateTimePicker1Change({d.year(), d.month(), d.day()}, HeldModifierKeys());
  });
  connect(yearSpin_, &QSpinBox::valueChanged, this, [this](int v) {
    if (controller_) controller_->UpDown7Click(v);
  });
  connect(monthSpin_, &QSpinBox::valueChanged, this, [this](int v) {
    if (controller_) controller_->UpDown10Click(v);
  });
  connect(grid_, &MonthGridWidget::CellPressed, this,
          [this](int cell, Qt::MouseButton button, Qt::KeyboardModifiers) {
            if (!controller_) return;
            if (button == Qt::RightButton) {
              controller_->RightButtonCal();
            } else {
              controller_->DayCellPressed(cell, HeldModifierKeys());
            }
          });
  connect(grid_, &MonthGridWidget::CellDoubleClicked, this, [this](int) {
    if (!controller_) return;
    const std::string text = controller_->JewishDateConversion();
    QMessageBox::information(this, "Orbisal 2019", QString::fromStdString(text));
  });
  connect(grid_, &MonthGridWidget::HeaderPressed, this, [this](int, Qt::MouseButton button) {
    if (controller_ && button == Qt::RightButton) controller_->Label81MouseDown();
  });
  connect(grid_, &MonthGridWidget::BackgroundPressed, this, [this](Qt::MouseButton button) {
    if (controller_ && button == Qt::RightButton) controller_->RightButtonCal();
  });
  connect(grid_, &MonthGridWidget::WeekNumbersPressed, this, [this](Qt::MouseButton button, QPoint at) {
    if (button == Qt::RightButton) monthMenu_->popup(at);
  });
  for (int k = 0; k < 4; ++k) {
    static constexpr SideButton kButtons[4] = {SideButton::DailyDiary, SideButton::WeeklyDiary,
                                               SideButton::MoonPhases, SideButton::MiniCalendars};
    connect(viewButtons_[static_cast<std::size_t>(k)], &QToolButton::clicked, this, [this, k] {
      if (!controller_) return;
      const int mode = ModeOfSideButton(kButtons[k]);
      ShowSidePanel(mode);
      controller_->SetMiniCalendarMode(mode);
    });
  }
  connect(diaryJulianButton_, &QToolButton::clicked, this, [this] {
    if (SidePanelFor(sideMode_).diskPicture) {
      if (saveDiary) saveDiary();
    } else if (openJulianTab) {
      openJulianTab();
    }
  });
  static_cast<PressLabel*>(eventLine_)->pressed = [this](QMouseEvent* e) {
    if (changeBandColour) changeBandColour(2, e->button());
  };
  static_cast<PressLabel*>(countdownLine_)->pressed = [this](QMouseEvent*) {
    if (countdownPressed) countdownPressed();
  };
  static_cast<PressLabel*>(sunCaption_)->pressed = [this](QMouseEvent* e) {
    if (controller_) controller_->Options().KeepWindowCaption = e->button() == Qt::RightButton;
  };
  for (QLabel* statistics : {statistics1_, statistics2_}) {
    static_cast<PressLabel*>(statistics)->pressed = [this](QMouseEvent*) {
      if (statisticsPressed) statisticsPressed();
    };
  }
  viewButtons_[2]->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(viewButtons_[2], &QToolButton::customContextMenuRequested, this, [this] {
    if (viewButtons_[2]->isChecked()) ToggleMoonChoosers();
  });
  connect(moonBox_, &QCheckBox::clicked, this, [this](bool on) {
    moonChooserOn_ = on;
    if (on && forceRefresh) forceRefresh();
  });
  connect(moonBox_, &QCheckBox::customContextMenuRequested, this, [this] {
    MoonChoosersToNow();
    if (forceRefresh) forceRefresh();
  });
  connect(moonDate_, &QDateEdit::dateChanged, this, [this](const QDate& d) {
    if (moonChooserMoved) moonChooserMoved(EncodeDate(d.year(), d.month(), d.day()), false);
    if (forceRefresh) forceRefresh();
  });
  connect(moonTime_, &QTimeEdit::timeChanged, this, [this] {
    if (moonBox_->isChecked()) moonChooserOn_ = true;
    if (forceRefresh) forceRefresh();
  });
  viewButtons_[1]->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(viewButtons_[1], &QToolButton::customContextMenuRequested, this, [this] {
    if (weeklyDiaryRightPressed) weeklyDiaryRightPressed();
  });
  static_cast<PressLabel*>(sunLine_)->pressed = [this](QMouseEvent* e) {
    if (e->button() == Qt::RightButton) SunPopup(e->globalPosition().toPoint());
  };
  static_cast<PressLabel*>(moonLine_)->pressed = [this](QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
      SunPopup(e->globalPosition().toPoint());
      return;
    }
    // The Moon tab's line of the moon now, in a box of its own.
    if (moonTabMoonNow) QMessageBox::information(this, "Orbisal 2019", moonTabMoonNow());
  };
  static_cast<PressLabel*>(moonCaption_)->pressed = [this](QMouseEvent* e) {
    if (e->button() == Qt::RightButton) SunPopup(e->globalPosition().toPoint());
  };
}

void CalendarTab::SunPopup(QPoint at) { sunMenu_->popup(at); }

void CalendarTab::SetDiaryPages(QWidget* daily, QWidget* weekly, QWidget* weekend) {
  const int shown = side_->currentIndex();
  // Without a weekend half the whole week stays in the side panel.
  QWidget* sidePages[2] = {daily, weekend ? weekend : weekly};
  QWidget* old[2] = {dailyPlace_, weeklyPlace_};
  for (int k = 0; k < 2; ++k) {
    side_->insertWidget(2 + k, sidePages[k]);
    side_->removeWidget(old[k]);
    old[k]->hide();
  }
  side_->setCurrentIndex(shown);
  if (weekend) {
    if (weekOverPicture_) pictureArea_->removeWidget(weekOverPicture_);
    weekOverPicture_ = weekly;
    pictureArea_->addWidget(weekly);
  }
  ShowSidePanel(sideMode_);
}

void CalendarTab::SetGlobe(QWidget* globe) {
  if (globe_) pictureOrGlobe_->removeWidget(globe_);
  globe_ = globe;
  if (globe_) pictureOrGlobe_->addWidget(globe_);
  ShowSidePanel(sideMode_);
}

void CalendarTab::ShowEventTexts(const QString& event, const QString& countdown) {
  eventLine_->setText(event);
  countdownLine_->setText(countdown);
}

void CalendarTab::MoonChoosersToNow() {
  // The home's clock, to the second.
  const DateTime read = Now();
  const ClockTime t = DecodeTime(read);
  const DateTime now = DateOf(read) + EncodeTime(t.hour, t.minute, t.second);
  {
    const QSignalBlocker a(moonDate_), b(moonTime_);
    moonDate_->setDate(ToQDate(now));
    moonTime_->setTime(ToQTime(now));
  }
  if (moonChooserMoved) moonChooserMoved(now, true);
}

void CalendarTab::ToggleMoonChoosers() {
  moonChooserOn_ = !moonChooserOn_;
  moonChoosers_->setVisible(moonChooserOn_);
  if (moonChooserOn_) MoonChoosersToNow();
}

void CalendarTab::mousePressEvent(QMouseEvent* event) {
  // A right press on the page's background returns the calendar to today;
  // other presses go on to the page (which lets the window be dragged).
  if (event->button() == Qt::RightButton && controller_) {
    controller_->RightButtonCal();
    return;
  }
  event->ignore();
}

int CalendarTab::ActivePage() const { return activePage ? activePage() : kCalendarPage; }

void CalendarTab::ShowPickerDate(CivilDate date) {
  // The same date again (the day change at midnight) leaves the picker
  // alone, so nothing the user is typing there is overwritten.
  const QDate shown(date.year, date.month, date.day);
  if (picker_->date() != shown) {
    const QSignalBlocker block(picker_);
    picker_->setDate(shown);
  }
  if (julian_) julian_->ShowPickerDate(date);
}

void CalendarTab::ShowYearAndMonth(int year, int month) {
  const QSignalBlocker a(yearSpin_), b(monthSpin_);
  yearSpin_->setValue(year);
  monthSpin_->setValue(month);
  if (yearAndMonthShown) yearAndMonthShown(year, month);
}

void CalendarTab::ShowMiniCalendars(const MiniCalendars& calendars) {
  const MiniCalendar* both[2] = {&calendars.left, &calendars.right};
  for (std::size_t k = 0; k < 2; ++k) {
    miniTitles_[k]->setText(QString::fromStdString(both[k]->title));
    minis_[k]->SetPicture(
        PictureOf(both[k]->cells, both[k]->headers, both[k]->weekNumbers, both[k]->showWeekNumbers));
  }
}

void CalendarTab::ShowMonthPicture(const std::string& file) {
  picture_->Load(QString::fromStdString(file));
  if (julian_) julian_->SetMonthPicture([picture = picture_] { return picture->Pixmap(); });
}

const QPixmap& CalendarTab::MonthPixmap() const { return picture_->Pixmap(); }

void CalendarTab::OldCalDisplay(const CalendarMonthGrid& grid) {
  const MonthGridPicture picture = PictureOfGrid(grid);
  grid_->SetPicture(picture);
  if (julian_) julian_->NewCalDisplay(picture);
}

void CalendarTab::ShowStatistics(const std::string& weekdayText, const std::string& line) {
  weekdayText_ = weekdayText;
  statisticsLine_ = line;
  statisticsShown_ = true;
  ApplyStatistics(watchedTicker_ && !watchedTicker_->isHidden());
}

void CalendarTab::SetNewsTicker(QWidget* ticker) {
  auto* band = qobject_cast<QBoxLayout*>(bottomBand_->layout());
  band->insertWidget(band->indexOf(statistics2_) + 1, ticker);
  watchedTicker_ = ticker;
  ticker->installEventFilter(this);
}

QWidget* CalendarTab::JulianButton() const { return diaryJulianButton_; }

void CalendarTab::ApplyStatistics(bool tickerShown) {
  // While the news ticker runs in the second line's place, the statistics
  // line takes the first and the weekday counts go.
  statistics1_->setText(QString::fromStdString(tickerShown ? statisticsLine_ : weekdayText_));
  statistics2_->setText(tickerShown ? QString() : QString::fromStdString(statisticsLine_));
  statistics2_->setVisible(!tickerShown);
}

bool CalendarTab::eventFilter(QObject* watched, QEvent* event) {
  // The ticker's own show and hide (not its page's): the lines follow at
  // once rather than at the tab's next refresh; a quotation's author line
  // gives the ticker its place too.
  if (watched == watchedTicker_ &&
      (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
    const bool shown = event->type() == QEvent::ShowToParent;
    statistics2_->setVisible(!shown);
    if (statisticsShown_) ApplyStatistics(shown);
  }
  return QWidget::eventFilter(watched, event);
}

void CalendarTab::PaintBand(bool top, std::optional<QColor> text, std::optional<QColor> background) {
  BandColours& colours = top ? topColours_ : bottomColours_;
  if (text) colours.text = text;
  if (background) colours.background = background;
  QWidget* band = top ? static_cast<QWidget*>(topBand_) : bottomBand_;
  std::vector<QWidget*> painted{band};
  for (QLabel* label : band->findChildren<QLabel*>()) painted.push_back(label);
  if (top) painted.push_back(sunLine_);
  if (!top && watchedTicker_) painted.push_back(watchedTicker_);
  // Text in the colour of its ground cannot be read (the settings hold no
  // colours before a scheme is saved): the band keeps the page's colours.
  const bool readable = !(colours.text && colours.background && *colours.text == *colours.background);
  for (QWidget* w : painted) {
    const bool ground = w == band || w == sunLine_;
    QPalette palette = w->parentWidget() ? w->parentWidget()->palette() : QPalette();
    if (readable && colours.text) palette.setColor(QPalette::WindowText, *colours.text);
    if (readable && colours.background && ground) palette.setColor(QPalette::Window, *colours.background);
    w->setPalette(palette);
    if (ground) w->setAutoFillBackground(readable && colours.background.has_value());
  }
}

void CalendarTab::ShowSunLine(const std::string& text) { sunLine_->setText(KeepItemsWhole(text)); }

void CalendarTab::ShowJulianSunTexts(const std::string& sun, const std::string& transit,
                                     const std::string& twilight) {
  if (julian_) julian_->ShowNormalSunTexts(sun, transit, twilight);
}

void CalendarTab::ShowMoonLine(const std::string& text) {
  moonLine_->setText(KeepItemsWhole(text));
  // With the moonrise times off there is no moon line, and no heading over
  // nothing; the sun line's menu switches the times back on.
  moonLine_->setVisible(!text.empty());
  moonCaption_->setVisible(!text.empty());
}

void CalendarTab::ShowJulianMoonTexts(const std::string& moon, const std::string& transit,
                                      const std::string& nextPhase) {
  if (julian_) julian_->ShowNormalMoonTexts(moon, transit, nextPhase);
}

void CalendarTab::ShowYearTexts(const std::string& romanYear, const std::string& easter) {
  if (julian_) julian_->ShowNormalYearTexts(romanYear, easter);
}

void CalendarTab::SetCaption(const std::string& caption) {
  if (setCaption) setCaption(caption);
}

void CalendarTab::ReportProblem(const std::string& text) {
  if (reportProblem) reportProblem(text);
}

void CalendarTab::SetDiaryButtonsEnabled(bool viewButtons, bool julianButton) {
  viewButtons_[0]->setEnabled(viewButtons);
  viewButtons_[1]->setEnabled(viewButtons);
  diaryJulianButton_->setEnabled(julianButton);
}

void CalendarTab::ShowCurrentQuotation() {
  if (!currentQuotation) return;
  if (const auto quotation = currentQuotation()) ShowQuotation(quotation->first, quotation->second);
}

void CalendarTab::ShowQuotation(const QString& quotation, const QString& author) {
  statisticsShown_ = false;
  statistics1_->setText("\"" + quotation + "\"");
  statistics2_->setText(author);
}

void CalendarTab::WeekStartChanged(bool weekStartsSunday) {
  if (weekStartChanged) weekStartChanged(weekStartsSunday);
}

void CalendarTab::SetMoonPicture(QWidget* picture) { moonRow_->addWidget(picture, 0, Qt::AlignTop); }

void CalendarTab::ShowSidePanel(int mode) {
  sideMode_ = mode;
  const SidePanelLayout layout = SidePanelFor(mode);
  static constexpr SideButton kButtons[4] = {SideButton::DailyDiary, SideButton::WeeklyDiary,
                                             SideButton::MoonPhases, SideButton::MiniCalendars};
  for (std::size_t k = 0; k < 4; ++k) {
    const QSignalBlocker block(viewButtons_[k]);
    viewButtons_[k]->setChecked(kButtons[k] == layout.buttonDown);
  }
  side_->setCurrentIndex(layout.moonPhases ? 0 : layout.miniCalendars ? 1 : layout.dailyDiary ? 2 : 3);
  pictureArea_->setCurrentWidget(layout.weeklyDiary && weekOverPicture_ ? weekOverPicture_ : leftPage_);
  pictureOrGlobe_->setCurrentWidget(layout.moonPhases && globe_ ? globe_ : static_cast<QWidget*>(picture_));
  sideHeader_->setVisible(layout.header);
  sideHeader_->setText(layout.moonPhases      ? "Moon Phases"
                       : layout.miniCalendars ? "Mini Calendars"
                       : layout.dailyDiary    ? "Daily Diary"
                                              : "Weekly Diary");
  diaryJulianButton_->setText(layout.diskPicture ? "Save" : "Julian");
  diaryJulianButton_->setToolTip(layout.diskPicture ? "Save Diary" : "Julian Calendar");
}

}  // namespace orbisal
