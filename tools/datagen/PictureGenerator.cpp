// Draws the program's pictures with QPainter: icons, weather symbols, moon
// discs and phases, the time-zone map, tab backgrounds, the nature sets of
// month pictures with their templates, the About scenes and the tray icons.
// Every picture is drawn from shapes, gradients and seeded noise; the maps use
// the coarse outlines in data/sources.
//
//   orbisal_picturegen <program folder> <folder of coastlines.txt>
#include "core/startup/StartupManifest.h"
#include "printing/reports/ReportDispatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using orbisal::ShippedFile;
using orbisal::ShippedFileKind;

constexpr double kPi = 3.14159265358979323846;

QString g_root;
std::vector<std::vector<QPointF>> g_land;  // (longitude, latitude) outlines
bool g_ok = true;

// ---------------------------------------------------------------- helpers

QImage Canvas(int w, int h, QColor fill = Qt::black, QImage::Format format = QImage::Format_RGB32) {
  QImage image(w, h, format);
  image.fill(fill);
  return image;
}

void Save(const QImage& image, const std::string& programPath) {
  const QString path = g_root + "/" + QString::fromStdString(orbisal::ToDiskPath(programPath));
  QDir().mkpath(QFileInfo(path).path());
  const QString suffix = QFileInfo(path).suffix().toLower();
  const char* format = suffix == "bmp" ? "BMP" : suffix == "png" ? "PNG" : "JPG";
  if (!image.save(path, format, 88)) {
    std::fprintf(stderr, "orbisal_picturegen: cannot write %s\n", qPrintable(path));
    g_ok = false;
  }
}

// Draws one picture on a canvas of its manifest size, filled first, and saves it.
void Paint(const ShippedFile& f, QColor fill, const std::function<void(QPainter&)>& draw) {
  QImage image = Canvas(f.width, f.height, fill);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  p.end();
  Save(image, f.path);
}

QFont Font(double pixels, bool bold = true, const char* family = "DejaVu Sans") {
  QFont font(family);
  font.setPixelSize(static_cast<int>(std::lround(pixels)));
  font.setBold(bold);
  return font;
}

QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void Sky(QPainter& p, QRectF r, QColor top, QColor bottom) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
}

void Stars(QPainter& p, QRectF r, int count, quint32 seed) {
  QRandomGenerator random(seed);
  for (int i = 0; i < count; ++i) {
    const double x = r.left() + random.bounded(r.width()), y = r.top() + random.bounded(r.height());
    const int shade = 150 + random.bounded(106);
    const double size = random.bounded(100) < 8 ? 1.8 : 1.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(shade, shade, std::min(255, shade + 20)));
    p.drawEllipse(QPointF(x, y), size / 2 + 0.3, size / 2 + 0.3);
  }
}

// A soft cloud: a cluster of white blobs with radial shading.
void Cloud(QPainter& p, QPointF centre, double size, QColor light, QColor shade, quint32 seed) {
  QRandomGenerator random(seed);
  for (int i = 0; i < 9; ++i) {
    const QPointF c = centre + QPointF((random.bounded(200) - 100) / 100.0 * size, (random.bounded(60) - 30) / 100.0 * size);
    const double r = size * (0.35 + random.bounded(40) / 100.0);
    QRadialGradient g(c - QPointF(0, r * 0.3), r);
    g.setColorAt(0, light);
    g.setColorAt(0.7, Mix(light, shade, 0.5));
    g.setColorAt(1, QColor(shade.red(), shade.green(), shade.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 1.3, r);
  }
}

void Sun(QPainter& p, QPointF c, double r, QColor core = QColor(255, 236, 120)) {
  QRadialGradient glow(c, r * 2.4);
  glow.setColorAt(0, QColor(255, 240, 180, 200));
  glow.setColorAt(1, QColor(255, 200, 80, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, r * 2.4, r * 2.4);
  QRadialGradient disc(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
  disc.setColorAt(0, QColor(255, 255, 230));
  disc.setColorAt(1, core);
  p.setBrush(disc);
  p.drawEllipse(c, r, r);
}

// The lunar surface map (equirectangular, selenographic longitude 0 at the
// centre, north up), loaded once from the sources folder.
QImage g_moonMap;

// The near side of the moon as seen from the Earth: the map projected
// orthographically onto the disc of radius r about c (east to the right, as
// a northern observer sees it), its edge smoothed over one pixel and the
// limb a little darker. `brightness` scales the whole disc.
void MoonDisc(QPainter& p, QPointF c, double r, double brightness = 1.0) {
  const int size = int(std::ceil(2 * r)) + 2;
  QImage disc(size, size, QImage::Format_ARGB32_Premultiplied);
  disc.fill(Qt::transparent);
  const double mid = size / 2.0;
  const QImage map = g_moonMap.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<QRgb*>(disc.scanLine(y));
    for (int x = 0; x < size; ++x) {
      const double nx = (x + 0.5 - mid) / r, ny = (mid - y - 0.5) / r;
      const double rho = std::sqrt(nx * nx + ny * ny);
      const double coverage = std::clamp((1.0 - rho) * r + 0.5, 0.0, 1.0);
      if (coverage <= 0) continue;
      const double nz = std::sqrt(std::max(0.0, 1.0 - std::min(1.0, rho * rho)));
      const double latitude = std::asin(std::clamp(ny, -1.0, 1.0));
      const double longitude = std::atan2(nx, nz);
      int red = 200, green = 200, blue = 195;
      if (!map.isNull()) {
        const int u = std::clamp(int((longitude / (2 * kPi) + 0.5) * map.width()), 0, map.width() - 1);
        const int v = std::clamp(int((0.5 - latitude / kPi) * map.height()), 0, map.height() - 1);
        const QRgb texel = map.pixel(u, v);
        red = qRed(texel);
        green = qGreen(texel);
        blue = qBlue(texel);
      }
      // The map is an albedo map, darker than the moon looks in the sky.
      const double light = 1.3 * brightness * (0.82 + 0.18 * nz);
      const auto channel = [&](int v) { return int(std::min(255.0, v * light) * coverage); };
      row[x] = qRgba(channel(red), channel(green), channel(blue), int(255 * coverage));
    }
  }
  p.drawImage(c - QPointF(mid, mid), disc);
}

// A phase of the moon: lit fraction by the terminator ellipse. phase 0 new,
// 0.25 first quarter, 0.5 full, 0.75 last quarter.
void MoonPhase(QPainter& p, QPointF c, double r, double phase, QColor dark) {
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  p.drawEllipse(c, r, r);
  QImage lit(int(std::ceil(2 * r)) + 2, int(std::ceil(2 * r)) + 2, QImage::Format_ARGB32_Premultiplied);
  lit.fill(Qt::transparent);
  {
    QPainter q(&lit);
    q.setRenderHint(QPainter::Antialiasing);
    MoonDisc(q, QPointF(r + 1, r + 1), r);
    // Keep only the lit part: a half disc joined to a terminator ellipse.
    const double k = std::cos(2 * kPi * phase);  // 1 new, -1 full
    const bool waxing = phase < 0.5;
    QPainterPath half, ellipse, litPath;
    const QRectF box(1, 1, 2 * r, 2 * r);
    half.moveTo(r + 1, 1);
    half.arcTo(box, 90, waxing ? -180 : 180);
    half.closeSubpath();
    ellipse.addEllipse(QPointF(r + 1, r + 1), std::abs(k) * r, r);
    litPath = std::abs(k) < 0.02 ? half : k > 0 ? half.subtracted(ellipse) : half.united(ellipse);
    QPainterPath outside;
    outside.addRect(0, 0, lit.width(), lit.height());
    q.setCompositionMode(QPainter::CompositionMode_Clear);
    q.fillPath(outside.subtracted(litPath), Qt::transparent);
  }
  p.drawImage(c - QPointF(r + 1, r + 1), lit);
}

QPointF Project(QPointF lonLat, QRectF area, double north, double south) {
  return {area.left() + (lonLat.x() + 180.0) / 360.0 * area.width(),
          area.top() + (north - lonLat.y()) / (north - south) * area.height()};
}

QPainterPath LandPath(QRectF area, double north, double south) {
  QPainterPath path;
  path.setFillRule(Qt::WindingFill);
  for (const auto& shape : g_land) {
    QPolygonF polygon;
    for (const QPointF& point : shape) polygon << Project(point, area, north, south);
    path.addPolygon(polygon);
    path.closeSubpath();
  }
  return path;
}

void LoadLand(const QString& folder) {
  QFile file(folder + "/coastlines.txt");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "orbisal_picturegen: cannot read %s\n", qPrintable(file.fileName()));
    g_ok = false;
    return;
  }
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;
    if (line.startsWith("SHAPE ")) {
      g_land.emplace_back();
      continue;
    }
    const QStringList numbers = line.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < numbers.size(); i += 2) g_land.back().emplace_back(numbers[i].toDouble(), numbers[i + 1].toDouble());
  }
}

// ---------------------------------------------------------------- icons

void CategoryIcon(const ShippedFile& f, int index) {
  struct Style {
    const char* symbol;
    QColor colour;
  };
  const Style styles[20] = {
      {"\u2665", QColor(200, 30, 60)},   {"\u2605", QColor(30, 50, 140)},  {"\u273F", QColor(230, 90, 170)},
      {"\u2211", QColor(0, 128, 128)},   {"\u25B6", QColor(70, 70, 70)},   {"\u2615", QColor(120, 70, 30)},
      {"\u266B", QColor(110, 40, 150)},  {"\u263A", QColor(230, 60, 110)}, {"\u2600", QColor(240, 140, 0)},
      {"\u271A", QColor(210, 20, 20)},   {"\u2668", QColor(150, 20, 60)},  {"\u2714", QColor(60, 120, 40)},
      {"\u2668", QColor(200, 100, 20)},  {"\u260E", QColor(40, 90, 160)},  {"\u2691", QColor(200, 40, 30)},
      {"\u271D", QColor(120, 90, 20)},   {"\u25CF", QColor(20, 140, 60)},  {"\u2708", QColor(20, 120, 200)},
      {"\u2602", QColor(0, 150, 170)},   {"\u221E", QColor(190, 150, 30)}};
  QImage image = Canvas(f.width, f.height, Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, f.height);
  g.setColorAt(0, styles[index].colour.lighter(150));
  g.setColorAt(1, styles[index].colour.darker(120));
  p.setPen(QPen(styles[index].colour.darker(160), 1));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0.5, 0.5, f.width - 1, f.height - 1), 3, 3);
  if (index == 10) {  // a wine glass
    const double w = f.width, h = f.height;
    QPainterPath bowl;
    bowl.moveTo(w * 0.28, h * 0.2);
    bowl.lineTo(w * 0.72, h * 0.2);
    bowl.cubicTo(w * 0.74, h * 0.5, w * 0.6, h * 0.58, w * 0.5, h * 0.58);
    bowl.cubicTo(w * 0.4, h * 0.58, w * 0.26, h * 0.5, w * 0.28, h * 0.2);
    p.fillPath(bowl, Qt::white);
    p.setPen(QPen(Qt::white, std::max(1.0, w / 14)));
    p.drawLine(QPointF(w * 0.5, h * 0.58), QPointF(w * 0.5, h * 0.8));
    p.drawLine(QPointF(w * 0.34, h * 0.82), QPointF(w * 0.66, h * 0.82));
    p.end();
    Save(image, f.path);
    return;
  }
  QFont font = Font(f.height * 0.72);
  QString symbol = QString::fromUtf8(styles[index].symbol);
  if (!QFontMetrics(font).inFont(symbol.at(0))) symbol = QString::fromStdString(f.path).section('-', 1).trimmed().left(1);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, 0, f.width, f.height), Qt::AlignCenter, symbol);
  p.end();
  Save(image, f.path);
}

void WeatherIcon(const ShippedFile& f, int number) {
  const double w = f.width, h = f.height;
  const bool night = number <= 2;
  Paint(f, Qt::black, [&](QPainter& p) {
    const bool grey = number >= 3 && number <= 9;
    Sky(p, QRectF(0, 0, w, h), night ? QColor(10, 20, 60) : grey ? QColor(120, 140, 165) : QColor(70, 150, 230),
        night ? QColor(40, 60, 120) : grey ? QColor(180, 190, 205) : QColor(170, 215, 250));
    if (night) {
      Stars(p, QRectF(0, 0, w, h * 0.6), 12, 7u + static_cast<quint32>(number));
      MoonPhase(p, QPointF(w * 0.42, h * 0.4), h * 0.24, 0.2, QColor(20, 30, 70));
    }
    if (number == 11 || number == 12 || number == 13 || number == 15 || number == 16)
      Sun(p, QPointF(w * (number == 16 ? 0.5 : 0.36), h * (number == 16 ? 0.5 : 0.36)), h * (number == 16 ? 0.2 : 0.16));
    const bool cloud = number != 1 && number != 10 && number != 14 && number != 15 && number != 16;
    if (cloud) {
      const QColor light = number == 7 || number == 6 ? QColor(150, 150, 165) : QColor(250, 250, 252);
      Cloud(p, QPointF(w * 0.55, h * 0.5), h * 0.2, light, QColor(120, 130, 150), 40u + static_cast<quint32>(number));
    }
    p.setPen(QPen(QColor(40, 90, 220), h * 0.035, Qt::SolidLine, Qt::RoundCap));
    const int drops = number == 4 || number == 12 ? 3 : number == 5 ? 5 : number == 6 || number == 7 ? 7 : 0;
    for (int i = 0; i < drops; ++i) {
      const double x = w * (0.28 + 0.5 * i / std::max(1, drops - 1));
      p.drawLine(QPointF(x, h * 0.72), QPointF(x - w * 0.06, h * 0.9));
    }
    if (number == 7 || number == 11) {
      QPolygonF bolt;
      bolt << QPointF(w * 0.55, h * 0.58) << QPointF(w * 0.45, h * 0.78) << QPointF(w * 0.53, h * 0.78)
           << QPointF(w * 0.46, h * 0.97) << QPointF(w * 0.66, h * 0.72) << QPointF(w * 0.57, h * 0.72)
           << QPointF(w * 0.64, h * 0.58);
      p.setPen(QPen(QColor(160, 110, 0), 1));
      p.setBrush(QColor(255, 215, 0));
      p.drawPolygon(bolt);
    }
    if (number == 8 || number == 9) {
      p.setPen(QPen(Qt::white, h * 0.03));
      const int flakes = number == 9 ? 6 : 3;
      for (int i = 0; i < flakes; ++i) {
        const QPointF c(w * (0.25 + 0.5 * (i % 3) / 2.0), h * (0.75 + 0.13 * (i / 3)));
        for (int arm = 0; arm < 3; ++arm) {
          const double a = arm * kPi / 3;
          p.drawLine(c - QPointF(std::cos(a), std::sin(a)) * h * 0.06, c + QPointF(std::cos(a), std::sin(a)) * h * 0.06);
        }
      }
    }
    if (number == 10) {
      p.setPen(QPen(Qt::white, h * 0.05, Qt::SolidLine, Qt::RoundCap));
      p.setBrush(Qt::NoBrush);
      for (int i = 0; i < 3; ++i) {
        QPainterPath gust;
        const double y = h * (0.3 + 0.2 * i);
        gust.moveTo(w * 0.12, y);
        gust.cubicTo(w * 0.4, y - h * 0.08, w * 0.6, y + h * 0.08, w * (0.8 - 0.1 * i), y - h * 0.05);
        p.drawPath(gust);
      }
    }
    if (number == 14 || number == 15) {
      for (int i = 0; i < 4; ++i) p.fillRect(QRectF(w * 0.1, h * (0.45 + 0.12 * i), w * 0.8, h * 0.05), QColor(235, 235, 240, 190));
    }
  });
}

// ---------------------------------------------------------------- moons

QColor MoonBackground(int scheme) {
  return scheme == 0 ? QColor(0, 0, 0) : scheme == 1 ? QColor(153, 204, 255) : QColor(0, 0, 85);
}

void MoonPicture(const ShippedFile& f) {
  const QString name = QString::fromStdString(f.path);
  QImage image(f.width, f.height, QImage::Format_ARGB32);
  const double r = f.width * 0.485;
  const QPointF c(f.width / 2.0, f.height / 2.0);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  if (name.contains("Leftmoon") || name.contains("Rightmoon")) {
    // Base pictures: black where the unlit disc shows, white where the lit one does.
    image.fill(Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPie(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), name.contains("Left") ? 90 * 16 : -90 * 16, 180 * 16);
  } else {
    const int scheme = name.contains("Black") ? 0 : name.contains("Light_Blue") ? 1 : 2;
    image.fill(MoonBackground(scheme));
    MoonDisc(p, c, r, name.contains("Moon_Dark") ? 0.22 : 1.0);
  }
  p.end();
  Save(image, f.path);
}

void PhasePicture(const ShippedFile& f) {
  const QString name = QFileInfo(QString::fromStdString(orbisal::ToDiskPath(f.path))).baseName().toUpper();
  // The printed pages' pictures (NM3, FM3B, ...) are white; the tabs' MOON
  // pictures (MOON3 among them, the full moon) lie on black panels.
  const bool print = !name.startsWith("MOON") && (name.endsWith("3") || name.endsWith("3B"));
  Paint(f, print ? Qt::white : Qt::black, [&](QPainter& p) {
    const double r = f.width * 0.45;
    const QPointF c(f.width / 2.0, f.height / 2.0);
    double phase = -1;
    if (name.startsWith("MOON4") || name.startsWith("NM")) phase = 0.0;
    if (name.startsWith("MOON1") || name.startsWith("FQ")) phase = 0.25;
    if (name.startsWith("MOON3") || name.startsWith("FM")) phase = 0.5;
    if (name.startsWith("MOON2") || name.startsWith("LQ")) phase = 0.75;
    if (phase >= 0) {
      MoonPhase(p, c, r, phase, print ? QColor(40, 40, 40) : QColor(35, 38, 50));
      if (print) {
        p.setPen(QPen(Qt::black, std::max(1.0, f.width / 24.0)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
      }
    }
  });
}

// ---------------------------------------------------------------- maps and tabs

void ZoneMap(const ShippedFile& f) {
  Paint(f, Qt::black, [&](QPainter& p) {
    const double north = 80, south = -62;
    const QRectF area(0, 0, f.width, f.height);
    Sky(p, area, QColor(40, 100, 170), QColor(20, 60, 130));
    const QPainterPath land = LandPath(area, north, south);
    p.save();
    p.setClipPath(land);
    for (int zone = -12; zone <= 12; ++zone) {
      const double west = zone * 15.0 - 7.5, east = zone * 15.0 + 7.5;
      const QPointF a = Project({west, north}, area, north, south), b = Project({east, south}, area, north, south);
      const QColor colour = zone % 2 == 0 ? QColor(226, 214, 150) : QColor(170, 200, 120);
      QLinearGradient g(a, QPointF(a.x(), b.y()));
      g.setColorAt(0, colour.lighter(110));
      g.setColorAt(1, colour.darker(110));
      p.fillRect(QRectF(a, b), g);
    }
    p.restore();
    p.setPen(QPen(QColor(60, 60, 40), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(land);
    p.setFont(Font(10));
    for (int zone = -12; zone <= 12; ++zone) {
      const double x = Project({zone * 15.0 - 7.5, 0}, area, north, south).x();
      p.setPen(QPen(QColor(255, 255, 255, 110), 1, Qt::DashLine));
      p.drawLine(QPointF(x, 14), QPointF(x, f.height));
      p.setPen(Qt::white);
      const QString label = zone == 0 ? "0" : QString("%1%2").arg(zone > 0 ? "+" : "").arg(zone);
      p.drawText(QRectF(x, 1, 15.0 / 360 * f.width, 12), Qt::AlignCenter, label);
    }
  });
}

void ReportPreview(const ShippedFile& f) {
  Paint(f, QColor(200, 200, 205), [&](QPainter& p) {
    const QRectF page(10, 8, f.width - 20, f.height - 16);
    p.fillRect(page.translated(3, 3), QColor(120, 120, 130));
    p.fillRect(page, Qt::white);
    const QRectF picture(page.left() + 10, page.top() + 10, page.width() - 20, page.height() * 0.38);
    Sky(p, picture, QColor(90, 150, 220), QColor(200, 230, 250));
    QPainterPath hills;
    hills.moveTo(picture.bottomLeft());
    for (int x = 0; x <= 40; ++x)
      hills.lineTo(picture.left() + picture.width() * x / 40, picture.bottom() - picture.height() * (0.25 + 0.12 * std::sin(x / 5.0)));
    hills.lineTo(picture.bottomRight());
    p.fillPath(hills, QColor(70, 140, 60));
    p.setFont(Font(11));
    p.setPen(QColor(40, 40, 80));
    p.drawText(QRectF(page.left(), picture.bottom() + 4, page.width(), 16), Qt::AlignCenter, "January");
    const double top = picture.bottom() + 24, cell = (page.width() - 20) / 7;
    p.setFont(Font(7, false));
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 7; ++col) {
        const QRectF r(page.left() + 10 + col * cell, top + row * cell * 0.8, cell, cell * 0.8);
        p.setPen(QColor(170, 170, 180));
        p.drawRect(r);
        const int day = row * 7 + col - 2;
        if (day >= 1 && day <= 31) {
          p.setPen(col >= 5 ? QColor(190, 30, 30) : Qt::black);
          p.drawText(r.adjusted(1, 0, -2, 0), Qt::AlignRight | Qt::AlignTop, QString::number(day));
        }
      }
  });
}

// The Reports tab's picture of a report: a small sheet with a sketch of the
// report's page, drawn at twice the size the tab shows (120 x 84).
void ReportPicture(const orbisal::printing::ReportInfo& report) {
  constexpr int kWidth = 240, kHeight = 168;
  const int n = report.number;
  const bool landscape = n == 9 || n == 13;
  QImage image = Canvas(kWidth, kHeight, QColor(214, 218, 226));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double pageH = kHeight - 16.0, pageW = landscape ? pageH * 1.414 : pageH / 1.414;
  const QRectF page((kWidth - pageW) / 2, 8, pageW, pageH);
  p.fillRect(page.translated(3, 3), QColor(130, 134, 146));
  p.fillRect(page, Qt::white);
  const QRectF body = page.adjusted(8, 8, -8, -8);
  const QColor navy(0, 0, 128), ink(60, 60, 70), grey(190, 190, 198);
  p.setPen(navy);
  // The caption whole: a long one in smaller type.
  const QString caption = QString::fromUtf8(report.caption);
  double size = 7;
  while (size > 4 && QFontMetrics(Font(size)).horizontalAdvance(caption) > body.width() + 8) size -= 0.5;
  p.setFont(Font(size));
  p.drawText(QRectF(body.left() - 4, body.top() - 2, body.width() + 8, 10), Qt::AlignCenter, caption);
  const QRectF area = body.adjusted(0, 12, 0, 0);
  auto monthGrid = [&](QRectF r, bool redWeekend) {
    const double cw = r.width() / 7, ch = r.height() / 6;
    for (int row = 0; row < 6; ++row)
      for (int col = 0; col < 7; ++col) {
        const QRectF cell(r.left() + col * cw, r.top() + row * ch, cw, ch);
        p.setPen(QPen(grey, 0.5));
        p.drawRect(cell);
        p.fillRect(QRectF(cell.center().x() - cw * 0.2, cell.top() + ch * 0.2, cw * 0.4, ch * 0.3),
                   redWeekend && col >= 5 ? QColor(200, 40, 40) : ink);
      }
  };
  auto smallMonths = [&](QRectF r, int columns, int rows) {
    const double w = r.width() / columns, h = r.height() / rows;
    for (int i = 0; i < columns * rows; ++i) {
      const QRectF m(r.left() + (i % columns) * w + 2, r.top() + (i / columns) * h + 2, w - 4, h - 4);
      p.fillRect(QRectF(m.left(), m.top(), m.width(), 2), navy);
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 7; ++col)
          p.fillRect(QRectF(m.left() + col * m.width() / 7, m.top() + 4 + row * (m.height() - 4) / 5, m.width() / 10,
                            1.2),
                     col >= 5 ? QColor(200, 40, 40) : ink);
    }
  };
  auto lines = [&](QRectF r, int count, bool shaded) {
    const double step = r.height() / count;
    for (int i = 0; i < count; ++i) {
      const QRectF row(r.left(), r.top() + i * step, r.width(), step);
      if (shaded && i % 7 >= 5) p.fillRect(row, QColor(205, 205, 210));
      p.setPen(QPen(grey, 0.5));
      p.drawLine(row.bottomLeft(), row.bottomRight());
      p.fillRect(QRectF(row.left() + 2, row.center().y() - 0.6, r.width() * (0.35 + 0.5 * ((i * 37) % 10) / 10.0), 1.2),
                 ink);
    }
  };
  auto picture = [&](QRectF r) {
    Sky(p, r, QColor(90, 150, 220), QColor(200, 230, 250));
    QPainterPath hills;
    hills.moveTo(r.bottomLeft());
    for (int x = 0; x <= 20; ++x)
      hills.lineTo(r.left() + r.width() * x / 20, r.bottom() - r.height() * (0.3 + 0.12 * std::sin(x / 2.5)));
    hills.lineTo(r.bottomRight());
    p.fillPath(hills, QColor(70, 140, 60));
  };
  const double h = area.height();
  switch (n) {
    case 1: case 8: case 21:  // a year of months, with a picture or the events
      if (n == 8) picture(QRectF(area.left(), area.top(), area.width(), h * 0.35));
      smallMonths(n == 8 ? area.adjusted(0, h * 0.38, 0, 0) : n == 21 ? area.adjusted(0, 0, 0, -h * 0.3) : area, 3, 4);
      if (n == 21) lines(area.adjusted(0, h * 0.72, 0, 0), 6, false);
      break;
    case 17: smallMonths(area, 10, 10); break;
    case 23: smallMonths(area, 6, 4); break;
    case 24: smallMonths(area, 9, 4); break;
    case 25: smallMonths(area, 3, 12); break;
    case 2: case 12: case 18: case 19:  // the month picture over the grid
      picture(QRectF(area.left(), area.top(), area.width(), h * 0.42));
      if (n == 18) {
        smallMonths(area.adjusted(0, h * 0.46, 0, 0), 3, 1);
      } else {
        monthGrid(area.adjusted(0, h * 0.46, 0, n == 19 ? -h * 0.2 : 0), true);
        if (n == 19) lines(area.adjusted(0, h * 0.82, 0, 0), 4, false);
      }
      break;
    case 5: smallMonths(area.adjusted(0, 0, 0, -h * 0.55), 3, 1); lines(area.adjusted(0, h * 0.5, 0, 0), 10, false); break;
    case 6: monthGrid(area.adjusted(0, 0, 0, -h * 0.35), true); lines(area.adjusted(0, h * 0.68, 0, 0), 8, false); break;
    case 7: monthGrid(area.adjusted(0, 0, 0, -h * 0.55), true); lines(area.adjusted(0, h * 0.48, 0, 0), 16, false); break;
    case 9: case 10: monthGrid(area, true); break;
    case 3: lines(area, 37, true); break;
    case 13: case 26: {  // planners: columns of days
      const int columns = n == 13 ? 6 : 3;
      for (int c = 0; c < columns; ++c)
        lines(QRectF(area.left() + c * area.width() / columns + 1, area.top(), area.width() / columns - 2, area.height()),
              31, true);
      break;
    }
    case 4: smallMonths(area, 4, 3); break;
    default: lines(area, 18, false); break;  // the lists and gazettes
  }
  p.end();
  char name[40];
  std::snprintf(name, sizeof name, "Backgrounds\\Report %02d.jpg", n);
  Save(image, name);
}

void CloudSky(const ShippedFile& f, int style) {
  Paint(f, Qt::black, [&](QPainter& p) {
    const QColor tops[] = {QColor(40, 110, 210), QColor(60, 40, 110), QColor(110, 118, 130)};
    const QColor bottoms[] = {QColor(170, 215, 250), QColor(250, 150, 80), QColor(190, 195, 200)};
    Sky(p, QRectF(0, 0, f.width, f.height), tops[style], bottoms[style]);
    if (style == 1) Sun(p, QPointF(f.width * 0.7, f.height * 0.82), 28, QColor(255, 170, 60));
    const QColor light[] = {QColor(255, 255, 255), QColor(255, 200, 170), QColor(225, 228, 232)};
    const QColor shade[] = {QColor(170, 185, 210), QColor(140, 70, 110), QColor(130, 135, 145)};
    QRandomGenerator random(900u + static_cast<quint32>(style));
    const int clouds = style == 2 ? 26 : 12;
    for (int i = 0; i < clouds; ++i)
      Cloud(p, QPointF(random.bounded(f.width), random.bounded(f.height * 0.8)), 25 + random.bounded(45), light[style],
            shade[style], random.generate());
  });
}

void Planets(const ShippedFile& f) {
  Paint(f, Qt::black, [&](QPainter& p) {
    Sky(p, QRectF(0, 0, f.width, f.height), QColor(2, 2, 12), QColor(12, 10, 35));
    Stars(p, QRectF(0, 0, f.width, f.height), 500, 31);
    const struct {
      double x, y, r;
      QColor a, b;
    } planets[] = {{0.16, 0.5, 70, QColor(250, 220, 170), QColor(170, 110, 60)},
                   {0.5, 0.32, 26, QColor(120, 190, 255), QColor(20, 60, 160)},
                   {0.8, 0.62, 48, QColor(250, 235, 180), QColor(170, 140, 80)},
                   {0.62, 0.8, 14, QColor(255, 150, 110), QColor(140, 40, 20)}};
    for (const auto& planet : planets) {
      const QPointF c(planet.x * f.width, planet.y * f.height);
      if (&planet == &planets[2]) {
        p.setPen(QPen(QColor(220, 200, 150, 200), 7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, planet.r * 2.0, planet.r * 0.5);
      }
      QRadialGradient g(c - QPointF(planet.r * 0.4, planet.r * 0.4), planet.r * 1.4);
      g.setColorAt(0, planet.a);
      g.setColorAt(1, planet.b);
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(c, planet.r, planet.r);
      if (&planet == &planets[0])
        for (int band = -3; band <= 3; ++band)
          p.fillRect(QRectF(c.x() - planet.r, c.y() + band * planet.r * 0.22, planet.r * 2, planet.r * 0.07), QColor(150, 90, 50, 90));
      if (&planet == &planets[2]) {
        p.setPen(QPen(QColor(220, 200, 150, 220), 7));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - planet.r * 2, c.y() - planet.r * 0.5, planet.r * 4, planet.r), 180 * 16, 180 * 16);
      }
    }
  });
}

void Landscape(QPainter& p, QRectF r, QColor far, QColor near, quint32 seed, double height = 0.3) {
  for (int layer = 0; layer < 3; ++layer) {
    QRandomGenerator random(seed + static_cast<quint32>(layer));
    const double phase = random.bounded(6.28), base = r.bottom() - r.height() * height * (1.0 - layer * 0.3);
    QPainterPath hills;
    hills.moveTo(r.bottomLeft());
    for (int x = 0; x <= 60; ++x) {
      const double t = x / 60.0;
      hills.lineTo(r.left() + t * r.width(),
                   base - r.height() * 0.08 * (std::sin(t * 7 + phase) + 0.5 * std::sin(t * 17 + phase * 2)));
    }
    hills.lineTo(r.bottomRight());
    hills.closeSubpath();
    p.fillPath(hills, Mix(far, near, layer / 2.0));
  }
}

void StockPicture(const ShippedFile& f) {
  const QString name = QString::fromStdString(f.path);
  Paint(f, Qt::black, [&](QPainter& p) {
    const QRectF all(0, 0, f.width, f.height);
    if (name.contains("Lunar")) {
      Sky(p, all, QColor(0, 0, 0), QColor(10, 10, 20));
      Stars(p, QRectF(0, 0, f.width, f.height * 0.5), 200, 5);
      QRadialGradient earth(QPointF(f.width * 0.75 - 12, f.height * 0.2 - 12), 44);
      earth.setColorAt(0, QColor(150, 200, 255));
      earth.setColorAt(1, QColor(20, 60, 160));
      p.setPen(Qt::NoPen);
      p.setBrush(earth);
      p.drawEllipse(QPointF(f.width * 0.75, f.height * 0.2), 34, 34);
      Cloud(p, QPointF(f.width * 0.75, f.height * 0.2), 8, QColor(255, 255, 255, 220), QColor(200, 220, 255), 8);
      Landscape(p, all, QColor(90, 90, 95), QColor(170, 168, 160), 77, 0.5);
      QRandomGenerator random(78);
      for (int i = 0; i < 40; ++i) {
        const double y = f.height * (0.6 + random.bounded(0.4)), rx = 6 + (y - f.height * 0.55) * 0.25 * random.bounded(1.0);
        const QPointF c(random.bounded(f.width), y);
        p.setBrush(QColor(110, 108, 104));
        p.drawEllipse(c, rx, rx * 0.3);
        p.setBrush(QColor(200, 198, 190));
        p.drawEllipse(c + QPointF(rx * 0.15, rx * 0.06), rx * 0.8, rx * 0.22);
      }
    } else if (name.contains("Mars")) {
      Sky(p, all, QColor(170, 120, 100), QColor(235, 190, 150));
      Sun(p, QPointF(f.width * 0.2, f.height * 0.25), 10, QColor(255, 240, 220));
      Landscape(p, all, QColor(180, 90, 50), QColor(120, 50, 25), 91, 0.45);
    } else {
      Sky(p, all, QColor(60, 140, 220), QColor(200, 230, 250));
      Sun(p, QPointF(f.width * 0.8, f.height * 0.18), 22);
      Cloud(p, QPointF(f.width * 0.3, f.height * 0.2), 40, Qt::white, QColor(180, 200, 220), 12);
      const double sea = f.height * 0.55;
      QLinearGradient water(0, sea, 0, f.height * 0.78);
      water.setColorAt(0, QColor(20, 90, 150));
      water.setColorAt(1, QColor(60, 170, 190));
      p.fillRect(QRectF(0, sea, f.width, f.height * 0.25), water);
      p.setPen(QPen(QColor(255, 255, 255, 140), 2));
      for (int i = 0; i < 8; ++i) {
        const double y = sea + 10 + i * 12;
        p.drawLine(QPointF((i * 97) % f.width, y), QPointF((i * 97) % f.width + 60, y));
      }
      QPainterPath sand;
      sand.moveTo(0, f.height);
      sand.lineTo(0, f.height * 0.76);
      sand.cubicTo(f.width * 0.3, f.height * 0.72, f.width * 0.6, f.height * 0.82, f.width, f.height * 0.74);
      sand.lineTo(f.width, f.height);
      QLinearGradient g(0, f.height * 0.72, 0, f.height);
      g.setColorAt(0, QColor(240, 220, 170));
      g.setColorAt(1, QColor(200, 170, 110));
      p.fillPath(sand, g);
    }
  });
}

void OnThisDayCollage(const ShippedFile& f) {
  Paint(f, QColor(60, 45, 30), [&](QPainter& p) {
    // The seventeen frames of the picture's click map.
    const QRect frames[] = {{0, 0, 69, 103},   {70, 0, 66, 103},   {137, 0, 68, 103},  {365, 0, 68, 103},
                            {433, 0, 68, 103}, {503, 0, 68, 103},  {503, 104, 68, 90}, {503, 195, 68, 90},
                            {0, 104, 69, 90},  {0, 195, 69, 90},   {0, 307, 111, 101}, {113, 307, 68, 101},
                            {181, 307, 68, 101}, {251, 307, 68, 101}, {321, 307, 68, 101}, {390, 307, 68, 101},
                            {459, 307, 111, 101}};
    QRandomGenerator random(17);
    for (const QRect& frame : frames) {
      const QRectF r = QRectF(frame).adjusted(2, 2, -2, -2);
      QLinearGradient g(r.topLeft(), r.bottomRight());
      const int tone = 150 + random.bounded(60);
      g.setColorAt(0, QColor(tone + 30, tone + 10, tone - 30));
      g.setColorAt(1, QColor(tone - 50, tone - 70, tone - 100));
      p.fillRect(r, g);
      // A head-and-shoulders silhouette, different for each frame.
      const QPointF head(r.center().x() + random.bounded(10) - 5, r.top() + r.height() * 0.4);
      const double size = r.width() * (0.18 + random.bounded(8) / 100.0);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(50, 35, 20, 200));
      p.drawEllipse(head, size, size * 1.2);
      p.drawChord(QRectF(head.x() - size * 2.2, head.y() + size * 1.1, size * 4.4, size * 3.5), 0, 180 * 16);
      p.setPen(QPen(QColor(220, 190, 120), 2));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r);
    }
    // Between the top frames: a calendar leaf.
    const QRectF leaf(232, 10, 106, 84);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 240, 225));
    p.drawRoundedRect(leaf, 6, 6);
    p.setBrush(QColor(170, 40, 30));
    p.drawRoundedRect(QRectF(leaf.left(), leaf.top(), leaf.width(), 24), 6, 6);
    p.setPen(Qt::white);
    p.setFont(Font(14, true, "DejaVu Serif"));
    p.drawText(QRectF(leaf.left(), leaf.top(), leaf.width(), 24), Qt::AlignCenter, "HISTORY");
    p.setPen(QColor(60, 40, 20));
    p.setFont(Font(40, true, "DejaVu Serif"));
    p.drawText(leaf.adjusted(0, 22, 0, 0), Qt::AlignCenter, "AD");
    // The middle: a parchment with the title.
    const QRectF middle(78, 112, 414, 186);
    QLinearGradient parchment(middle.topLeft(), middle.bottomRight());
    parchment.setColorAt(0, QColor(245, 230, 190));
    parchment.setColorAt(1, QColor(215, 190, 140));
    p.fillRect(middle, parchment);
    p.setPen(QColor(90, 60, 30));
    p.setFont(Font(30, true, "DejaVu Serif"));
    p.drawText(middle.adjusted(0, 20, 0, -80), Qt::AlignCenter, "On This Day");
    p.setFont(Font(15, false, "DejaVu Serif"));
    p.drawText(middle.adjusted(0, 90, 0, -20), Qt::AlignCenter, "history, day by day");
  });
}

void PragueClock(const ShippedFile& f) {
  Paint(f, Qt::black, [&](QPainter& p) {
    Sky(p, QRectF(0, 0, f.width, f.height), QColor(120, 105, 90), QColor(70, 60, 50));
    for (int row = 0; row < 20; ++row)
      for (int col = 0; col < 6; ++col) {
        const QRectF stone(col * 56 + (row % 2) * 28 - 28, row * 22, 54, 20);
        p.fillRect(stone, QColor(130 + (row * 7 + col * 13) % 30, 115 + (row * 5 + col * 11) % 25, 95));
      }
    const QPointF c(f.width / 2.0, f.height * 0.46);
    const double r = f.width * 0.44;
    QRadialGradient dial(c, r);
    dial.setColorAt(0, QColor(40, 80, 160));
    dial.setColorAt(0.55, QColor(30, 60, 140));
    dial.setColorAt(0.56, QColor(200, 120, 60));
    dial.setColorAt(0.8, QColor(60, 30, 20));
    dial.setColorAt(1, QColor(20, 20, 20));
    p.setPen(QPen(QColor(212, 175, 55), 4));
    p.setBrush(dial);
    p.drawEllipse(c, r, r);
    p.setFont(Font(13, true, "DejaVu Serif"));
    const char* numerals[] = {"XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
    for (int i = 0; i < 24; ++i) {
      const double a = i * kPi / 12 - kPi / 2;
      p.setPen(QPen(QColor(212, 175, 55), 2));
      p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.9, c + QPointF(std::cos(a), std::sin(a)) * r * 0.98);
      if (i % 2 == 0) {
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * r * 0.8;
        p.drawText(QRectF(at.x() - 20, at.y() - 10, 40, 20), Qt::AlignCenter, numerals[i / 2]);
      }
    }
    p.setPen(QPen(QColor(212, 175, 55), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c + QPointF(0, -r * 0.18), r * 0.45, r * 0.45);
    p.setPen(QPen(QColor(230, 190, 70), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(r * 0.5, -r * 0.35));
    Sun(p, c + QPointF(r * 0.5, -r * 0.35), 10, QColor(240, 200, 60));
  });
}

void AboutScene(const ShippedFile& f, bool night) {
  Paint(f, Qt::black, [&](QPainter& p) {
    const QRectF all(0, 0, f.width, f.height);
    if (night) {
      Sky(p, all, QColor(5, 10, 40), QColor(30, 50, 110));
      Stars(p, QRectF(0, 0, f.width, f.height * 0.7), 350, 2019);
      MoonPhase(p, QPointF(f.width * 0.78, f.height * 0.22), 30, 0.35, QColor(20, 30, 70));
    } else {
      Sky(p, all, QColor(40, 120, 220), QColor(255, 220, 170));
      Sun(p, QPointF(f.width * 0.78, f.height * 0.25), 26);
      Cloud(p, QPointF(f.width * 0.3, f.height * 0.22), 36, Qt::white, QColor(190, 200, 220), 4);
    }
    Landscape(p, all, night ? QColor(20, 30, 60) : QColor(90, 140, 170), night ? QColor(5, 10, 20) : QColor(40, 100, 40), 2001, 0.35);
    const QRectF lake(0, f.height * 0.82, f.width, f.height * 0.18);
    QLinearGradient water(lake.topLeft(), lake.bottomLeft());
    water.setColorAt(0, night ? QColor(20, 30, 70) : QColor(90, 160, 220));
    water.setColorAt(1, night ? QColor(5, 10, 30) : QColor(30, 90, 150));
    p.fillRect(lake, water);
  });
}

// ---------------------------------------------------------------- nature sets

struct Season {
  QColor skyTop, skyBottom, far, near, foliage;
  int snow;      // flakes
  int blossom;   // petals
  bool sun;
};

Season SeasonOf(int month) {
  // Northern months; the program turns them round for the south.
  switch (month) {
    case 12: case 1: case 2:
      return {QColor(120, 150, 190), QColor(225, 230, 240), QColor(200, 210, 225), QColor(245, 248, 252),
              QColor(60, 80, 70), month == 1 ? 140 : 80, 0, false};
    case 3: case 4: case 5:
      return {QColor(70, 150, 230), QColor(200, 230, 250), QColor(120, 170, 110), QColor(90, 170, 70),
              QColor(80, 160, 70), 0, month == 3 ? 20 : 70, month == 5};
    case 6: case 7: case 8:
      return {QColor(30, 110, 220), QColor(170, 215, 250), QColor(110, 160, 90), QColor(70, 140, 40),
              QColor(40, 110, 30), 0, 0, true};
    default:
      return {QColor(90, 120, 170), QColor(245, 200, 150), QColor(170, 120, 70), QColor(130, 90, 40),
              month == 11 ? QColor(150, 80, 30) : QColor(200, 110, 30), 0, month == 11 ? 0 : 30, month == 9};
  }
}

void Tree(QPainter& p, QPointF base, double height, QColor foliage, int kind) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(80, 55, 30));
  p.drawRect(QRectF(base.x() - height * 0.04, base.y() - height * 0.4, height * 0.08, height * 0.4));
  if (kind == 0) {  // fir
    for (int tier = 0; tier < 3; ++tier) {
      QPolygonF t;
      const double y = base.y() - height * (0.25 + tier * 0.22), w = height * (0.32 - tier * 0.08);
      t << QPointF(base.x() - w, y) << QPointF(base.x() + w, y) << QPointF(base.x(), y - height * 0.4);
      p.setBrush(foliage.darker(110 + tier * 10));
      p.drawPolygon(t);
    }
  } else {  // broadleaf
    QRadialGradient g(base - QPointF(height * 0.1, height * 0.75), height * 0.45);
    g.setColorAt(0, foliage.lighter(130));
    g.setColorAt(1, foliage.darker(130));
    p.setBrush(g);
    p.drawEllipse(base - QPointF(0, height * 0.65), height * 0.32, height * 0.3);
  }
}

QImage MonthScene(int set, int month, int w, int h) {
  QImage image = Canvas(w, h);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const Season s = SeasonOf(month);
  const QRectF all(0, 0, w, h);
  Sky(p, all, s.skyTop, s.skyBottom);
  const quint32 seed = static_cast<quint32>(set * 100 + month);
  if (s.sun) Sun(p, QPointF(w * (0.2 + 0.05 * month), h * 0.2), h * 0.06);
  Cloud(p, QPointF(w * 0.65, h * 0.18), h * 0.09, QColor(255, 255, 255, 230), s.skyBottom, seed);
  if (set == 1) {  // rolling hills and woods
    Landscape(p, all, s.far, s.near, seed, 0.42);
    QRandomGenerator random(seed);
    for (int i = 0; i < 9; ++i)
      Tree(p, QPointF(random.bounded(w), h * (0.8 + random.bounded(0.18))), h * (0.2 + random.bounded(0.15)),
           month <= 2 || month == 12 ? QColor(90, 100, 90) : s.foliage, random.bounded(2));
  } else if (set == 2) {  // mountains over a lake
    QPainterPath peaks;
    peaks.moveTo(0, h * 0.62);
    QRandomGenerator random(seed);
    for (int i = 0; i <= 8; ++i) peaks.lineTo(w * i / 8.0, h * (i % 2 ? 0.22 + random.bounded(0.12) : 0.45 + random.bounded(0.1)));
    peaks.lineTo(w, h * 0.62);
    peaks.closeSubpath();
    QLinearGradient rock(0, h * 0.2, 0, h * 0.62);
    rock.setColorAt(0, month <= 4 || month >= 11 ? QColor(250, 250, 255) : QColor(170, 170, 180));
    rock.setColorAt(0.35, QColor(120, 120, 135));
    rock.setColorAt(1, s.far.darker(130));
    p.fillPath(peaks, rock);
    QLinearGradient lake(0, h * 0.62, 0, h);
    lake.setColorAt(0, month <= 2 || month == 12 ? QColor(190, 210, 230) : QColor(40, 110, 170));
    lake.setColorAt(1, QColor(20, 60, 110));
    p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), lake);
    p.setOpacity(0.25);
    p.drawImage(QRectF(0, h * 0.62, w, h * 0.25), image.copy(0, int(h * 0.37), w, int(h * 0.25)).mirrored(false, true));
    p.setOpacity(1);
    for (int i = 0; i < 6; ++i) Tree(p, QPointF(w * (0.05 + 0.07 * i), h * 0.66), h * 0.16, s.foliage.darker(120), 0);
  } else {  // a coast with cliffs
    QLinearGradient sea(0, h * 0.55, 0, h);
    sea.setColorAt(0, s.skyBottom.darker(140));
    sea.setColorAt(1, QColor(20, 70, 110));
    p.fillRect(QRectF(0, h * 0.55, w, h * 0.45), sea);
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    for (int i = 0; i < 10; ++i) p.drawLine(QPointF((i * 131) % w, h * (0.62 + 0.035 * i)), QPointF((i * 131) % w + 40, h * (0.62 + 0.035 * i)));
    QPainterPath cliff;
    cliff.moveTo(w, h);
    cliff.lineTo(w * 0.45, h);
    cliff.cubicTo(w * 0.52, h * 0.75, w * 0.5, h * 0.5, w * 0.62, h * 0.42);
    cliff.lineTo(w, h * 0.38);
    cliff.closeSubpath();
    QLinearGradient stone(w * 0.5, 0, w, 0);
    stone.setColorAt(0, QColor(230, 225, 210));
    stone.setColorAt(1, QColor(170, 160, 140));
    p.fillPath(cliff, stone);
    QPainterPath turf;
    turf.moveTo(w * 0.62, h * 0.42);
    turf.lineTo(w, h * 0.38);
    turf.lineTo(w, h * 0.45);
    turf.cubicTo(w * 0.8, h * 0.47, w * 0.7, h * 0.44, w * 0.6, h * 0.46);
    turf.closeSubpath();
    p.fillPath(turf, s.near);
    // A lighthouse on the headland.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.82, h * 0.22, w * 0.03, h * 0.17));
    p.setBrush(QColor(200, 30, 30));
    p.drawRect(QRectF(w * 0.82, h * 0.28, w * 0.03, h * 0.03));
    p.drawRect(QRectF(w * 0.82, h * 0.34, w * 0.03, h * 0.03));
    p.setBrush(QColor(255, 230, 120));
    p.drawRect(QRectF(w * 0.815, h * 0.19, w * 0.04, h * 0.03));
  }
  QRandomGenerator random(seed + 7);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < s.snow; ++i) {
    p.setBrush(QColor(255, 255, 255, 200));
    const double r = 1 + random.bounded(2.2);
    p.drawEllipse(QPointF(random.bounded(w), random.bounded(h)), r, r);
  }
  for (int i = 0; set == 1 && i < s.blossom; ++i) {
    p.setBrush(month >= 9 ? QColor(210, 110 + random.bounded(60), 30) : QColor(250, 190 + random.bounded(40), 210));
    p.drawEllipse(QPointF(random.bounded(w), h * 0.5 + random.bounded(h * 0.5)), 3.0, 2.0);
  }
  return image;
}

const char* const kMonths[12] = {"January", "February", "March", "April", "May", "June", "July",
                                 "August", "September", "October", "November", "December"};

void NatureTemplate(const ShippedFile& f, int set) {
  Paint(f, QColor(30, 40, 50), [&](QPainter& p) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const double cw = (f.width - 10) / 4.0, ch = (f.height - 10) / 3.0;
    p.setFont(Font(12));
    for (int m = 0; m < 12; ++m) {
      const QRectF cell(5 + (m % 4) * cw, 5 + (m / 4) * ch, cw, ch);
      const QRectF thumb = cell.adjusted(4, 4, -4, -20);
      p.drawImage(thumb, MonthScene(set, m + 1, 240, 180));
      p.setPen(QPen(QColor(220, 220, 230), 1));
      p.setBrush(Qt::NoBrush);
      p.drawRect(thumb);
      p.setPen(Qt::white);
      p.drawText(QRectF(cell.left(), thumb.bottom() + 2, cell.width(), 16), Qt::AlignCenter, kMonths[m]);
    }
  });
}

// ---------------------------------------------------------------- small pictures

void BrushPattern(const ShippedFile& f, bool second) {
  QImage image = Canvas(f.width, f.height, Qt::white);
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x)
      if (second ? (x + y) % 4 == 0 : (x % 2 == 0 && y % 2 == 0)) image.setPixelColor(x, y, QColor(160, 160, 160));
  Save(image, f.path);
}

void TrayIcon(const ShippedFile& f) {
  const QString name = QFileInfo(QString::fromStdString(orbisal::ToDiskPath(f.path))).baseName();
  QImage image(f.width, f.height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF c(f.width / 2.0, f.height / 2.0);
  const double r = f.width * 0.46;
  if (name == "BUSY_BEE") {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 230, 255, 200));
    p.drawEllipse(c + QPointF(-4, -9), 6, 8);
    p.drawEllipse(c + QPointF(5, -9), 6, 8);
    p.setBrush(QColor(250, 200, 20));
    p.drawEllipse(c + QPointF(0, 2), 11, 8);
    p.setBrush(Qt::black);
    for (int stripe = -1; stripe <= 1; ++stripe) p.drawRect(QRectF(c.x() + stripe * 6 - 1.5, c.y() - 5, 3, 14));
    p.drawEllipse(c + QPointF(12, 1), 4, 4);
  } else {
    QString kind = name.mid(name.startsWith('Z') ? 1 : 3);  // NIGHT, DAY, TWI
    if (name == "NADICON") kind = "NIGHT";
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.4);
    const QColor base = kind == "DAY" ? QColor(90, 170, 240) : kind == "TWI" ? QColor(240, 130, 60)
                        : name == "WEBICON" ? QColor(30, 140, 90) : QColor(20, 30, 90);
    g.setColorAt(0, base.lighter(140));
    g.setColorAt(1, base.darker(130));
    p.setPen(QPen(base.darker(170), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    if (kind == "DAY") Sun(p, c, r * 0.38);
    if (kind == "TWI") {
      Sun(p, c + QPointF(0, r * 0.25), r * 0.35, QColor(255, 170, 40));
      p.fillRect(QRectF(c.x() - r, c.y() + r * 0.3, 2 * r, r), QColor(90, 40, 30, 230));
    }
    if (kind == "NIGHT") MoonPhase(p, c, r * 0.55, 0.18, base.darker(110));
    if (name == "WEBICON" || name == "ABOUTICON") {
      p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(c, r * 0.45, r * 0.9);
      p.drawLine(c - QPointF(r, 0), c + QPointF(r, 0));
      p.drawEllipse(c, r * 0.9, r * 0.4);
    }
    if (name == "ABOUTICON") {
      p.setPen(QPen(QColor(255, 220, 80), 2));
      p.drawEllipse(c, r * 1.0, r * 0.35);
    }
    if (name.startsWith('Z')) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(200, 20, 20));
      p.drawEllipse(QPointF(f.width - 8, 8), 7, 7);
      p.setPen(Qt::white);
      p.setFont(Font(10));
      p.drawText(QRectF(f.width - 15, 1, 14, 14), Qt::AlignCenter, "Z");
    }
  }
  p.end();
  Save(image, f.path);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <program folder> <folder of coastlines.txt>\n", argv[0]);
    return 2;
  }
  g_root = QString::fromLocal8Bit(argv[1]);
  LoadLand(QString::fromLocal8Bit(argv[2]));
  g_moonMap = QImage(QString::fromLocal8Bit(argv[2]) + "/moon_map.png");
  if (g_moonMap.isNull()) {
    std::fprintf(stderr, "the moon map %s/moon_map.png does not read\n", argv[2]);
    return 1;
  }

  int category = 0, weather = 0;
  for (const ShippedFile& f : orbisal::ShippedFiles()) {
    const QString path = QString::fromStdString(f.path);
    const QString base = QFileInfo(QString::fromStdString(orbisal::ToDiskPath(f.path))).completeBaseName();
    switch (f.kind) {
      case ShippedFileKind::Bitmap:
        if (f.width == 16 && path.contains(" - ")) CategoryIcon(f, category++);
        else if (f.width == 48 && path.contains(" - ")) WeatherIcon(f, ++weather);
        else if (path.startsWith("Moons\\")) MoonPicture(f);
        else if (path.contains("MOON") || base.endsWith("3") || base.endsWith("3B")) PhasePicture(f);
        else if (path.contains("WorldZone")) ZoneMap(f);
        else if (path.contains("Type-42")) ReportPreview(f);
        else if (path.contains("MyBrushBitmap")) BrushPattern(f, path.contains("Bitmap2"));
        break;
      case ShippedFileKind::Jpeg:
        if (path.contains("Seasons_Nature_")) {
          const int set = path.mid(15, 2).toInt();
          if (base == "Template") {
            NatureTemplate(f, set);
          } else {
            int month = 0;
            for (int m = 0; m < 12; ++m)
              if (base.compare(kMonths[m], Qt::CaseInsensitive) == 0) month = m + 1;
            Save(MonthScene(set, month, f.width, f.height), f.path);
          }
        } else if (path.contains("Clouds")) {
          CloudSky(f, path.contains("Clouds2") ? 1 : path.contains("Clouds3") ? 2 : 0);
        } else if (path.contains("Planets")) {
          Planets(f);
        } else if (path.contains("On This Day")) {
          OnThisDayCollage(f);
        } else if (path.contains("Prague")) {
          PragueClock(f);
        } else if (path.contains("About")) {
          AboutScene(f, path.contains("About 2"));
        } else {
          StockPicture(f);
        }
        break;
      case ShippedFileKind::Png: TrayIcon(f); break;
      default: break;
    }
  }
  for (const orbisal::printing::ReportInfo& report : orbisal::printing::kReports) ReportPicture(report);
  return g_ok ? 0 : 1;
}
