#pragma once

// A picture file's pixels as a page shows them, kept in a small file so a
// later start skips the JPEG decode and the smooth scaling (a 570 x 408
// header picture costs some 6 million instructions to decode and more to
// scale down to a thumbnail; its cached thumbnail is a 50 KB read).
//
// The cache file holds exactly the QImage the decode (and scaling) gave:
// its size, format, every byte of every line. It is used only when it names
// the same source path, the source's size and modification time are those
// it was made from, it was made for the same box, and its pixels' checksum
// and its length are right; otherwise the picture is decoded again and the
// file remade (written atomically). A cache file that cannot be written
// costs only the decode next time.

#include <QImage>
#include <QSize>

#include <filesystem>
#include <string>

namespace orbisal {

struct CachedPictureRead {
  QImage image;            // null when the source cannot be read
  bool fromCache = false;  // read from the cache file, not decoded
};

// The picture at `source`: scaled to fit `box` with its proportions kept
// (QImage::scaled with Qt::KeepAspectRatio and Qt::SmoothTransformation)
// when `box` is valid, else as decoded. `cacheFolder` empty: no cache.
CachedPictureRead ReadCachedPicture(const std::filesystem::path& source, QSize box,
                                    const std::filesystem::path& cacheFolder);

// A cache file still to be written: its place and its bytes.
struct PictureToKeep {
  std::filesystem::path file;
  std::string text;
  // Writes it atomically (nothing when empty); a file that cannot be
  // written costs only the decode next time.
  void Write() const;
};

// As above, but a cache file to be made is left in `keep` instead of being
// written: a caller on a helper thread can hand the picture on first.
CachedPictureRead ReadCachedPicture(const std::filesystem::path& source, QSize box,
                                    const std::filesystem::path& cacheFolder, PictureToKeep& keep);

// The cache file that keeps `source` fitted to `box`.
std::filesystem::path PictureCacheFile(const std::filesystem::path& source, QSize box,
                                       const std::filesystem::path& cacheFolder);

}  // namespace orbisal
