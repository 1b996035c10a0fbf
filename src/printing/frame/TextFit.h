#pragma once

// Text fitted to the room a layout gives it. The layouts' steps and sizes
// suit one font's widths at one resolution; in a wider font, or in the
// larger text of 360 dpi, the same texts would run into their neighbours
// on the line or into the rows above and below. These bring the canvas
// font down until they keep clear of them: never up, and one page unit of
// em height at a time, so a size can be fractional.

#include "printing/engine/PageCanvas.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orbisal::printing {

// The clearance fitted text keeps, in ems of its font: after a text, before
// the next one on its line (a space is about a third of an em), and between
// the lowest glyph of a row and the highest of the next.
inline constexpr double kGapAcross = 0.25;
inline constexpr double kGapDown = 0.12;
// Between a text and the rules of its cell: the room a fitted font leaves
// on every side, and the least a text the layout placed is moved to keep.
inline constexpr double kCellPad = 0.15;
inline constexpr double kRuleGap = 0.1;

// A line of ordinary words: its ascenders, capitals, brackets and
// descenders reach as high and as low as any.
inline constexpr std::string_view kLineSample = "Jly([";

// `ems` of the canvas font in whole page units, at least that much.
int Ems(const TCanvas& canvas, double ems);

// The largest em height, up to the canvas font's own, at which
// `fits(canvas)` holds; the canvas keeps that size. Returns the em.
int FitFont(TCanvas& canvas, const std::function<bool(const TCanvas&)>& fits);

// Whether `text`, and the gap after it, fits in `room` across.
bool FitsAcross(const TCanvas& canvas, std::string_view text, int room);
bool FitsAcross(const TCanvas& canvas, const std::vector<std::string>& texts, int room);
// Whether rows of these texts `pitch` apart keep the gap between their
// glyphs: from the highest glyph of any of them to the lowest, and the gap,
// within the pitch.
bool FitsDown(const TCanvas& canvas, std::initializer_list<std::string_view> texts, int pitch);
bool FitsDown(const TCanvas& canvas, const std::vector<std::string>& texts, int pitch);

// The widest text of each list at the canvas font. Widths grow with the
// size alike, so it stays the widest as the font comes down: a table is
// fitted by its widest texts alone.
std::vector<std::string> WidestTexts(const TCanvas& canvas, const std::vector<std::vector<std::string>>& columns);
// Whether `texts[i]`, starting at `starts[i]`, ends the gap before
// `starts[i + 1]`, and the last before `end`.
bool FitsColumns(const TCanvas& canvas, const std::vector<std::string>& texts, const std::vector<int>& starts,
                 int end);

// Where the glyphs of all `texts` together are, drawn in the canvas font.
InkBand InkOf(const TCanvas& canvas, const std::vector<std::string>& texts);

// The rows of a list, `pitch` apart, whose fields start at `starts` across
// and hold `fields[i]` (every row's text of field i): the font comes down
// until the rows keep clear of each other and every field's texts end the
// gap before the next field starts (the last before `end`). Returns the em.
int FitFieldRows(TCanvas& canvas, const std::vector<std::vector<std::string>>& fields, const std::vector<int>& starts,
                 int end, int pitch);

// As FitFieldRows, but a field too narrow for its texts pushes the fields
// after it right (each field starts where the layout puts it or the gap
// after the widest text of the field before, whichever is further), and the
// font comes down only as far as the last field then ends before `end`.
// Returns the fields' starts in the font in force.
std::vector<int> FitPushedFields(TCanvas& canvas, const std::vector<std::vector<std::string>>& fields,
                                 const std::vector<int>& starts, int end, int pitch);

// Draws `text` at (x, y) in the canvas font, or, when it would not end
// the gap before `right`, in the largest smaller size that does (down to
// half the size), on the same baseline: a long name in a column set smaller
// rather than over the next column. The canvas font stays as it was.
void TextOutWithin(TCanvas& canvas, int x, int y, std::string_view text, int right);

// Ruled cells holding a short text each (day numbers, weekday names):
// the font comes down until every one of `texts` fits a cell `width` by
// `height` keeping `pad` ems clear of its rules all round. Returns the em.
int FitCells(TCanvas& canvas, const std::vector<std::string>& texts, int width, int height, double pad);
// Where such texts go in a cell whose top rule is at `top`: the cell's y
// that puts the highest of their glyphs `pad` ems below the rule, one
// baseline for all of them; and the x `pad` ems in from the left rule, or
// the x that centres `text` between the rules.
int CellTextY(const TCanvas& canvas, const std::vector<std::string>& texts, int top, double pad);
int CellTextLeft(const TCanvas& canvas, int left, double pad);
int CellTextCentred(const TCanvas& canvas, std::string_view text, int left, int right);
// Where the layout put `text`, (x, y), moved as little as it takes for its
// glyphs to keep `pad` ems inside `cell` (page y up): across by its own
// glyphs, down by `row`, the glyphs of the texts it shares a row with, so
// the row keeps one baseline. Where the cell is too small for them, their
// top-left corner is kept.
struct TextPlace {
  int x = 0, y = 0;
};
TextPlace KeepInCell(const TCanvas& canvas, TextPlace at, std::string_view text, const InkBand& row, const Rect& cell,
                     double pad);

// A title between two rules across (`band`, page y up, from the first
// rule's left to its right): the font comes down where the band is lower
// than the title's glyphs or narrower than the title, then `at(canvas)`
// says where the layout puts it in that font, and it is drawn there, moved
// up or down only as far as keeps its glyphs a tenth of an em from the rules.
void TitleInBand(TCanvas& canvas, std::string_view title, const Rect& band,
                 const std::function<TextPlace(const TCanvas&)>& at);

// The y of a text's cell that puts the top of its glyphs `pad` units below
// `top` (page y, up positive).
int TopOfGlyphsAt(const TCanvas& canvas, std::string_view text, int top, int pad = 0);

}  // namespace orbisal::printing
