#include "locations/gui/TMorvikAnalogClock.h"

#include "platform/qt/QuietWidgets.h"

#include <QBitmap>
#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <cmath>
#include <numbers>

namespace orbisal {

TMorvikAnalogClock::TMorvikAnalogClock(QWidget* parent, std::function<DateTime()> now)
    : QWidget(parent), now_(now ? std::move(now) : std::function<DateTime()>([] { return orbisal::Now(); })) {
  resize(150, 150);
  const QColor buttonFace = palette().color(QPalette::Button);
  colorBack_ = colorFace_ = colorFaceOutline_ = colorSmallTick_ = colorLargeTick_ = buttonFace;
  colorHour_ = colorMinute_ = QColor(0, 128, 128);
  colorSecond_ = colorSecondsTick_ = colorHourOutline_ = colorMinuteOutline_ = colorSecondOutline_ = Qt::black;
  time_ = now_();
  textFont_ = font();
  MeasureDigits();
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &TMorvikAnalogClock::TimerTick);
  // A face nobody sees (another tab, the window in the tray) does not tick.
  RunWhileShown(*this, timer_, [this] { TimerTick(); });
}

void TMorvikAnalogClock::SetTextFont(const QFont& font) {
  textFont_ = font;
  MeasureDigits();
  InvalidateFace();
}

void TMorvikAnalogClock::MeasureDigits() {
  const QFontMetrics m(textFont_);
  const double w = m.averageCharWidth();
  const double h = m.height();
  digitHalfWidth_ = static_cast<int>(std::nearbyint(w + 6 * w / 10));
  digitHalfHeight_ = static_cast<int>(std::nearbyint((h + h / 3) / 2));
}

void TMorvikAnalogClock::changeEvent(QEvent* e) {
  if (e->type() == QEvent::PaletteChange || e->type() == QEvent::FontChange) InvalidateFace();
  QWidget::changeEvent(e);
}

void TMorvikAnalogClock::mousePressEvent(QMouseEvent* e) { emit MouseDown(e->button()); }

ShownTime TMorvikAnalogClock::Shown() const { return DecodeShownTime(time_, difHour_, difMinute_); }

void TMorvikAnalogClock::RefreshTime() {
  if (UseCurrentTime) time_ = now_();
}

void TMorvikAnalogClock::TimerTick() {
  if (busy_) return;
  busy_ = true;
  struct Release {
    bool& flag;
    ~Release() { flag = false; }
  } release{busy_};
  if (!UpdateDisplay || !isVisible()) return;
  const ShownTime now = DecodeShownTime(time_, difHour_, difMinute_);
  const ShownTime before = DecodeShownTime(previousTime_, difHour_, difMinute_);
  emit OnSecond(this);
  if (before.second > now.second) emit OnMinute(this);
  if (before.minute > now.minute) emit OnHour(this);
  previousTime_ = time_;
  RefreshTime();
  update();
}

void TMorvikAnalogClock::DrawTickBox(QPainter& p, const QRect& r, const QColor& colour, int bevel) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRect(r);
  const QColor light = palette().color(QPalette::Light);
  const QColor shadow = palette().color(QPalette::Dark);
  for (int i = 0; i < bevel; ++i) {
    const QRect b = r.adjusted(i, i, -i, -i);
    p.setPen(light);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(shadow);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());
  }
}

void TMorvikAnalogClock::DrawTicks(QPainter& p, const ClockGeometry& g) {
  const double d = g.tickRadius;
  const auto square = [](FacePoint c, int half) { return QRect(c.x - half, c.y - half, 2 * half, 2 * half); };
  if (showSecondsTick_) {
    for (int n = 1; n < 60; ++n) {
      if (n % 5 == 0) continue;
      DrawTickBox(p, square(PointAt(g.centreX, g.centreY, MinuteAngle(n), d), secondsTick_), colorSecondsTick_, 1);
    }
  }
  p.setFont(textFont_);
  for (int n = 0; n < 60; n += 5) {
    const bool quarter = n % 15 == 0;
    if (quarter ? !showLargeTick_ : !showSmallTick_) continue;
    const FacePoint c = PointAt(g.centreX, g.centreY, MinuteAngle(n), d);
    if (showDigits_) {
      // Centred across the box, its top at the box's top.
      const QRect box(c.x - digitHalfWidth_, c.y - digitHalfHeight_, 2 * digitHalfWidth_, 2 * digitHalfHeight_);
      p.setPen(palette().color(QPalette::ButtonText));
      p.drawText(box, Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(HourNumeral(n, Mode)));
    } else if (quarter) {
      DrawTickBox(p, square(c, largeTick_), colorLargeTick_, 2);
    } else {
      DrawTickBox(p, square(c, smallTick_), colorSmallTick_, 1);
    }
  }
}

void TMorvikAnalogClock::DrawFace() {
  const qreal dpr = devicePixelRatioF();
  faceBitmap_ = QPixmap(size() * dpr);
  faceBitmap_.setDevicePixelRatio(dpr);
  faceBitmap_.fill(colorBack_);
  const ClockGeometry g = CalcGeometry(width(), height(), Edge());
  QPainter p(&faceBitmap_);
  p.setRenderHint(QPainter::Antialiasing);
  if (image_ && !image_->isNull()) {
    // The colour of the picture's top-left pixel is transparent.
    const int x = imageX_ == -1 ? width() / 2 - image_->width() / 2 : imageX_;
    const int y = imageY_ == -1 ? height() / 2 - image_->height() / 2 : imageY_;
    QPixmap picture = QPixmap::fromImage(*image_);
    picture.setMask(QBitmap::fromImage(image_->createMaskFromColor(image_->pixel(0, 0), Qt::MaskInColor)));
    p.drawPixmap(x, y, picture);
  } else {
    p.setPen(colorFaceOutline_);
    p.setBrush(colorFace_);
    p.drawEllipse(QPoint(g.centreX, g.centreY), g.faceRadius, g.faceRadius);
  }
  DrawTicks(p, g);
  faceValid_ = true;
}

void TMorvikAnalogClock::DrawHand(QPainter& p, const ClockGeometry& g, const QColor& fill, const QColor& outline,
                                  double width, double length, double angle) {
  const double r = g.handRadius;
  const double half = std::numbers::pi / 2;
  const FacePoint p1 = PointAt(g.centreX, g.centreY, angle - half, r * width);
  const FacePoint p2 = PointAt(g.centreX, g.centreY, angle, r * length);
  const FacePoint p3 = PointAt(g.centreX, g.centreY, angle + half, r * width);
  const FacePoint p4 = PointAt(g.centreX, g.centreY, angle, -(width * 2.5 * r));
  p.setPen(QPen(outline, 1));
  p.setBrush(fill);
  p.drawPolygon(QPolygon({QPoint(p1.x, p1.y), QPoint(p2.x, p2.y), QPoint(p3.x, p3.y), QPoint(p4.x, p4.y)}));
}

void TMorvikAnalogClock::paintEvent(QPaintEvent*) {
  if (!faceValid_ || faceBitmap_.deviceIndependentSize().toSize() != size()) {
    DrawFace();
    previousTime_ = 0;
  }
  // The face is cached; a redraw paints it and then the three hands, in one
  // frame, so the screen never shows a half-drawn clock.
  QPainter p(this);
  p.drawPixmap(0, 0, faceBitmap_);
  DrawHands(p);
}

void TMorvikAnalogClock::DrawHands(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing);
  RefreshTime();
  const ClockGeometry g = CalcGeometry(width(), height(), Edge());
  const ShownTime s = DecodeShownTime(time_, difHour_, difMinute_);
  const QColor grey(128, 128, 128);
  if (shadowHour_ == -1) {
    DrawHand(p, g, colorHour_, colorHourOutline_, hourHandWidth_, scaleHour_, HourAngle(s.hour, s.minute, Mode));
  } else {
    DrawHand(p, g, palette().color(QPalette::Button), grey, hourHandWidth_, scaleHour_,
             HourAngle(shadowHour_, s.minute, Mode));
  }
  if (shadowMinute_ == -1) {
    DrawHand(p, g, colorMinute_, colorMinuteOutline_, minuteHandWidth_, scaleMinute_, MinuteAngle(s.minute));
  } else {
    DrawHand(p, g, grey, grey, minuteHandWidth_, scaleMinute_, MinuteAngle(shadowMinute_));
  }
  if (showSeconds_)
    DrawHand(p, g, colorSecond_, colorSecondOutline_, secondHandWidth_, scaleSecond_, MinuteAngle(s.second));
}

}  // namespace orbisal
