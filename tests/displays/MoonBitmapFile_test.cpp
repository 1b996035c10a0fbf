#include "displays/MoonBitmapFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace orbisal {
namespace {

void Put32(std::vector<std::byte>& b, std::size_t at, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<std::byte>(v >> (8 * k));
}
void Put16(std::vector<std::byte>& b, std::size_t at, std::uint16_t v) {
  b[at] = static_cast<std::byte>(v);
  b[at + 1] = static_cast<std::byte>(v >> 8);
}

// A 3 x 2 24-bit bitmap (rows of 9 bytes padded to 12), as a paint program
// writes it: red, green, blue over white, grey, black; `topDown` stores the
// rows in reading order (a negative height).
std::vector<std::byte> SmallBmp(bool topDown) {
  const std::uint8_t top[3][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}};         // b, g, r
  const std::uint8_t bottom[3][3] = {{255, 255, 255}, {128, 128, 128}, {0, 0, 0}};
  std::vector<std::byte> b(54 + 2 * 12);
  b[0] = std::byte{'B'};
  b[1] = std::byte{'M'};
  Put32(b, 2, static_cast<std::uint32_t>(b.size()));
  Put32(b, 10, 54);
  Put32(b, 14, 40);
  Put32(b, 18, 3);
  Put32(b, 22, topDown ? static_cast<std::uint32_t>(-2) : 2u);
  Put16(b, 26, 1);
  Put16(b, 28, 24);
  const auto row = [&b](std::size_t at, const std::uint8_t (&pixels)[3][3]) {
    for (std::size_t x = 0; x < 3; ++x)
      for (std::size_t c = 0; c < 3; ++c) b[at + 3 * x + c] = static_cast<std::byte>(pixels[x][c]);
  };
  row(54, topDown ? top : bottom);
  row(66, topDown ? bottom : top);
  return b;
}

TEST(MoonBitmapFile, ReadsBothRowOrdersOfA24BitBitmap) {
  for (const bool topDown : {false, true}) {
    SCOPED_TRACE(topDown ? "top-down" : "bottom-up");
    const std::optional<MoonBitmap> m = DecodePlainBmp(SmallBmp(topDown));
    ASSERT_TRUE(m.has_value());
    ASSERT_EQ(m->width, 3);
    ASSERT_EQ(m->height, 2);
    EXPECT_EQ(m->at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(m->at(1, 0), 0xFF00FF00u);
    EXPECT_EQ(m->at(2, 0), 0xFF0000FFu);
    EXPECT_EQ(m->at(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(m->at(1, 1), 0xFF808080u);
    EXPECT_EQ(m->at(2, 1), 0xFF000000u);
  }
}

// Another kind of bitmap, or a damaged one, is refused (for the general
// reader to take or to report), never read past its end.
TEST(MoonBitmapFile, RefusesOtherKindsAndDamagedFiles) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::byte>&)> spoil;
  };
  const Case cases[] = {
      {"not a bitmap", [](auto& b) { b[0] = std::byte{'P'}; }},
      {"cut in its header", [](auto& b) { b.resize(40); }},
      {"cut in its last row", [](auto& b) { b.pop_back(); }},
      {"8 bits a pixel", [](auto& b) { Put16(b, 28, 8); }},
      {"32 bits a pixel", [](auto& b) { Put16(b, 28, 32); }},
      {"run-length compressed", [](auto& b) { Put32(b, 30, 1); }},
      {"two planes", [](auto& b) { Put16(b, 26, 2); }},
      {"no width", [](auto& b) { Put32(b, 18, 0); }},
      {"a negative width", [](auto& b) { Put32(b, 18, static_cast<std::uint32_t>(-3)); }},
      {"no height", [](auto& b) { Put32(b, 22, 0); }},
      {"the lowest height", [](auto& b) { Put32(b, 22, 0x80000000u); }},
      {"too wide", [](auto& b) { Put32(b, 18, kMaxMoonBitmapSide + 1); }},
      {"taller than its rows", [](auto& b) { Put32(b, 22, 3); }},
      {"an enormous height", [](auto& b) { Put32(b, 22, 0x7FFFFFFFu); }},
      {"pixels past the end", [](auto& b) { Put32(b, 10, 0xFFFFFFF0u); }},
      {"pixels inside the header", [](auto& b) { Put32(b, 10, 20); }},
      {"a header longer than the file", [](auto& b) { Put32(b, 14, 0xFFFFFFFFu); }},
      {"a header too short", [](auto& b) { Put32(b, 14, 12); }},
  };
  ASSERT_TRUE(DecodePlainBmp(SmallBmp(false)).has_value());
  for (const Case& c : cases) {
    std::vector<std::byte> bytes = SmallBmp(false);
    c.spoil(bytes);
    EXPECT_FALSE(DecodePlainBmp(bytes).has_value()) << c.name;
  }
  EXPECT_FALSE(DecodePlainBmp({}).has_value());
  EXPECT_FALSE(ReadPlainBmp("/nonexistent/Moons/Leftmoon2x.bmp").has_value());
}

}  // namespace
}  // namespace orbisal
