#include "printing/engine/DisplayList.h"

#include "printing/engine/TextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

Rect PageExtent(const RecordedPage& page) {
  std::optional<Rect> extent;
  auto add = [&extent](int x1, int y1, int x2, int y2) {
    Rect r{std::min(x1, x2), std::max(y1, y2), std::max(x1, x2), std::min(y1, y2)};
    if (!extent) {
      extent = r;
      return;
    }
    extent->left = std::min(extent->left, r.left);
    extent->top = std::max(extent->top, r.top);
    extent->right = std::max(extent->right, r.right);
    extent->bottom = std::min(extent->bottom, r.bottom);
  };
  for (const auto& item : page.items) {
    if (const auto* t = std::get_if<TextItem>(&item)) {
      const bool blank = t->text.find_first_not_of(' ') == std::string::npos;
      if (!blank || t->opaque) add(t->x, t->y, t->x + t->width, t->y - t->height);
    } else if (const auto* l = std::get_if<LineItem>(&item)) {
      // A thick pen's ink reaches half its width past the line's ends and
      // sides; a hairline's does not count.
      const int half = std::max(l->pen.width, 0) / 2;
      add(std::min(l->x1, l->x2) - half, std::max(l->y1, l->y2) + half, std::max(l->x1, l->x2) + half,
          std::min(l->y1, l->y2) - half);
    } else if (const auto* f = std::get_if<FillItem>(&item)) {
      add(f->rect.left, f->rect.top, f->rect.right, f->rect.bottom);
    } else if (const auto* b = std::get_if<BitmapItem>(&item)) {
      add(b->x, b->y, b->x + b->picture->width, b->y + b->picture->height);
    } else if (const auto* s = std::get_if<StretchItem>(&item)) {
      add(s->rect.left, s->rect.top, s->rect.right, s->rect.bottom);
    }
  }
  return extent.value_or(Rect{});
}

double ShrinkToFit(const Rect& extent, double width, double height) {
  double scale = 1.0;
  if (extent.right > width && extent.right > 0) scale = std::min(scale, width / extent.right);
  if (-extent.bottom > height && extent.bottom < 0) scale = std::min(scale, height / -extent.bottom);
  return std::max(scale, 0.0);
}

SheetFit FitOntoSheet(const Rect& extent, double width, double height) {
  SheetFit fit;
  fit.dx = extent.left < 0 ? -extent.left : 0;
  fit.dy = extent.top > 0 ? extent.top : 0;
  const Rect moved{static_cast<int>(extent.left + fit.dx), static_cast<int>(extent.top - fit.dy),
                   static_cast<int>(extent.right + fit.dx), static_cast<int>(extent.bottom - fit.dy)};
  fit.scale = ShrinkToFit(moved, width, height);
  return fit;
}

int FixedAdvanceMeasurer::TextWidth(const Font& font, std::string_view text) const {
  std::size_t characters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++characters;  // count UTF-8 characters, not bytes
  return static_cast<int>(characters) * font.EmHeight() / 2;
}

}  // namespace orbisal::printing
