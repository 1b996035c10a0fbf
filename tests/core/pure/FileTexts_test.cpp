#include "core/texts/FileTexts.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace orbisal {
namespace {

using orbisal::testing::TempDir;

TEST(FileTexts, FindTextInFileAcrossBlocksButNotAcrossZeroBytes) {
  TempDir dir;
  std::string big(40000, 'x');
  big.replace(32766, 5, "<TAG>");           // straddles the 32768-byte block edge
  big.replace(100, 7, std::string("AB\0CDEF", 7));
  auto file = dir.Write("big.bin", big);
  EXPECT_EQ(FindTextInFile(file, "<TAG>", true), 32766);
  EXPECT_EQ(FindTextInFile(file, "<tag>", true), -1);
  EXPECT_EQ(FindTextInFile(file, "<tag>", false), 32766);
  EXPECT_EQ(FindTextInFile(file, "CDEF", true), 103);
  EXPECT_EQ(FindTextInFile(file, "ABCD", true), -1);   // lies across the zero byte
  EXPECT_EQ(FindTextInFile(file, "", true), -1);
  EXPECT_EQ(FindTextInFile(dir.path() / "missing", "x", true), -1);
  auto small = dir.Write("small.txt", "hello world");
  EXPECT_EQ(FindTextInFile(small, "world", true), 6);
  EXPECT_EQ(FindTextInFile(small, "hello", true), 0);
}

TEST(FileTexts, FileSizeTextIsRightAlignedInSevenCharacters) {
  TempDir dir;
  EXPECT_EQ(FileSizeText(dir.Write("a", std::string(1000, 'a'))), "   1000");
  EXPECT_EQ(FileSizeText(dir.Write("b", "")), "      0");
  EXPECT_EQ(FileSizeText(dir.path() / "none"), "      0");
}

TEST(FileTexts, FileSizeTextCountsSizesPastFourGibibytes) {
  TempDir dir;
  auto file = dir.Write("sparse", "");
  std::error_code ec;
  std::filesystem::resize_file(file, 5'000'000'000ULL, ec);  // sparse: takes no disk space
  if (ec) GTEST_SKIP() << "cannot make a sparse file here";
  EXPECT_EQ(FileSizeText(file), "5000000000");
}

}  // namespace
}  // namespace orbisal
