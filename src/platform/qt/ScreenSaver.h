#pragma once

// The desktop's screen saver, through the freedesktop.org screen-saver
// service on the session bus (org.freedesktop.ScreenSaver). Where the
// desktop offers no such service every call reports that it is not there,
// and the program hides what depends on it. An inhibit lasts until
// UnInhibit or the end of the process.

#include <QString>

#include <optional>

namespace orbisal {

class ScreenSaver {
 public:
  // The service is on the session bus.
  static bool Available();
  // Whether the screen saver is running now; nullopt without the service.
  static std::optional<bool> IsActive();
  // Starts (true) or stops it; false without the service.
  static bool SetActive(bool active);

  // Keeps the screen saver off until UnInhibit (or the process ends).
  bool Inhibit(const QString& reason);
  void UnInhibit();
  bool Inhibited() const { return cookie_ != 0; }

 private:
  unsigned cookie_ = 0;
};

}  // namespace orbisal
