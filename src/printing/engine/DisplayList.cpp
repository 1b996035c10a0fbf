#include "printing/engine/DisplayList.h"

#include "printing/engine/TextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace orbisal::printing {

int Font::EmHeight() const {
  // The size is reckoned in pixels of the font's resolution and those pixels
  // are taken as page units: size 12 at 300 is 50 units high.
  return static_cast<int>(std::lround(size * resolution / 72.0));
}

std::vector<const TextItem*> TextsOf(const RecordedPage& page) {
  std::vector<const TextItem*> texts;
  for (const auto& item : page.items)
    if (const auto* text = std::get_if<TextItem>(&item)) texts.push_back(text);
  return texts;
}

void KeepWordsApart(RecordedPage& page, const TextMeasurer& measurer) {
  std::vector<TextItem*> texts;
  for (auto& item : page.items)
    if (auto* t = std::get_if<TextItem>(&item))
      if (t->width > 0 && t->height > 0 && t->text.find_first_not_of(' ') != std::string::npos) texts.push_back(t);
  // By the top of their cells, so the texts a line can share are near.
  std::sort(texts.begin(), texts.end(), [](const TextItem* a, const TextItem* b) { return a->y > b->y; });
  // Where a text's glyphs are, page y: [bottom, top]; measured when first
  // asked, since most texts have no neighbour near enough to ask.
  std::vector<std::optional<std::pair<int, int>>> inks(texts.size());
  auto ink = [&](std::size_t k) {
    if (!inks[k]) {
      const InkBand band = measurer.Ink(texts[k]->font, texts[k]->text);
      inks[k] = std::pair{texts[k]->y - band.bottom, texts[k]->y - band.top};
    }
    return *inks[k];
  };
  std::size_t from = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    TextItem& a = *texts[i];
    while (texts[from]->y - texts[from]->height > a.y) ++from;  // wholly above a's cell
    const int gap = std::max(1, a.font.EmHeight() / 6);
    const TextItem* next = nullptr;
    for (std::size_t j = from; j < texts.size() && texts[j]->y > a.y - a.height; ++j) {
      const TextItem& b = *texts[j];
      if (&b == &a || b.x <= a.x || b.x >= a.x + a.width + gap) continue;
      if (next && b.x >= next->x) continue;
      const auto [aBottom, aTop] = ink(i);
      const auto [bBottom, bTop] = ink(j);
      // On one line when their glyphs share at least half the height of the
      // smaller: a note tucked under a large day number is not.
      const int shared = std::min(aTop, bTop) - std::max(aBottom, bBottom);
      if (2 * shared < std::min(aTop - aBottom, bTop - bBottom)) continue;
      next = &b;
    }
    if (!next) continue;
    const int room = next->x - gap - a.x;
    if (2 * room < a.width) continue;
    if (5 * room >= 4 * a.width) {
      // A little narrower keeps the size.
      a.condense *= static_cast<double>(room) / a.width;
      a.width = room;
      continue;
    }
    // More would squeeze the letters: a smaller size on the same baseline,
    // the largest whose width fits, if one down to half the size does.
    const int em = a.font.EmHeight();
    const int baseline = measurer.Ink(a.font, "H").bottom;
    Font smaller = a.font;
    int fitting = 0;
    for (int low = em / 2, high = em - 1; low <= high;) {
      const int mid = (low + high) / 2;
      smaller.size = mid * 72.0 / a.font.resolution;
      if (measurer.TextWidth(smaller, a.text) * a.condense <= room) {
        fitting = mid;
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
    if (fitting == 0) continue;
    smaller.size = fitting * 72.0 / a.font.resolution;
    a.y -= baseline - measurer.Ink(smaller, "H").bottom;
    a.font = smaller;
    a.width = static_cast<int>(measurer.TextWidth(smaller, a.text) * a.condense);
    a.height = measurer.TextHeight(smaller);
  }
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
  // White shows nothing on the white sheet: a white fill, rule or text box
  // leaves no ink of its own.
  for (const auto& item : page.items) {
    if (const auto* t = std::get_if<TextItem>(&item)) {
      const bool blank = t->text.find_first_not_of(' ') == std::string::npos;
      const bool box = t->opaque && t->background != kWhite;
      if (!blank || box) add(t->x, t->y, t->x + t->width, t->y - t->height);
    } else if (const auto* l = std::get_if<LineItem>(&item)) {
      if (l->pen.colour == kWhite) continue;
      // A thick pen's ink reaches half its width past the line's ends and
      // sides; a hairline's does not count.
      const int half = std::max(l->pen.width, 0) / 2;
      add(std::min(l->x1, l->x2) - half, std::max(l->y1, l->y2) + half, std::max(l->x1, l->x2) + half,
          std::min(l->y1, l->y2) - half);
    } else if (const auto* f = std::get_if<FillItem>(&item)) {
      if (f->brush.style == Brush::Style::kSolid && f->brush.colour == kWhite) continue;
      add(f->rect.left, f->rect.top, f->rect.right, f->rect.bottom);
    } else if (const auto* b = std::get_if<BitmapItem>(&item)) {
      add(b->x, b->y, b->x + b->picture->width, b->y + b->picture->height);
    } else if (const auto* s = std::get_if<StretchItem>(&item)) {
      add(s->rect.left, s->rect.top, s->rect.right, s->rect.bottom);
    }
  }
  return extent.value_or(Rect{});
}

SheetArea PrintableArea(const RecordedPage& page) {
  const Insets& b = page.border;
  return {static_cast<double>(b.left), static_cast<double>(b.top),
          std::max(0.0, static_cast<double>(page.widthUnits - b.left - b.right)),
          std::max(0.0, static_cast<double>(page.heightUnits - b.top - b.bottom))};
}

SheetArea ContentArea(const RecordedPage& page) {
  const SheetArea printable = PrintableArea(page);
  const double mx = std::max(page.marginX, 0), my = std::max(page.marginY, 0);
  const SheetArea inside{printable.left + mx, printable.top + my, printable.width - 2 * mx, printable.height - 2 * my};
  return inside.width > 0 && inside.height > 0 ? inside : printable;
}

Placement FitIntoArea(const Rect& extent, const SheetArea& area) {
  const double w = extent.right - extent.left;
  const double h = extent.top - extent.bottom;
  if (w <= 0 && h <= 0) return {};
  double scale = 0;
  if (w <= 0)
    scale = area.height / h;
  else if (h <= 0)
    scale = area.width / w;
  else
    scale = std::min(area.width / w, area.height / h);
  Placement p;
  p.scale = scale;
  p.dx = area.left + (area.width - scale * w) / 2 - scale * extent.left;
  p.dy = area.top + (area.height - scale * h) / 2 + scale * extent.top;
  return p;
}

Placement PlaceOnSheet(const RecordedPage& page) { return FitIntoArea(PageExtent(page), ContentArea(page)); }

SheetArea PlacedExtent(const RecordedPage& page) {
  const Rect e = PageExtent(page);
  const Placement p = PlaceOnSheet(page);
  return {p.dx + p.scale * e.left, p.dy - p.scale * e.top, p.scale * (e.right - e.left),
          p.scale * (e.top - e.bottom)};
}

int FixedAdvanceMeasurer::TextWidth(const Font& font, std::string_view text) const {
  std::size_t characters = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++characters;  // count UTF-8 characters, not bytes
  return static_cast<int>(characters) * font.EmHeight() / 2;
}

}  // namespace orbisal::printing
