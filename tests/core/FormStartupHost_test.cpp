#include "core/gui/FormStartupHost.h"

#include "core/gui/PagesF.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "support/TempDir.h"

namespace orbisal {
namespace {

std::string Encoded(const char* format) {
  QImage image(4, 3, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(image.save(&buffer, format));
  return bytes.toStdString();
}

// The start's check of a picture: what its name says is tried first, and a
// picture whose name says another format, or none, is still recognised by
// its contents; bytes that are no picture, or too few for a header, do not
// decode.
TEST(FormStartupHost, APictureDecodesWhateverItsNameSays) {
  const std::string png = Encoded("PNG"), bmp = Encoded("BMP"), jpeg = Encoded("JPG");
  const struct {
    const char* name;
    std::string bytes;
    bool decodes;
  } cases[] = {
      {"Moon.bmp", bmp, true},
      {"MOON.BMP", bmp, true},
      {"Header.JPG", jpeg, true},
      {"Icon.png", png, true},
      {"Misnamed.bmp", png, true},
      {"Misnamed.jpg", bmp, true},
      {"NoExtension", jpeg, true},
      {"Trailing.", png, true},
      {"Text.jpg", "not a picture at all", false},
      {"Cut.bmp", bmp.substr(0, 1), false},
      {"Empty.png", "", false},
  };
  testing::TempDir dir;
  TForm1 form;
  FormStartupHost host(form);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(host.PictureDecodes(dir.Write(c.name, c.bytes)), c.decodes);
  }
}

}  // namespace
}  // namespace orbisal
