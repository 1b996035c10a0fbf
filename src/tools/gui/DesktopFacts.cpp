#include "tools/gui/DesktopFacts.h"

#include <algorithm>

#include <QAudioDevice>
#include <QFontDatabase>
#include <QFrame>
#include <QListWidget>
#include <QLocale>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <QMediaDevices>
#include <QPrinterInfo>
#include <QtGlobal>

#include "platform/qt/ScreenSaver.h"

namespace orbisal::tools {

bool GetIEVersionText(std::string& text) {
  text = std::string("Qt Network ") + qVersion();
  return true;
}

bool HasSoundCard() { return !QMediaDevices::audioOutputs().isEmpty(); }

bool HasMouse() { return true; }

std::string GetDefaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

std::string GetLocaleText(int) { return QLocale::languageToString(QLocale().language()).toStdString(); }

std::vector<DriveSpace> FixedDrives() {
  std::vector<DriveSpace> drives;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid() || !volume.isReady() || !volume.device().startsWith("/dev/")) continue;
    const QByteArray type = volume.fileSystemType();
    if (type == "iso9660" || type == "udf" || type == "squashfs") continue;
    drives.push_back({volume.rootPath().toStdString(), volume.bytesAvailable(), volume.bytesTotal()});
  }
  return drives;
}

void DiskSpaceText(QListWidget& list) {
  list.clear();
  const QChar group = QLocale().groupSeparator().isEmpty() ? QChar(',') : QLocale().groupSeparator().front();
  const char thousands = group.unicode() < 0x80 ? static_cast<char>(group.unicode()) : ',';
  for (const std::string& line : DiskSpaceLines(FixedDrives(), thousands)) list.addItem(QString::fromStdString(line));
}

void ToggleDrivePanel(QWidget& calendarSheet) {
  auto* panel = calendarSheet.findChild<QFrame*>("Panel21", Qt::FindDirectChildrenOnly);
  if (!panel) {
    panel = new QFrame(&calendarSheet);
    panel->setObjectName("Panel21");
    panel->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* list = new QListWidget(panel);
    list->setObjectName("ListBox1");
    list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(list);
    panel->setGeometry(0, 355, std::max(calendarSheet.width(), 480), 110);
    panel->hide();
  }
  if (panel->isVisible()) {
    panel->hide();
    return;
  }
  auto* list = panel->findChild<QListWidget*>("ListBox1");
  DiskSpaceText(*list);
  if (list->count() > 0) list->setCurrentRow(0);
  panel->show();
  panel->raise();
}

bool IsScreenSaverActive(const ScreenSaver& ours) { return !ours.Inhibited(); }

}  // namespace orbisal::tools
