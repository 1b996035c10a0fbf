#include "printing/qt/QtPageRender.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <cmath>
#include <string>
#include <vector>

namespace orbisal::printing {
namespace {

// What the real font says of a text, worked out afresh at the measurer's
// scale of sixteen times the em.
struct Fresh {
  int width;
  InkBand ink;
};
Fresh Afresh(const Font& font, const std::string& text) {
  QFont q = ToQFont(font);
  q.setPixelSize(std::max(1, font.EmHeight()) * 16);
  QFontMetricsF m(q);
  const QString s = QString::fromStdString(text);
  const QRectF ink = m.tightBoundingRect(s);
  return {static_cast<int>(std::lround(m.horizontalAdvance(s) / 16)),
          {static_cast<int>(std::floor((m.ascent() + ink.top()) / 16)),
           static_cast<int>(std::ceil((m.ascent() + ink.bottom()) / 16)), static_cast<int>(std::floor(ink.left() / 16)),
           static_cast<int>(std::ceil(ink.right() / 16))}};
}

// Asked again, in any order and by a copy, each answer is the one the font
// gives for that font and text: a kept answer never stands for another
// size, weight, slant or face.
TEST(QtTextMeasurer, AKeptAnswerIsTheFontsOwnForThatFontAndText) {
  Font plain;
  plain.size = 10;
  Font bold = plain;
  bold.bold = true;
  Font italic = plain;
  italic.italic = true;
  Font larger = plain;
  larger.size = 14;
  Font other = plain;
  other.name = "DejaVu Sans";
  const std::vector<Font> fonts{plain, bold, italic, larger, other};
  const std::vector<std::string> texts{"Wednesday", "W", "1999", "", "Září"};
  QtTextMeasurer measurer;
  for (int round = 0; round < 2; ++round) {
    const QtTextMeasurer asked = round == 0 ? measurer : QtTextMeasurer(measurer);
    for (const Font& font : fonts) {
      for (const std::string& text : texts) {
        SCOPED_TRACE(font.name + " " + std::to_string(font.size) + (font.bold ? " bold" : "") +
                     (font.italic ? " italic" : "") + " '" + text + "' round " + std::to_string(round));
        const Fresh fresh = Afresh(font, text);
        EXPECT_EQ(asked.TextWidth(font, text), fresh.width);
        const InkBand ink = asked.Ink(font, text);
        EXPECT_EQ(ink.top, fresh.ink.top);
        EXPECT_EQ(ink.bottom, fresh.ink.bottom);
        EXPECT_EQ(ink.left, fresh.ink.left);
        EXPECT_EQ(ink.right, fresh.ink.right);
      }
    }
  }
  EXPECT_LT(measurer.TextWidth(plain, "Wednesday"), measurer.TextWidth(larger, "Wednesday"));
}

}  // namespace
}  // namespace orbisal::printing
