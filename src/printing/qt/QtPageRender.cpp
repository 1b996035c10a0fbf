#include "printing/qt/QtPageRender.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <variant>

namespace orbisal::printing {

QColor ToQColor(Colour bgr) {
  RgbColour rgb = ToRgb(bgr);
  return QColor(rgb.red, rgb.green, rgb.blue);
}

QFont ToQFont(const Font& font) {
  QFont q(QString::fromStdString(font.name));
  q.setPixelSize(std::max(1, font.EmHeight()));
  q.setBold(font.bold);
  q.setItalic(font.italic);
  // The same outlines at every scale: the preview, the PDF and the printer
  // must break no line differently from the measured widths.
  q.setHintingPreference(QFont::PreferNoHinting);
  q.setStyleStrategy(QFont::PreferOutline);
  return q;
}

QImage ToQImage(const Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < picture.width; ++x)
      line[x] = picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
  }
  return image;
}

PictureRef FromQImage(const QImage& source) {
  if (source.isNull()) return nullptr;
  QImage image = source.convertToFormat(QImage::Format_ARGB32);
  auto picture = std::make_shared<Picture>();
  picture->width = image.width();
  picture->height = image.height();
  picture->pixels.resize(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      picture->pixels[static_cast<std::size_t>(y * image.width() + x)] = line[x];
  }
  return picture;
}

namespace {
// Measured large and scaled down, so the widths do not depend on the pixel
// grid of a small size.
constexpr int kMeasureScale = 16;
QFont MeasuringFont(const Font& font) {
  QFont q = ToQFont(font);
  q.setPixelSize(std::max(1, font.EmHeight()) * kMeasureScale);
  return q;
}
}  // namespace

// The kept answers, by font and text; a font's metrics are made once.
struct QtTextMeasurer::Memo {
  // Far more than any page asks; past it the answers start again.
  static constexpr std::size_t kMostAnswers = 200000;
  std::mutex mutex;
  std::unordered_map<std::string, std::unique_ptr<QFontMetricsF>> metrics;
  std::unordered_map<std::string, int> widths;
  std::unordered_map<std::string, InkBand> inks;

  // What the measuring font depends on: its name, em, weight and slant.
  static std::string FontKey(const Font& font) {
    return font.name + '\0' + std::to_string(font.EmHeight()) + (font.bold ? 'b' : '-') + (font.italic ? 'i' : '-');
  }
  const QFontMetricsF& Metrics(const Font& font, const std::string& key) {
    auto& m = metrics[key];
    if (!m) m = std::make_unique<QFontMetricsF>(MeasuringFont(font));
    return *m;
  }
  void Bound() {
    if (widths.size() + inks.size() > kMostAnswers) {
      widths.clear();
      inks.clear();
    }
  }
};

QtTextMeasurer::QtTextMeasurer() : memo_(std::make_shared<Memo>()) {}

int QtTextMeasurer::TextWidth(const Font& font, std::string_view text) const {
  const std::string fontKey = Memo::FontKey(font);
  std::string key = fontKey + '\0';
  key.append(text);
  std::lock_guard lock(memo_->mutex);
  if (auto it = memo_->widths.find(key); it != memo_->widths.end()) return it->second;
  const double w = memo_->Metrics(font, fontKey)
                       .horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  memo_->Bound();
  return memo_->widths[key] = static_cast<int>(std::lround(w / kMeasureScale));
}

int QtTextMeasurer::TextHeight(const Font& font) const {
  const std::string fontKey = Memo::FontKey(font);
  std::lock_guard lock(memo_->mutex);
  const QFontMetricsF& metrics = memo_->Metrics(font, fontKey);
  return static_cast<int>(std::lround((metrics.ascent() + metrics.descent()) / kMeasureScale));
}

InkBand QtTextMeasurer::Ink(const Font& font, std::string_view text) const {
  const std::string fontKey = Memo::FontKey(font);
  std::string key = fontKey + '\0';
  key.append(text);
  std::lock_guard lock(memo_->mutex);
  if (auto it = memo_->inks.find(key); it != memo_->inks.end()) return it->second;
  const QFontMetricsF& metrics = memo_->Metrics(font, fontKey);
  // Relative to the baseline, y down; the cell's top is the ascent above it.
  const QRectF ink =
      metrics.tightBoundingRect(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  memo_->Bound();
  return memo_->inks[key] = {static_cast<int>(std::floor((metrics.ascent() + ink.top()) / kMeasureScale)),
                             static_cast<int>(std::ceil((metrics.ascent() + ink.bottom()) / kMeasureScale)),
                             static_cast<int>(std::floor(ink.left() / kMeasureScale)),
                             static_cast<int>(std::ceil(ink.right() / kMeasureScale))};
}

namespace {

QRectF Normalised(const Rect& r) {
  double left = std::min(r.left, r.right), right = std::max(r.left, r.right);
  double top = std::min(-r.top, -r.bottom), bottom = std::max(-r.top, -r.bottom);
  return QRectF(left, top, right - left, bottom - top);
}

struct Replayer {
  QPainter& p;
  void operator()(const TextItem& t) const {
    QFont font = ToQFont(t.font);
    QFontMetricsF metrics(MeasuringFont(t.font));
    double ascent = metrics.ascent() / kMeasureScale;
    if (t.opaque) p.fillRect(QRectF(t.x, -t.y, t.width, t.height), ToQColor(t.background));
    p.setFont(font);
    p.setPen(ToQColor(t.font.colour));
    if (t.condense == 1) {
      p.drawText(QPointF(t.x, -t.y + ascent), QString::fromStdString(t.text));
      return;
    }
    p.save();
    p.translate(t.x, -t.y + ascent);
    p.scale(t.condense, 1);
    p.drawText(QPointF(0, 0), QString::fromStdString(t.text));
    p.restore();
  }
  void operator()(const LineItem& l) const {
    QPen pen(ToQColor(l.pen.colour));
    pen.setWidthF(l.pen.width);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.drawLine(QPointF(l.x1, -l.y1), QPointF(l.x2, -l.y2));
  }
  void operator()(const FillItem& f) const {
    QRectF rect = Normalised(f.rect);
    if (f.brush.style == Brush::Style::kPattern && f.brush.pattern) {
      QBrush brush(ToQImage(*f.brush.pattern));
      p.fillRect(rect, brush);  // texture aligned to the page origin, one pixel per unit
    } else if (f.brush.style == Brush::Style::kSolid) {
      p.fillRect(rect, ToQColor(f.brush.colour));
    }
  }
  void operator()(const BitmapItem& b) const {
    p.drawImage(QPointF(b.x, -b.y - b.picture->height), ToQImage(*b.picture));
  }
  void operator()(const StretchItem& s) const { p.drawImage(Normalised(s.rect), ToQImage(*s.picture)); }
};

}  // namespace

void ReplayPage(QPainter& painter, const RecordedPage& page, double pixelsPerUnit, QPointF sheetOrigin) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  // Page y runs negative downwards; drawing at (x, -y) under a positive
  // scale keeps text upright.
  const Placement at = PlaceOnSheet(page);
  painter.scale(pixelsPerUnit, pixelsPerUnit);
  painter.translate(at.dx - sheetOrigin.x(), at.dy - sheetOrigin.y());
  painter.scale(at.scale, at.scale);
  for (const auto& item : page.items) std::visit(Replayer{painter}, item);
  painter.restore();
}

QImage RenderPageImage(const RecordedPage& page, double dpi) {
  double scale = dpi / 254.0;
  QImage image(std::max(1, static_cast<int>(std::lround(page.widthUnits * scale))),
               std::max(1, static_cast<int>(std::lround(page.heightUnits * scale))), QImage::Format_RGB32);
  image.fill(Qt::white);
  int dotsPerMetre = static_cast<int>(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  QPainter painter(&image);
  ReplayPage(painter, page, scale);
  return image;
}

bool WritePagePdf(const RecordedPage& page, const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(1200);
  writer.setCreator("Orbisal");
  bool landscape = page.widthUnits > page.heightUnits;
  double shortSide = std::min(page.widthUnits, page.heightUnits) / 10.0;
  double longSide = std::max(page.widthUnits, page.heightUnits) / 10.0;
  QPageSize size(QSizeF(shortSide, longSide), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  // No margins: the painter's origin is the paper's edge.
  if (!writer.setPageLayout(QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                                        QMarginsF(0, 0, 0, 0))))
    return false;
  QPainter painter;
  if (!painter.begin(&writer)) return false;
  ReplayPage(painter, page, writer.resolution() / 254.0);
  return painter.end();
}

bool WritePageImage(const RecordedPage& page, const QString& path, double dpi) {
  QString suffix = QFileInfo(path).suffix().toLower();
  const char* format = suffix == "jpg" || suffix == "jpeg" ? "JPEG" : "PNG";
  return RenderPageImage(page, dpi).save(path, format, format[0] == 'J' ? 92 : -1);
}

void PaintPages(QPagedPaintDevice& device, const std::vector<RecordedPage>& pages) {
  QPainter painter;
  if (!painter.begin(&device)) return;
  double scale = device.logicalDpiY() / 254.0;
  // A printer's own origin is its printable area's corner.
  const QPointF origin = device.pageLayout().paintRect(QPageLayout::Millimeter).topLeft() * 10.0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) device.newPage();
    ReplayPage(painter, pages[i], scale, origin);
  }
  painter.end();
}

}  // namespace orbisal::printing
