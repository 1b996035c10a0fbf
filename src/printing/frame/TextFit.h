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

// A line of ordinary words: its ascenders, capitals, brackets and
// descenders reach as high and as low as any.
inline constexpr std::string_view kLineSample = "Jly([";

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

// The y of a text's cell that puts the top of its glyphs `pad` units below
// `top` (page y, up positive).
int TopOfGlyphsAt(const TCanvas& canvas, std::string_view text, int top, int pad = 0);

}  // namespace orbisal::printing
