#include "locations/gui/SundialPanels.h"

#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "locations/gui/WidgetColours.h"

namespace orbisal {
namespace {

// The hosts of the two weather sites.
const char* const kWeatherPageHost = "weather.com";
const char* const kForecastHost = "weather.yahoo.com";

// One path segment, escaped so a code can never add a segment or a query.
QString Segment(const std::string& text) { return QString::fromUtf8(QUrl::toPercentEncoding(QString::fromStdString(text))); }

QUrl Https(const char* host, const QString& encodedPath) {
  QUrl url;
  url.setScheme("https");
  url.setHost(host);
  url.setPath(encodedPath, QUrl::StrictMode);
  return url;
}

bool NoCode(const std::string& code) { return code.empty() || code == "XXXXXXXX"; }

// What a panel's picture is drawn from: the panel's pixels and fill, and
// each line as its label paints it (a plain text in the label's font and
// colour, placed in the label's rectangle).
struct PanelLook {
  struct Line {
    QRect rect;  // the label's, in the panel
    int flags = 0;
    QFont font;
    QString text;
    friend bool operator==(const Line&, const Line&) = default;
  };
  QSize size;
  qreal ratio = 1;
  QImage::Format format = QImage::Format_Invalid;
  QSize dpi;
  QColor background, text;
  std::array<Line, 5> lines;
  friend bool operator==(const PanelLook&, const PanelLook&) = default;
};

// The panel as its fill and its labels paint it, on pixels of the window's
// kind; none where the picture's fonts would not be the labels'.
QImage DrawPanel(const PanelLook& look) {
  QImage canvas(look.size * look.ratio, look.format);
  canvas.setDevicePixelRatio(look.ratio);
  // The fonts take their pixel sizes from the device's resolution.
  canvas.setDotsPerMeterX(static_cast<int>(std::lround(look.dpi.width() / 0.0254)));
  canvas.setDotsPerMeterY(static_cast<int>(std::lround(look.dpi.height() / 0.0254)));
  if (canvas.logicalDpiX() != look.dpi.width() || canvas.logicalDpiY() != look.dpi.height()) return {};
  QPainter p(&canvas);
  p.fillRect(QRect(QPoint(), look.size), look.background);
  for (const PanelLook::Line& line : look.lines) {
    if (line.text.isEmpty()) continue;
    // A label paints within its own rectangle, over the one before it.
    p.save();
    p.setClipRect(line.rect);
    p.setFont(line.font);
    p.setPen(QPen(QBrush(look.text), 1));
    p.drawText(line.rect, line.flags, line.text);
    p.restore();
  }
  return canvas;
}

bool Whole(qreal v) { return v == std::floor(v); }

}  // namespace

// A favourite's panel: its fill and five labels. Its first paint may lay a
// picture of them that a helper drew as the panel was about to be shown;
// the labels then leave their texts to it, until one of them changes.
class SundialPanels::Panel final : public QWidget {
 public:
  explicit Panel(QWidget* parent) : QWidget(parent) {}

  std::array<QLabel*, 5> lines{};
  // Whether this paint laid the picture, so its labels paint nothing.
  bool laid = false;
  int* picturesLaid = nullptr;

  // The look of the panel now, if a picture can show it.
  std::optional<PanelLook> LookNow(QImage::Format format) const {
    const QBrush fill = palette().brush(QPalette::Window);
    if (!autoFillBackground() || fill.style() != Qt::SolidPattern) return std::nullopt;
    PanelLook look{size(), devicePixelRatioF(), format, QSize(logicalDpiX(), logicalDpiY()), fill.color(), {}, {}};
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const QLabel& l = *lines[k];
      const QBrush ink = l.palette().brush(l.foregroundRole());
      // Only a plain one-line text label paints as a picture's line is drawn.
      if (!l.isVisibleTo(this) || !l.isEnabled() || l.frameShape() != QFrame::NoFrame || l.margin() != 0 ||
          l.indent() > 0 || l.wordWrap() || l.textFormat() == Qt::RichText ||
          (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(l.text())) || l.text().isRightToLeft() ||
          l.layoutDirection() != Qt::LeftToRight || ink.style() != Qt::SolidPattern ||
          (k > 0 && ink.color() != look.text) || l.text().contains(QLatin1Char('&')))
        return std::nullopt;
      look.text = ink.color();
      look.lines[k] = {l.geometry(),
                       static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, l.alignment())) |
                           Qt::TextForceLeftToRight,
                       QFont(l.font(), &l), l.text()};
    }
    return look;
  }

  // Sets the picture coming for `look`.
  void Expect(PanelLook look, std::future<QImage> picture) {
    expected_ = std::move(look);
    coming_ = std::move(picture);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    laid = false;
    if (!coming_.valid() && picture_.isNull()) return;
    const std::optional<PanelLook> now = LookNow(expected_.format);
    if (coming_.valid()) {
      // Taken only for the look it was drawn for; else it goes (a future
      // from a promise does not wait for its helper).
      try {
        if (now && *now == expected_) picture_ = coming_.get();
      } catch (const std::future_error&) {
        // Its helper never ran: the labels paint.
      }
      coming_ = {};
    }
    if (!now || *now != expected_) {
      picture_ = QImage();
      return;
    }
    if (picture_.isNull()) return;
    // Laid 1:1 on pixels of the kind it was drawn on, whole pixels away from their corner.
    QPainter p(this);
    const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    const QTransform& t = p.deviceTransform();
    const qreal ratio = devicePixelRatioF();
    if (!target || target->devType() != QInternal::Image ||
        static_cast<const QImage*>(target)->format() != picture_.format() || t.type() > QTransform::TxScale ||
        t.m11() != ratio || t.m22() != ratio || !Whole(t.dx()) || !Whole(t.dy()))
      return;
    p.drawImage(0, 0, picture_);
    laid = true;
    if (picturesLaid) ++*picturesLaid;
  }

 private:
  PanelLook expected_;
  std::future<QImage> coming_;
  QImage picture_;
};

namespace {

// A panel's line: paints nothing while its panel laid the picture of it.
class PanelLine final : public QLabel {
 public:
  PanelLine(QWidget* parent, const bool& laid) : QLabel(parent), laid_(laid) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    if (!laid_) QLabel::paintEvent(event);
  }

 private:
  const bool& laid_;
};

}  // namespace

QUrl WeatherPageAddress(const std::string& pageLocation, bool tenDay) {
  if (NoCode(pageLocation)) return {};
  return Https(kWeatherPageHost,
               QString(tenDay ? "/en-GB/weather/tenday/l/" : "/en-GB/weather/today/l/") + Segment(pageLocation));
}

QUrl ForecastAddress(const std::string& forecastId) {
  if (NoCode(forecastId)) return {};
  return Https(kForecastHost, "/country/state/city-" + Segment(forecastId) + "/");
}

QUrl ZoneForecastAddress(const std::string& weatherCode) {
  if (NoCode(weatherCode)) return {};
  // The service is reached over https like every page the program opens.
  return Https(kForecastHost, "/forecast/" + Segment(weatherCode) + "_c.html");
}

SundialPanels::SundialPanels(QWidget* parent) : QWidget(parent) {
  setMinimumSize(4 * 142, 2 * 66);
  for (int k = 0; k < 8; ++k) {
    auto* panel = new Panel(this);
    panel->setGeometry((k % 4) * 142, k < 4 ? 0 : 66, 140, 64);
    panel->picturesLaid = &picturesLaid_;
    panels_[static_cast<std::size_t>(k)] = panel;
    for (int line = 0; line < 5; ++line) {
      auto* l = new PanelLine(panel, panel->laid);
      l->setGeometry(0, 1 + 12 * line, 140, 13);
      l->setAlignment(Qt::AlignCenter);
      QFont f = l->font();
      f.setPointSizeF(line == 0 || line == 4 ? 7.5 : 6.8);
      f.setBold(line == 0);
      l->setFont(f);
      l->setCursor(Qt::PointingHandCursor);
      l->setAttribute(Qt::WA_TransparentForMouseEvents);
      lines_[static_cast<std::size_t>(k)][static_cast<std::size_t>(line)] = l;
      panel->lines[static_cast<std::size_t>(line)] = l;
    }
    lines_[static_cast<std::size_t>(k)][0]->setToolTip("Click here for a Weather Forecast.");
  }
}

void SundialPanels::SetRows(const std::array<WorldClockRow, 8>& rows) {
  for (std::size_t n = 0; n < 8; ++n) {
    const WorldClockRow& r = rows[n];
    const std::array<std::string, 5> texts = {r.city, r.zone, r.twilight, r.riseSet, r.dateText + ", " + r.time};
    for (std::size_t line = 0; line < 5; ++line) lines_[n][line]->setText(QString::fromStdString(texts[line]));
    PaintWidget(panels_[n], QColor(r.colours.background.red, r.colours.background.green, r.colours.background.blue),
                QColor(r.colours.text.red, r.colours.text.green, r.colours.text.blue));
  }
  PreparePictures();
}

SundialPanels::~SundialPanels() = default;

// The first rows arrive as the page is built, before it is shown: helpers
// draw the panels then (most of their first paint is loading and shaping
// the glyphs of forty texts), while the page is laid out and shown.
void SundialPanels::PreparePictures() {
  if (std::exchange(prepared_, true)) return;
  QWidget* w = window();
  QBackingStore* store = w ? w->backingStore() : nullptr;
  const QPaintDevice* device = store ? store->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return;
  const QImage::Format format = static_cast<const QImage*>(device)->format();
  std::array<std::vector<std::pair<PanelLook, std::promise<QImage>>>, kPictureHelpers> jobs;
  for (std::size_t k = 0; k < panels_.size(); ++k) {
    std::optional<PanelLook> look = panels_[k]->LookNow(format);
    if (!look) continue;
    std::promise<QImage> promise;
    panels_[k]->Expect(*look, promise.get_future());
    // The panels paint in their order: each helper draws every other one.
    jobs[k % kPictureHelpers].emplace_back(std::move(*look), std::move(promise));
  }
  for (auto& batch : jobs) {
    if (batch.empty()) continue;
    try {
      helpers_.push_back(std::async(std::launch::async, [batch = std::move(batch)]() mutable {
        for (auto& [look, picture] : batch) picture.set_value(DrawPanel(look));
      }));
    } catch (const std::system_error&) {
      // No thread to be had: the batch's promises go unkept, and its labels paint.
    }
  }
}

void SundialPanels::SetRowGap(int pixels) {
  pixels = std::max(pixels, 0);
  for (int k = 4; k < 8; ++k) panels_[static_cast<std::size_t>(k)]->move((k % 4) * 142, 66 + pixels);
  setMinimumSize(4 * 142, 2 * 66 + pixels);
}

void SundialPanels::SetWeather(const std::array<FavouriteWeatherCodes, 8>& codes, bool loaded, bool forecastSource) {
  codes_ = codes;
  weatherLoaded_ = loaded;
  forecastSource_ = forecastSource;
}

void SundialPanels::LineMouseDown(int slot, int line, Qt::MouseButton button) {
  if (slot < 1 || slot > 8) return;
  const FavouriteWeatherCodes& c = codes_[static_cast<std::size_t>(slot - 1)];
  QUrl address;
  switch (line) {
    case 0:  // city: the weather pages, once the weather is loaded
      if (!weatherLoaded_) return;
      if (button == Qt::RightButton) {
        address = WeatherPageAddress(c.pageLocation, slot == 8);
      } else if (button == Qt::LeftButton) {
        address = forecastSource_ && !NoCode(c.weatherCode) ? ForecastAddress(c.forecastId)
                                                            : WeatherPageAddress(c.pageLocation, false);
      }
      break;
    case 1:
      address = ZoneForecastAddress(c.weatherCode);
      break;
    default:
      emit CompareRequested(slot);
      return;
  }
  if (address.isValid() && !address.isEmpty()) emit OpenAddress(address);
}

void SundialPanels::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  for (int k = 0; k < 8; ++k) {
    const QRect g = panels_[static_cast<std::size_t>(k)]->geometry();
    if (!g.contains(at)) continue;
    const int line = std::clamp((at.y() - g.top() - 1) / 12, 0, 4);
    LineMouseDown(k + 1, line, event->button());
    return;
  }
}

}  // namespace orbisal
