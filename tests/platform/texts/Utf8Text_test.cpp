#include "platform/texts/Utf8Text.h"

#include <gtest/gtest.h>

namespace orbisal {
namespace {

TEST(Utf8Text, EncodesEachLengthAndReplacesWhatIsNoCharacter) {
  const struct {
    char32_t codePoint;
    const char* utf8;
  } cases[] = {
      {U'A', "A"},
      {0xE9, "\xC3\xA9"},
      {0x20AC, "\xE2\x82\xAC"},
      {0x1F600, "\xF0\x9F\x98\x80"},
      {0xD800, "\xEF\xBF\xBD"},    // a lone surrogate
      {0x110000, "\xEF\xBF\xBD"},  // beyond Unicode
      {0, "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    std::string out;
    AppendUtf8(out, c.codePoint);
    EXPECT_EQ(out, c.utf8) << std::hex << static_cast<unsigned long>(c.codePoint);
  }
}

TEST(Utf8Text, Cp1252HighBytesFollowTheCodePage) {
  EXPECT_EQ(Cp1252CodePoint(0x41), U'A');
  EXPECT_EQ(Cp1252CodePoint(0x80), char32_t{0x20AC});  // euro sign
  EXPECT_EQ(Cp1252CodePoint(0x9F), char32_t{0x0178});  // Y with diaeresis
  EXPECT_EQ(Cp1252CodePoint(0x81), char32_t{0xFFFD});  // unassigned
  EXPECT_EQ(Cp1252CodePoint(0xA3), char32_t{0xA3});    // pound sign, Latin-1
}

}  // namespace
}  // namespace orbisal
