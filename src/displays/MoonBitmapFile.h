#pragma once

// The moon pictures as the program ships them: uncompressed 24-bit Windows
// bitmaps (BITMAPINFOHEADER or a later header, rows bottom-up or top-down,
// each padded to four bytes), read straight into a MoonBitmap of 0xFFRRGGBB
// pixels. Anything else (another depth, compression, a palette) is not read
// here: the caller's general image reader takes it. A file that claims more
// than it holds, or a size beyond kMaxMoonBitmapSide, is refused.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

#include "displays/MoonPicture.h"

namespace orbisal {

inline constexpr int kMaxMoonBitmapSide = 8192;

// The bitmap of a 24-bit uncompressed BMP file's bytes; empty for any other
// or a damaged one.
std::optional<MoonBitmap> DecodePlainBmp(std::span<const std::byte> file);
// The same for a file on disk; empty also when it does not read.
std::optional<MoonBitmap> ReadPlainBmp(const std::filesystem::path& file);

}  // namespace orbisal
