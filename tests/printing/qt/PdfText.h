#pragma once

// Reading a page's PDF back with pdftotext -bbox: every word with its box
// in millimetres from the sheet's top-left corner.

#include "printing/engine/DisplayList.h"

#include <QFont>
#include <QFontMetricsF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace orbisal::printing::pdftext {

inline bool HavePoppler() { return !QStandardPaths::findExecutable("pdftotext").isEmpty(); }

inline QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  if (!p.waitForFinished(60000)) return {};
  return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
  std::string text;
  double left, top, right, bottom;  // mm
};

struct PdfPage {
  double widthMm = 0, heightMm = 0;
  std::vector<Word> words;
};

// The first page of `pdf`.
inline PdfPage ReadPdf(const QString& pdf) {
  const QString bbox = RunTool("pdftotext", {"-bbox", "-l", "1", pdf, "-"});
  PdfPage page;
  static const QRegularExpression size(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression word(
      R"re(<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">([^<]*)</word>)re");
  constexpr double kMm = 25.4 / 72;
  if (auto m = size.match(bbox); m.hasMatch()) {
    page.widthMm = m.captured(1).toDouble() * kMm;
    page.heightMm = m.captured(2).toDouble() * kMm;
  }
  for (auto it = word.globalMatch(bbox); it.hasNext();) {
    auto m = it.next();
    QString text = m.captured(5);
    text.replace("&gt;", ">").replace("&lt;", "<").replace("&quot;", "\"").replace("&apos;", "'").replace("&amp;", "&");
    page.words.push_back({text.toStdString(), m.captured(1).toDouble() * kMm, m.captured(2).toDouble() * kMm,
                          m.captured(3).toDouble() * kMm, m.captured(4).toDouble() * kMm});
  }
  return page;
}

// The recorded texts split at blanks, counted.
inline std::map<std::string, int> RecordedWordCounts(const RecordedPage& page) {
  std::map<std::string, int> counts;
  for (const TextItem* t : TextsOf(page)) {
    const QStringList parts = QString::fromStdString(t->text).split(' ', Qt::SkipEmptyParts);
    for (const QString& w : parts) ++counts[w.toStdString()];
  }
  return counts;
}

inline std::map<std::string, int> WordCounts(const std::vector<Word>& words) {
  std::map<std::string, int> counts;
  for (const Word& w : words) ++counts[w.text];
  return counts;
}

// Where a PDF word's glyphs are, from its box and the font's metrics: the
// box is the font's full height (ascent over descent) at the size drawn and
// the advances of its glyphs across (narrowed with the text when it was
// drawn condensed), so the size, the baseline and the glyphs' own extent
// follow. Millimetres from the sheet's top-left corner; `em` is the size.
struct WordInk {
  const Word* word;
  double left, top, right, bottom, em;
};
inline std::vector<WordInk> InkOf(const std::vector<Word>& words, const QString& family) {
  QFont font(family);
  font.setBold(true);
  font.setPixelSize(1000);
  font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF m(font);
  std::vector<WordInk> inks;
  for (const Word& w : words) {
    const QString text = QString::fromStdString(w.text);
    const double down = (w.bottom - w.top) / (m.ascent() + m.descent());
    const double across = (w.right - w.left) / std::max(1.0, m.horizontalAdvance(text));
    const QRectF ink = m.tightBoundingRect(text);
    const double baseline = w.top + m.ascent() * down;
    inks.push_back({&w, w.left + ink.left() * across, baseline + ink.top() * down, w.left + ink.right() * across,
                    baseline + ink.bottom() * down, 1000 * down});
  }
  return inks;
}

// Every two words of a page that stand too close, one line each: on a line
// (their glyphs share half the height of the smaller's) the one to the right
// starts `lineGap` ems after the other's glyphs end; a word in the row below
// another that it shares some width with starts `rowGap` ems under it; the
// smaller of the two sizes is the em. Words whose glyphs meet are reported
// in any case.
inline std::vector<std::string> CrowdedWords(const std::vector<WordInk>& inks, double lineGap, double rowGap) {
  std::vector<std::string> found;
  auto say = [&found](const WordInk& a, const WordInk& b, const char* what, double gapEm) {
    std::ostringstream s;
    s.precision(3);
    s << '"' << a.word->text << "\" " << what << " \"" << b.word->text << "\" (" << gapEm << " em) at "
      << a.left << ", " << a.top << " mm";
    found.push_back(s.str());
  };
  for (std::size_t i = 0; i < inks.size(); ++i) {
    const WordInk& a = inks[i];
    for (std::size_t j = 0; j < inks.size(); ++j) {
      const WordInk& b = inks[j];
      if (i == j) continue;
      const double em = std::min(a.em, b.em);
      const double sharedDown = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      const double sharedAcross = std::min(a.right, b.right) - std::max(a.left, b.left);
      const bool oneLine = 2 * sharedDown >= std::min(a.bottom - a.top, b.bottom - b.top);
      if (oneLine) {
        // Each pair once: b starts to the right of a.
        if (b.left < a.left || (b.left == a.left && j < i)) continue;
        const double gap = (b.left - a.right) / em;
        if (gap < lineGap) say(a, b, gap < 0 ? "runs into" : "touches", gap);
      } else if (sharedAcross > 0 && b.top > a.top) {
        const double gap = (b.top - a.bottom) / em;
        if (gap < rowGap) say(a, b, gap < 0 ? "overlaps the row below," : "stands on the row below,", gap);
      }
    }
  }
  return found;
}

}  // namespace orbisal::printing::pdftext
