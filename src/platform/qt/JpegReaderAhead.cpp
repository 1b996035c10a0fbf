#include "platform/qt/JpegReaderAhead.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include <system_error>

namespace orbisal {

namespace {

void LoadJpegReader() {
  // The reader asked for the JPEG format loads its plugin to ask it about
  // the bytes; these are no picture, and nothing is decoded.
  QByteArray bytes("\xFF\xD8\xFF", 3);
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader(&buffer, "jpeg").canRead();
}

}  // namespace

JpegReaderAhead::JpegReaderAhead() {
  try {
    helper_ = std::thread(LoadJpegReader);
  } catch (const std::system_error&) {
    // No thread: the first JPEG picture loads the plugin.
  }
}

JpegReaderAhead::~JpegReaderAhead() {
  if (helper_.joinable()) helper_.join();
}

}  // namespace orbisal
