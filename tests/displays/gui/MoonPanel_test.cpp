/*
 * Checks that the moon window opens when given a picture, and that its close button hides it
 * without dropping that picture.
 */
#include "displays/gui/MoonPanel.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace orbisal {
namespace {

TEST(TMoonForm, ShowsThePictureAndCloseOnlyHides) {
  TMoonForm window;
  QImage picture(412, 412, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  window.ShowPicture(picture);
  EXPECT_TRUE(window.isVisible());
  EXPECT_FALSE(window.Image1()->pixmap().isNull());
  window.BitBtn1Click();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.Image1()->pixmap().isNull());  // kept for the next opening
}

}  // namespace
}  // namespace orbisal
