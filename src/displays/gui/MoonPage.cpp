/*
 * Lays out a black page with the moon's picture on the left and named text labels on the right,
 * and refills both from one instant. The constructor builds the widgets and ties the editors,
 * scroll bars and minute timer to the redraw methods. A full redraw first runs ShowTexts, which
 * computes the figures for the instant and stores them, and then UpdateMoonImage, which draws from
 * those stored figures, so the order matters. The editors and bars mirror each other, and a shared
 * flag keeps one's change from setting off the other's handler. Two free functions at the end
 * scale pictures.
 */
#include "displays/gui/MoonPage.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QEvent>
#include <QMouseEvent>
#include <array>
#include <vector>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QTimeEdit>
#include <QTimer>
#include <cmath>

#include "platform/PathResolver.h"
#include "platform/qt/KeptPaint.h"
#include "platform/qt/QuietWidgets.h"
#include "platform/qt/WindowFont.h"

namespace orbisal {

namespace {

constexpr int kPictureLeft = 4;
constexpr int kPictureTop = 4;
constexpr int kTextLeft = 300;
// The text column, row by row: one to three texts share a row; the phase
// lines take two rows each, and a small gap parts the moon, home, sun and
// moon-events groups.
struct TextRow {
  // Keys into the page's label map. ShowTexts looks its labels up by the same strings, so a name
  // changed here must change there too, or the lookup yields a null label.
  std::vector<const char*> names;
  // Height in text lines; more than one also turns on word wrap.
  int rows = 1;
  bool gapBefore = false;
};
const std::vector<TextRow>& TextRows() {
  static const std::vector<TextRow> kRows = {
      {{"age"}},
      {{"fraction"}},
      {{"tilt", "angle"}},
      {{"cusp1", "cusp2"}},
      {{"parallactic"}},
      {{"azimuth", "altitude"}},
      {{"distance"}},
      {{"last"}, 2},
      {{"next"}, 2},
      {{"home"}, 1, true},
      {{"coords"}},
      {{"zone"}},
      {{"sunrise", "sunset"}, 1, true},
      {{"sunTransit", "daylight"}},
      {{"sunAzimuth"}},
      {{"sunAltitude"}},
      {{"moonrise", "moonset"}, 1, true},
      {{"moonTransit"}},
  };
  return kRows;
}

QDate ToQDate(CivilDate d) { return QDate(d.year, d.month, d.day); }

}  // namespace

// Makes a picture maker of its own and hands over to the constructor below, which does all the
// building.
MoonPage::MoonPage(const std::filesystem::path& programFolder, QWidget* parent)
    : MoonPage(std::make_shared<MoonPictures>(programFolder), parent) {}

// The picture maker must not be null, since its folder is read at once. That read goes through the
// member, the argument having been moved from, so pictures_ has to stay declared before folder_.
MoonPage::MoonPage(std::shared_ptr<MoonPictures> pictures, QWidget* parent)
    : QWidget(parent), now([] { return orbisal::Now(); }), pictures_(std::move(pictures)), folder_(pictures_->Folder()) {
  // A child widget does not paint its own background unless told to; without this the black set
  // below would not show.
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::black);
  palette.setColor(QPalette::WindowText, Qt::white);
  setPalette(palette);

  image_ = new QLabel(this);
  image_->setAlignment(Qt::AlignCenter);
  image_->setGeometry(kPictureLeft, kPictureTop, 288, 288);

  switch_ = new QCheckBox("Chosen date and time", this);
  switch_->setToolTip("Real-Time On/Off Switch");
  switch_->setGeometry(kPictureLeft, 300, 180, 22);
  date_ = new QDateEdit(this);
  date_->setDisplayFormat("dd MMM yyyy");
  date_->setGeometry(kPictureLeft, 326, 110, 24);
  time_ = new QTimeEdit(this);
  time_->setDisplayFormat("HH:mm");
  time_->setGeometry(kPictureLeft + 116, 326, 64, 24);
  date_->setEnabled(false);
  time_->setEnabled(false);
  minuteBar_ = new QScrollBar(Qt::Horizontal, this);
  // Minutes from 00:00 to 23:59, one step each.
  minuteBar_->setRange(0, 1439);
  minuteBar_->setPageStep(60);
  minuteBar_->setGeometry(kPictureLeft, 356, 288, 16);
  minuteBar_->setToolTip("Time of day");
  dayBar_ = new QScrollBar(Qt::Vertical, this);
  dayBar_->setRange(0, 364);
  dayBar_->setPageStep(30);
  dayBar_->setGeometry(kPictureLeft + 292, kPictureTop, 16, 288);
  dayBar_->setToolTip("Day of the year");
  minuteBar_->hide();
  dayBar_->hide();

  constexpr int kRowHeight = 15, kColumnWidth = 570 - kTextLeft;
  int y = 4;
  for (const TextRow& row : TextRows()) {
    if (row.gapBefore) y += 5;
    // Texts sharing a row split the 270 pixels evenly: two get 135 each, less 2 as a gap.
    const int width = kColumnWidth / static_cast<int>(row.names.size());
    for (std::size_t k = 0; k < row.names.size(); ++k) {
      // Most texts read the same when the page is shown again: their pixels are kept.
      auto* label = new KeptLabel(this);
      label->setFont(ScaledFont(label->font(), 0.85));
      label->setGeometry(kTextLeft + 4 + static_cast<int>(k) * width, y, width - 2, kRowHeight * row.rows);
      label->setWordWrap(row.rows > 1);
      label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      texts_[row.names[k]] = label;
    }
    // Each row starts where the one before ended. The first seven single rows put "last" at 4 + 7
    // * 15 = 109, and its double height puts "next" at 139.
    y += kRowHeight * row.rows;
  }
  // The last and next phases' small pictures, at the end of their lines.
  for (const char* name : {"last", "next"}) {
    QLabel* text = texts_[name];
    // Room for the picture is cut from the label: 268 pixels wide at 304, it shrinks to 236 and
    // ends at 539, so the 28-pixel picture runs from 543 to 570.
    text->resize(text->width() - 32, text->height());
    auto* picture = new QLabel(this);
    picture->setObjectName(name == std::string("last") ? "M29" : "M30");
    picture->setGeometry(text->geometry().right() + 4, text->y(), 28, 28);
    phasePictures_[name == std::string("last") ? 0 : 1] = picture;
  }

  // How long the picture took: shown by a press of another button than the
  // left on the switch, hidden by a left press or a click on it.
  timing_ = new QLabel(this);
  timing_->setObjectName("Label259");
  timing_->setGeometry(kPictureLeft + 190, 300, 90, 22);
  timing_->hide();
  timing_->installEventFilter(this);
  switch_->installEventFilter(this);

  // The home line switches the real-time astronomy, as on the Options tab.
  texts_["home"]->setObjectName("StaticText16");
  texts_["home"]->installEventFilter(this);

  connect(switch_, &QCheckBox::toggled, this, [this](bool on) { SetChosenInstant(on); });
  connect(minuteBar_, &QScrollBar::valueChanged, this, [this](int minute) {
    // The flag is up while code, not the user, moves a control; without this check the bar and the
    // editor would answer each other and redraw more than once.
    if (filling_) return;
    filling_ = true;
    // Position 605, for example, gives 10:05.
    time_->setTime(QTime(minute / 60, minute % 60));
    filling_ = false;
    UpdateMoonWindow2016();
  });
  connect(dayBar_, &QScrollBar::valueChanged, this, [this](int day) {
    if (filling_) return;
    filling_ = true;
    // The day counts from 1 January of the year already in the editor, so the bar moves within
    // that year and never changes it.
    date_->setDate(QDate(date_->date().year(), 1, 1).addDays(day));
    filling_ = false;
    UpdateMoonWindow2016();
  });
  connect(date_, &QDateEdit::dateChanged, this, [this] {
    if (filling_) return;
    // A date typed in another year may change the bar's length as well as its position.
    DayBarsFromEditors();
    UpdateMoonWindow2016();
  });
  connect(time_, &QTimeEdit::timeChanged, this, [this](const QTime& t) {
    if (filling_) return;
    minuteBar_->setValue(t.hour() * 60 + t.minute());  // its change redraws
  });

  minute_ = new QTimer(this);
  minute_->setInterval(60 * 1000);
  const auto minuteWork = [this] {
    if (!isVisible()) return;
    UpdateMoonWindow();
    // A chosen instant stands still, so its picture needs no redrawing each minute.
    if (!ChosenInstant()) UpdateMoonImage();
  };
  connect(minute_, &QTimer::timeout, this, minuteWork);
  RunWhileShown(*this, *minute_, minuteWork);
}

bool MoonPage::ChosenInstant() const { return switch_->isChecked(); }

// Switching either way starts from the present: the editors are reset to now before they are
// enabled or disabled. Calling this with the state already set does the same reset and redraw.
void MoonPage::SetChosenInstant(bool on) {
  if (switch_->isChecked() != on) {
    // The toggled signal runs this method again with the states equal, and that inner call does
    // the work; going on here would do it twice.
    switch_->setChecked(on);  // comes back here through toggled
    return;
  }
  EditorsToPresent();
  date_->setEnabled(on);
  time_->setEnabled(on);
  minuteBar_->setVisible(on);
  dayBar_->setVisible(on);
  DayBarsFromEditors();
  UpdateMoonWindow2016();
}

// Seconds are dropped, as the editors hold whole minutes. The flag keeps the two changes from each
// starting a redraw.
void MoonPage::EditorsToPresent() {
  const DateTime present = now();
  const ClockTime t = DecodeTime(present);
  filling_ = true;
  date_->setDate(ToQDate(DecodeDate(present)));
  time_->setTime(QTime(t.hour, t.minute));
  filling_ = false;
}

// Moves both bars to match the editors without redrawing; the callers redraw afterwards.
void MoonPage::DayBarsFromEditors() {
  filling_ = true;
  const QDate d = date_->date();
  // The whole year can be reached, its last day included in a leap year.
  dayBar_->setMaximum(QDate::isLeapYear(d.year()) ? 365 : 364);
  // Set after the maximum, or the value would be cut to the old range: 31 December of a leap year
  // is day 366, position 365.
  dayBar_->setValue(d.dayOfYear() - 1);
  minuteBar_->setValue(time_->time().hour() * 60 + time_->time().minute());
  filling_ = false;
}

DateTime MoonPage::Instant() const {
  if (!ChosenInstant()) return now();
  const QDate d = date_->date();
  const QTime t = time_->time();
  // The time is added as a fraction of a day: 18:00 is 1080 minutes, or 0.75.
  return EncodeDate(d.year(), d.month(), d.day()) + (t.hour() * 60 + t.minute()) / kMinutesPerDay;
}

QImage MoonPage::MoonPictureFor(bool waxing, double percent, double tilt, int scheme) {
  return pictures_->PictureFor(waxing, percent, tilt, home_.latitude, scheme, report);
}

// Draws from figures_ as ShowTexts last left them, so it must run after it to show the current
// instant. The time measured covers making the picture and scaling it.
void MoonPage::UpdateMoonImage() {
  QElapsedTimer started;
  started.start();
  const QImage image = MoonPictureFor(figures_.waxing, figures_.litPercent, figures_.tilt,
                                      MoonSchemeForSunAltitude(figures_.sunAltitude));
  if (image.isNull()) return;  // the last picture stays
  picture_ = image;
  // The label stays 288 pixels and centres its picture, so the smaller size leaves a margin of 9
  // on each side.
  const int size = ChosenInstant() ? 270 : 288;
  image_->setPixmap(ScaledMoonPicture(picture_, size));
  timing_->setText(QString("%1 ms").arg(started.elapsed(), 2, 10, QChar('0')));
}

QPixmap ScaledMoonPicture(const QImage& picture, int size) {
  const auto drawn = [&] {
    return QPixmap::fromImage(picture).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  };
  if (picture.format() != QImage::Format_ARGB32) return drawn();
  // An opaque picture becomes a pixmap of the screen's opaque format (a
  // copy of the picture, its alpha checked on the way), which the scaling
  // reads. Read in that format where it stands instead, when that format
  // is the same 32-bit layout.
  QImage probe(1, 1, QImage::Format_ARGB32);
  probe.fill(0xFF000000u);
  if (QPixmap::fromImage(probe).toImage().format() != QImage::Format_RGB32) return drawn();
  const int width = picture.width(), height = picture.height();
  // Only the alpha bits start set, so the colours drop out of the AND. Alpha 255 everywhere leaves
  // 0xFF000000; a single pixel of alpha 0xFE brings it down to 0xFE000000 or less, and the
  // ordinary path is taken.
  QRgb all = 0xFF000000u;
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < width; ++x) all &= row[x];
  }
  if (all < 0xFF000000u) return drawn();
  // This image borrows the picture's pixels and owns none, so the picture must stay alive and
  // unchanged while it is in use.
  const QImage opaque(picture.constBits(), picture.width(), picture.height(), picture.bytesPerLine(),
                      QImage::Format_RGB32);
  return QPixmap::fromImage(opaque.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool ResizeGraphicByPercent(QImage& picture, int percent) {
  if (picture.isNull()) return false;
  // Each side is rounded on its own: 288 grown by 10 per cent gains 28.8, rounded to 29, and
  // becomes 317. At -100 nothing remains and the call returns false.
  const int width = picture.width() + static_cast<int>(std::lround(picture.width() * percent / 100.0));
  const int height = picture.height() + static_cast<int>(std::lround(picture.height() * percent / 100.0));
  if (width <= 0 || height <= 0) return false;
  picture = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return true;
}

void MoonPage::ShowTexts(bool roundToMinute) {
  // In real time the editors follow the clock even while disabled.
  if (!ChosenInstant()) EditorsToPresent();
  const DateTime at = Instant();
  figures_ = ComputeMoonFigures(at, home_, std::floor(now()));
  day_ = MoonTabDayTextsAt(at, home_, roundToMinute, daylightActive_);
  const MoonFigures& f = figures_;
  const std::map<std::string, std::string> shown = {
      {"age", f.ageText},
      {"fraction", f.fractionText},
      {"tilt", f.tiltText},
      {"cusp1", f.cusp1Text},
      {"cusp2", f.cusp2Text},
      {"angle", f.angleText},
      {"parallactic", f.parallacticText},
      {"azimuth", f.azimuthText},
      {"altitude", f.altitudeText},
      {"distance", f.distanceText},
      {"last", f.lastText},
      {"next", f.nextText},
      {"home", homeTexts_.caption},
      {"coords", homeTexts_.coordinates},
      {"zone", homeTexts_.zone},
      {"sunrise", day_.sunrise},
      {"sunTransit", day_.sunTransit},
      {"sunset", day_.sunset},
      {"daylight", day_.daylight},
      {"sunAzimuth", day_.sunAzimuth},
      {"sunAltitude", day_.sunAltitude},
      {"moonrise", day_.moonrise},
      {"moonTransit", day_.moonTransit},
      {"moonset", day_.moonset}};
  // Every name in the table has a label made from TextRows; the map would otherwise insert a null
  // pointer and the call would fail.
  for (const auto& [name, text] : shown) texts_[name]->setText(QString::fromStdString(text));
  // The phases' pictures change only with the phases.
  static const char* const kPhasePictures[4] = {"Backgrounds\\MOON4b.BMP", "Backgrounds\\MOON1b.BMP",
                                                "Backgrounds\\MOON3.BMP", "Backgrounds\\MOON2b.BMP"};
  const std::array<std::pair<DateTime, PhaseIndex>, 2> phases = {std::pair{f.lastPhase, f.lastIndex},
                                                                  std::pair{f.nextPhase, f.nextIndex}};
  for (std::size_t k = 0; k < 2; ++k) {
    // The phase instant serves as the key, so the file is read again only when that instant
    // changes.
    if (phases[k].first == phaseShown_[k]) continue;
    phaseShown_[k] = phases[k].first;
    QPixmap picture;
    // The mask keeps the index within the four names. A file not found or not readable leaves the
    // label without a picture.
    if (const auto file = PathResolver(folder_).Resolve(kPhasePictures[phases[k].second & 3]))
      picture.load(QString::fromStdString(file->string()));
    phasePictures_[k]->setPixmap(picture.isNull() ? QPixmap()
                                                  : picture.scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
}

void MoonPage::UpdateMoonWindow2016() {
  ShowTexts(false);
  UpdateMoonImage();
}

void MoonPage::UpdateMoonWindow() { ShowTexts(true); }

// The lines are kept as well as shown, because ShowTexts writes them again at each refresh.
void MoonPage::SetHomeTexts(const MoonHomeTexts& texts) {
  homeTexts_ = texts;
  texts_["home"]->setText(QString::fromStdString(texts.caption));
  texts_["coords"]->setText(QString::fromStdString(texts.coordinates));
  texts_["zone"]->setText(QString::fromStdString(texts.zone));
}

bool MoonPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto button = static_cast<QMouseEvent*>(event)->button();
    if (watched == switch_) {
      timing_->setVisible(button != Qt::LeftButton);
      // Returning true swallows the press, so the check box never sees it. A left press falls
      // through and toggles as usual.
      if (button != Qt::LeftButton) return true;  // only the left press switches
    }
    if (watched == timing_) timing_->hide();
  }
  // Any mouse button counts here, and nothing happens while no handler is set.
  if (watched == texts_["home"] && event->type() == QEvent::MouseButtonPress && homeLineClicked) homeLineClicked();
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbisal
