#include "platform/qt/SharedPrimitiveStyle.h"

#include "platform/qt/PlainPixels.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orbisal {

namespace {

bool Whole(qreal value) { return value == std::round(value); }

constexpr int kComplex = 0x10000;  // sets a complex control's number apart from a primitive's
constexpr std::size_t kPictures = 24;  // looks kept at once, the oldest given up first

// What the drawing of `what` reads beyond the palette, the painter's font,
// pen and brushes (kept apart: comparing them is far cheaper than writing
// them out): the option's fields, the rest of the painter's state and the
// kinds of the widget and of its parent (a style may draw a line edit inside
// a list box otherwise). A button's text is left out: a shared element
// draws none. Empty for a kind of option whose fields are not all here.
QByteArray LookOf(int what, const QStyleOption& o, const QPainter& p, const QWidget* w) {
  QByteArray look;
  look.reserve(160);
  const auto put = [&look](auto value) { look.append(reinterpret_cast<const char*>(&value), sizeof value); };
  const auto kind = [](const QObject* object) { return object ? object->metaObject() : nullptr; };
  put(what);
  put(o.type);
  put(o.version);
  put(static_cast<quint32>(o.state));
  put(o.direction);
  put(o.rect);
  put(o.palette.currentColorGroup());
  put(static_cast<quint32>(p.renderHints()));
  put(p.brushOrigin());
  put(p.backgroundMode());
  put(p.deviceTransform().m11());
  put(kind(w));
  put(kind(w ? w->parentWidget() : nullptr));
  switch (o.type) {
    case QStyleOption::SO_Default:
      break;
    case QStyleOption::SO_Frame: {
      const auto& f = static_cast<const QStyleOptionFrame&>(o);
      put(f.lineWidth);
      put(f.midLineWidth);
      put(static_cast<quint32>(f.features));
      put(f.frameShape);
      break;
    }
    case QStyleOption::SO_Button: {
      const auto& b = static_cast<const QStyleOptionButton&>(o);
      put(static_cast<quint32>(b.features));
      put(b.icon.cacheKey());
      put(b.iconSize);
      break;
    }
    case QStyleOption::SO_SpinBox: {
      const auto& s = static_cast<const QStyleOptionSpinBox&>(o);
      put(static_cast<quint32>(s.subControls));
      put(static_cast<quint32>(s.activeSubControls));
      put(s.buttonSymbols);
      put(static_cast<quint32>(s.stepEnabled));
      put(s.frame);
      break;
    }
    default:
      return {};
  }
  return look;
}

// Whether `after` holds the pixels of `before` outside `inner` (both are the
// screen at `around`).
bool SameOutside(const QImage& before, const QImage& after, QRect around, QRect inner) {
  inner.translate(-around.topLeft());
  for (int y = 0; y < before.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
    if (y < inner.top() || y > inner.bottom()) {
      if (!std::equal(a, a + before.width(), b)) return false;
    } else if (!std::equal(a, a + inner.left(), b) ||
               !std::equal(a + inner.right() + 1, a + before.width(), b + inner.right() + 1)) {
      return false;
    }
  }
  return true;
}

}  // namespace

SharedPrimitiveStyle* SharedPrimitiveStyle::Make(std::initializer_list<PrimitiveElement> primitives,
                                                 std::initializer_list<ComplexControl> controls) {
  QStyle* base = QStyleFactory::create(QApplication::style()->name());
  if (!base) return nullptr;
  return new SharedPrimitiveStyle(base, primitives, controls);
}

SharedPrimitiveStyle::SharedPrimitiveStyle(QStyle* base, std::vector<PrimitiveElement> primitives,
                                           std::vector<ComplexControl> controls)
    : QProxyStyle(base), primitives_(std::move(primitives)), controls_(std::move(controls)) {}

void SharedPrimitiveStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const {
  const auto draw = [&] { QProxyStyle::drawPrimitive(element, option, painter, widget); };
  if (option && painter && std::find(primitives_.begin(), primitives_.end(), element) != primitives_.end())
    Share(LookOf(element, *option, *painter, widget), *option, *painter, draw);
  else
    draw();
}

void SharedPrimitiveStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                              QPainter* painter, const QWidget* widget) const {
  const auto draw = [&] { QProxyStyle::drawComplexControl(control, option, painter, widget); };
  if (option && painter && std::find(controls_.begin(), controls_.end(), control) != controls_.end())
    Share(LookOf(kComplex + control, *option, *painter, widget), *option, *painter, draw);
  else
    draw();
}

template <typename Draw>
void SharedPrimitiveStyle::Share(QByteArray look, const QStyleOption& option, QPainter& painter,
                                 const Draw& draw) const {
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
  const QTransform& device = painter.deviceTransform();
  QImage* screen = nullptr;
  QRect place;  // the element on the screen's image, in its pixels
  if (!look.isEmpty() && target && target->devType() == QInternal::Image && device.type() <= QTransform::TxScale &&
      Whole(device.dx()) && Whole(device.dy()) && Whole(device.m11()) && device.m11() == device.m22() &&
      device.m11() > 0 && !painter.hasClipping() && painter.opacity() == 1.0 &&
      painter.compositionMode() == QPainter::CompositionMode_SourceOver) {
    screen = static_cast<QImage*>(target);
    place = device.mapRect(option.rect);
    if (screen->depth() != 32 || place.isEmpty() || !screen->rect().contains(place)) screen = nullptr;
  }
  if (!screen) {
    ++drawn_;
    draw();
    return;
  }
  QRgb colour = 0;
  const bool plain = OneColour(*screen, place, &colour);
  for (const Picture& p : pictures_) {
    if (p.look != look || p.plainBeneath != plain || (plain && p.beneathColour != colour)) continue;
    if (p.palette != option.palette || p.font != painter.font() || p.pen != painter.pen() ||
        p.brush != painter.brush() || p.background != painter.background())
      continue;
    if (!plain && !SamePixels(*screen, place, p.beneath)) continue;
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(option.rect.topLeft()), p.pixels);
    painter.restore();
    ++copied_;
    return;
  }
  // Drawn here, and kept when the drawing stayed inside the element and
  // nothing clipped it.
  QImage beneath;
  if (!plain) beneath = screen->copy(place);
  const int margin = 4 * static_cast<int>(device.m11());
  const QRect around = place.adjusted(-margin, -margin, margin, margin) & screen->rect();
  const QImage before = screen->copy(around);
  ++drawn_;
  draw();
  const QRegion clip = engine->systemClip();  // empty: nothing clipped
  if ((!clip.isEmpty() && !QRegion(place).subtracted(clip).isEmpty()) ||
      !SameOutside(before, screen->copy(around), around, place))
    return;
  QImage pixels = screen->copy(place);
  pixels.setDevicePixelRatio(device.m11());
  if (pictures_.size() == kPictures) pictures_.erase(pictures_.begin());
  pictures_.push_back({std::move(look), option.palette, painter.font(), painter.pen(), painter.brush(),
                       painter.background(), plain, colour, std::move(beneath), std::move(pixels)});
}

}  // namespace orbisal
