#pragma once

// Reading a page's PDF back with pdftotext -bbox: every word with its box
// in millimetres from the sheet's top-left corner.

#include "printing/engine/DisplayList.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <map>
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

}  // namespace orbisal::printing::pdftext
