#pragma once

// The arithmetic of the analogue clock: the time its hands show (the PC's
// time shifted by whole hours and minutes), the hand angles on a 12- or
// 24-hour dial, and the face's geometry. Angles are radians clockwise from
// 12 o'clock; lengths are pixels; screen y grows downwards.

#include <string>

#include "platform/DateTime.h"

namespace orbisal {

enum class TMorvikAnalogClockMode { acmHours12, acmHours24 };

struct ShownTime {
  int hour = 0;    // may exceed 23 (the angle takes it modulo the dial)
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
};

// The time of day of `value` shifted by difHour:difMinute, wrapped once
// into the day (the stored offsets keep the sum above -1440).
ShownTime DecodeShownTime(DateTime value, int difHour, int difMinute);

// The stored forms of the offsets: a signed remainder modulo the dial
// (12 or 24 hours) and modulo 60 minutes (-13 on a 12-hour dial is -1).
int StoredDifHour(int value, TMorvikAnalogClockMode mode);
int StoredDifMinute(int value);

double MinuteAngle(double count);                              // minutes or seconds
double HourAngle(int hour, int minute, TMorvikAnalogClockMode mode);

struct FacePoint {
  int x = 0, y = 0;
};
// The point at `angle` and `distance` from (cx, cy), each offset truncated
// toward zero.
FacePoint PointAt(int cx, int cy, double angle, double distance);

struct ClockGeometry {
  int centreX = 0, centreY = 0;
  int margin = 0;
  int handRadius = 0;
  int faceRadius = 0;  // the disc: handRadius + margin + the tick or numeral half-size
  int tickRadius = 0;  // the circle the ticks and numerals stand on
};
// The face of a width x height control; `edge` is the numerals' half-width
// when they are shown, the large tick's half-size otherwise.
ClockGeometry CalcGeometry(int width, int height, int edge);

// The numeral at minute position n (0, 5, ..., 55): "12" at the top of a
// 12-hour dial, "0" at the top of a 24-hour dial with even hours around it.
std::string HourNumeral(int n, TMorvikAnalogClockMode mode);

}  // namespace orbisal
