#pragma once

// Text metrics in page units. The Qt side measures with the real font; pure
// tests use fixed advances, so a page's geometry can be checked exactly.

#include "printing/engine/DisplayList.h"

#include <string_view>

namespace orbisal::printing {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual int TextWidth(const Font& font, std::string_view text) const = 0;
  virtual int TextHeight(const Font& font) const = 0;
};

// Every character advances half the em; a line is one em high (plus nothing).
class FixedAdvanceMeasurer : public TextMeasurer {
 public:
  int TextWidth(const Font& font, std::string_view text) const override;
  int TextHeight(const Font& font) const override { return font.EmHeight(); }
};

}  // namespace orbisal::printing
