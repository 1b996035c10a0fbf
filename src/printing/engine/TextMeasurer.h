#pragma once

// Text metrics in page units. The Qt side measures with the real font; pure
// tests use fixed advances, so a page's geometry can be checked exactly.

#include "printing/engine/DisplayList.h"

#include <string_view>

namespace orbisal::printing {

// Where a text's glyphs are in its cell: `top` and `bottom` below the
// cell's top, `left` and `right` from its left edge (a glyph may reach a
// little past either edge of the advances).
struct InkBand {
  int top = 0, bottom = 0;
  int left = 0, right = 0;
  int Height() const { return bottom - top; }
  int Width() const { return right - left; }
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual int TextWidth(const Font& font, std::string_view text) const = 0;
  virtual int TextHeight(const Font& font) const = 0;
  // Where the glyphs of `text` are: from the top of the highest to the
  // bottom of the lowest, and from the left of the first to the right of
  // the last.
  virtual InkBand Ink(const Font& font, std::string_view text) const = 0;
};

// Every character advances half the em; a line is one em high (plus
// nothing), and its glyphs the lower three quarters of it, across the
// advances.
class FixedAdvanceMeasurer : public TextMeasurer {
 public:
  int TextWidth(const Font& font, std::string_view text) const override;
  int TextHeight(const Font& font) const override { return font.EmHeight(); }
  InkBand Ink(const Font& font, std::string_view text) const override {
    return {font.EmHeight() / 4, font.EmHeight(), 0, TextWidth(font, text)};
  }
};

}  // namespace orbisal::printing
