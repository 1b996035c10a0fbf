/*
 * Shows fifteen rows of moon phases over a brightened background picture and turns presses on them
 * into callbacks or a message box. Each view fills tab_ first, and FillRows then copies it into
 * the labels. The background goes from backgroundSource_ (as decoded) to background_ (brightened)
 * to scaledBackground_ (stretched to the page), the later steps being kept until their input
 * changes. A helper thread can make these ahead of time as QImages; TakeRead collects them on the
 * GUI thread, where pixmaps have to be made.
 */
#include "displays/gui/MoonPhasesPage.h"

#include <QBuffer>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <memory>
#include <system_error>
#include <utility>

#include "core/options/Appearance.h"
#include "displays/MoonBitmapFile.h"
#include "displays/NamedMoons.h"
#include "platform/PathResolver.h"
#include "platform/qt/LabelShadowEffect.h"
#include "platform/qt/PictureCache.h"
#include "platform/qt/SheetLookLabels.h"

namespace orbisal {

namespace {

constexpr int kPictureLeft = 150;
constexpr int kPictureSize = 22;
constexpr int kRowHeight = 23;
// Five rows take 5 * 23 = 115 of a block's 126 pixels, which leaves 11 between the blocks.
constexpr int kBlockHeight = 126;
constexpr int kTop = 14;

// Right edges of the phase name, weekday and date, and of the year with time.
constexpr int kNameRight = 248;
constexpr int kWeekdayRight = 279;
constexpr int kDateRight = 332;
constexpr int kYearRight = 446;
constexpr int kListDateLeft = 284;

// The font size is in pixels, so the text fits the fixed row height whatever the screen's dots per
// inch; its width still varies and is measured in Place.
QLabel* RowLabel(SheetLookLabels& white, QWidget* parent) {
  auto* label = new QLabel(parent);
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(11);
  label->setFont(font);
  white.Apply(label);
  new LabelShadowEffect(label, QPointF(1, 1), 0, Qt::black);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

// The shipped phase pictures are plain 24-bit bitmaps, read directly: the
// general reader first asks each image plugin whether the file is of its
// kind, which loads every one of them. Any other picture put in their place
// goes through the general reader. Both give the same RGB32 pixels.
QPixmap ReadPicture(const std::filesystem::path& file) {
  if (const std::optional<MoonBitmap> plain = ReadPlainBmp(file)) {
    QImage image(plain->width, plain->height, QImage::Format_RGB32);
    for (int y = 0; y < plain->height; ++y) {
      // The bitmap's pixels lie end to end, so row y starts at y * width. The cast comes before
      // the product, which is then not worked out in int.
      const std::uint32_t* row = plain->pixels.data() + static_cast<std::size_t>(y) * plain->width;
      std::copy(row, row + plain->width, reinterpret_cast<std::uint32_t*>(image.scanLine(y)));
    }
    return QPixmap::fromImage(std::move(image));
  }
  QPixmap picture;
  picture.load(QString::fromStdString(file.string()));
  return picture;
}

// The picture brightened as the page shows it.
QImage Brightened(const QImage& source, int brightness) {
  QImage shown(source.size(), QImage::Format_RGB888);
  // Three bytes a pixel, without the padding that ends a QImage line: a picture 10 wide has 30
  // bytes of pixels in a 32-byte line. The source must already be RGB888.
  const auto rowBytes = static_cast<std::size_t>(source.width()) * 3;
  for (int y = 0; y < source.height(); ++y) ApplyBrightness(source.constScanLine(y), shown.scanLine(y), rowBytes, brightness);
  return shown;
}

// Has the general image reader look at a small bitmap by its contents, which
// loads each image plugin to ask it. The pages shown after this one read
// their pictures through that reader and find the plugins loaded, as they
// did when this page read its phase pictures through it.
void LoadImagePlugins() {
  QByteArray bitmap;
  QBuffer buffer(&bitmap);
  buffer.open(QIODevice::WriteOnly);
  QImage(1, 1, QImage::Format_RGB32).save(&buffer, "BMP");
  buffer.close();
  buffer.open(QIODevice::ReadOnly);
  QImageReader(&buffer).canRead();
}

// Whether the window's pixmaps keep an opaque RGB32 picture as it is and
// turn an RGB888 one into RGB32: then the helper thread can make the
// pixmaps' pixels as pictures of its own.
bool PixmapsKeepRgb32() {
  // Worked out at the first call and kept. The test makes pixmaps, so that call belongs on the GUI
  // thread; StartReading makes it before its helper thread starts.
  static const bool keep = [] {
    QImage rgb32(1, 1, QImage::Format_RGB32), rgb888(1, 1, QImage::Format_RGB888);
    rgb32.fill(QColor(16, 32, 48));
    rgb888.fill(QColor(16, 32, 48));
    return QPixmap::fromImage(rgb32).toImage().format() == QImage::Format_RGB32 &&
           QPixmap::fromImage(rgb888).toImage().format() == QImage::Format_RGB32;
  }();
  return keep;
}

}  // namespace

MoonPhasesPage::MoonPhasesPage(const std::filesystem::path& programFolder, QWidget* parent)
    : QWidget(parent), folder_(programFolder) {
  auto& white = *new SheetLookLabels(this, Qt::white);
  for (int n = 0; n < 15; ++n) {
    Row& row = rows_[static_cast<std::size_t>(n)];
    row.picture = new QLabel(this);
    row.picture->setObjectName(QString("Moon%1Img").arg(n + 1));
    row.picture->setCursor(Qt::PointingHandCursor);
    row.name = RowLabel(white, this);
    row.weekday = RowLabel(white, this);
    row.date = RowLabel(white, this);
    row.yearAndTime = RowLabel(white, this);
    // A QLabel has no signal for a click, so the page watches the events of all five labels of a
    // row. rowOf_ leads from a label to its row number, counted from 1.
    for (QLabel* label : {row.picture, row.name, row.weekday, row.date, row.yearAndTime}) {
      rowOf_.emplace(label, n + 1);
      label->installEventFilter(this);
    }
  }
  const auto button = [this](const char* text, const char* hint, int y, void (MoonPhasesPage::*click)()) {
    auto* b = new QToolButton(this);
    b->setText(text);
    b->setToolTip(hint);
    b->setGeometry(462, y, 96, 26);
    connect(b, &QToolButton::clicked, this, click);
  };
  button("3 Months", "Moon Phases for the Next 3 Months", 14, &MoonPhasesPage::AllPhasesButtonClick);
  button("New Moons", "New Moon List", 46, &MoonPhasesPage::NewMoonPhasesButtonClick);
  button("Full Moons", "Full Moon List", 78, &MoonPhasesPage::FullMoonPhasesButtonClick);

  todayPicture_ = new QLabel(this);
  todayPicture_->setGeometry(486, 122, 48, 48);
  todayPicture_->setPixmap(Picture("Backgrounds\\MOON3.BMP").scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  todayPicture_->setToolTip("Right Click: Today. Left Click: Choose a Month");
  todayPicture_->setCursor(Qt::PointingHandCursor);
  todayPicture_->installEventFilter(this);

  information_ = RowLabel(white, this);
  information_->setText("Coming Moons");
  information_->setAlignment(Qt::AlignCenter);
  information_->setGeometry(458, 186, 104, 22);
  information_->setToolTip("Click for the coming moons; right click for Friday 13th");
  information_->installEventFilter(this);

  image22_ = new QToolButton(this);
  image22_->setObjectName("Image22");
  image22_->setText("\u263C");
  image22_->setToolTip("View Brightness Controls");
  image22_->setGeometry(4, 4, 22, 20);
  connect(image22_, &QToolButton::clicked, this, &MoonPhasesPage::Image22Click);
  trackBar3_ = new QSlider(Qt::Horizontal, this);
  trackBar3_->setObjectName("TrackBar3");
  trackBar3_->setRange(-75, 75);
  trackBar3_->setGeometry(4, 28, 22, 150);
  trackBar3_->setOrientation(Qt::Vertical);
  trackBar3_->hide();
  // Runs when the user moves the bar. SetBrightness blocks the bar's signals while it sets the
  // value itself, so a brightness set through it does not come back here as a change.
  connect(trackBar3_, &QSlider::valueChanged, this, [this](int value) {
    SetBrightness(value);
    if (brightnessChanged) brightnessChanged(value);
  });
  dxfLabel16_ = new QLabel(this);
  dxfLabel16_->setObjectName("dxfLabel16");
  dxfLabel16_->setStyleSheet("color: white;");
  dxfLabel16_->setGeometry(2, 180, 40, 16);
  dxfLabel16_->hide();
}

void MoonPhasesPage::SetBackground(const QPixmap& picture) {
  // A picture given now stands over one still being read.
  if (reading_.valid()) {
    // Getting the result waits for the helper and leaves reading_ without one, so the next paint
    // cannot put the older picture over this one. Its file is still noted as the last one read.
    const BackgroundRead read = reading_.result.get();
    if (!read.file.empty()) backgroundFile_ = read.file;
  }
  ShowBackground(picture);
  update();
}

void MoonPhasesPage::ShowBackground(const QPixmap& picture) {
  backgroundSource_ = picture.toImage().convertToFormat(QImage::Format_RGB888);
  // An empty optional is unequal to every int, so Brighten works out the new picture even when the
  // bar has not moved.
  backgroundBrightness_.reset();
  Brighten();
}

void MoonPhasesPage::Brighten() {
  if (backgroundSource_.isNull()) {
    background_ = QPixmap();
  } else if (backgroundBrightness_ != trackBar3_->value()) {
    // Worked out again only for another picture or another brightness.
    backgroundBrightness_ = trackBar3_->value();
    background_ = QPixmap::fromImage(Brightened(backgroundSource_, trackBar3_->value()));
  }
}

int MoonPhasesPage::Brightness() const { return trackBar3_->value(); }

// Runs on the helper thread, so it touches no member and no pixmap, just its arguments and
// QImages. Files are tried in order and one that does not decode is passed over. If none decodes,
// the result has an empty file, which TakeRead takes as no change.
MoonPhasesPage::BackgroundRead MoonPhasesPage::Read(const std::vector<std::filesystem::path>& files,
                                                 const std::filesystem::path& cacheFolder, int brightness,
                                                 QSize stretchTo, int ratio, bool pixmapsKeepRgb32,
                                                 PictureToKeep& keep) {
  for (const std::filesystem::path& file : files) {
    QImage decoded = ReadCachedPicture(file, QSize(), cacheFolder, keep).image;
    if (decoded.isNull()) continue;
    BackgroundRead read;
    read.file = file;
    read.brightness = brightness;
    // If pixmaps would change the format, or the file decoded to another one, `source` stays null
    // and TakeRead makes the background from `decoded` on the GUI thread.
    if (pixmapsKeepRgb32 && decoded.format() == QImage::Format_RGB32) {
      // SetBackground's and the paint's steps, on pictures.
      read.source = decoded.convertToFormat(QImage::Format_RGB888);
      read.shown = Brightened(read.source, brightness).convertToFormat(QImage::Format_RGB32);
      if (!stretchTo.isEmpty() && ratio > 0) {
        // Allotted in device pixels but drawn in page coordinates: 570 x 400 at ratio 2 gives 1140
        // x 800 pixels, and the drawing still uses 570 x 400. ScaledBackground sets up its pixmap
        // the same way.
        read.stretched = QImage(stretchTo * ratio, QImage::Format_RGB32);
        read.stretched.setDevicePixelRatio(ratio);
        QPainter p(&read.stretched);
        p.drawImage(QRect(QPoint(), stretchTo), read.shown);
      }
    }
    read.decoded = std::move(decoded);
    return read;
  }
  return {};
}

MoonPhasesPage::BackgroundReading MoonPhasesPage::StartReading(std::vector<std::filesystem::path> files,
                                                               const std::filesystem::path& cacheFolder,
                                                               QSize coming, qreal ratio, int brightness) {
  // A ratio such as 1.5 becomes 0, which makes Read leave out the stretched copy; ScaledBackground
  // has no use for one at such a ratio.
  const int wholeRatio = ratio == std::round(ratio) ? static_cast<int>(ratio) : 0;
  // A std::promise cannot be copied, but the lambda must be: the thread gets a copy, and `work`
  // has to remain here in case no thread starts.
  auto done = std::make_shared<std::promise<BackgroundRead>>();
  BackgroundReading reading;
  reading.result = done->get_future();
  // The picture is handed on before its cache file is written.
  const auto work = [done, files = std::move(files), cacheFolder, brightness, coming, wholeRatio,
                     rgb32 = PixmapsKeepRgb32()] {
    PictureToKeep keep;
    done->set_value(Read(files, cacheFolder, brightness, coming, wholeRatio, rgb32, keep));
    keep.Write();
    // Done after the result is given, so that a paint waiting for the picture is not held up by
    // the plugins.
    LoadImagePlugins();
  };
  // When the thread cannot start, nothing has run and the promise is still unset, so the same work
  // can run here. The future is then ready on return.
  try {
    reading.thread = std::thread(work);
  } catch (const std::system_error&) {
    // No thread to be had: read here.
    work();
  }
  return reading;
}

MoonPhasesPage::BackgroundReading& MoonPhasesPage::BackgroundReading::operator=(BackgroundReading&& other) noexcept {
  if (this != &other) {
    // Assigning over a std::thread that is still joinable ends the program, so the old helper is
    // waited for first, its cache file included.
    if (thread.joinable()) thread.join();
    result = std::move(other.result);
    thread = std::move(other.thread);
  }
  return *this;
}

MoonPhasesPage::BackgroundReading::~BackgroundReading() {
  if (thread.joinable()) thread.join();
}

// These limits must match trackBar3_'s range; 100 gives 75. A read started with the clamped value
// agrees with the bar, and TakeRead can use its brightened copy as it is.
int MoonPhasesPage::ShownBrightness(int setting) { return std::clamp(setting, -75, 75); }

void MoonPhasesPage::ReadBackground(BackgroundReading reading) {
  // An earlier read is taken before it is replaced. Otherwise its picture would be lost, even when
  // none of the new files decodes.
  TakeReadBackground();
  reading_ = std::move(reading);
}

void MoonPhasesPage::ReadBackground(std::vector<std::filesystem::path> files, const std::filesystem::path& cacheFolder,
                                    QSize coming) {
  ReadBackground(StartReading(std::move(files), cacheFolder, coming, devicePixelRatio(), Brightness()));
}

void MoonPhasesPage::TakeReadBackground() {
  if (TakeRead()) update();
}

// Waits if the helper has not given its result yet. Getting it empties the future, so later calls
// return false at once until another read is set.
bool MoonPhasesPage::TakeRead() {
  if (!reading_.valid()) return false;
  BackgroundRead read = reading_.result.get();
  if (read.file.empty()) return false;  // none decoded: the background stays
  backgroundFile_ = read.file;
  if (read.source.isNull()) {
    ShowBackground(QPixmap::fromImage(read.decoded));
    return true;
  }
  backgroundSource_ = std::move(read.source);
  background_ = QPixmap::fromImage(read.shown);
  backgroundBrightness_ = read.brightness;
  // If the bar moved during the read, say from 0 to 20, the brightened copy is made again from the
  // source. The stretched one shows the old brightness and is dropped.
  if (read.brightness != trackBar3_->value()) {
    Brighten();
  } else if (!read.stretched.isNull()) {
    scaledBackground_ = QPixmap::fromImage(read.stretched);
    // Marks the stretched copy as made from this background_, so ScaledBackground uses it if size
    // and ratio match too. The key must be taken after background_ is set.
    scaledFrom_ = background_.cacheKey();
  }
  return true;
}

void MoonPhasesPage::SetBrightness(int brightness) {
  TakeRead();
  {
    const QSignalBlocker block(trackBar3_);
    trackBar3_->setValue(ShownBrightness(brightness));
  }
  dxfLabel16_->setText(QString("[%1]").arg(trackBar3_->value()));
  Brighten();
  update();
}

void MoonPhasesPage::Image22Click() {
  // isHidden tells the bar's own state; isVisible would also be false whenever the page itself is
  // not on the screen.
  const bool show = trackBar3_->isHidden();
  trackBar3_->setVisible(show);
  dxfLabel16_->setVisible(show);
  if (brightnessControlsClicked) brightnessControlsClicked();
}

void MoonPhasesPage::paintEvent(QPaintEvent*) {
  // Not TakeReadBackground, whose update() would ask for a second paint from within this one.
  TakeRead();
  QPainter p(this);
  if (background_.isNull()) {
    p.fillRect(rect(), QColor(10, 14, 30));
  } else if (const QPixmap* scaled = ScaledBackground(p)) {
    p.drawPixmap(QPointF(), *scaled);
  } else {
    p.drawPixmap(rect(), background_);
  }
  // A veil behind the rows keeps the white text readable on any picture.
  p.fillRect(QRect(kPictureLeft - 8, kTop - 4, kYearRight - kPictureLeft + 16, 3 * kBlockHeight - 8),
             QColor(0, 0, 0, 110));
}

// The picture stretched over the page is drawn once for each size and
// scale and kept: stretched at whole device pixels from the page's corner,
// its pixels are the same wherever the page stands.
const QPixmap* MoonPhasesPage::ScaledBackground(const QPainter& painter) {
  const QTransform device = painter.deviceTransform();
  const qreal ratio = painter.device()->devicePixelRatio();
  // Copying pixels one to one needs a whole ratio, no turning or shearing, a scale equal to the
  // ratio and an origin on a whole device pixel. A ratio of 1.5 or an origin at 10.5 gives null,
  // and the paint stretches background_ directly.
  const bool whole = ratio == std::round(ratio) && device.type() <= QTransform::TxScale && device.m11() == ratio &&
                     device.m22() == ratio && device.dx() == std::round(device.dx()) &&
                     device.dy() == std::round(device.dy());
  if (!whole) return nullptr;
  const QSize pixels = size() * static_cast<int>(ratio);
  // The cache key differs for a newly made background_, so another picture or brightness is
  // noticed even at the same size.
  if (scaledBackground_.size() != pixels || scaledBackground_.devicePixelRatio() != ratio ||
      scaledFrom_ != background_.cacheKey()) {
    scaledBackground_ = QPixmap(pixels);
    scaledBackground_.setDevicePixelRatio(ratio);
    QPainter p(&scaledBackground_);
    p.drawPixmap(rect(), background_);
    scaledFrom_ = background_.cacheKey();
  }
  return &scaledBackground_;
}

// A picture that fails to load is kept as a null pixmap, so later calls neither try nor report it
// again. The returned reference stays good as more pictures are added, since std::map does not
// move its elements.
const QPixmap& MoonPhasesPage::Picture(const std::string& path) {
  auto found = pictures_.find(path);
  if (found != pictures_.end()) return found->second;
  QPixmap picture;
  if (const auto file = PathResolver(folder_).Resolve(path)) picture = ReadPicture(*file);
  if (picture.isNull() && report) report("The moon picture " + path + " is missing or does not read.");
  return pictures_.emplace(path, picture).first->second;
}

const QPixmap& MoonPhasesPage::RowPicture(const std::string& path) {
  auto found = rowPictures_.find(path);
  if (found != rowPictures_.end()) return found->second;
  const QPixmap picture =
      Picture(path).scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return rowPictures_.emplace(path, picture).first->second;
}

void MoonPhasesPage::Show(View view) {
  view_ = view;
  // Without a selectedDate callback the view is for today's date. The yearly lists use just its
  // year.
  const CivilDate date = selectedDate ? selectedDate() : DecodeDate(Date());
  if (view == View::ThreeMonths) MoonPhaseDisplayBX(date.year, date.month);
  if (view == View::FullMoons) MoonPhaseDisplayC_2014X(date.year);
  if (view == View::NewMoons) MoonPhaseDisplayD_2014X(date.year);
}

void MoonPhasesPage::AllPhasesButtonClick() { Show(View::ThreeMonths); }
void MoonPhasesPage::NewMoonPhasesButtonClick() { Show(View::NewMoons); }
void MoonPhasesPage::FullMoonPhasesButtonClick() { Show(View::FullMoons); }

void MoonPhasesPage::Image8MouseDown(Qt::MouseButton button, QPoint screenPoint) {
  if (button == Qt::RightButton) {
    // Called first, so that Show asks for the selected date after the owner has had the chance to
    // change it.
    if (returnToToday) returnToToday();
    Show(View::ThreeMonths);
  } else if (showMonthMenu) {
    showMonthMenu(screenPoint + QPoint(-90, 10));
  }
}

void MoonPhasesPage::MoonPhaseDisplayBX(int year, int month) {
  MoonPhaseDisplayB(year, month, home_, tab_);
  view_ = View::ThreeMonths;
  FillRows(false);
}

void MoonPhasesPage::MoonPhaseDisplayC_2014X(int year) {
  MoonPhaseYearList(year, true, home_, tab_);
  view_ = View::FullMoons;
  FillRows(true);
}

void MoonPhasesPage::MoonPhaseDisplayD_2014X(int year) {
  MoonPhaseYearList(year, false, home_, tab_);
  view_ = View::NewMoons;
  FillRows(true);
}

int MoonPhasesPage::Place(QLabel* label, const std::string& text, int y, int right, int extra, int left,
                          int minLeft) {
  label->setText(QString::fromStdString(text));
  // The rows show the same names, weekdays and dates again and again: each
  // text is measured once for the labels' font.
  if (label->font() != measuredFont_) {
    measuredFont_ = label->font();
    widths_.clear();
  }
  auto found = widths_.find(label->text());
  if (found == widths_.end())
    found = widths_.emplace(label->text(), QFontMetrics(measuredFont_).horizontalAdvance(label->text())).first;
  // With right 279 and a text 25 wide, w is 27 and x is 252. A `left` of 0 or more replaces that,
  // and minLeft limits both: a year text 120 wide would start at 446 - 122 = 324, but after a date
  // ending at 332 it starts at 338 and runs past 446 instead of over the date.
  const int w = found->second + 2;
  const int x = std::max(minLeft, left >= 0 ? left : right - w);
  label->setGeometry(x, y, w + extra, kRowHeight - 4);
  return x + w;
}

void MoonPhasesPage::FillRows(bool yearList) {
  for (int n = 0; n < 15; ++n) {
    const PhaseRow& r = tab_.rows[static_cast<std::size_t>(n)];
    Row& row = rows_[static_cast<std::size_t>(n)];
    // For n = 7, the third row of the second block, y is 14 + 126 + 2 * 23 = 186.
    const int y = kTop + (n / 5) * kBlockHeight + (n % 5) * kRowHeight;
    row.picture->setGeometry(kPictureLeft, y - 2, kPictureSize, kPictureSize);
    // The empty row's picture is a blank black square: on the black panel of
    // the Calendar tab it vanishes, over this tab's picture it would stand out.
    if (r.picture == kEmptyRowPicture)
      row.picture->clear();
    else
      row.picture->setPixmap(RowPicture(r.picture));
    Place(row.name, r.phaseName, y, kNameRight, 0);
    // The yearly lists align their dates on the left.
    Place(row.weekday, r.weekday, y, kWeekdayRight, yearList ? 1 : 0);
    // In a yearly list the end follows the text: a date 60 wide ends at 284 + 62 = 346, so the
    // year starts at 352 or later. The `right` of 0 is not used there, as `left` is given.
    const int dateEnd = yearList ? Place(row.date, r.date, y, 0, 1, kListDateLeft) : Place(row.date, r.date, y, kDateRight, 0);
    Place(row.yearAndTime, r.yearAndTime, y, kYearRight, 1, -1, dateEnd + 6);
    const Qt::CursorShape cursor = r.handCursor ? Qt::PointingHandCursor : Qt::ArrowCursor;
    for (QLabel* label : {row.picture, row.name, row.weekday, row.date, row.yearAndTime}) label->setCursor(cursor);
  }
}

void MoonPhasesPage::RowClicked(int n) {
  CivilDate date;
  if (!SelectMoonWindow(tab_, n, date)) return;
  if (openDate) openDate(date);
}

void MoonPhasesPage::InformationPressed(Qt::MouseButton button) {
  std::string text;
  if (button == Qt::LeftButton) {
    const DateTime now = Now();
    const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
    // With Shift held the year is the selected date's, otherwise the current one. Without a
    // selectedDate callback Shift makes no difference.
    const int year = shift && selectedDate ? selectedDate().year : DecodeDate(now).year;
    text = ComingMoonsMessage(now, year, home_);
  } else if (fridayMessage) {
    text = fridayMessage();
  }
  if (text.empty()) return;
  QString shown = QString::fromStdString(text);
  shown.replace('\r', '\n');
  QMessageBox::information(this, "Moon Phases", shown);
}

bool MoonPhasesPage::eventFilter(QObject* watched, QEvent* event) {
  // The type check also makes the cast to QMouseEvent below valid.
  if (event->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (watched == todayPicture_) {
    Image8MouseDown(mouse->button(), mouse->globalPosition().toPoint());
    return true;
  }
  if (watched == information_) {
    InformationPressed(mouse->button());
    return true;
  }
  const auto row = rowOf_.find(watched);
  // A press on a row with another button falls through to the normal handling; returning true
  // keeps a handled press from the label.
  if (row != rowOf_.end() && mouse->button() == Qt::LeftButton) {
    RowClicked(row->second);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orbisal
