#include "printing/engine/PageCanvas.h"

namespace orbisal::printing {

TCanvas::TCanvas(RecordedPage& page, const TextMeasurer& measurer, int fontResolution)
    : page_(page), measurer_(measurer) {
  font_.resolution = fontResolution;
}

void TCanvas::SetFontName(std::string_view name) {
  if (!name.empty()) font_.name = std::string(name);
}
void TCanvas::SetFontSize(double size) { font_.size = size; }
void TCanvas::SetFontEm(int em) { font_.size = em * 72.0 / font_.resolution; }
void TCanvas::SetFontStyle(bool bold, bool italic) {
  font_.bold = bold;
  font_.italic = italic;
}
void TCanvas::SetFontColour(Colour colour) { font_.colour = colour; }
void TCanvas::SetFontResolution(int pixelsPerInch) {
  if (pixelsPerInch > 0) font_.resolution = pixelsPerInch;
}

void TCanvas::SetBrushColour(Colour colour) {
  brush_.colour = colour;
  if (brush_.style == Brush::Style::kClear) brush_.style = Brush::Style::kSolid;
}
void TCanvas::SetBrushClear() {
  brush_.style = Brush::Style::kClear;
  brush_.pattern.reset();
}
void TCanvas::SetBrushPattern(PictureRef pattern) {
  brush_.pattern = std::move(pattern);
  brush_.style = brush_.pattern ? Brush::Style::kPattern : Brush::Style::kSolid;
}

void TCanvas::SetPenColour(Colour colour) { pen_.colour = colour; }
void TCanvas::SetPenWidth(int width) { pen_.width = width < 1 ? 1 : width; }

void TCanvas::TextOut(int x, int y, std::string_view text) {
  TextItem item;
  item.x = x;
  item.y = y;
  item.text = std::string(text);
  item.font = font_;
  item.opaque = brush_.style != Brush::Style::kClear;
  item.background = brush_.colour;
  item.width = measurer_.TextWidth(font_, text);
  item.height = measurer_.TextHeight(font_);
  page_.items.emplace_back(std::move(item));
}

int TCanvas::TextWidth(std::string_view text) const { return measurer_.TextWidth(font_, text); }
int TCanvas::TextHeight() const { return measurer_.TextHeight(font_); }
int TCanvas::InkHeight(std::string_view text) const { return measurer_.Ink(font_, text).Height(); }
InkBand TCanvas::Ink(std::string_view text) const { return measurer_.Ink(font_, text); }

void TCanvas::MoveTo(int x, int y) {
  penX_ = x;
  penY_ = y;
}

void TCanvas::LineTo(int x, int y) {
  page_.items.emplace_back(LineItem{penX_, penY_, x, y, pen_});
  penX_ = x;
  penY_ = y;
}

void TCanvas::Line(int x1, int y1, int x2, int y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

void TCanvas::FillRect(const Rect& rect) {
  if (brush_.style == Brush::Style::kClear) return;
  page_.items.emplace_back(FillItem{rect, brush_});
}

void TCanvas::Draw(int x, int y, PictureRef picture) {
  if (!picture || picture->Empty()) return;
  page_.items.emplace_back(BitmapItem{x, y, std::move(picture)});
}

void TCanvas::StretchDraw(const Rect& rect, PictureRef picture) {
  if (!picture || picture->Empty()) return;
  page_.items.emplace_back(StretchItem{rect, std::move(picture)});
}

void TCanvas::SetPageMargins(int x0, int y0) {
  page_.marginX = x0 > 0 ? x0 : 0;
  page_.marginY = y0 < 0 ? -y0 : 0;
}

}  // namespace orbisal::printing
