#include "displays/MoonBitmapFile.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace orbisal {

namespace {

std::uint32_t Le32(std::span<const std::byte> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
         static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Le16(std::span<const std::byte> b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned>(b[at]) | static_cast<unsigned>(b[at + 1]) << 8);
}

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER; V4 and V5 headers are longer
constexpr std::uint32_t kBiRgb = 0;           // no compression

}  // namespace

std::optional<MoonBitmap> DecodePlainBmp(std::span<const std::byte> file) {
  if (file.size() < kFileHeaderSize + kInfoHeaderSize) return std::nullopt;
  if (file[0] != std::byte{'B'} || file[1] != std::byte{'M'}) return std::nullopt;
  const std::uint32_t pixelsAt = Le32(file, 10);
  const std::uint32_t headerSize = Le32(file, 14);
  if (headerSize < kInfoHeaderSize || headerSize > file.size() - kFileHeaderSize) return std::nullopt;
  const auto width = static_cast<std::int32_t>(Le32(file, 18));
  const auto height = static_cast<std::int32_t>(Le32(file, 22));
  const std::uint16_t planes = Le16(file, 26);
  const std::uint16_t bitsPerPixel = Le16(file, 28);
  const std::uint32_t compression = Le32(file, 30);
  if (planes != 1 || bitsPerPixel != 24 || compression != kBiRgb) return std::nullopt;
  // A negative height stores the rows top-down.
  if (width <= 0 || height == 0 || height == INT32_MIN) return std::nullopt;
  const int rows = std::abs(height);
  if (width > kMaxMoonBitmapSide || rows > kMaxMoonBitmapSide) return std::nullopt;
  // Each row is 3 bytes a pixel, padded to a multiple of 4.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  if (pixelsAt < kFileHeaderSize + headerSize || pixelsAt > file.size()) return std::nullopt;
  if ((file.size() - pixelsAt) / stride < static_cast<std::size_t>(rows)) return std::nullopt;

  MoonBitmap bitmap(width, rows);
  for (int y = 0; y < rows; ++y) {
    const int stored = height > 0 ? rows - 1 - y : y;
    const std::byte* in = file.data() + pixelsAt + static_cast<std::size_t>(stored) * stride;
    std::uint32_t* out = bitmap.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x, in += 3) {
      // Stored blue, green, red.
      out[x] = 0xFF000000u | static_cast<std::uint32_t>(in[2]) << 16 | static_cast<std::uint32_t>(in[1]) << 8 |
               static_cast<std::uint32_t>(in[0]);
    }
  }
  return bitmap;
}

std::optional<MoonBitmap> ReadPlainBmp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  // Larger than the largest bitmap it takes: not one of these.
  constexpr std::streamoff kMaxFile =
      static_cast<std::streamoff>(kMaxMoonBitmapSide) * (kMaxMoonBitmapSide * 3 + 3) + (1 << 16);
  if (size <= 0 || size > kMaxFile) return std::nullopt;
  std::vector<std::byte> bytes(static_cast<std::size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
  return DecodePlainBmp(bytes);
}

}  // namespace orbisal
