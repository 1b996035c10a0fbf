#include "printing/frame/TextFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace orbisal::printing {

namespace {
// A rule's own ink reaches half its pen, a unit, into the cell.
constexpr int kRuleInk = 1;
int Gap(const TCanvas& canvas, double ems) {
  // Whole units, at least the gap (a product a hair over a whole number is that number).
  return static_cast<int>(std::ceil(ems * canvas.CurrentFont().EmHeight() - 1e-9));
}
}  // namespace

int Ems(const TCanvas& canvas, double ems) { return Gap(canvas, ems); }

int FitFont(TCanvas& canvas, const std::function<bool(const TCanvas&)>& fits) {
  const double size = canvas.CurrentFont().size;
  const int em = canvas.CurrentFont().EmHeight();
  if (em <= 1 || fits(canvas)) {
    canvas.SetFontSize(size);
    return em;
  }
  // Widths and heights grow with the em: the largest em that fits lies
  // between one that does (or 1) and one that does not.
  int low = 1, high = em;
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    canvas.SetFontEm(mid);
    if (fits(canvas))
      low = mid;
    else
      high = mid;
  }
  canvas.SetFontEm(low);
  return low;
}

bool FitsAcross(const TCanvas& canvas, std::string_view text, int room) {
  return canvas.TextWidth(text) + Gap(canvas, kGapAcross) <= room;
}

bool FitsAcross(const TCanvas& canvas, const std::vector<std::string>& texts, int room) {
  return std::all_of(texts.begin(), texts.end(), [&](const std::string& t) { return FitsAcross(canvas, t, room); });
}

int FitFieldRows(TCanvas& canvas, const std::vector<std::vector<std::string>>& fields, const std::vector<int>& starts,
                 int end, int pitch) {
  const std::vector<std::string> widest = WidestTexts(canvas, fields);
  return FitFont(canvas, [&](const TCanvas& c) {
    return FitsDown(c, {kLineSample}, pitch) && FitsColumns(c, widest, starts, end);
  });
}

namespace {
std::vector<int> PushedStarts(const TCanvas& canvas, const std::vector<std::string>& widest,
                              const std::vector<int>& starts) {
  std::vector<int> pushed = starts;
  for (std::size_t i = 1; i < pushed.size() && i <= widest.size(); ++i)
    if (!widest[i - 1].empty())
      pushed[i] = std::max(pushed[i], pushed[i - 1] + canvas.TextWidth(widest[i - 1]) + Gap(canvas, kGapAcross));
  return pushed;
}
}  // namespace

std::vector<int> FitPushedFields(TCanvas& canvas, const std::vector<std::vector<std::string>>& fields,
                                 const std::vector<int>& starts, int end, int pitch) {
  const std::vector<std::string> widest = WidestTexts(canvas, fields);
  FitFont(canvas, [&](const TCanvas& c) {
    return FitsDown(c, {kLineSample}, pitch) && FitsColumns(c, widest, PushedStarts(c, widest, starts), end);
  });
  return PushedStarts(canvas, widest, starts);
}

void TextOutWithin(TCanvas& canvas, int x, int y, std::string_view text, int right) {
  if (FitsAcross(canvas, text, right - x)) {
    canvas.TextOut(x, y, text);
    return;
  }
  const double size = canvas.CurrentFont().size;
  const int em = canvas.CurrentFont().EmHeight();
  // "H" stands on the baseline: its glyphs end where the baseline is.
  const int baseline = canvas.Ink("H").bottom;
  FitFont(canvas, [&](const TCanvas& c) { return 2 * c.CurrentFont().EmHeight() <= em || FitsAcross(c, text, right - x); });
  canvas.TextOut(x, y - (baseline - canvas.Ink("H").bottom), text);
  canvas.SetFontSize(size);
}

namespace {
template <typename Texts>
bool RowsFit(const TCanvas& canvas, const Texts& texts, int pitch) {
  int top = 0, bottom = 0;
  bool any = false;
  for (const auto& text : texts) {
    const InkBand ink = canvas.Ink(text);
    if (ink.Height() <= 0) continue;
    top = any ? std::min(top, ink.top) : ink.top;
    bottom = any ? std::max(bottom, ink.bottom) : ink.bottom;
    any = true;
  }
  return !any || bottom - top + Gap(canvas, kGapDown) <= pitch;
}
}  // namespace

bool FitsDown(const TCanvas& canvas, std::initializer_list<std::string_view> texts, int pitch) {
  return RowsFit(canvas, texts, pitch);
}

bool FitsDown(const TCanvas& canvas, const std::vector<std::string>& texts, int pitch) {
  return RowsFit(canvas, texts, pitch);
}

std::vector<std::string> WidestTexts(const TCanvas& canvas, const std::vector<std::vector<std::string>>& columns) {
  std::vector<std::string> widest;
  for (const auto& texts : columns) {
    std::string best;
    int bestWidth = -1;
    for (const std::string& t : texts) {
      const int w = canvas.TextWidth(t);
      if (w > bestWidth) {
        best = t;
        bestWidth = w;
      }
    }
    widest.push_back(best);
  }
  return widest;
}

bool FitsColumns(const TCanvas& canvas, const std::vector<std::string>& texts, const std::vector<int>& starts,
                 int end) {
  for (std::size_t i = 0; i < texts.size() && i < starts.size(); ++i) {
    const int next = i + 1 < starts.size() ? starts[i + 1] : end;
    if (!texts[i].empty() && !FitsAcross(canvas, texts[i], next - starts[i])) return false;
  }
  return true;
}

InkBand InkOf(const TCanvas& canvas, const std::vector<std::string>& texts) {
  InkBand all;
  bool any = false;
  for (const std::string& t : texts) {
    const InkBand ink = canvas.Ink(t);
    if (ink.Height() <= 0) continue;
    if (!any) {
      all = ink;
      any = true;
      continue;
    }
    all.top = std::min(all.top, ink.top);
    all.bottom = std::max(all.bottom, ink.bottom);
    all.left = std::min(all.left, ink.left);
    all.right = std::max(all.right, ink.right);
  }
  return all;
}

int FitCells(TCanvas& canvas, const std::vector<std::string>& texts, int width, int height, double pad) {
  return FitFont(canvas, [&](const TCanvas& c) {
    const int p = Gap(c, pad) + kRuleInk;
    if (InkOf(c, texts).Height() + 2 * p > height) return false;
    return std::all_of(texts.begin(), texts.end(),
                       [&](const std::string& t) { return c.TextWidth(t) + 2 * p <= width; });
  });
}

int CellTextY(const TCanvas& canvas, const std::vector<std::string>& texts, int top, double pad) {
  return top - Gap(canvas, pad) - kRuleInk + InkOf(canvas, texts).top;
}

int CellTextLeft(const TCanvas& canvas, int left, double pad) { return left + Gap(canvas, pad) + kRuleInk; }

int CellTextCentred(const TCanvas& canvas, std::string_view text, int left, int right) {
  return left + (right - left - canvas.TextWidth(text)) / 2;
}

TextPlace KeepInCell(const TCanvas& canvas, TextPlace at, std::string_view text, const InkBand& row, const Rect& cell,
                     double pad) {
  const int p = Gap(canvas, pad) + kRuleInk;
  // Across: the glyphs from x + left to x + right; down: from y - top to y - bottom.
  const InkBand ink = canvas.Ink(text);
  at.x = std::max(std::min(at.x, cell.right - p - ink.right), cell.left + p - ink.left);
  at.y = std::min(std::max(at.y, cell.bottom + p + row.bottom), cell.top - p + row.top);
  return at;
}

void TitleInBand(TCanvas& canvas, std::string_view title, const Rect& band,
                 const std::function<TextPlace(const TCanvas&)>& at) {
  const std::vector<std::string> text = {std::string(title)};
  const int top = std::max(band.top, band.bottom), bottom = std::min(band.top, band.bottom);
  FitCells(canvas, text, std::abs(band.right - band.left), top - bottom, kRuleGap);
  const TextPlace layout = at(canvas);
  const TextPlace place = KeepInCell(canvas, layout, title, canvas.Ink(title), {layout.x - 1, top, layout.x + 1, bottom}, kRuleGap);
  canvas.TextOut(layout.x, place.y, title);
}

int TopOfGlyphsAt(const TCanvas& canvas, std::string_view text, int top, int pad) {
  return top - pad + canvas.Ink(text).top;
}

}  // namespace orbisal::printing
