#pragma once

// Puts this test process in another system time zone (the TZ variable, as
// the C library and Qt's system zone read it) until the object goes, then
// back in the zone it had. Each test process has its own environment, so
// tests running side by side do not see each other's zone.

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orbisal::testing {

class ScopedSystemZone {
 public:
  // `zone`: a tz database name ("UTC", "Pacific/Auckland").
  explicit ScopedSystemZone(const std::string& zone) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
  }
  ~ScopedSystemZone() {
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }
  ScopedSystemZone(const ScopedSystemZone&) = delete;
  ScopedSystemZone& operator=(const ScopedSystemZone&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace orbisal::testing
