#pragma once

// `TMorvikAnalogClock`: the analogue clock, one painted widget of any size.
// It shows the PC's local time shifted by `DifHour`:`DifMinute` (or a fixed
// `Time`), redraws its hands every second over a cached face, and knows
// nothing of locations.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "locations/world/AnalogClockMath.h"

namespace orbisal {

class TMorvikAnalogClock : public QWidget {
  Q_OBJECT

 public:
  // `now` gives the PC's local date-time; the process clock by default.
  explicit TMorvikAnalogClock(QWidget* parent = nullptr, std::function<DateTime()> now = {});

  QSize sizeHint() const override { return {150, 150}; }

  static QString Version() { return QStringLiteral("1.43"); }

  TMorvikAnalogClockMode Mode = TMorvikAnalogClockMode::acmHours12;
  bool UpdateDisplay = true;
  bool UseCurrentTime = true;

  // Face settings: each repaints the whole face.
  void SetColorBack(const QColor& c) { Store(colorBack_, c); }
  void SetColorFace(const QColor& c) { Store(colorFace_, c); }
  void SetColorFaceOutline(const QColor& c) { Store(colorFaceOutline_, c); }
  void SetColorSmallTick(const QColor& c) { Store(colorSmallTick_, c); }
  void SetColorLargeTick(const QColor& c) { Store(colorLargeTick_, c); }
  void SetColorSecondsTick(const QColor& c) { Store(colorSecondsTick_, c); }
  void SetSecondsTick(int v) { Store(secondsTick_, v); }
  void SetSmallTick(int v) { Store(smallTick_, v); }
  void SetLargeTick(int v) { Store(largeTick_, v); }
  void SetShowSecondsTick(bool v) { Store(showSecondsTick_, v); }
  void SetShowSmallTick(bool v) { Store(showSmallTick_, v, true); }
  void SetShowLargeTick(bool v) { Store(showLargeTick_, v, true); }
  void SetShowSeconds(bool v) { Store(showSeconds_, v, true); }
  void SetShowDigitsOnClock(bool v) { Store(showDigits_, v); }
  void SetScaleSecond(double v) { Store(scaleSecond_, v); }
  void SetScaleMinute(double v) { Store(scaleMinute_, v); }
  void SetScaleHour(double v) { Store(scaleHour_, v); }
  void SetImage(const QImage* image) { image_ = image; InvalidateFace(); }
  void SetImageX(int v) { Store(imageX_, v); }
  void SetImageY(int v) { Store(imageY_, v); }
  void SetTextFont(const QFont& font);

  // Hand settings: each runs a tick at once.
  void SetColorHour(const QColor& c) { colorHour_ = c; TimerTick(); }
  void SetColorHourOutline(const QColor& c) { colorHourOutline_ = c; TimerTick(); }
  void SetColorMinute(const QColor& c) { colorMinute_ = c; TimerTick(); }
  void SetColorMinuteOutline(const QColor& c) { colorMinuteOutline_ = c; TimerTick(); }
  void SetColorSecond(const QColor& c) { colorSecond_ = c; TimerTick(); }
  void SetColorSecondOutline(const QColor& c) { colorSecondOutline_ = c; TimerTick(); }
  void SetHourHandWidth(double v) { hourHandWidth_ = v; TimerTick(); }
  void SetMinuteHandWidth(double v) { minuteHandWidth_ = v; TimerTick(); }
  void SetSecondHandWidth(double v) { secondHandWidth_ = v; TimerTick(); }

  // A fixed hand position drawn greyed in place of the live hand; -1 none.
  void SetShadowHour(int v) { StoreAndPaint(shadowHour_, v); }
  void SetShadowMinute(int v) { StoreAndPaint(shadowMinute_, v); }
  void SetShadowSecond(int v) { StoreAndPaint(shadowSecond_, v); }
  void SetTime(DateTime t) { StoreAndPaint(time_, t); }

  void SetDifHour(int v) { difHour_ = StoredDifHour(v, Mode); update(); }
  void SetDifMinute(int v) { difMinute_ = StoredDifMinute(v); update(); }
  int DifHour() const { return difHour_; }
  int DifMinute() const { return difMinute_; }
  DateTime Time() const { return time_; }
  ShownTime Shown() const;

  // The published properties read their fields.
  QColor ColorBack() const { return colorBack_; }
  QColor ColorFace() const { return colorFace_; }
  QColor ColorFaceOutline() const { return colorFaceOutline_; }
  QColor ColorSmallTick() const { return colorSmallTick_; }
  QColor ColorLargeTick() const { return colorLargeTick_; }
  QColor ColorSecondsTick() const { return colorSecondsTick_; }
  QColor ColorHour() const { return colorHour_; }
  QColor ColorHourOutline() const { return colorHourOutline_; }
  QColor ColorMinute() const { return colorMinute_; }
  QColor ColorMinuteOutline() const { return colorMinuteOutline_; }
  QColor ColorSecond() const { return colorSecond_; }
  QColor ColorSecondOutline() const { return colorSecondOutline_; }
  int SecondsTick() const { return secondsTick_; }
  int SmallTick() const { return smallTick_; }
  int LargeTick() const { return largeTick_; }
  bool ShowSecondsTick() const { return showSecondsTick_; }
  bool ShowSmallTick() const { return showSmallTick_; }
  bool ShowLargeTick() const { return showLargeTick_; }
  bool ShowSeconds() const { return showSeconds_; }
  bool ShowDigitsOnClock() const { return showDigits_; }
  double ScaleSecond() const { return scaleSecond_; }
  double ScaleMinute() const { return scaleMinute_; }
  double ScaleHour() const { return scaleHour_; }
  double HourHandWidth() const { return hourHandWidth_; }
  double MinuteHandWidth() const { return minuteHandWidth_; }
  double SecondHandWidth() const { return secondHandWidth_; }
  int ShadowHour() const { return shadowHour_; }
  int ShadowMinute() const { return shadowMinute_; }
  int ShadowSecond() const { return shadowSecond_; }
  int ImageX() const { return imageX_; }
  int ImageY() const { return imageY_; }
  const QFont& TextFont() const { return textFont_; }
  int DigitHalfWidth() const { return digitHalfWidth_; }
  int DigitHalfHeight() const { return digitHalfHeight_; }
  DateTime PreviousTime() const { return previousTime_; }
  // The hand radius of the present size, in pixels.
  int HandRadius() const { return CalcGeometry(width(), height(), Edge()).handRadius; }

  // One tick of the one-second timer: raises the events and redraws the hands.
  void TimerTick();

 signals:
  void OnSecond(TMorvikAnalogClock* sender);
  void OnMinute(TMorvikAnalogClock* sender);
  void OnHour(TMorvikAnalogClock* sender);
  // Any mouse button pressed on the face.
  void MouseDown(Qt::MouseButton button);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override { InvalidateFace(); }
  void changeEvent(QEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  template <typename T>
  void Store(T& field, const T& value, bool resetPrevious = false) {
    field = value;
    if (resetPrevious) previousTime_ = 0;
    InvalidateFace();
  }
  template <typename T>
  void StoreAndPaint(T& field, const T& value) {
    if (field == value) return;
    field = value;
    update();
  }
  void InvalidateFace() {
    faceValid_ = false;
    update();
  }
  void MeasureDigits();
  int Edge() const { return showDigits_ ? digitHalfWidth_ : largeTick_; }
  void DrawFace();
  void DrawTicks(class QPainter& p, const ClockGeometry& g);
  void DrawTickBox(QPainter& p, const QRect& r, const QColor& colour, int bevel);
  void DrawHands(QPainter& p);
  void DrawHand(QPainter& p, const ClockGeometry& g, const QColor& fill, const QColor& outline, double width,
                double length, double angle);
  void RefreshTime();

  std::function<DateTime()> now_;
  QTimer timer_;
  bool busy_ = false;
  QPixmap faceBitmap_;
  bool faceValid_ = false;
  const QImage* image_ = nullptr;
  int imageX_ = -1, imageY_ = -1;
  QFont textFont_;
  int digitHalfWidth_ = 0, digitHalfHeight_ = 0;
  int shadowHour_ = -1, shadowMinute_ = -1, shadowSecond_ = -1;
  double scaleSecond_ = 0.95, scaleMinute_ = 0.95, scaleHour_ = 0.73;
  double hourHandWidth_ = 0.09, minuteHandWidth_ = 0.07, secondHandWidth_ = 0;
  DateTime time_ = 0, previousTime_ = 0;
  bool showDigits_ = false, showSeconds_ = true, showSmallTick_ = true, showLargeTick_ = true,
       showSecondsTick_ = true;
  QColor colorSecondsTick_, colorHour_, colorMinute_, colorSecond_, colorHourOutline_, colorMinuteOutline_,
      colorSecondOutline_, colorSmallTick_, colorLargeTick_, colorFaceOutline_, colorFace_, colorBack_;
  int secondsTick_ = 1, smallTick_ = 2, largeTick_ = 4;
  int difHour_ = 0, difMinute_ = 0;
};

}  // namespace orbisal
