#include "locations/world/AnalogClockMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orbisal {

ShownTime DecodeShownTime(DateTime value, int difHour, int difMinute) {
  const ClockTime c = DecodeTime(value);
  int t = c.hour * 60 + c.minute + difHour * 60 + difMinute;
  if (t < 0) t += 1440;
  return {t / 60, t % 60, c.second};
}

int StoredDifHour(int value, TMorvikAnalogClockMode mode) {
  return value % (mode == TMorvikAnalogClockMode::acmHours12 ? 12 : 24);  // C++ % keeps the sign
}

int StoredDifMinute(int value) { return value % 60; }

double MinuteAngle(double count) { return count * 2 * std::numbers::pi / 60; }

double HourAngle(int hour, int minute, TMorvikAnalogClockMode mode) {
  const int dial = mode == TMorvikAnalogClockMode::acmHours12 ? 12 : 24;
  return (hour % dial) * 2 * std::numbers::pi / dial + MinuteAngle(minute) / dial;
}

FacePoint PointAt(int cx, int cy, double angle, double distance) {
  return {cx + static_cast<int>(std::trunc(std::sin(angle) * distance)),
          cy + static_cast<int>(std::trunc(-std::cos(angle) * distance))};
}

ClockGeometry CalcGeometry(int width, int height, int edge) {
  ClockGeometry g;
  g.centreX = width / 2;
  g.centreY = height / 2;
  const int r0 = std::min(g.centreX, g.centreY) + 10;
  g.margin = std::max(r0 / 8, 6);
  g.handRadius = r0 - (g.margin + edge) - 10;
  g.faceRadius = g.handRadius + g.margin + edge;
  g.tickRadius = g.handRadius + g.margin / 2;
  return g;
}

std::string HourNumeral(int n, TMorvikAnalogClockMode mode) {
  if (mode == TMorvikAnalogClockMode::acmHours24) return std::to_string(n / 5 * 2);
  return n == 0 ? "12" : std::to_string(n / 5);
}

}  // namespace orbisal
