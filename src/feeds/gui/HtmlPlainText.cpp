#include "feeds/gui/HtmlPlainText.h"

#include <QString>
#include <QStringList>
#include <QTextDocumentFragment>

namespace orbisal::feeds {

std::string PlainTextOfHtml(std::string_view html) {
  QString text =
      QTextDocumentFragment::fromHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())))
          .toPlainText();
  text.remove(QChar::ObjectReplacementCharacter);  // where a picture stood
  text.replace(QChar::LineSeparator, '\n');
  text.replace(QChar::ParagraphSeparator, '\n');
  text.replace(QChar::Nbsp, ' ');
  QStringList lines;
  for (const QString& line : text.split('\n')) {
    const QString tidy = line.simplified();
    if (!tidy.isEmpty()) lines << tidy;
  }
  return lines.join('\n').toStdString();
}

}  // namespace orbisal::feeds
