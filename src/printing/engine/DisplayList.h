#pragma once

// A recorded report page: what the page builders drew, in page units of
// 0.1 mm with x to the right from the paper's left edge and y negative
// downwards from its top edge. Every item carries the font, colours, pen and
// brush it was drawn with, resolved at the moment of drawing, so a replay
// needs nothing but the list and the same picture for each item.

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace orbisal::printing {

// Colours as the pages write them: 0x00BBGGRR.
using Colour = std::uint32_t;
inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kNavy = 0x800000;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kSilver = 0xC0C0C0;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kGreen = 0x008000;
// The font's default colour: the desktop's window-text colour.
inline constexpr Colour kWindowText = kBlack;

struct RgbColour {
  int red = 0, green = 0, blue = 0;
  bool operator==(const RgbColour&) const = default;
};
// The one place where a page colour becomes red, green and blue.
constexpr RgbColour ToRgb(Colour bgr) {
  return {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF)};
}

// A picture in memory: rows top to bottom, each pixel 0xAARRGGBB.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  bool Empty() const { return width <= 0 || height <= 0; }
};
using PictureRef = std::shared_ptr<const Picture>;

struct Font {
  std::string name = "Arial";
  int size = 10;         // points
  int resolution = 600;  // pixels per inch the size is reckoned at
  bool bold = false;
  bool italic = false;
  Colour colour = kWindowText;
  // The em height in page units, rounded to the nearest unit.
  int EmHeight() const;
  bool operator==(const Font&) const = default;
};

struct Pen {
  Colour colour = kBlack;
  int width = 1;  // page units
  bool operator==(const Pen&) const = default;
};

struct Brush {
  enum class Style { kClear, kSolid, kPattern };
  Style style = Style::kClear;
  Colour colour = kWhite;
  PictureRef pattern;  // kPattern: one pattern pixel per unit, aligned to the page origin
};

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Rect&) const = default;
};

// Text placed by the top-left corner of its cell. `width` and `height` are
// the measured cell; an opaque text fills that cell with `background` first.
struct TextItem {
  int x = 0, y = 0;
  std::string text;
  Font font;
  bool opaque = false;
  Colour background = kWhite;
  int width = 0, height = 0;
};

struct LineItem {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Pen pen;
};

struct FillItem {
  Rect rect;  // as given by the page, not normalised
  Brush brush;
};

// A picture at its own size, one pixel per unit, bottom-left corner at (x, y).
struct BitmapItem {
  int x = 0, y = 0;
  PictureRef picture;
};

// A picture stretched upright into the normalised rectangle.
struct StretchItem {
  Rect rect;
  PictureRef picture;
};

using DisplayItem = std::variant<TextItem, LineItem, FillItem, BitmapItem, StretchItem>;

struct RecordedPage {
  int widthUnits = 0;   // the paper, 0.1 mm
  int heightUnits = 0;
  std::vector<DisplayItem> items;
};

// The texts of a page in drawing order.
std::vector<const TextItem*> TextsOf(const RecordedPage& page);

// What a page draws on: the smallest rectangle (page units, top above
// bottom) that holds every item's ink. A text that shows nothing (empty or
// blank, and not opaque) adds nothing. All zero for an empty page.
Rect PageExtent(const RecordedPage& page);

// The uniform scale, at most 1, that brings what a page draws into a sheet
// of `width` x `height` units measured from the page origin: a layout that
// runs past the paper is shrunk to fit it rather than cut off; one that fits
// is drawn at its own size.
double ShrinkToFit(const Rect& extent, double width, double height);

// How a page goes onto a sheet of `width` x `height` units: moved right by
// `dx` and down by `dy` so nothing starts left of or above the sheet (a
// title above a margin of 0), then scaled by `scale` as ShrinkToFit says
// for what it then reaches. A page on its sheet is left as it is.
struct SheetFit {
  double dx = 0, dy = 0;
  double scale = 1;
  bool operator==(const SheetFit&) const = default;
};
SheetFit FitOntoSheet(const Rect& extent, double width, double height);

}  // namespace orbisal::printing
