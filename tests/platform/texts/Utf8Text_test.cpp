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

// Whole texts both ways: the record files' bytes as the window shows them.
TEST(Utf8Text, Cp1252TextsTurnIntoUtf8AndBack) {
  const struct {
    const char* cp1252;
    const char* utf8;
  } cases[] = {
      {"Caf\xE9", "Caf\xC3\xA9"},                         // Latin-1 letter
      {"\x80" "5", "\xE2\x82\xAC" "5"},                    // euro sign, from the code page's own range
      {"\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},
      {"line\r\nnext", "line\r\nnext"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.cp1252;
    bool lossless = false;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, &lossless), c.cp1252) << c.utf8;
    EXPECT_TRUE(lossless) << c.utf8;
  }
  EXPECT_EQ(Cp1252ToUtf8("\x81"), "\xEF\xBF\xBD");  // unassigned in the code page
}

TEST(Utf8Text, WhatWindows1252LacksBecomesAQuestionMark) {
  const struct {
    const char* utf8;
    const char* cp1252;
  } cases[] = {
      {"\xE2\x86\x92 next", "? next"},    // an arrow, not in the code page
      {"\xF0\x9F\x98\x80", "?"},           // beyond the basic plane
      {"\xC3", "?"},                        // a sequence cut short
      {"\xEF\xBF\xBD", "?"},                // U+FFFD, which no byte stands for
  };
  for (const auto& c : cases) {
    bool lossless = true;
    EXPECT_EQ(Utf8ToCp1252(c.utf8, &lossless), c.cp1252) << c.utf8;
    EXPECT_FALSE(lossless) << c.utf8;
  }
}

}  // namespace
}  // namespace orbisal
