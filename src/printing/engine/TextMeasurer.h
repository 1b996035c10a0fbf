#pragma once

// Text metrics in page units. The Qt side measures with the real font; pure
// tests use fixed advances, so a page's geometry can be checked exactly.

#include "printing/engine/DisplayList.h"

#include <string_view>

namespace orbisal::printing {

struct InkBand {
  int top = 0, bottom = 0;
  int Height() const { return bottom - top; }
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual int TextWidth(const Font& font, std::string_view text) const = 0;
  virtual int TextHeight(const Font& font) const = 0;
  // Where the glyphs of `text` are: from the top of the highest to the
  // bottom of the lowest, in units below the top of the text's cell.
  virtual InkBand Ink(const Font& font, std::string_view text) const = 0;
};

// Every character advances half the em; a line is one em high (plus
// nothing), and its glyphs three quarters of it.
class FixedAdvanceMeasurer : public TextMeasurer {
 public:
  int TextWidth(const Font& font, std::string_view text) const override;
  int TextHeight(const Font& font) const override { return font.EmHeight(); }
  InkBand Ink(const Font& font, std::string_view) const override {
    return {font.EmHeight() / 4, font.EmHeight()};
  }
};

}  // namespace orbisal::printing
