/*
 * Runs the desktop clock, a small frameless window that shows the time in one of seven styles,
 * takes clicks and keeps its settings on disk. settings_ is the shared state: the handlers change
 * it, Layout turns it into sizes, fonts, colours and visibility, Timer1Timer fills in the times,
 * and Button6Click writes it out. Sun, moon and weather data are pushed in through the Set
 * methods, and clicks that concern other windows leave as signals. settingsOpen_ switches between
 * the plain clock and the settings view and has to be set before Layout runs.
 */
#include "locations/gui/DeskClock.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDBusConnection>
#include <QDate>
#include <QLocale>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

#include "core/pages/TabPages.h"
#include "platform/IniFile.h"
#include "platform/qt/QuietWidgets.h"

namespace orbisal {
namespace {

// Red sits in the lowest byte, the reverse of Qt's own order: 0xFF8000 gives red 0, green 128,
// blue 255.
QColor FromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The index is the DeskClockStyle number: the radio buttons and the context menu cast it straight
// to the style, so the order must match the enum.
const char* const kStyleNames[7] = {"Small", "Medium", "Large", "Date/Time", "2x1 Clocks", "8x1 Clocks",
                                    "1x8 Clocks"};

QString Two(int v) { return QString("%1").arg(v, 2, 10, QChar('0')); }

// The inverse of FromBgr. Alpha is dropped, as the settings have no room for it.
unsigned ToBgr(const QColor& c) {
  return static_cast<unsigned>(c.red()) | static_cast<unsigned>(c.green()) << 8 | static_cast<unsigned>(c.blue()) << 16;
}

// The radio buttons' names by style, and the screen positions' captions.
const char* const kStyleButtons[7] = {"RadioButton4", "RadioButton5", "RadioButton6", "RadioButton1",
                                      "RadioButton2", "RadioButton3", "RadioButton7"};
// The index is the value kept in settings_.position; Timer1Timer relies on 3 being the bottom
// centre.
const char* const kPositionTips[7] = {"Top left",     "Top right",    "Top centre", "Bottom centre",
                                      "Bottom left", "Bottom right", "Where it was left"};
const char* const kPositionTexts[7] = {"\u2196", "\u2197", "\u2191", "\u2193", "\u2199", "\u2198", "\u2022"};

// The least width of the settings view; a wider strip widens the panel with it.
constexpr int kSettingsWidth = 262;
// Room kept right of the information column's wrapped lines.
constexpr int kLineSlack = 6;

}  // namespace

// The widgets come first and SetStyle after them, because its Layout and Timer1Timer touch the
// labels, the icons and the information column. Only the settings panel may still be missing then.
TForm6::TForm6(std::filesystem::path settingsFile, std::function<std::array<WorldClockRow, 8>()> rows,
               QWidget* parent, std::function<DateTime()> now)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      file_(std::move(settingsFile)),
      rows_(std::move(rows)),
      now_(now ? std::move(now) : std::function<DateTime()>([] { return orbisal::Now(); })) {
  setWindowTitle("Desktop Clock");
  setObjectName("Form6");
  settings_ = ReadDeskClockSettings(file_);
  clockArea_ = new QWidget(this);
  clockArea_->setObjectName("Panel1");
  // Presses on the time and the strip go through to the window, which finds the strip clock by
  // geometry in mousePressEvent. It also makes childAt pass over this area, so InformationClick
  // finds nothing there.
  clockArea_->setAttribute(Qt::WA_TransparentForMouseEvents);
  time_ = new QLabel(clockArea_);
  time_->setObjectName("Label1");
  time_->setAlignment(Qt::AlignCenter);
  date_ = new QLabel(clockArea_);
  date_->setAlignment(Qt::AlignCenter);
  for (std::size_t k = 0; k < strip_.size(); ++k) {
    strip_[k] = new QLabel(clockArea_);
    strip_[k]->setAlignment(Qt::AlignCenter);
    strip_[k]->setAutoFillBackground(true);
    strip_[k]->setCursor(Qt::PointingHandCursor);
  }
  setAutoFillBackground(true);
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &TForm6::Timer1Timer);
  // Closed, the clock is idle; opened again, it shows the time at once.
  RunWhileShown(*this, *timer_, [this] { Timer1Timer(); });
  information_ = new QWidget(this);
  information_->setObjectName("Panel11");
  information_->setAutoFillBackground(true);
  {
    QPalette green = information_->palette();
    green.setColor(QPalette::Window, QColor(192, 220, 192));  // money green
    green.setColor(QPalette::WindowText, Qt::black);
    information_->setPalette(green);
    auto* column = new QVBoxLayout(information_);
    // The lines wrap short of the edge: scaled fonts may paint a little
    // wider than they measure, and the slack keeps a line's last word whole.
    column->setContentsMargins(3, 2, 0, 2);
    column->setSpacing(1);
    const char* const names[7] = {"Label23", "Label25", "Label40", "Label30", "Label26", "Label31", "Label37"};
    QFont small = font();
    small.setPointSizeF(7.5);
    for (std::size_t k = 0; k < informationLines_.size(); ++k) {
      auto* line = new QLabel(information_);
      line->setObjectName(names[k]);
      line->setWordWrap(true);
      line->setFont(small);
      line->setContentsMargins(0, 0, kLineSlack, 0);
      // The moon picture and the weather block go in just before the last line, so the date stays
      // at the bottom of the column.
      if (k + 1 == informationLines_.size()) {
        moonPicture_ = new QLabel(information_);
        moonPicture_->setObjectName("Image8");
        moonPicture_->setFixedSize(119, 119);
        moonPicture_->setScaledContents(true);
        moonPicture_->setCursor(Qt::PointingHandCursor);
        moonPicture_->setToolTip("The Moon tab (right button: Moon Phases)");
        column->addWidget(moonPicture_, 0, Qt::AlignHCenter);
        moonPicture_->hide();  // until the first picture is drawn
        BuildWeatherBlock(column, small);
      }
      column->addWidget(line);
      informationLines_[k] = line;
    }
    column->addStretch(1);
  }
  information_->hide();
  {
    // The icons start hidden; Layout places and shows them for the 1x8 strip alone.
    const auto icon = [this](const char* name, const char* glyph, const char* tip) {
      auto* l = new QLabel(QString::fromUtf8(glyph), this);
      l->setObjectName(name);
      l->setAlignment(Qt::AlignCenter);
      l->setToolTip(tip);
      l->setCursor(Qt::PointingHandCursor);
      l->hide();
      return l;
    };
    weatherIcon_ = icon("Image4", "\u2601", "Weather (right button: clock synchronisation)");
    settingsIcon_ = icon("Image3", "\u2699", "Settings (keeps the clock's place)");
    fullSizeIcon_ = icon("Image6", "\u2195", "Full size");
    astronomyIcon_ = icon("Image5", "\u2609", "Astronomy (right button: currency converter)");
  }
  // A style number outside 0..6 in the settings file is pulled into the range before it is cast to
  // the enum.
  SetStyle(static_cast<DeskClockStyle>(std::clamp(settings_.style, 0, 6)));
  // The desktop's screen saver hides the clock (where the session has one).
  QDBusConnection::sessionBus().connect("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver",
                                        "org.freedesktop.ScreenSaver", "ActiveChanged", this,
                                        SLOT(OnScreenSaverActiveChanged(bool)));
}

void TForm6::OnScreenSaverActiveChanged(bool active) { ScreenSaverActiveChanged(active); }

// Only the start of the screen saver acts. Its end does not bring the clock back.
void TForm6::ScreenSaverActiveChanged(bool active) {
  if (active) hide();
}

void TForm6::SetInformation(const DeskClockInformation& in) {
  shownInformation_ = in;
  informationLines_[0]->setText("Sun: " + in.sunPlace);
  informationLines_[1]->setText(in.sunTimes);
  informationLines_[2]->setText(in.sunCountdown);
  informationLines_[3]->setText("Moon: " + in.moonPlace);
  informationLines_[4]->setText(in.moonTimes);
  informationLines_[5]->setText(in.moonFraction);
  // Longer lines wrap: the column grows to hold them.
  if (information_->isVisible()) Layout();
}

// Called from the constructor while the column is being filled, so its place in the column is
// where the loop stands at that moment. `small` is the font of the column's other lines.
void TForm6::BuildWeatherBlock(QVBoxLayout* column, const QFont& small) {
  weather_ = new QWidget(information_);
  weather_->setObjectName("Shape14");
  auto* block = new QVBoxLayout(weather_);
  block->setContentsMargins(0, 2, 0, 2);
  block->setSpacing(1);
  auto* top = new QHBoxLayout;
  top->setSpacing(3);
  weatherPicture_ = new QLabel(weather_);
  weatherPicture_->setObjectName("Image7");
  weatherPicture_->setFixedSize(32, 32);
  weatherPicture_->setScaledContents(true);
  top->addWidget(weatherPicture_, 0, Qt::AlignTop);
  auto* texts = new QVBoxLayout;
  texts->setSpacing(0);
  weatherSummary_ = new QLabel(weather_);
  weatherSummary_->setObjectName("Label28");
  weatherHighLow_ = new QLabel(weather_);
  weatherHighLow_->setObjectName("Label27");
  for (QLabel* l : {weatherSummary_, weatherHighLow_}) {
    l->setFont(small);
    l->setWordWrap(true);
    // Forecast text is shown as it comes; by default a QLabel would treat text that looks like
    // HTML as markup.
    l->setTextFormat(Qt::PlainText);
    l->setContentsMargins(0, 0, kLineSlack, 0);
    texts->addWidget(l);
  }
  top->addLayout(texts, 1);
  block->addLayout(top);
  weatherBack_ = new QWidget(weather_);
  weatherBack_->setObjectName("Shape16");
  weatherBack_->setAutoFillBackground(true);
  auto* lines = new QVBoxLayout(weatherBack_);
  lines->setContentsMargins(2, 1, kLineSlack, 1);
  lines->setSpacing(0);
  const char* const names[3] = {"Label34", "Label35", "Label36"};
  for (std::size_t k = 0; k < weatherLines_.size(); ++k) {
    weatherLines_[k] = new QLabel(weatherBack_);
    weatherLines_[k]->setObjectName(names[k]);
    weatherLines_[k]->setFont(small);
    weatherLines_[k]->setTextFormat(Qt::PlainText);
    lines->addWidget(weatherLines_[k]);
  }
  block->addWidget(weatherBack_);
  column->addWidget(weather_);
  weather_->hide();  // until a forecast arrives
}

void TForm6::SetWeather(const QString& picture, const QString& summary, const QString& highLow,
                        const QStringList& lines, uint textColour, uint backColour) {
  // `picture` is a file name. An empty one, or a file that does not load, gives a null pixmap, and
  // the label is hidden instead of leaving a gap.
  const QPixmap image = picture.isEmpty() ? QPixmap() : QPixmap(picture);
  weatherPicture_->setPixmap(image);
  weatherPicture_->setVisible(!image.isNull());
  weatherSummary_->setText(summary);
  weatherHighLow_->setText(highLow);
  QPalette p = weatherBack_->palette();
  // These colours have red in the high byte, unlike those in the settings: 0xFF0000 is red here.
  p.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(backColour)));
  p.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(textColour)));
  weatherBack_->setPalette(p);
  for (std::size_t k = 0; k < weatherLines_.size(); ++k) {
    // Missing lines are blanked, so no text of an earlier forecast stays; lines beyond the labels
    // are ignored.
    weatherLines_[k]->setText(static_cast<qsizetype>(k) < lines.size() ? lines.at(static_cast<qsizetype>(k)) : QString());
    weatherLines_[k]->setPalette(p);
  }
  // A slot that was not read leaves nothing to show.
  weatherLoaded_ = !summary.isEmpty() || !highLow.isEmpty() || !image.isNull();
  // weatherLoaded_ also decides whether left clicks on the block and the strip clocks ask for a
  // forecast.
  weather_->setVisible(weatherLoaded_);
  if (information_->isVisible()) Layout();
}

void TForm6::SetMoonPicture(const QImage& picture) {
  if (picture.isNull()) return;  // the last picture stays
  // Read before show() below. isHidden tells whether the label itself was hidden, even while the
  // whole window is closed, which isVisible could not.
  const bool first = moonPicture_->isHidden();
  // Closed, the clock keeps the picture as it came (shared with its
  // sender) and makes its own copy for the screen when it opens.
  moonImage_ = picture;
  if (isVisible()) ShowMoonImage();
  moonPicture_->show();
  // The first picture makes the column taller; later ones fill the same fixed square and need no
  // new layout.
  if (first && information_->isVisible()) Layout();
}

// Moves the waiting image to the label and then lets go of it, so that a second call does nothing
// and the shared data is released.
void TForm6::ShowMoonImage() {
  if (moonImage_.isNull()) return;
  moonPicture_->setPixmap(QPixmap::fromImage(moonImage_));
  moonImage_ = QImage();
}

void TForm6::showEvent(QShowEvent* event) {
  ShowMoonImage();
  QWidget::showEvent(event);
}

// A strip clock: the left button opens that favourite's five-day forecast
// once the weather is loaded; the other buttons compare it.
void TForm6::StripClockPressed(int slot, Qt::MouseButton button) {
  // `slot` is the place the label shows, 1..8, not the label's position in the strip.
  if (button == Qt::LeftButton) {
    if (weatherLoaded_) emit SlotForecastRequested(slot);
  } else {
    emit CompareRequested(slot);
  }
}

// The left button swaps the countdown for a dawn or dusk text, the right button brings it back.
// Other buttons change nothing.
void TForm6::Label40MouseDown(Qt::MouseButton button) {
  const DeskClockInformation& in = shownInformation_;
  if (button == Qt::LeftButton) {
    const DateTime at = now_();
    // The time of day in whole minutes. The small addition keeps a time such as 6:30 from falling
    // to minute 389 when the fraction times 1440 comes out a hair under 390.
    const double minutes = std::floor((at - std::floor(at)) * 1440.0 + 1e-6);
    // Compared as a fraction of the day: 6:30 is 390 / 1440 = 0.2708, so with a dawnTime of 0.25
    // the dusk text shows. In the very minute of dawn it is still the dawn text.
    informationLines_[2]->setText(minutes / 1440.0 > in.dawnTime ? in.duskText : in.dawnText);
  } else if (button == Qt::RightButton) {
    informationLines_[2]->setText(in.sunCountdown);
  }
}

// Handles a click on the icons or the information column and tells whether it was used up. On
// false the caller goes on: a press tries the strip clocks and then drags the window, a right
// click ends in the menu. `at` is in window coordinates.
bool TForm6::InformationClick(QPoint at, Qt::MouseButton button) {
  QWidget* hit = childAt(at);
  if (!hit) return false;
  // The middle button counts as the right one here, since mousePressEvent passes on whatever is
  // not the right button.
  const bool left = button == Qt::LeftButton;
  const auto page = [this](TabPageIndex p) { emit PageRequested(static_cast<int>(p)); };
  if (hit == weatherIcon_ || hit == astronomyIcon_) {
    if (hit == weatherIcon_) {
      if (left) page(TabPageIndex::Weather);
      else emit SyncWindowRequested();
    } else {
      if (left) page(TabPageIndex::Astronomy);
      else emit CurrencyConverterRequested();
    }
    return true;
  }
  if (hit == fullSizeIcon_) {
    Image6MouseDown();
    return true;
  }
  if (hit == settingsIcon_) {
    // Not used up, so a right click on this icon opens the context menu.
    if (!left) return false;
    Button6Click();  // keeps the clock's place before the view moves it
    Image1Click();
    return true;
  }
  // From here on only the column counts. A hidden column or a hit outside it is left to the
  // caller.
  if (!information_->isVisible() || !information_->isAncestorOf(hit)) return false;
  const auto lines = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k)
      if (hit == informationLines_[k]) return true;
    return false;
  };
  if (hit == informationLines_[2]) {
    Label40MouseDown(button);
    return true;
  }
  if (lines(0, 2)) {  // the sun
    page(TabPageIndex::Sundial);
    // The tab is asked for first in either case, and the full screen view comes on top of it.
    if (!left) emit FullScreenSundialRequested();
    return true;
  }
  if (lines(3, 6) || hit == moonPicture_) {
    page(left ? TabPageIndex::Moon : TabPageIndex::MoonPhases);
    return true;
  }
  if (hit == weatherPicture_ || hit == weatherSummary_ || hit == weatherHighLow_) {
    if (!left) page(TabPageIndex::Weather);
    else if (weatherLoaded_) emit ForecastRequested();
    return true;
  }
  // Tested after the picture and the two texts, which lie inside this block and have a right
  // button action of their own. A right click on the background does nothing, yet is used up, so
  // no menu opens.
  if (weather_->isAncestorOf(hit) || hit == weather_) {  // the block's background
    if (left && weatherLoaded_) emit ForecastRequested();
    return true;
  }
  // The date line and the empty parts of the column end here; the mouse handlers test the date
  // line before they call this method.
  return false;
}

// Shared by the icon and the menu entry. The new size is laid out and then saved at once, together
// with the other settings.
void TForm6::Image6MouseDown() {
  settings_.fullSize = !settings_.fullSize;
  Layout();
  Button6Click();
}

// Runs once, on the first Image1Click. The controls write into settings_ as they change;
// ShowSettingsValues then loads them, with signals blocked where a handler would react.
void TForm6::BuildSettingsPanel() {
  settingsPanel_ = new QWidget(this);
  settingsPanel_->setObjectName("Panel2");
  settingsPanel_->setAutoFillBackground(true);
  QPalette white = settingsPanel_->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  settingsPanel_->setPalette(white);
  auto* grid = new QGridLayout(settingsPanel_);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setSpacing(2);
  for (int i = 0; i < 7; ++i) {
    auto* b = new QRadioButton(kStyleNames[i], settingsPanel_);
    b->setObjectName(kStyleButtons[i]);
    styleButtons_[static_cast<std::size_t>(i)] = b;
    // Four styles to a column: style 5 goes to row 1, column 1.
    grid->addWidget(b, i % 4, i / 4);
    // clicked comes only from the user, so checking a button in ShowSettingsValues does not set
    // the style again.
    connect(b, &QRadioButton::clicked, this, [this, i] { SetStyle(static_cast<DeskClockStyle>(i)); });
  }
  onTop_ = new QCheckBox("On Top?", settingsPanel_);
  onTop_->setObjectName("CheckBox2");
  autoOpen_ = new QCheckBox("Auto Open?", settingsPanel_);
  autoOpen_->setObjectName("CheckBox1");
  grid->addWidget(onTop_, 4, 0);
  grid->addWidget(autoOpen_, 4, 1);
  connect(onTop_, &QCheckBox::toggled, this, [this](bool on) { settings_.onTop = on; });
  connect(autoOpen_, &QCheckBox::toggled, this, [this](bool on) { settings_.autoOpen = on; });

  // A parent of their own: exclusive among themselves, not with the styles.
  auto* positionRow = new QWidget(settingsPanel_);
  auto* positions = new QHBoxLayout(positionRow);
  positions->setContentsMargins(0, 0, 0, 0);
  positions->setSpacing(1);
  for (int i = 0; i < 7; ++i) {
    auto* b = new QToolButton(positionRow);
    b->setObjectName(QString("ToolButton%1").arg(i + 1));
    b->setText(QString::fromUtf8(kPositionTexts[i]));
    b->setToolTip(kPositionTips[i]);
    b->setCheckable(true);
    b->setAutoExclusive(true);
    positionButtons_[static_cast<std::size_t>(i)] = b;
    positions->addWidget(b);
    // Only noted here. The window moves when Image2Click leaves the settings view.
    connect(b, &QToolButton::clicked, this, [this, i] { settings_.position = i; });
  }
  grid->addWidget(positionRow, 5, 0, 1, 2);

  fontChooser_ = new QFontComboBox(settingsPanel_);
  fontChooser_->setObjectName("dxfFontNameComboBox1");
  fontSize_ = new QSpinBox(settingsPanel_);
  fontSize_->setObjectName("UpDown2");
  // The same limits as in Layout, which ignores a size outside 8..36.
  fontSize_->setRange(8, 36);
  fontSize_->setToolTip("Size of the time");
  auto* fontRow = new QHBoxLayout;
  fontRow->addWidget(fontChooser_, 1);
  fontRow->addWidget(fontSize_);
  grid->addLayout(fontRow, 6, 0, 1, 2);
  connect(fontChooser_, &QFontComboBox::currentFontChanged, this, [this](const QFont& f) {
    settings_.fontName = f.family().toStdString();
    Layout();
  });
  connect(fontSize_, &QSpinBox::valueChanged, this, [this](int size) {
    settings_.fontSize = size;
    Layout();
  });

  holiday_ = new QComboBox(settingsPanel_);
  holiday_->setObjectName("HolidayComboBox");
  holiday_->setToolTip("Holiday Location: the second clock of the 2x1 strip");
  grid->addWidget(new QLabel("Holiday Location", settingsPanel_), 7, 0);
  grid->addWidget(holiday_, 7, 1);
  // activated comes from the user's choice alone, so refilling the list does not change the slot.
  // The list counts from 0 and deskClockSlot from 1.
  connect(holiday_, &QComboBox::activated, this, [this](int index) {
    deskClockSlot = index + 1;
    Timer1Timer();
  });

  auto* buttons = new QHBoxLayout;
  buttons->setSpacing(2);
  const auto button = [this, buttons](const char* name, const char* text) {
    auto* b = new QPushButton(text, settingsPanel_);
    b->setObjectName(name);
    buttons->addWidget(b);
    return b;
  };
  QPushButton* foreground = button("Button7", "Fore");
  foreground->setToolTip("Foreground");
  QPushButton* background = button("Button8", "Back");
  background->setToolTip("Background");
  QPushButton* minimize = button("Button4", "Min");
  minimize->setToolTip("Minimize");
  QPushButton* save = button("Button6", "Save");
  QPushButton* close = button("Button5", "Close");
  grid->addLayout(buttons, 8, 0, 1, 2);
  readout_ = new QLabel(settingsPanel_);
  readout_->setObjectName("Label2");
  grid->addWidget(readout_, 9, 0, 1, 2);
  connect(foreground, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(FromBgr(settings_.foreground), this, "Foreground");
    // An invalid colour means the dialog was cancelled, and the old one stays.
    if (!c.isValid()) return;
    settings_.foreground = ToBgr(c);
    Layout();
  });
  connect(background, &QPushButton::clicked, this, [this] {
    const QColor c = QColorDialog::getColor(FromBgr(settings_.background), this, "Background");
    if (!c.isValid()) return;
    settings_.background = ToBgr(c);
    Layout();
  });
  connect(minimize, &QPushButton::clicked, this, &TForm6::Image2Click);
  connect(save, &QPushButton::clicked, this, [this] { Button6Click(); });
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  settingsPanel_->hide();
}

// The controls show the settings in force.
void TForm6::ShowSettingsValues() {
  // The handlers of these four would write settings_ or run Layout while the controls are still
  // being filled. The blockers end with the method.
  const QSignalBlocker a(onTop_), b(autoOpen_), c(fontSize_), d(fontChooser_);
  for (int i = 0; i < 7; ++i) {
    styleButtons_[static_cast<std::size_t>(i)]->setChecked(settings_.style == i);
    positionButtons_[static_cast<std::size_t>(i)]->setChecked(settings_.position == i);
  }
  onTop_->setChecked(settings_.onTop);
  autoOpen_->setChecked(settings_.autoOpen);
  fontSize_->setValue(std::clamp(settings_.fontSize, 8, 36));
  if (!settings_.fontName.empty()) fontChooser_->setCurrentFont(QFont(QString::fromStdString(settings_.fontName)));
  // The cities are read anew at each opening, as the favourites may have changed since. Without a
  // row source the list stays empty.
  holiday_->clear();
  if (rows_) {
    for (const WorldClockRow& r : rows_()) holiday_->addItem(QString::fromStdString(r.city));
  }
  holiday_->setCurrentIndex(std::clamp(deskClockSlot, 1, 8) - 1);
  readout_->setText(QString("X:%1, Y:%2").arg(x()).arg(y()));
}

void TForm6::Image1Click() {
  // Made when first opened: its font chooser lists every font of the
  // system, which the start need not wait for.
  if (!settingsPanel_) BuildSettingsPanel();
  // Set before Layout, which reads it to make room for the panel.
  settingsOpen_ = true;
  ShowSettingsValues();
  Layout();
  // Out of the stay-on-top band while the settings are open.
  const bool shown = isVisible();
  // Changing a window flag hides a visible window in Qt, so the state is read first and the window
  // shown again afterwards.
  setWindowFlag(Qt::WindowStaysOnTopHint, false);
  if (shown) show();
  if (const QScreen* s = screen()) {
    const QRect area = s->geometry();
    // A view 262 wide on a screen 1920 wide starts at (1920 - 262) / 2 = 829 from the screen's
    // left edge.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
}

void TForm6::SetStyle(DeskClockStyle style) {
  settings_.style = static_cast<int>(style);
  Layout();
  // The settings view changes width with the style: it stays centred, so
  // a wide strip does not run off the screen.
  if (settingsOpen_ && isVisible()) {
    if (const QScreen* s = screen()) {
      const QRect area = s->geometry();
      move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
  }
  // Labels that have just become visible get their text now instead of at the next tick.
  Timer1Timer();
}

// Stacks the parts from the top down: clock area, icons, information column, settings panel. `h`
// is the bottom of what is placed so far, so the order of the blocks is their order on the screen.
void TForm6::Layout() {
  const auto style = static_cast<DeskClockStyle>(settings_.style);
  int w = 0, h = 0;
  DeskClockSize(style, 0, w, h);
  // The area has to stay at the window's origin: the mouse handlers compare window positions with
  // the strip labels' geometry, which is relative to this area.
  clockArea_->setGeometry(0, 0, w, h);
  // The 1x8 strip's row of icons under its clocks.
  const bool icons = style == DeskClockStyle::kOneByEight;
  for (QLabel* icon : {weatherIcon_, settingsIcon_, fullSizeIcon_, astronomyIcon_}) icon->setVisible(icons);
  if (icons) {
    weatherIcon_->setGeometry(2, h, 16, 15);
    settingsIcon_->setGeometry(41, h, 16, 15);
    fullSizeIcon_->setGeometry(71, h, 16, 15);
    astronomyIcon_->setGeometry(107, h, 16, 15);
    h += 15;
  }
  // The 1x8 strip at full size carries its information column below.
  const bool column = style == DeskClockStyle::kOneByEight && settings_.fullSize;
  information_->setVisible(column);
  if (column) {
    // The weather block, once filled, makes the column taller.
    const int columnHeight = std::max(162, information_->heightForWidth(w));
    information_->setGeometry(0, h, w, columnHeight);
    h += columnHeight;
  }
  if (settingsOpen_ && settingsPanel_) {
    const int panelWidth = std::max(w, kSettingsWidth);
    const int panelHeight = settingsPanel_->sizeHint().height();
    settingsPanel_->setGeometry(0, h, panelWidth, panelHeight);
    settingsPanel_->show();
    // The fixed size follows the content, so each change of style, column or panel has to come
    // through here.
    setFixedSize(panelWidth, h + panelHeight);
  } else {
    if (settingsPanel_) settingsPanel_->hide();
    setFixedSize(w, h);
  }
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
  // The chosen size applies to the small style alone. Medium takes 22 and large 28 whatever the
  // spin box says, and small falls back to 14 when the setting is out of range.
  f.setPointSize(settings_.fontSize >= 8 && settings_.fontSize <= 36 && style == DeskClockStyle::kSmall
                     ? settings_.fontSize
                     : sizes[std::clamp(settings_.style, 0, 2)]);
  f.setBold(true);
  time_->setFont(f);
  time_->setGeometry(0, 0, w, h);
  date_->setGeometry(0, 0, w, h);
  // Two labels for the 2x1 strip, eight for the other strips, none for the single clocks.
  const int shown = style == DeskClockStyle::kTwoByOne ? 2 : strip ? 8 : 0;
  for (int k = 0; k < 8; ++k) {
    QLabel* l = strip_[static_cast<std::size_t>(k)];
    l->setVisible(k < shown);
    if (style == DeskClockStyle::kOneByEight) {
      // Clocks stack 27 apart here and stand 124 apart in the other strips: the fourth, k = 3,
      // starts at y 81 or at x 372.
      l->setGeometry(0, 27 * k, 125, 27);
    } else {
      l->setGeometry(124 * k, 0, 124, 28);
    }
    QFont small = font();
    small.setPointSizeF(7.5);
    l->setFont(small);
  }
}

// Runs on each tick and is also called directly when the clock opens, the style changes or another
// holiday place is chosen. It writes all time texts, hidden ones included, and the strip only in
// the strip styles.
void TForm6::Timer1Timer() {
  // A small clock kept on top goes back above windows that rose over it,
  // and at the bottom centre it stays on the screen's bottom edge.
  if (isVisible() && !settingsOpen_) {
    if (settings_.onTop && height() < 100) raise();
    if (settings_.position == 3) {
      if (const QScreen* s = screen()) {
        const QRect area = s->geometry();
        // On a screen 1080 high a clock 28 high belongs at y 1052. The comparison spares a move on
        // each tick while it is already there.
        if (y() != area.y() + area.height() - height()) move(x(), area.y() + area.height() - height());
      }
    }
  }
  const DateTime now = now_();
  CivilDate d;
  ClockTime t;
  DecodeDateTime(now, d, t);
  time_->setText(Two(t.hour) + ":" + Two(t.minute) + ":" + Two(t.second));
  static const char* const kMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
  // The month names are fixed in English, as is the date line below through the C locale, so the
  // system's language does not change them.
  date_->setText(QString("%1 %2 %3\n%4:%5:%6")
                     .arg(d.day)
                     .arg(kMonths[d.month - 1])
                     .arg(d.year)
                     .arg(Two(t.hour), Two(t.minute), Two(t.second)));
  informationLines_[6]->setText(QLocale::c().toString(QDate(d.year, d.month, d.day), "dddd d MMM yyyy"));
  const auto style = static_cast<DeskClockStyle>(settings_.style);
  // Relies on the enum's order: the styles before kTwoByOne have no strip to fill.
  if (style < DeskClockStyle::kTwoByOne || !rows_) return;
  // A local copy, which the row pointers below point into; it has to live until the loop ends.
  const std::array<WorldClockRow, 8> rows = rows_();
  for (int k = 0; k < 8; ++k) {
    // The 2x1 strip shows home and the chosen favourite; each label acts
    // on the place it shows.
    int slot = k + 1;
    // Slot 0 stands for home. Labels after the second get the favourite as well, but are hidden in
    // this style.
    if (style == DeskClockStyle::kTwoByOne) slot = k == 0 ? 0 : std::clamp(deskClockSlot, 1, 8);
    const WorldClockRow* row = nullptr;
    if (slot == 0) {
      // Home is recognised by its grey background, as the rows are not asked for a home slot. With
      // no grey row the first one stands in.
      for (const WorldClockRow& r : rows)
        if (r.colours.background == Rgb{128, 128, 128}) row = &r;
      if (!row) row = &rows[0];
    } else {
      row = &rows[static_cast<std::size_t>(slot - 1)];
    }
    QLabel* l = strip_[static_cast<std::size_t>(k)];
    // The distance from the first row gives the slot: rows[4] becomes 5. The mouse handlers read
    // it back, so a click acts on the place shown even in the 2x1 strip.
    l->setProperty("slot", static_cast<int>(row - rows.data()) + 1);
    l->setText(QString::fromStdString(row->city + "\n" + row->time));
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(row->colours.background.red, row->colours.background.green,
                                        row->colours.background.blue));
    p.setColor(QPalette::WindowText, QColor(row->colours.text.red, row->colours.text.green, row->colours.text.blue));
    l->setPalette(p);
  }
}

// Leaves the settings view, if open, and puts the clock at its chosen position. With the settings
// closed it only does the placing, which the context menu uses after a change of style.
void TForm6::Image2Click() {
  if (settingsOpen_) {
    // Cleared before Layout, so that width() and height() are the plain clock's again when the
    // place is worked out below.
    settingsOpen_ = false;
    Layout();
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (shown) show();
  }
  const QScreen* s = screen();
  if (!s) return;
  const QRect area = s->geometry();
  const DeskClockPlace p = PlaceDeskClock(settings_.position, static_cast<DeskClockStyle>(settings_.style),
                                          area.width(), area.height(), width(), height(), false, settings_.savedX,
                                          settings_.savedY);
  settings_.savedX = p.savedX;
  // The place is relative to the screen, so its corner is added; on a second screen that corner is
  // not 0, 0. With keepCurrent the window stays where it is.
  if (!p.keepCurrent) move(area.x() + p.left, area.y() + p.top);
}

// Writes the clock's settings and the holiday slot, and returns true only if both were saved.
bool TForm6::Button6Click() {
  // In the settings view the window sits in the middle of the screen, and that must not replace
  // the clock's own place.
  if (!settingsOpen_) {
    settings_.savedX = x();
    settings_.savedY = y();
  }
  std::string error;
  bool ok = WriteDeskClockSettings(file_, settings_, error);
  // The holiday slot lives in another file, in the same directory as the clock's settings. It is
  // written even when the first write failed; if both fail, this error is the one shown.
  IniFile places(file_.parent_path() / "OR2004.INI", IniFile::Mode::kBatch);
  places.WriteInteger("Location", "Holiday: ", std::clamp(deskClockSlot, 1, 8));
  if (!places.Save()) {
    error = places.LastError();
    ok = false;
  }
  // The readout exists only once the settings panel has been built. Before that, a failure shows
  // in the result alone.
  if (readout_ && !ok) readout_->setText("Not saved: " + QString::fromStdString(error));
  return ok;
}

bool TForm6::OnDateLine(QPoint at) const {
  const QLabel* line = informationLines_[6];
  return information_->isVisible() && line->isVisible() &&
         QRect(line->mapTo(this, QPoint(0, 0)), line->size()).contains(at);
}

// Qt's own handler would treat the second press as another mousePressEvent; here, a double click
// off the date line does nothing more.
void TForm6::mouseDoubleClickEvent(QMouseEvent* event) {
  if (OnDateLine(event->position().toPoint())) emit DateTimeSettingsRequested();
}

// The tests run from the particular to the general: date line, icons and column, strip clocks.
// What none of them takes starts a drag.
void TForm6::mousePressEvent(QMouseEvent* event) {
  if (OnDateLine(event->position().toPoint())) {
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton) emit SyncWindowRequested();
    return;  // the right button's settings come with its context menu event
  }
  // The right button's actions come with the context menu event.
  if (event->button() != Qt::RightButton && InformationClick(event->position().toPoint(), event->button())) return;
  if (event->button() == Qt::RightButton) return;  // the right button's come with the menu event
  for (QLabel* l : strip_) {
    // isHidden skips the labels the current style does not use, whose old geometry could still
    // match.
    if (!l->isHidden() && l->geometry().contains(event->position().toPoint())) {
      StripClockPressed(l->property("slot").toInt(), event->button());
      return;
    }
  }
  // The window has no title bar, so the drag is handed to the window system. There is no handle
  // before the native window exists.
  if (windowHandle()) windowHandle()->startSystemMove();
}

void TForm6::mouseReleaseEvent(QMouseEvent*) {
  if (settingsOpen_) return;  // the settings view sits in the middle of the screen
  // Kept in memory only; the file is written by Button6Click.
  settings_.savedX = x();
  settings_.savedY = y();
}

void TForm6::contextMenuEvent(QContextMenuEvent* event) {
  if (OnDateLine(event->pos())) {
    emit DateTimeSettingsRequested();
    return;
  }
  // A menu opened from the keyboard has no click to act on, so it skips the icons, the column and
  // the strip and goes straight to the menu.
  if (event->reason() == QContextMenuEvent::Mouse && InformationClick(event->pos(), Qt::RightButton)) return;
  if (event->reason() == QContextMenuEvent::Mouse) {
    for (QLabel* l : strip_) {
      if (!l->isHidden() && l->geometry().contains(event->pos())) {
        StripClockPressed(l->property("slot").toInt(), Qt::RightButton);
        return;
      }
    }
  }
  QMenu menu(this);
  for (int i = 0; i < 7; ++i) {
    QAction* a = menu.addAction(kStyleNames[i]);
    a->setCheckable(true);
    a->setChecked(settings_.style == i);
    connect(a, &QAction::triggered, this, [this, i] {
      // The style comes first, since Image2Click places the window by its new size. It also closes
      // the settings view if that is open.
      SetStyle(static_cast<DeskClockStyle>(i));
      Image2Click();
    });
  }
  menu.addSeparator();
  // Seen through where the desktop composites (171 of 255), or solid.
  QAction* translucent = menu.addAction("Translucent");
  translucent->setCheckable(true);
  translucent->setChecked(windowOpacity() < 1.0);
  // Connected after setChecked, so that showing the present state does not set the opacity again.
  connect(translucent, &QAction::toggled, this, [this](bool on) { setWindowOpacity(on ? 171 / 255.0 : 1.0); });
  menu.addAction("Settings ...", this, &TForm6::Image1Click);
  // Layout heeds fullSize in the 1x8 style alone, so the entry is offered only there.
  if (settings_.style == static_cast<int>(DeskClockStyle::kOneByEight)) {
    QAction* full = menu.addAction("Full Size");
    full->setCheckable(true);
    full->setChecked(settings_.fullSize);
    connect(full, &QAction::triggered, this, &TForm6::Image6MouseDown);
  }
  menu.addAction("Save", this, [this] { Button6Click(); });
  menu.addAction("Close", this, &QWidget::hide);
  // Blocks until the menu closes, so the menu can be a local object.
  menu.exec(event->globalPos());
}

// Opens in the settings view, or with `compact` goes on to the plain clock at its chosen position.
// show comes first because Image1Click and Image2Click show the window again after a flag change
// only if it was visible before.
void OpenDeskClock(TForm6& desk, bool compact) {
  desk.show();
  desk.Image1Click();
  if (compact) desk.Image2Click();
  desk.raise();
}

}  // namespace orbisal
