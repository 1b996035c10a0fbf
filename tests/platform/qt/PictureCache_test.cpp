#include "platform/qt/PictureCache.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orbisal {
namespace {

namespace fs = std::filesystem;

// A JPEG with detail enough that a wrong scale or a stale copy shows.
void WriteJpeg(const fs::path& file, int width, int height, int shift) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb((x * 7 + shift) % 256, (y * 5) % 256, (x * y + shift) % 256));
  ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "JPG", 90));
}

QImage Expected(const fs::path& file, QSize box) {
  const QImage decoded(QString::fromStdString(file.string()));
  return box.isValid() ? decoded.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation) : decoded;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
}

struct Folder {
  QTemporaryDir dir;
  fs::path root() const { return fs::path(dir.path().toStdString()); }
  fs::path source() const { return root() / "Seashore.JPG"; }
};

// The pixels are those of the decode (and smooth scaling), whether decoded
// or read back from the cache file the first read made.
TEST(PictureCache, ReadsBackExactlyThePixelsOfTheDecode) {
  const QSize boxes[] = {QSize(144, 96), QSize(), QSize(40, 40), QSize(400, 400)};
  for (const QSize box : boxes) {
    Folder f;
    WriteJpeg(f.source(), 190, 136, 0);
    const QImage expected = Expected(f.source(), box);
    const CachedPictureRead first = ReadCachedPicture(f.source(), box, f.root());
    EXPECT_FALSE(first.fromCache);
    EXPECT_EQ(first.image, expected) << box.width();
    EXPECT_TRUE(fs::exists(PictureCacheFile(f.source(), box, f.root())));
    const CachedPictureRead again = ReadCachedPicture(f.source(), box, f.root());
    EXPECT_TRUE(again.fromCache) << box.width();
    EXPECT_EQ(again.image, expected) << box.width();
    EXPECT_EQ(again.image.format(), expected.format());
  }
}

// A cache file left for later is written only when asked, and then holds
// what the read that writes at once writes; a read from the cache leaves
// nothing to write.
TEST(PictureCache, ACacheFileLeftForLaterIsTheOneWrittenAtOnce) {
  Folder f;
  WriteJpeg(f.source(), 190, 136, 0);
  const fs::path file = PictureCacheFile(f.source(), QSize(), f.root());
  ReadCachedPicture(f.source(), QSize(), f.root());
  const std::string atOnce = ReadAll(file);
  fs::remove(file);
  PictureToKeep keep;
  const CachedPictureRead read = ReadCachedPicture(f.source(), QSize(), f.root(), keep);
  EXPECT_FALSE(read.fromCache);
  EXPECT_EQ(read.image, Expected(f.source(), QSize()));
  EXPECT_FALSE(fs::exists(file));
  keep.Write();
  EXPECT_EQ(ReadAll(file), atOnce);
  const CachedPictureRead again = ReadCachedPicture(f.source(), QSize(), f.root(), keep);
  EXPECT_TRUE(again.fromCache);
  EXPECT_TRUE(keep.file.empty());
}

// Each box has a cache file of its own.
TEST(PictureCache, KeepsEachBoxApart) {
  Folder f;
  WriteJpeg(f.source(), 190, 136, 0);
  ReadCachedPicture(f.source(), QSize(144, 96), f.root());
  const CachedPictureRead other = ReadCachedPicture(f.source(), QSize(60, 60), f.root());
  EXPECT_FALSE(other.fromCache);
  EXPECT_EQ(other.image, Expected(f.source(), QSize(60, 60)));
  EXPECT_TRUE(ReadCachedPicture(f.source(), QSize(144, 96), f.root()).fromCache);
}

// A source replaced since (another size, or the same size and a later time)
// is decoded again.
TEST(PictureCache, DecodesASourceChangedSince) {
  struct Change {
    const char* what;
    int width, height;
  } changes[] = {{"other size", 120, 90}, {"same size, later time", 190, 136}};
  for (const Change& change : changes) {
    Folder f;
    const QSize box(144, 96);
    WriteJpeg(f.source(), 190, 136, 0);
    ReadCachedPicture(f.source(), box, f.root());
    const auto time = fs::last_write_time(f.source());
    WriteJpeg(f.source(), change.width, change.height, 77);
    fs::last_write_time(f.source(), time + std::chrono::seconds(5));
    const CachedPictureRead read = ReadCachedPicture(f.source(), box, f.root());
    EXPECT_FALSE(read.fromCache) << change.what;
    EXPECT_EQ(read.image, Expected(f.source(), box)) << change.what;
    EXPECT_TRUE(ReadCachedPicture(f.source(), box, f.root()).fromCache) << change.what;
  }
}

// A damaged cache file is not believed: the picture is decoded and the file
// made whole again.
TEST(PictureCache, RemakesADamagedCacheFile) {
  struct Damage {
    const char* what;
    std::string (*apply)(std::string);
  } damages[] = {
      {"cut short", [](std::string s) { return s.substr(0, s.size() - 1); }},
      {"a byte more", [](std::string s) { return s + 'x'; }},
      {"a pixel changed", [](std::string s) { s[s.size() - 100] ^= 0x10; return s; }},
      {"header only", [](std::string s) { return s.substr(0, 30); }},
      {"empty", [](std::string) { return std::string(); }},
      {"another magic", [](std::string s) { s[0] = 'X'; return s; }},
  };
  for (const Damage& damage : damages) {
    Folder f;
    const QSize box(144, 96);
    WriteJpeg(f.source(), 190, 136, 0);
    ReadCachedPicture(f.source(), box, f.root());
    const fs::path file = PictureCacheFile(f.source(), box, f.root());
    WriteAll(file, damage.apply(ReadAll(file)));
    const CachedPictureRead read = ReadCachedPicture(f.source(), box, f.root());
    EXPECT_FALSE(read.fromCache) << damage.what;
    EXPECT_EQ(read.image, Expected(f.source(), box)) << damage.what;
    EXPECT_TRUE(ReadCachedPicture(f.source(), box, f.root()).fromCache) << damage.what;
  }
}

// A cache that cannot be written costs only the decode; no cache folder, no
// cache; a missing source gives no picture and no file.
TEST(PictureCache, WorksWithoutACache) {
  Folder f;
  const QSize box(144, 96);
  WriteJpeg(f.source(), 190, 136, 0);
  const fs::path blocked = f.root() / "Seashore.JPG" / "cache";  // under a file: never a folder
  for (const fs::path& folder : {blocked, fs::path()}) {
    for (int k = 0; k < 2; ++k) {
      const CachedPictureRead read = ReadCachedPicture(f.source(), box, folder);
      EXPECT_FALSE(read.fromCache);
      EXPECT_EQ(read.image, Expected(f.source(), box));
    }
  }
  const fs::path missing = f.root() / "Missing.JPG";
  EXPECT_TRUE(ReadCachedPicture(missing, box, f.root()).image.isNull());
  EXPECT_FALSE(fs::exists(PictureCacheFile(missing, box, f.root())));
}

}  // namespace
}  // namespace orbisal
