#include "locations/gui/SundialPanels.h"

#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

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
    auto* panel = new QWidget(this);
    panel->setGeometry((k % 4) * 142, k < 4 ? 0 : 66, 140, 64);
    panels_[static_cast<std::size_t>(k)] = panel;
    for (int line = 0; line < 5; ++line) {
      auto* l = new QLabel(panel);
      l->setGeometry(0, 1 + 12 * line, 140, 13);
      l->setAlignment(Qt::AlignCenter);
      QFont f = l->font();
      f.setPointSizeF(line == 0 || line == 4 ? 7.5 : 6.8);
      f.setBold(line == 0);
      l->setFont(f);
      l->setCursor(Qt::PointingHandCursor);
      l->setAttribute(Qt::WA_TransparentForMouseEvents);
      lines_[static_cast<std::size_t>(k)][static_cast<std::size_t>(line)] = l;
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
