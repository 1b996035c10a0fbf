#pragma once

// The font configuration read ahead. The first text the program measures
// makes Qt read the system's font configuration (dozens of XML files and the
// font caches) and fill its font database from it, the largest single step
// of a start. Nothing else of the start needs either, so a helper thread
// reads the configuration while the program connects to the display and
// reads its own files, and, once the application object is made, fills
// Qt's database as the first text would; the first text waits only for what
// is left. The configuration is the library's own default one, read by the
// call Qt itself makes and with the locale Qt reads it under (the
// environment's, numbers in the C locale's form), and the database is filled
// by Qt's own call under its own lock, so every font, size and glyph is the
// same as when Qt does both in place. Where no thread can start, Qt does
// both in place as before.

#include <condition_variable>
#include <mutex>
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

  // Once the application object is made and the program's locale set: the
  // helper, the configuration read, goes on to fill Qt's font database.
  // The application must outlive the helper: Wait before it goes.
  void FillFontDatabase();
  // Returns once the helper has ended (at once when it has ended or never
  // started); without FillFontDatabase before, it ends with the
  // configuration read. Call before the first text is measured.
  void Wait();

 private:
  enum class Next { kUndecided, kFill, kEnd };
  void Run();

  std::mutex mutex_;
  std::condition_variable decided_;
  Next next_ = Next::kUndecided;
  std::thread helper_;
};

}  // namespace orbisal
