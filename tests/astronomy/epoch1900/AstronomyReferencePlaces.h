#pragma once

// Places of the rise and set tests: latitude north positive, longitude east
// positive (degrees), standard zone (hours east of Greenwich).
namespace orbisal::test {

struct Place {
  const char* name;
  double latitude, longitude, zone;
};

inline constexpr Place kLondon{"London", 51.5074, -0.1278, 0};
inline constexpr Place kNewYork{"New York", 40.7128, -74.0060, -5};
inline constexpr Place kSydney{"Sydney", -33.8688, 151.2093, 10};
inline constexpr Place kTromso{"Tromso", 69.6492, 18.9553, 1};
inline constexpr Place kReykjavik{"Reykjavik", 64.1466, -21.9426, 0};
inline constexpr Place kFairbanks{"Fairbanks", 64.8378, -147.7164, -9};
inline constexpr Place kLongyearbyen{"Longyearbyen", 78.2232, 15.6267, 1};

}  // namespace orbisal::test
