#pragma once

// The JPEG reader's plugin loaded ahead. The start's first look at a JPEG
// picture has Qt list its image plugins and load the JPEG one with the
// library under it; nothing before needs them, so a helper thread does that
// while the program connects to the display and reads its files, through
// the same general reader and under its lock, and the start's first picture
// finds the plugin loaded. The pictures are read by the same plugin as
// before. Where no thread can start, the first picture loads it as before.

#include <thread>

namespace orbisal {

class JpegReaderAhead {
 public:
  // Starts the helper; the application object must exist.
  JpegReaderAhead();
  // Waits for it, if it still runs: before the application goes.
  ~JpegReaderAhead();
  JpegReaderAhead(const JpegReaderAhead&) = delete;
  JpegReaderAhead& operator=(const JpegReaderAhead&) = delete;

 private:
  std::thread helper_;
};

}  // namespace orbisal
