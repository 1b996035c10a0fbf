/*
 * Gives a picture either from a cache file or by decoding and scaling its source.
 * ReadCachedPicture stamps the source with its size and modification time, lets PictureCacheFile
 * derive a file name from path and box, and takes that file's pixels only if ReadCacheFile finds
 * every check met. On a miss it decodes, and CacheFileText builds the new file's bytes into a
 * PictureToKeep, so the disk is written only when Write runs. The overload without that parameter
 * calls Write itself before it returns.
 */
#include "platform/qt/PictureCache.h"

#include "platform/AtomicFileWriter.h"

#include <QColorSpace>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace orbisal {

namespace {

// Header is stored as raw memory, so a change to its fields or to Checksum needs a new text here;
// files with the old one then miss and are remade.
constexpr std::string_view kMagic = "Orbisal picture cache 1\n";

// The fixed fields after the magic; the source path's bytes and then the
// pixels follow.
struct Header {
  std::uint64_t sourceSize = 0;
  std::int64_t sourceTime = 0;  // the file clock's ticks
  std::int32_t boxWidth = 0, boxHeight = 0;
  std::int32_t width = 0, height = 0, format = 0, bytesPerLine = 0;
  std::uint64_t checksum = 0;
  std::uint64_t pathLength = 0;
};

// A checksum of the pixels, eight bytes a step: it tells a damaged file from
// a whole one, nothing more.
std::uint64_t Checksum(const char* data, std::size_t size) {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ size;
  std::size_t i = 0;
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, data + i, 8);
    h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  }
  // Bytes that fill no whole word go in singly: 20 bytes are two words and then four steps here.
  for (; i < size; ++i) h = (h ^ static_cast<unsigned char>(data[i])) * 0x100000001B3ULL;
  return h;
}

struct SourceStamp {
  std::uint64_t size = 0;
  std::int64_t time = 0;
};

bool Stamp(const std::filesystem::path& source, SourceStamp& stamp) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(source, ec);
  if (ec) return false;
  const auto time = std::filesystem::last_write_time(source, ec);
  if (ec) return false;
  stamp = {static_cast<std::uint64_t>(size), static_cast<std::int64_t>(time.time_since_epoch().count())};
  return true;
}

// The pixels a cache file holds when it was made from this source, stamp
// and box and is whole; a null image otherwise. The pixels are read
// straight into the image.
QImage ReadCacheFile(const std::filesystem::path& file, const std::string& sourcePath, const SourceStamp& stamp,
                     QSize box) {
  std::error_code ec;
  const auto fileSize = std::filesystem::file_size(file, ec);
  if (ec) return {};
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  // Sized by the path expected, so a longer stored path still fits the read and is refused by
  // pathLength below.
  std::string head(kMagic.size() + sizeof(Header) + sourcePath.size(), '\0');
  if (fileSize < head.size() || !in.read(head.data(), static_cast<std::streamsize>(head.size())) ||
      std::string_view(head).substr(0, kMagic.size()) != kMagic)
    return {};
  Header h;
  std::memcpy(&h, head.data() + kMagic.size(), sizeof h);
  if (h.sourceSize != stamp.size || h.sourceTime != stamp.time || h.boxWidth != box.width() ||
      h.boxHeight != box.height() || h.pathLength != sourcePath.size() ||
      std::string_view(head).substr(kMagic.size() + sizeof h) != sourcePath)
    return {};
  if (h.width <= 0 || h.height <= 0 || h.format <= QImage::Format_Invalid || h.format >= QImage::NImageFormats)
    return {};
  QImage image(h.width, h.height, static_cast<QImage::Format>(h.format));
  // The pixels arrive as one block, so the line length must equal the stored one or every row
  // after the first would be shifted.
  if (image.isNull() || image.bytesPerLine() != h.bytesPerLine || image.colorCount() != 0) return {};
  const std::size_t pixels = static_cast<std::size_t>(image.sizeInBytes());
  if (fileSize != head.size() + pixels) return {};
  auto* bits = reinterpret_cast<char*>(image.bits());
  if (!in.read(bits, static_cast<std::streamsize>(pixels)) || Checksum(bits, pixels) != h.checksum) return {};
  return image;
}

std::string CacheFileText(const QImage& image, const std::string& sourcePath, const SourceStamp& stamp, QSize box) {
  // sizeInBytes counts the padding of each line: ten RGB888 pixels take 32 bytes, not 30, and all
  // 32 are stored and checksummed.
  const auto* pixels = reinterpret_cast<const char*>(image.constBits());
  const std::size_t size = static_cast<std::size_t>(image.sizeInBytes());
  Header h;
  h.sourceSize = stamp.size;
  h.sourceTime = stamp.time;
  h.boxWidth = box.width();
  h.boxHeight = box.height();
  h.width = image.width();
  h.height = image.height();
  h.format = static_cast<std::int32_t>(image.format());
  h.bytesPerLine = static_cast<std::int32_t>(image.bytesPerLine());
  h.checksum = Checksum(pixels, size);
  h.pathLength = sourcePath.size();
  std::string text(kMagic);
  text.append(reinterpret_cast<const char*>(&h), sizeof h);
  text += sourcePath;
  text.append(pixels, size);
  return text;
}

// Only pixels that stand for themselves are kept: no colour table, no colour
// space of their own.
bool Keepable(const QImage& image) {
  // A failed decode is null and so leaves nothing to keep; the next call tries the source again.
  return !image.isNull() && image.colorCount() == 0 && !image.colorSpace().isValid();
}

}  // namespace

std::filesystem::path PictureCacheFile(const std::filesystem::path& source, QSize box,
                                       const std::filesystem::path& cacheFolder) {
  // The box is in the key, so each size of a picture has its own file. Two keys with the same
  // checksum share a name; ReadCacheFile compares path and box, so the collision is only a miss.
  const std::string key = source.string() + '\n' + std::to_string(box.width()) + 'x' + std::to_string(box.height());
  char name[40];
  std::snprintf(name, sizeof name, "Picture-%016llx.cache",
                static_cast<unsigned long long>(Checksum(key.data(), key.size())));
  return cacheFolder / name;
}

CachedPictureRead ReadCachedPicture(const std::filesystem::path& source, QSize box,
                                    const std::filesystem::path& cacheFolder) {
  PictureToKeep keep;
  CachedPictureRead read = ReadCachedPicture(source, box, cacheFolder, keep);
  keep.Write();
  return read;
}

void PictureToKeep::Write() const {
  if (!file.empty()) WriteFileAtomically(file, text);
}

CachedPictureRead ReadCachedPicture(const std::filesystem::path& source, QSize box,
                                    const std::filesystem::path& cacheFolder, PictureToKeep& keep) {
  // A keep reused from an earlier picture must not write that one's file again after a cache hit.
  keep = {};
  const std::string sourcePath = source.string();
  SourceStamp stamp;
  // The stamp is taken before the decode: if the source is rewritten in between, the cache file
  // carries the old stamp and misses next time.
  const bool cached = !cacheFolder.empty() && Stamp(source, stamp);
  const std::filesystem::path file = cached ? PictureCacheFile(source, box, cacheFolder) : std::filesystem::path();
  if (cached) {
    QImage kept = ReadCacheFile(file, sourcePath, stamp, box);
    if (!kept.isNull()) return {std::move(kept), true};
  }
  QImage image(QString::fromStdString(sourcePath));
  if (!image.isNull() && box.isValid()) image = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // A cache that cannot be written is decoded again next time.
  if (cached && Keepable(image)) keep = {file, CacheFileText(image, sourcePath, stamp, box)};
  return {std::move(image), false};
}

}  // namespace orbisal
