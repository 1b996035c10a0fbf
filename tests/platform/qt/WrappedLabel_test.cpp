#include "platform/qt/WrappedLabel.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>

#include <vector>

namespace orbisal {
namespace {

// The answers are a wrapped QLabel's, for short, long and multi-line texts
// at narrow and wide widths.
TEST(WrappedLabel, AnswersAsAWrappedQLabel) {
  const char* texts[] = {"", "Sun", "Next Full Moon: Saturday 12 October 2024 at 12:34 (in 3 days, 4 hours)",
                         "First line\nSecond, longer line that wraps at the narrow widths"};
  for (const char* text : texts) {
    WrappedLabel ours;
    QLabel plain;
    plain.setWordWrap(true);
    ours.setText(text);
    plain.setText(text);
    for (int width : {40, 120, 300, 900}) EXPECT_EQ(ours.heightForWidth(width), plain.heightForWidth(width)) << text << " " << width;
  }
}

// Once a width gave the fewest lines, wider widths are not measured, and
// the answers stay a QLabel's, in whatever order the widths come.
TEST(WrappedLabel, WidthsWiderThanOneThatFitsAreNotMeasured) {
  const char* texts[] = {"Sun", "Next Full Moon: Saturday 12 October 2024 at 12:34 (in 3 days, 4 hours)",
                         "First line\nSecond, longer line that wraps at the narrow widths", ""};
  const std::vector<int> orders[] = {{900, 600, 1200, 300, 120, 40, 2000}, {40, 120, 300, 600, 900, 1200, 2000}};
  for (const char* text : texts) {
    for (const std::vector<int>& widths : orders) {
      WrappedLabel ours;
      QLabel plain;
      plain.setWordWrap(true);
      ours.setText(text);
      plain.setText(text);
      for (int width : widths)
        EXPECT_EQ(ours.heightForWidth(width), plain.heightForWidth(width)) << text << " " << width;
      // (An empty label's minimum size is not its height at any width.)
      if (*text) {
        EXPECT_LT(ours.Measured(), static_cast<int>(widths.size())) << text;
      }
    }
  }
  WrappedLabel label;
  label.setText("Sun");
  label.heightForWidth(300);
  label.heightForWidth(600);
  label.heightForWidth(900);
  EXPECT_EQ(label.Measured(), 1);
  label.setText("A text long enough to need a second line at three hundred pixels, and more than that");
  QLabel plain(label.text());
  plain.setWordWrap(true);
  EXPECT_EQ(label.heightForWidth(900), plain.heightForWidth(900));  // a new text: measured anew
  EXPECT_EQ(label.heightForWidth(300), plain.heightForWidth(300));
  EXPECT_EQ(label.Measured(), 3);
}

TEST(WrappedLabel, MeasuresEachWidthOnceUntilItsTextOrFontChanges) {
  WrappedLabel label;
  label.setText("Perigee: Thursday 17 October 2024 at 00:48, 357 364 km from the Earth's centre");
  const int narrow = label.heightForWidth(100);
  label.heightForWidth(400);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(label.heightForWidth(100), narrow);
    label.heightForWidth(400);
  }
  EXPECT_EQ(label.Measured(), 2);

  label.setText("Apogee");  // a new text: measured anew
  QLabel plain("Apogee");
  plain.setWordWrap(true);
  EXPECT_EQ(label.heightForWidth(100), plain.heightForWidth(100));
  EXPECT_EQ(label.Measured(), 3);

  QFont big = label.font();
  big.setPointSize(big.pointSize() * 3);
  label.setText("A text wide enough to wrap at a hundred pixels in a large font");
  label.heightForWidth(100);
  label.setFont(big);  // a new font: measured anew
  plain.setText(label.text());
  plain.setFont(big);
  EXPECT_EQ(label.heightForWidth(100), plain.heightForWidth(100));
  EXPECT_EQ(label.Measured(), 5);
}

}  // namespace
}  // namespace orbisal
