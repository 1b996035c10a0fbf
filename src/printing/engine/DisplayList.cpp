#include "printing/engine/DisplayList.h"

#include "printing/engine/TextMeasurer.h"

#include <cmath>

namespace orbisal::printing {

int Font::EmHeight() const {
  // The size is reckoned in pixels of the font's resolution and those pixels
  // are taken as page units: size 12 at 300 is 50 units high.
  return static_cast<int>(std::lround(static_cast<double>(size) * resolution / 72.0));
}

std::vector<const TextItem*> TextsOf(const RecordedPage& page) {
  std::vector<const TextItem*> texts;
  for (const auto& item : page.items)
    if (const auto* text = std::get_if<TextItem>(&item)) texts.push_back(text);
  return texts;
}

int FixedAdvanceMeasurer::TextWidth(const Font& font, std::string_view text) const {
  std::size_t characters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++characters;  // count UTF-8 characters, not bytes
  return static_cast<int>(characters) * font.EmHeight() / 2;
}

}  // namespace orbisal::printing
