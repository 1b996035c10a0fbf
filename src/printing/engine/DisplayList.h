#pragma once

// A recorded report page: what the page builders drew, in page units of
// 0.1 mm with x to the right from the paper's left edge and y negative
// downwards from its top edge. Every item carries the font, colours, pen and
// brush it was drawn with, resolved at the moment of drawing, so a replay
// needs nothing but the list and the same picture for each item.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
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
  double size = 10;      // points; a size fitted to its room may be fractional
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
// A text drawn narrower than its font (`condense` below 1) keeps its height
// and baseline; `width` is then the narrowed cell.
struct TextItem {
  int x = 0, y = 0;
  std::string text;
  Font font;
  bool opaque = false;
  Colour background = kWhite;
  int width = 0, height = 0;
  double condense = 1;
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

// Distances in from a sheet's edges, in page units.
struct Insets {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const Insets&) const = default;
};

struct RecordedPage {
  RecordedPage() = default;
  RecordedPage(int width, int height, std::vector<DisplayItem> drawn = {})
      : widthUnits(width), heightUnits(height), items(std::move(drawn)) {}
  int widthUnits = 0;   // the paper, 0.1 mm
  int heightUnits = 0;
  std::vector<DisplayItem> items;
  // The border the printer cannot print on, as the sheet lies.
  Insets border;
  // The report's margins inside that border: the left one is kept on the
  // right too, the top one at the bottom. Never negative.
  int marginX = 0, marginY = 0;
};

// The texts of a page in drawing order.
std::vector<const TextItem*> TextsOf(const RecordedPage& page);

class TextMeasurer;
// Keeps the words of a line apart: a text that would run into the next text
// to its right on its line (their glyphs share half the height of the
// smaller's) ends a sixth of its em before that text begins, whatever the
// font's widths: drawn condensed when four fifths of its width or more
// will do, otherwise in the largest smaller size that fits, down to half
// its own, on the same baseline. Texts that start together (one drawn over
// the other) and texts that even half the size would not fit are left as
// they are. The print engine does this as a page ends, after the pages
// have fitted their own texts; what it still finds is a page's oversight.
void KeepWordsApart(RecordedPage& page, const TextMeasurer& measurer);


// What a page draws on: the smallest rectangle (page units, top above
// bottom) that holds every item's ink. What shows nothing on the white
// sheet adds nothing: a blank text, a white fill, rule or text box. All zero
// for an empty page.
Rect PageExtent(const RecordedPage& page);

// A rectangle on the sheet in units from its top-left corner, y downwards.
struct SheetArea {
  double left = 0, top = 0, width = 0, height = 0;
  double right() const { return left + width; }
  double bottom() const { return top + height; }
  bool operator==(const SheetArea&) const = default;
};

// Where a page's drawing goes on its sheet: the page point (x, y) lands at
// (dx + scale x, dy - scale y) from the sheet's top-left corner.
struct Placement {
  double scale = 1, dx = 0, dy = 0;
  bool operator==(const Placement&) const = default;
};

// The sheet inside its border: where anything may be printed.
SheetArea PrintableArea(const RecordedPage& page);
// The printable area less the page's margins on every side; the whole
// printable area when the margins leave no room.
SheetArea ContentArea(const RecordedPage& page);

// Scales the drawing's extent uniformly, up or down, until it meets the
// area's sides in the dimension that binds, and centres it in the other:
// every page fills its own sheet whatever paper its layout was drawn for,
// and nothing reaches past the printable area.
Placement FitIntoArea(const Rect& extent, const SheetArea& area);
Placement PlaceOnSheet(const RecordedPage& page);
// The drawing's extent where PlaceOnSheet puts it.
SheetArea PlacedExtent(const RecordedPage& page);

}  // namespace orbisal::printing
