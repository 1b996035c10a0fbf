#pragma once

// The canvas a page builder draws on. It records into the page's display
// list and keeps the drawing state the way the pages expect of a printer's
// canvas: the font starts as Arial 10 in the window-text colour, the brush
// clear; setting a brush colour makes the brush solid, and from then on
// every text is drawn on a box of that colour; an empty font name leaves the
// name as it was.

#include "printing/engine/DisplayList.h"
#include "printing/engine/TextMeasurer.h"

#include <string>
#include <string_view>

namespace orbisal::printing {

class TCanvas {
 public:
  TCanvas(RecordedPage& page, const TextMeasurer& measurer, int fontResolution);

  // Font.
  void SetFontName(std::string_view name);
  void SetFontSize(double size);
  // The size whose em is `em` page units at the font's resolution.
  void SetFontEm(int em);
  void SetFontStyle(bool bold, bool italic);
  void SetFontColour(Colour colour);
  void SetFontResolution(int pixelsPerInch);
  const Font& CurrentFont() const { return font_; }

  // Brush: a colour makes it solid; a pattern picture replaces the colour
  // until it is cleared (a null picture clears it back to solid).
  void SetBrushColour(Colour colour);
  void SetBrushClear();
  void SetBrushPattern(PictureRef pattern);
  const Brush& CurrentBrush() const { return brush_; }

  void SetPenColour(Colour colour);
  void SetPenWidth(int width);
  const Pen& CurrentPen() const { return pen_; }

  void TextOut(int x, int y, std::string_view text);
  int TextWidth(std::string_view text) const;
  int TextHeight() const;
  int InkHeight(std::string_view text) const;
  InkBand Ink(std::string_view text) const;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  // MoveTo then LineTo.
  void Line(int x1, int y1, int x2, int y2);
  // Fills with the current brush; a clear brush fills nothing.
  void FillRect(const Rect& rect);
  void Draw(int x, int y, PictureRef picture);
  void StretchDraw(const Rect& rect, PictureRef picture);

  // The margins the page is drawn with (left x0, top y0 as the pages write
  // it, negative downwards): the replay keeps the drawing that far in from
  // the printable area on every side. Negative margins count as none.
  void SetPageMargins(int x0, int y0);

 private:
  RecordedPage& page_;
  const TextMeasurer& measurer_;
  Font font_;
  Brush brush_;
  Pen pen_;
  int penX_ = 0, penY_ = 0;
};

}  // namespace orbisal::printing
