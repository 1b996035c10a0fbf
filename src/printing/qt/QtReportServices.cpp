#include "printing/qt/QtReportServices.h"

#include "platform/PathResolver.h"
#include "printing/qt/QtPageRender.h"

#include <QImage>
#include <QMessageBox>
#include <QtDebug>

namespace orbisal::printing {

QtReportServices::QtReportServices(std::filesystem::path programFolder, QWidget* parent)
    : folder_(std::move(programFolder)), parent_(parent) {}

void QtReportServices::Warn(const std::string& text) {
  if (warn) {
    warn(text);
    return;
  }
  QString t = QString::fromStdString(text);
  t.replace('\r', '\n');
  QMessageBox::warning(parent_, QStringLiteral("Warning"), t);
}

PictureRef QtReportServices::LoadPicture(const std::string& relativePath) {
  auto path = PathResolver(folder_).Resolve(relativePath);
  if (!path) return nullptr;
  QImage image(QString::fromStdString(path->string()));
  return FromQImage(image);
}

void QtReportServices::ReportMissingFile(const std::string& relativePath) {
  if (onMissingFile)
    onMissingFile(relativePath);
  else
    qWarning("missing file: %s", relativePath.c_str());
}

}  // namespace orbisal::printing
