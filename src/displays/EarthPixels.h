#pragma once

// The Earth pictures' pixels as the build decodes them once from the JPEG
// files, so the Sundial's first drawing reads them instead of decoding two
// 2048 x 1024 JPEGs. The file: the width and the height as 32-bit
// little-endian numbers, then width x height pixels 0xAARRGGBB, row by row
// from the top, each little-endian.

#include <filesystem>

#include "displays/DayNightMap.h"

namespace orbisal {

// The picture in the file, or an empty one (width 0) when the file is
// missing, its size is not the one its header gives, or the header is out
// of range (above 16384 on a side).
EarthPicture ReadEarthPixels(const std::filesystem::path& file);

// The same picture with its pixels left in the file, mapped into memory:
// only the pages a view samples are brought in, from the system's cache of
// the file, and they go when the last copy of the picture does. Empty as
// ReadEarthPixels is; on a machine of the other byte order it reads.
EarthPicture MapEarthPixels(const std::filesystem::path& file);

// Writes `picture` atomically; false when it could not be written.
bool WriteEarthPixels(const std::filesystem::path& file, const EarthPicture& picture);

}  // namespace orbisal
