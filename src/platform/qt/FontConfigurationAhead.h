#pragma once

// The font configuration read ahead. The first text the program measures
// makes Qt read the system's font configuration (dozens of XML files and the
// font caches), the largest single step of a start. Nothing else of the
// start needs it, so a helper thread reads it while the program connects to
// the display and reads its own files, and the first text waits only for
// what is left. The configuration is the library's own default one, read by
// the call Qt itself makes and with the locale Qt reads it under (the
// environment's, numbers in the C locale's form), so Qt then finds it read
// and every font, size and glyph is the same as when Qt reads it in place.
// Where no thread can start, Qt reads it in place as before.

#include <thread>

namespace orbisal {

class FontConfigurationAhead {
 public:
  // Starts the helper.
  FontConfigurationAhead();
  // Waits for it, if it still runs.
  ~FontConfigurationAhead();
  FontConfigurationAhead(const FontConfigurationAhead&) = delete;
  FontConfigurationAhead& operator=(const FontConfigurationAhead&) = delete;

  // Returns once the configuration is read (at once when the helper has
  // ended or never started). Call before the first text is measured.
  void Wait();

 private:
  std::thread helper_;
};

}  // namespace orbisal
