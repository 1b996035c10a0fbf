#include "displays/gui/SundialPage.h"

#include <QActionGroup>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <cmath>
#include <malloc.h>
#include <numbers>
#include <system_error>

#include "locations/gui/GlobeWidget.h"
#include "locations/gui/SundialPanels.h"
#include "platform/DateTime.h"
#include "locations/world/SubSolarPoint.h"
#include "platform/DateTimeFormat.h"
#include "platform/qt/QuietWidgets.h"
#include "displays/EarthPixels.h"
#include "platform/qt/WindowFont.h"

namespace orbisal {
namespace {

constexpr int kPanelHeight = 64, kPanelStep = 66, kBarHeight = 24, kDateLineHeight = 18;
// The size the views' scales were chosen for in the normal layout: there a
// view keeps its framing whatever the widget's size.
constexpr int kDesignWidth = 566, kDesignHeight = 253;
constexpr double kMetresPerDegree = 111195.0;  // of a great circle
// How long the whole Earth pictures stay after the view last changed.
constexpr int kPicturesKeptMs = 3000;
// The tab's timer redraws day and night this often while it is shown.
constexpr int kRedrawMs = 40000;

EarthPicture PictureFrom(const QImage& image) {
  EarthPicture p;
  if (image.isNull()) return p;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  p.width = rgb.width();
  p.height = rgb.height();
  p.pixels.resize(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height));
  for (int y = 0; y < p.height; ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y));
    std::copy(line, line + p.width, p.pixels.begin() + static_cast<std::ptrdiff_t>(y) * p.width);
  }
  return p;
}

// The pixels the build decoded from the picture (mapped, not read), else
// the picture itself.
EarthPicture EarthPictureIn(const std::filesystem::path& folder, const std::string& name) {
  EarthPicture decoded = MapEarthPixels(folder / (name + ".pixels"));
  if (decoded.width > 0) return decoded;
  return PictureFrom(QImage(QString::fromStdString((folder / (name + ".jpg")).string())));
}

QToolButton* BarButton(QWidget* parent, const char* text, const char* tip, bool checkable, const char* name) {
  auto* b = new QToolButton(parent);
  b->setText(QString::fromUtf8(text));
  b->setToolTip(QString::fromUtf8(tip));
  b->setCheckable(checkable);
  b->setObjectName(name);
  b->setFocusPolicy(Qt::NoFocus);
  b->setFixedHeight(kBarHeight - 2);
  return b;
}

}  // namespace

// The home's clock is the program's civil time: its zone's offset in force
// at that instant, so a trip across a change of summer time lands on the
// right hour.
DateTime LocalToUtc(DateTime local) { return UtcFromCivil(local); }

namespace {

// A copy of its own: a path's cached forms are built on first use, so two
// threads must not share one.
QPainterPath OwnCopy(const QPainterPath& path) {
  QPainterPath copy = path;
  if (copy.elementCount() > 0) copy.setElementPositionAt(0, copy.elementAt(0).x, copy.elementAt(0).y);
  return copy;
}

// The scale bar's words' dark edge: a label's halo, of the globe's pen.
const QColor kScaleEdge(0, 0, 0, 170);

}  // namespace

// Where the one-inch scale bar goes, and its words.
SundialPage::ScaleBar SundialPage::PlaceScaleBar() const {
  const GlobeProjection projection = globe_->Projection();
  const double ppd = projection.view().kind == GlobeProjectionKind::kOrthographic
                         ? projection.radius() * std::numbers::pi / 180
                         : projection.pixelsPerDegree();
  ScaleBar bar;
  bar.inch = std::max(globe_->logicalDpiX(), 1);
  const int width = globe_->width(), height = globe_->height();
  bar.x = width - (bar.inch + 50);
  bar.y = height - 25;
  bar.font = globe_->font();
  const QFontMetrics fm(bar.font);
  bar.text = QString::fromStdString(ScaleBarText(bar.inch * kMetresPerDegree / std::max(ppd, 1e-9)));
  if (sbdate_->isVisible()) {
    // Keep the bar clear of the date bar: slide it right while there is room,
    // else lift it over the bar and its name.
    const QRect date = sbdate_->geometry().translated(-globe_->pos());
    const int wanted = date.right() + 24 + fm.horizontalAdvance("0") / 2;
    const int room = width - 4 - bar.inch - fm.horizontalAdvance(bar.text) / 2;
    if (bar.x < wanted) bar.x = std::min(wanted, std::max(bar.x, room));
    if (bar.x < wanted && bar.y < date.bottom() + 4) bar.y = date.top() - 18 - 25;
  }
  return bar;
}

QPainterPath SundialPage::ScaleBarWords(const ScaleBar& bar) {
  const QFontMetrics fm(bar.font);
  QPainterPath words;
  words.addText(QPointF(bar.x - fm.horizontalAdvance("0") / 2.0, bar.y + fm.ascent()), bar.font, "0");
  words.addText(QPointF(bar.x + bar.inch - fm.horizontalAdvance(bar.text) / 2.0, bar.y + fm.ascent()), bar.font,
                bar.text);
  return words;
}

// The scale bar's words outlined and their edge set rasterising on a helper
// as the page is shown, for the overlay of the globe's first frame.
void SundialPage::PrepareScaleBar() {
  preparedBar_.reset();
  const ScaleBar bar = PlaceScaleBar();
  PreparedScaleBar prepared{bar, ScaleBarWords(bar), QTransform::fromScale(globe_->devicePixelRatioF(),
                                                                            globe_->devicePixelRatioF()), {}};
  try {
    prepared.edge = std::async(std::launch::async, [words = OwnCopy(prepared.words), toDevice = prepared.toDevice] {
      return RasteriseLabelHalo(words, kScaleEdge, toDevice, true);
    });
  } catch (const std::system_error&) {
    return;  // no thread to be had: the overlay strokes its words in place
  }
  preparedBar_ = std::move(prepared);
}

// Over the globe, kept in its frame: the one-inch scale bar and, while time
// travelling on the flat map, the names of the two bars.
void SundialPage::PaintOverlay(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  const ScaleBar bar = PlaceScaleBar();
  const int x = bar.x, y = bar.y, inch = bar.inch;
  const QPolygonF line({QPointF(x, y + 16), QPointF(x, y + 20), QPointF(x + inch, y + 20), QPointF(x + inch, y + 15)});
  // White on a dark edge, so the bar reads over the polar ice as well.
  std::optional<PreparedScaleBar> prepared = std::exchange(preparedBar_, std::nullopt);
  const bool laid = prepared && prepared->bar == bar && prepared->toDevice == p.combinedTransform();
  const QPainterPath words = laid ? prepared->words : ScaleBarWords(bar);
  p.setPen(QPen(kScaleEdge, kLabelHaloPen));
  if (laid) {
    DrawLabelHalo(p, prepared->edge.get());
    ++scaleBarsLaid_;
  } else {
    p.drawPath(words);
  }
  p.drawPolyline(line);
  p.fillPath(words, Qt::white);
  p.setPen(Qt::white);
  p.drawPolyline(line);
  if (timeTravel_ && !globe3D_) {
    QFont f = bar.font;
    f.setPointSize(9);
    p.setFont(f);
    const QPoint origin = globe_->pos();
    const QRect time = sbtime_->geometry().translated(-origin), date = sbdate_->geometry().translated(-origin);
    p.drawText(QPointF(time.left(), time.top() - 4), "Time");
    p.drawText(QPointF(date.left(), date.top() - 4), "Date");
  }
}

SundialPage::SundialPage(const std::filesystem::path& programFolder, QWidget* parent) : QWidget(parent) {
  setObjectName("SundialPage");
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::black);
  setPalette(pal);

  panels_ = new SundialPanels(this);
  bar_ = new QWidget(this);
  selectArea_ = BarButton(bar_, "Area", "Select Area", false, "JvImgBtn35");
  cursorButton_ = BarButton(bar_, "XY", "Show the cursor position", true, "RxSpeedButton49");
  timeButton_ = BarButton(bar_, "Time", "Time travel", true, "RxSpeedButton4");
  globeButton_ = BarButton(bar_, "3D", "Globe or flat map", true, "RxSpeedButton22");
  magnifier_ = BarButton(bar_, "Zoom", "Screen magnifier", false, "SpeedButton15");
  title_ = new QLabel(bar_);
  title_->setObjectName("Label488New");
  title_->setAlignment(Qt::AlignCenter);
  title_->setStyleSheet("QLabel { background: black; color: white; }");
  title_->setFont(ScaledFont(title_->font(), 0.85));
  largeButton_ = BarButton(bar_, "Big", "Enlarged Sundial", true, "RxLargeSundialButton2010");
  zoomOut_ = BarButton(bar_, "-", "Zoom Out", false, "JvImgBtn37");
  zoomIn_ = BarButton(bar_, "+", "Zoom In", false, "JvImgBtn38");
  zoomControl_ = new QSpinBox(bar_);
  zoomControl_->setObjectName("UpDown13");
  zoomControl_->setToolTip("Zoom Control");
  zoomControl_->setRange(0, 100);
  zoomControl_->setValue(lastZoomPosition_);
  zoomControl_->setFixedHeight(kBarHeight - 2);
  zoomControl_->setButtonSymbols(QAbstractSpinBox::UpDownArrows);

  globe_ = new GlobeWidget(this);
  globe_->setObjectName("Globe41");
  globe_->SetKeepFrame(true);
  globe_->SetPrepareWhenShown(true);
  globe_->SetColours({QColor(0, 0, 255), QColor(Qt::black), QColor(192, 192, 192), QColor(0, 0, 32, 140)});
  earthFolder_ = programFolder / "Earth";
  std::string error;
  if (auto layer = SharedGlobeLayerCopies(programFolder / "Data" / "TGStates_Green.lyr", error))
    globe_->AddLayer(layer, {QPen(QColor(255, 255, 255, 70), 0), Qt::NoBrush, 2, false});
  globe_->SetSurfacePainter(
      [this](const GlobeProjection& pixels, QImage& picture) {
        WaitForPreparedView();
        const GlobeView view = pixels.view();
        ReadPicturesFor(view, picture.width(), picture.height());
        dayNight_.Render(view, picture.width(), picture.height(), subSolar_,
                         reinterpret_cast<std::uint32_t*>(picture.bits()),
                         static_cast<int>(picture.bytesPerLine() / 4));
        // Only the pixels of the view drawn are kept: mapped pictures go at once
        // (mapping them again costs little), decoded ones once the view has
        // stood still a while, turning or zooming meanwhile keeps them.
        if (dayNight_.HasPictures()) {
          if (dayNight_.PicturesMapped())
            dayNight_.ReleasePictures();
          else
            releasePictures_->start();
        }
      },
      // The globe's helper blends day and night as the page is shown, for
      // the sun of that moment, once the view's places, worked out on a
      // helper of their own meanwhile, stand; while they run they alone
      // touch dayNight_ and the pictures' flags. Decoded pictures wait for
      // their timer here.
      [this]() -> GlobeWidget::SurfacePainter {
        WaitForPreparedView();
        if (dayNight_.HasPictures() && !dayNight_.PicturesMapped()) return {};
        PrepareView();
        return [this, sun = subSolar_, view = preparing_](const GlobeProjection& pixels, QImage& picture) {
          if (view.valid()) view.wait();
          ReadPicturesFor(pixels.view(), picture.width(), picture.height());
          dayNight_.Render(pixels.view(), picture.width(), picture.height(), sun,
                           reinterpret_cast<std::uint32_t*>(picture.bits()),
                           static_cast<int>(picture.bytesPerLine() / 4));
          // Mapped pictures go at once; decoded ones wait for their timer,
          // started on the page's thread.
          if (!dayNight_.HasPictures()) return;
          if (dayNight_.PicturesMapped()) {
            dayNight_.ReleasePictures();
          } else {
            QMetaObject::invokeMethod(releasePictures_, [timer = releasePictures_] { timer->start(); },
                                      Qt::QueuedConnection);
          }
        };
      });
  releasePictures_ = new QTimer(this);
  releasePictures_->setSingleShot(true);
  releasePictures_->setInterval(kPicturesKeptMs);
  connect(releasePictures_, &QTimer::timeout, this, [this] {
    WaitForPreparedView();
    dayNight_.ReleasePictures();
    // Hand the pictures' pages back to the system, not just to the heap.
    malloc_trim(0);
  });
  globe_->SetForegroundPainter([this](QPainter& p) { PaintOverlay(p); });
  compass_ = new QLabel(this);
  compass_->setObjectName("Compass");
  compass_->setStyleSheet("QLabel { color: white; background: transparent; }");
  compass_->hide();
  dateLine_ = new QLabel(this);
  dateLine_->setObjectName("Datetime77");
  dateLine_->setAlignment(Qt::AlignCenter);
  dateLine_->setStyleSheet("QLabel { color: white; }");
  sbtime_ = new QScrollBar(Qt::Horizontal, this);
  sbtime_->setObjectName("sbtime");
  sbtime_->setRange(0, 1439);
  sbtime_->setPageStep(60);
  sbdate_ = new QScrollBar(Qt::Horizontal, this);
  sbdate_->setObjectName("sbdate");
  sbdate_->setPageStep(30);
  sbtime_->hide();
  sbdate_->hide();

  regions_ = new QMenu(this);
  regions_->setObjectName("RegionMenu");
  auto* group = new QActionGroup(regions_);
  for (int code : {0, 10, 1, 11, 2, 3, 4, 5, 6, 7, 8, 9}) {
    QAction* a = regions_->addAction(SundialRegionCaption(code), this, [this, code] { RegionMenuClick(code); });
    a->setCheckable(true);
    a->setData(code);
    group->addAction(a);
    if (code == kRegionAtlantic || code == kRegionIndian) a->setVisible(false);
  }

  connect(selectArea_, &QToolButton::clicked, this, &SundialPage::JvImgBtn35Click);
  connect(magnifier_, &QToolButton::clicked, this, &SundialPage::SpeedButton15Click);
  connect(cursorButton_, &QToolButton::toggled, this, &SundialPage::RxSpeedButton49Click);
  connect(timeButton_, &QToolButton::toggled, this, &SundialPage::RxSpeedButton4Click);
  connect(globeButton_, &QToolButton::toggled, this, &SundialPage::RxSpeedButton22Click);
  connect(largeButton_, &QToolButton::toggled, this, &SundialPage::RxLargeSundialButton2010Click);
  connect(zoomOut_, &QToolButton::clicked, this, &SundialPage::JvImgBtn37Click);
  connect(zoomIn_, &QToolButton::clicked, this, &SundialPage::JvImgBtn38Click);
  connect(zoomControl_, &QSpinBox::valueChanged, this, &SundialPage::UpDown13Click);
  connect(sbtime_, &QScrollBar::valueChanged, this, &SundialPage::sbChange);
  connect(sbdate_, &QScrollBar::valueChanged, this, &SundialPage::sbChange);
  connect(globe_, &GlobeWidget::PointerMoved, this, &SundialPage::ShowHover);
  connect(globe_, &GlobeWidget::ClickedAt, this, [this](double lat, double lon, Qt::MouseButton button) {
    Globe41MouseDown(lat, lon, button, QGuiApplication::keyboardModifiers());
  });

  globeDateTime_ = Now();
  globeYearStart_ = EncodeDate(DecodeDate(globeDateTime_).year, 1, 1);
  timer_ = new QTimer(this);
  timer_->setInterval(kRedrawMs);
  connect(timer_, &QTimer::timeout, this, [this] {
    if (isVisible()) Redraw();
  });
  RunWhileShown(*this, *timer_, [this] { Redraw(); });
  Redraw();
  Layout();
}

void SundialPage::ReadPicturesFor(const GlobeView& view, int width, int height) {
  // The Earth pictures are read when the globe is first drawn, not at
  // start-up, and again when a new view needs them after they went.
  if (picturesRead_ && (dayNight_.HasPictures() || dayNight_.Prepared(view, width, height))) return;
  picturesRead_ = true;
  EarthPicture day = EarthPictureIn(earthFolder_, "EarthDay");
  // Without the day picture the globe is the scheme's sea, lit and dark.
  if (day.width == 0) day = {1, 1, {surface_}};
  dayNight_.SetPictures(std::move(day), EarthPictureIn(earthFolder_, "EarthNight"));
}

SundialPage::~SundialPage() { WaitForPreparedView(); }

void SundialPage::WaitForPreparedView() {
  if (globe_ && globe_->SurfaceOnHelper()) globe_->WaitForHelper();
  if (preparing_.valid()) std::exchange(preparing_, {}).get();
}

// Sets a helper working out the places under the globe's pixels for its
// view and size, unless they stand.
void SundialPage::PrepareView() {
  const GlobeView view = globe_->View();
  // The size of the globe's surface picture, in device pixels.
  const QSize pixels = globe_->size() * globe_->devicePixelRatioF();
  const int width = pixels.width(), height = pixels.height();
  WaitForPreparedView();
  if (width <= 0 || height <= 0 || dayNight_.Prepared(view, width, height)) return;
  try {
    preparing_ = std::async(std::launch::async, [this, view, width, height] {
                   ReadPicturesFor(view, width, height);
                   dayNight_.Prepare(view, width, height);
                 }).share();
  } catch (const std::system_error&) {
    // No thread to be had: the globe's paint works the view out itself.
  }
}

// The places under the globe's pixels (and the pictures' pixels there) do
// not change with the time of day: shown with a view not worked out yet, the
// page works them out on another thread while the window lays out and paints
// the rest of the page, and the globe's paint only blends day and night.
void SundialPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The globe's helper, set going as the globe was shown, works the view
  // out and draws the new frame; the scale bar's edge is drawn beside it.
  if (globe_->SurfaceOnHelper()) {
    PrepareScaleBar();
    return;
  }
  PrepareView();
}

void SundialPage::SetHome(const SundialHome& home) {
  home_ = home;
  UpdateMarkers();
}

void SundialPage::Restore(int region, bool globe3D, bool enlarged) {
  region_ = region >= 0 && region < kSundialRegionCount ? region : 0;
  if (!enlarged && (region_ == kRegionAtlantic || region_ == kRegionIndian)) region_ = kRegionHome;
  globe3D_ = globe3D;
  {
    const QSignalBlocker b1(globeButton_), b2(largeButton_);
    globeButton_->setChecked(globe3D);
    largeButton_->setChecked(enlarged);
  }
  enlarged_ = enlarged;
  for (QAction* a : regions_->actions()) {
    a->setChecked(a->data().toInt() == region_);
    const int code = a->data().toInt();
    if (code == kRegionAtlantic || code == kRegionIndian) a->setVisible(enlarged_);
  }
  // The start-up view: the home meridian, then the chosen region over it.
  SundialViewSetting start;
  start.latitude = globe3D_ ? home_.home.latitude : 16;
  start.longitudeEast = -home_.home.longitudeWest;
  if (!globe3D_) start.scale = 2.9e-07;
  ApplySetting(start);
  if (region_ == kRegionWorld) {
    SundialViewSetting world;
    world.moveCentre = !globe3D_;
    world.latitude = 16;
    if (!globe3D_) world.scale = 2.9e-07;
    ApplySetting(world);
  } else if (region_ != kRegionHome) {
    ApplyRegion(region_, SundialApply::kMenu);
  }
  Layout();
}

void SundialPage::ApplySetting(const SundialViewSetting& setting) {
  GlobeView v = globe_->View();
  const GlobeProjectionKind before = v.kind;
  v.kind = globe3D_ ? GlobeProjectionKind::kOrthographic : GlobeProjectionKind::kEquirectangular;
  if (setting.moveCentre) {
    v.centreLatitude = setting.latitude;
    v.centreLongitude = setting.longitudeEast;
  }
  // Normal layout: the framing the scales were chosen for. Enlarged: the
  // scales are screen pixels, chosen by screen size.
  int w = kDesignWidth, h = kDesignHeight;
  if (enlarged_) {
    const QScreen* s = screen();
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    w = area.width();
    h = std::max(area.height() - kBarHeight - kDateLineHeight - 40, 100);
  }
  // A scale left as it was stays the same scale when the projection
  // changes, as the globe and the map measure it alike.
  const double scale = setting.scale ? *setting.scale : ScaleForZoom(v.zoom, before, w, h);
  v.zoom = std::clamp(ZoomForScale(scale, v.kind, w, h), 0.3, 200.0);
  globe_->SetView(v);
}

void SundialPage::ApplyRegion(int code, SundialApply by) {
  SundialScreen s;
  if (const QScreen* sc = screen()) s = {sc->geometry().width(), sc->geometry().height(), enlarged_};
  s.enlarged = enlarged_;
  if (code == kRegionHome || code == kRegionWorld) {
    ApplySetting(HomeWorldView(code, by, globe3D_, s, home_.home.latitude, home_.home.longitudeWest));
  } else if (const auto v = FixedRegionView(code, s)) {
    ApplySetting(*v);
  }
}

void SundialPage::RegionMenuClick(int code) {
  region_ = code;
  for (QAction* a : regions_->actions()) a->setChecked(a->data().toInt() == code);
  ApplyRegion(code, SundialApply::kMenu);
  if (choicesChanged) choicesChanged();
}

void SundialPage::JvImgBtn37Click() {
  GlobeView v = globe_->View();
  v.zoom = std::max(v.zoom / 2, 0.3);
  globe_->SetView(v);
}

void SundialPage::JvImgBtn38Click() {
  GlobeView v = globe_->View();
  v.zoom = std::min(v.zoom * 2, 200.0);
  globe_->SetView(v);
}

void SundialPage::UpDown13Click(int position) {
  GlobeView v = globe_->View();
  v.zoom = std::clamp(position > lastZoomPosition_ ? v.zoom * 1.05 : v.zoom / 1.05, 0.3, 200.0);
  lastZoomPosition_ = position;
  globe_->SetView(v);
}

void SundialPage::RxSpeedButton22Click(bool down) {
  globe3D_ = down;
  ApplyRegion(region_, SundialApply::kProjectionSwitch);
  globe_->SurfaceChanged();  // the overlay
  if (choicesChanged) choicesChanged();
}

void SundialPage::RxSpeedButton4Click(bool down) {
  timeTravel_ = down;
  if (down) {
    const QSignalBlocker b1(sbtime_), b2(sbdate_);
    sbdate_->setRange(0, DateBarMaximum(DecodeDate(globeYearStart_).year));
    sbdate_->setValue(DayNumberOf(globeDateTime_) - DayNumberOf(globeYearStart_));
    sbtime_->setValue(static_cast<int>(std::lround(TimeOf(globeDateTime_) * 1440)) % 1440);
    sbtime_->show();
    sbdate_->show();
    sbtime_->raise();
    sbdate_->raise();
    sbChange();
  } else {
    sbtime_->hide();
    sbdate_->hide();
    globeDateTime_ = Now();
    globeYearStart_ = EncodeDate(DecodeDate(globeDateTime_).year, 1, 1);
    timeTravelLongitude_ = 0;
    const QSignalBlocker b1(sbtime_), b2(sbdate_);
    sbtime_->setValue(static_cast<int>(std::lround(TimeOf(globeDateTime_) * 1440)));
    sbdate_->setValue(DayNumberOf(globeDateTime_) - DayNumberOf(globeYearStart_));
    title_->clear();
    Redraw();
  }
  globe_->SurfaceChanged();  // the overlay
}

void SundialPage::RxSpeedButton49Click(bool down) {
  showCursor_ = down;
  compass_->setVisible(down);
  if (down) compass_->raise();
}

void SundialPage::RxLargeSundialButton2010Click(bool down) {
  enlarged_ = down;
  for (QAction* a : regions_->actions()) {
    const int code = a->data().toInt();
    if (code == kRegionAtlantic || code == kRegionIndian) a->setVisible(down);
  }
  if (enlargeWindow) enlargeWindow(down);
  Layout();
  if (region_ == kRegionAtlantic || region_ == kRegionIndian) {
    region_ = kRegionHome;
    for (QAction* a : regions_->actions()) a->setChecked(a->data().toInt() == kRegionHome);
  }
  ApplyRegion(region_, SundialApply::kEnlargeToggle);
  if (choicesChanged) choicesChanged();
}

void SundialPage::JvImgBtn35Click() {
  if (selectHomeCity) selectHomeCity();
  regions_->popup(selectArea_->mapToGlobal(QPoint(0, selectArea_->height())));
}

void SundialPage::SpeedButton15Click() {
  if (openMagnifier) openMagnifier();
}

void SundialPage::SetLook(const QColor& surface, bool graticule) {
  WaitForPreparedView();
  GlobeColours colours = globe_->Colours();
  colours.surface = surface;
  globe_->SetColours(colours);
  globe_->SetGraticule(graticule);
  const std::uint32_t sea = surface.rgb() | 0xFF000000u;
  if (sea != surface_) {
    surface_ = sea;
    picturesRead_ = false;  // a missing day picture takes the new sea
  }
  globe_->SurfaceChanged();
}

void SundialPage::SetHomeNameWhite(bool white) {
  homeNameWhite_ = white;
  UpdateMarkers();
  globe_->SurfaceChanged();
}

void SundialPage::SetEnlarged(bool on) { largeButton_->setChecked(on); }

void SundialPage::Globe41MouseDown(double latitude, double longitude, Qt::MouseButton button,
                                   Qt::KeyboardModifiers modifiers) {
  (void)latitude;
  if (button == Qt::RightButton) {
    if (globe3D_) {
      SundialViewSetting home;
      home.latitude = home_.home.latitude;
      home.longitudeEast = -home_.home.longitudeWest;
      ApplySetting(home);
    } else {
      ApplyRegion(region_, SundialApply::kRightClick);
    }
    return;
  }
  if (button == Qt::LeftButton && (modifiers & Qt::ControlModifier) && timeTravel_) {
    timeTravelLongitude_ = longitude;
    sbChange();
  }
}

void SundialPage::sbChange() {
  if (!timeTravel_) return;
  globeDateTime_ = TimeTravelInstant(globeYearStart_, sbdate_->value(), sbtime_->value());
  subSolar_ = SubSolarPoint(LocalToUtc(globeDateTime_));
  UpdateMarkers();
  title_->setText(QString::fromStdString(TimeTravelCaption(globeDateTime_, timeTravelLongitude_, home_.hour24Clock)));
  globe_->SurfaceChanged();
}

GeoPoint SundialPage::SunNow() const {
  // A minute ahead, so the picture stays right until the next redraw.
  return SubSolarPoint(UtcNow() + 1.0 / 1440);
}

void SundialPage::Redraw() {
  redrawnAt_ = UtcNow();
  if (!timeTravel_) subSolar_ = SunNow();
  UpdateMarkers();
  UpdateDateLine();
  globe_->SurfaceChanged();
}

void SundialPage::RedrawWhenDue() {
  if (UtcNow() - redrawnAt_ >= kRedrawMs / 86400000.0) Redraw();
}

void SundialPage::UpdateMarkers() {
  std::vector<GlobeMarker> markers;
  for (std::size_t n = 0; n < home_.favourites.size(); ++n) {
    const SundialPlace& f = home_.favourites[n];
    if (f.name.empty() || (f.name == home_.home.name && f.latitude == home_.home.latitude)) continue;
    markers.push_back({f.latitude, -f.longitudeWest, QString::fromStdString(f.name), QColor(255, 220, 0), {}});
  }
  if (!home_.home.name.empty())
    markers.push_back({home_.home.latitude, -home_.home.longitudeWest, QString::fromStdString(home_.home.name),
                       Qt::white, {150, 10}, homeNameWhite_});
  markers.push_back({subSolar_.latitude, subSolar_.longitude, "S", QColor(255, 255, 0), {}, true});
  globe_->SetMarkers(std::move(markers));
}

void SundialPage::UpdateDateLine() {
  dateLine_->setText(QString::fromStdString(FormatDateTime("dddd, d mmmm yyyy", Now())));
}

void SundialPage::ShowHover(double latitude, double longitude, bool onSurface) {
  if (!onSurface) return;
  std::string text = GlobeAngleText(latitude, true) + ", " + GlobeAngleText(longitude, false);
  const QString object = globe_->ObjectTitleAt(latitude, longitude);
  if (!object.isEmpty()) text += " - " + TitleCaseWords(object.toStdString());
  if (showCursor_) {
    compass_->setText(QString::fromStdString(text));
    compass_->adjustSize();
    if (!timeTravel_) title_->setText(QString::fromStdString(text));
  }
}

void SundialPage::resizeEvent(QResizeEvent*) { Layout(); }

void SundialPage::Layout() {
  const int w = width(), h = height();
  const int globeTop = enlarged_ ? kBarHeight : kPanelHeight + kBarHeight;
  const int globeBottom = enlarged_ ? h - kDateLineHeight : h - kDateLineHeight - kPanelHeight - 2;
  panels_->setVisible(!enlarged_);
  const int px = std::max(0, (w - 4 * 142) / 2);
  panels_->setGeometry(px, 0, 4 * 142, h - kDateLineHeight);
  panels_->SetRowGap(std::max(0, globeBottom + 2 - kPanelStep));
  bar_->setGeometry(0, enlarged_ ? 0 : kPanelHeight, w, kBarHeight);
  // The bar: four buttons, the title, the enlarge toggle and the zoom.
  int x = 2;
  for (QToolButton* b : {selectArea_, cursorButton_, timeButton_, globeButton_, magnifier_}) {
    const int bw = std::max(b->sizeHint().width() + 6, 30);
    b->setGeometry(x, 1, bw, kBarHeight - 2);
    x += bw + 1;
  }
  int right = w - 2;
  const int spinWidth = zoomControl_->sizeHint().width();
  zoomControl_->setGeometry(right - spinWidth, 1, spinWidth, kBarHeight - 2);
  right -= spinWidth + 1;
  for (QToolButton* b : {zoomIn_, zoomOut_, largeButton_}) {
    const int bw = std::max(b->sizeHint().width() + 6, 24);
    b->setGeometry(right - bw, 1, bw, kBarHeight - 2);
    right -= bw + 1;
  }
  title_->setGeometry(x + 2, 1, std::max(0, right - x - 4), kBarHeight - 2);
  globe_->setGeometry(0, globeTop, w, std::max(40, globeBottom - globeTop));
  globe_->raise();
  dateLine_->setGeometry(0, h - kDateLineHeight, w, kDateLineHeight);
  compass_->move(4, globeTop + 2);
  compass_->raise();
  const int barsTop = globeBottom - 26;
  sbtime_->setGeometry(14, barsTop, 144, 16);
  sbdate_->setGeometry(182, barsTop, 231, 16);
  sbtime_->raise();
  sbdate_->raise();
  globe_->SurfaceChanged();  // the overlay keeps clear of the bars
}

}  // namespace orbisal
