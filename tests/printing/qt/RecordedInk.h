#pragma once

// Where the texts of a recorded page have their glyphs, and which of them
// come too near the page's rules and icons.

#include "printing/engine/DisplayList.h"
#include "printing/engine/TextMeasurer.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace orbisal::printing::recordedink {

// A text's glyphs in page units (y up), narrowed with the text when it is
// drawn condensed.
struct TextInk {
  const TextItem* text;
  double left, top, right, bottom;
  double em;
};

inline std::vector<TextInk> TextInks(const RecordedPage& page, const TextMeasurer& measurer) {
  std::vector<TextInk> inks;
  for (const TextItem* t : TextsOf(page)) {
    if (t->text.find_first_not_of(' ') == std::string::npos) continue;
    const InkBand band = measurer.Ink(t->font, t->text);
    inks.push_back({t, t->x + band.left * t->condense, static_cast<double>(t->y - band.top),
                    t->x + band.right * t->condense, static_cast<double>(t->y - band.bottom),
                    static_cast<double>(t->font.EmHeight())});
  }
  return inks;
}

// Every text whose glyphs come nearer than `gap` ems to a rule (a straight
// line across or down that shows on white paper, its pen's width counted)
// or to an icon, one line each.
inline std::vector<std::string> TextsOnRulesOrIcons(const RecordedPage& page, const TextMeasurer& measurer,
                                                    double gap) {
  struct Box {
    double left, top, right, bottom;
    const char* what;
  };
  std::vector<Box> marks;
  for (const DisplayItem& item : page.items) {
    if (const auto* l = std::get_if<LineItem>(&item)) {
      if (l->pen.colour == kWhite || (l->x1 != l->x2 && l->y1 != l->y2)) continue;
      const double half = std::max(l->pen.width, 1) / 2.0;
      marks.push_back({std::min(l->x1, l->x2) - half, std::max(l->y1, l->y2) + half, std::max(l->x1, l->x2) + half,
                       std::min(l->y1, l->y2) - half, "a rule"});
    } else if (const auto* b = std::get_if<BitmapItem>(&item)) {
      marks.push_back({static_cast<double>(b->x), static_cast<double>(b->y + b->picture->height),
                       static_cast<double>(b->x + b->picture->width), static_cast<double>(b->y), "an icon"});
    }
  }
  std::vector<std::string> found;
  for (const TextInk& t : TextInks(page, measurer)) {
    const double g = gap * t.em;
    for (const Box& m : marks) {
      const bool across = m.left < t.right + g && t.left - g < m.right;
      const bool down = m.bottom < t.top + g && t.bottom - g < m.top;
      if (!across || !down) continue;
      std::ostringstream s;
      s << '"' << t.text->text << "\" comes within " << gap << " em of " << m.what << " at " << t.text->x << ", "
        << t.text->y;
      found.push_back(s.str());
      break;
    }
  }
  return found;
}

}  // namespace orbisal::printing::recordedink
