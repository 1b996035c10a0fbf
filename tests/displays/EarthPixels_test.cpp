#include "displays/EarthPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "support/TempDir.h"

namespace orbisal {
namespace {

TEST(EarthPixels, WrittenPixelsReadBackTheSame) {
  testing::TempDir dir;
  EarthPicture picture{3, 2, {0xFF000000u, 0xFF102030u, 0xFFFFFFFFu, 0xFF7F8081u, 0xFF00FF00u, 0xFFABCDEFu}};
  ASSERT_TRUE(WriteEarthPixels(dir.path() / "p.pixels", picture));
  const EarthPicture back = ReadEarthPixels(dir.path() / "p.pixels");
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, picture.pixels);
  // Mapped rather than read, the same pixels, held while a copy is.
  EarthPicture mapped = MapEarthPixels(dir.path() / "p.pixels");
  ASSERT_EQ(mapped.width, 3);
  ASSERT_EQ(mapped.height, 2);
  ASSERT_EQ(mapped.count(), picture.pixels.size());
  const EarthPicture copy = mapped;
  mapped = {};
  EXPECT_TRUE(std::equal(picture.pixels.begin(), picture.pixels.end(), copy.data()));
}

// A file that is not what its header says reads as no picture (the Sundial
// then decodes the JPEG).
TEST(EarthPixels, AFileUnlikeItsHeaderIsNoPicture) {
  testing::TempDir dir;
  const auto write = [&dir](const std::string& name, const std::string& bytes) {
    std::ofstream(dir.path() / name, std::ios::binary) << bytes;
    return dir.path() / name;
  };
  const std::string twoByOne("\x02\x00\x00\x00\x01\x00\x00\x00", 8);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"short header", std::string("\x02\x00\x00", 3)},
      {"a pixel missing", twoByOne + std::string(4, '\xFF')},
      {"a byte too many", twoByOne + std::string(9, '\xFF')},
      {"zero width", std::string(8, '\0')},
      {"huge sides", std::string("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\x7F", 8)},
  };
  for (const auto read : {ReadEarthPixels, MapEarthPixels}) {
    for (const Case& c : cases) EXPECT_EQ(read(write("f.pixels", c.bytes)).width, 0) << c.what;
    EXPECT_EQ(read(dir.path() / "missing.pixels").width, 0);
    EXPECT_EQ(read(dir.path()).width, 0);  // a folder
    EXPECT_EQ(read(write("ok.pixels", twoByOne + std::string(8, '\x11'))).width, 2);
  }
}

}  // namespace
}  // namespace orbisal
