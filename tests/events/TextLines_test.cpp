#include "events/TextLines.h"

#include <gtest/gtest.h>

#include <string>

#include "support/TempDir.h"

namespace orbisal {
namespace {

// Every byte of a file comes back as it is on the disk, whatever its size;
// a file that is not there, or a folder, does not read and says why.
TEST(ReadWholeFile, GivesEveryByteOrSaysWhyNot) {
  std::string large;
  for (int i = 0; i < 300000; ++i) large += static_cast<char>(i * 7 % 256);
  const struct {
    const char* name;
    std::string bytes;
  } files[] = {
      {"empty.txt", ""},
      {"one.txt", "x"},
      {"lines.txt", std::string("first\r\nsecond\r\n\0third\n\xE9t\xE9\r\n", 27)},
      {"large.bin", large},
  };
  testing::TempDir dir;
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    std::string content = "left over";
    std::string error;
    bool missing = true;
    ASSERT_TRUE(ReadWholeFile(dir.Write(f.name, f.bytes), content, &error, &missing));
    EXPECT_EQ(content, f.bytes);
    EXPECT_FALSE(missing);
  }

  std::string content = "left over", error;
  bool missing = false;
  EXPECT_FALSE(ReadWholeFile(dir.path() / "none.txt", content, &error, &missing));
  EXPECT_TRUE(missing);
  EXPECT_TRUE(content.empty());
  EXPECT_NE(error.find("does not exist"), std::string::npos) << error;

  dir.Write("folder/inside.txt", "x");
  missing = true;
  EXPECT_FALSE(ReadWholeFile(dir.path() / "folder", content, &error, &missing));
  EXPECT_FALSE(missing);
  EXPECT_NE(error.find("it is a folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace orbisal
