#pragma once

// Searches for periodic events (phases, apsides) by probing with a routine
// that gives the event nearest to, or within one period of, a probe date.
// The step must be shorter than the period, so that no event is skipped.
// Each search takes a few probes; the bound only keeps any loop finite.

namespace orbisal {

inline constexpr int kMaxEventProbes = 8;

// The first event at or after x: probes from x - step onward by step.
template <class Find>
double FirstEventAtOrAfter(double x, double step, Find find) {
  double probe = x - step;
  double result = probe;
  for (int i = 0; result < x && i < kMaxEventProbes; ++i, probe += step) result = find(probe);
  return result;
}

// The last event at or before x: probes from x + step backward by step.
template <class Find>
double LastEventAtOrBefore(double x, double step, Find find) {
  double probe = x + step;
  double result = probe;
  for (int i = 0; result > x && i < kMaxEventProbes; ++i, probe -= step) result = find(probe);
  return result;
}

}  // namespace orbisal
