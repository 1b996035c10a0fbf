/*
 * Stores Earth pictures as raw pixels: width and height as 32-bit little-endian numbers, then four
 * little-endian bytes per pixel. A file can be read into a vector of its own or mapped, so that
 * its pixels are used where they lie. Both ways return an empty picture on failure, including when
 * the file's length doesn't match its header exactly. Writing builds the whole file in memory
 * before handing it to the atomic writer.
 */
#include "displays/EarthPixels.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/AtomicFileWriter.h"

namespace orbisal {

namespace {

// Bounds what a header can ask for: the largest picture takes 16384 * 16384 * 4 bytes, which is 1
// GiB.
constexpr std::uint32_t kLargestSide = 16384;

// Each byte is widened before its shift, since a top byte of 128 or more shifted as a plain int
// would reach the sign bit. Bytes 00 10 00 00 give 4096.
std::uint32_t LittleEndian(const unsigned char* b) {
  return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
         static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

void PutLittleEndian(std::string& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

}  // namespace

EarthPicture ReadEarthPixels(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size < 8) return {};
  std::ifstream in(file, std::ios::binary);
  unsigned char header[8];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  const std::uint32_t width = LittleEndian(header), height = LittleEndian(header + 4);
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return {};
  const std::uintmax_t count = static_cast<std::uintmax_t>(width) * height;
  // Checked before the pixels are allocated, so a damaged header can't claim memory the file
  // doesn't fill. A 2 x 1 picture must be 8 + 2 * 4 = 16 bytes long.
  if (size != 8 + count * 4) return {};
  EarthPicture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.resize(static_cast<std::size_t>(count));
  // Read straight into the pixels; on a big-endian machine each is turned.
  if (!in.read(reinterpret_cast<char*>(picture.pixels.data()), static_cast<std::streamsize>(count * 4))) return {};
  if constexpr (std::endian::native == std::endian::big) {
    for (std::uint32_t& p : picture.pixels) p = LittleEndian(reinterpret_cast<const unsigned char*>(&p));
  }
  return picture;
}

EarthPicture MapEarthPixels(const std::filesystem::path& file) {
  // A mapping is read-only and used as it lies, which gives the right values only where the
  // machine is little-endian too; elsewhere the pixels are read and turned.
  if constexpr (std::endian::native == std::endian::big) return ReadEarthPixels(file);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st {};
  void* base = MAP_FAILED;
  std::size_t length = 0;
  // At least 8 bytes are needed because the header is read from the mapping before the full length
  // is checked.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 8) {
    length = static_cast<std::size_t>(st.st_size);
    base = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, 0);
  }
  ::close(fd);  // the mapping holds the file
  if (base == MAP_FAILED) return {};
  const auto* bytes = static_cast<const unsigned char*>(base);
  const std::uint32_t width = LittleEndian(bytes), height = LittleEndian(bytes + 4);
  const std::uintmax_t count = static_cast<std::uintmax_t>(width) * height;
  // The sides are tested before the length, so `count * 4` is only worked out for sides within the
  // limit and can't overflow.
  if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide || length != 8 + count * 4) {
    ::munmap(base, length);
    return {};
  }
  EarthPicture picture;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  // The pixels start 8 bytes into the page-aligned mapping, so they are aligned.
  const std::shared_ptr<const void> mapping(base, [length](const void* p) { ::munmap(const_cast<void*>(p), length); });
  // Points at the pixels but shares ownership of the whole mapping, so the file is unmapped when
  // the last copy of the picture goes.
  picture.shared = std::shared_ptr<const std::uint32_t>(mapping, reinterpret_cast<const std::uint32_t*>(bytes + 8));
  return picture;
}

// Writes from `pixels` alone. A picture from MapEarthPixels leaves that vector empty, so it is
// refused with false, as are sides of zero or less.
bool WriteEarthPixels(const std::filesystem::path& file, const EarthPicture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
    return false;
  std::string out;
  out.reserve(8 + picture.pixels.size() * 4);
  PutLittleEndian(out, static_cast<std::uint32_t>(picture.width));
  PutLittleEndian(out, static_cast<std::uint32_t>(picture.height));
  for (std::uint32_t p : picture.pixels) PutLittleEndian(out, p);
  return WriteFileAtomically(file, out);
}

}  // namespace orbisal
