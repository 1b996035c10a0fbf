#include "tools/gui/DesktopFacts.h"

#include <QListWidget>
#include <QLocale>
#include <QPrinterInfo>
#include <QStorageInfo>
#include <QtGlobal>

#include "platform/qt/ScreenSaver.h"
#include "platform/qt/SoundPlayer.h"

namespace orbisal::tools {

bool GetIEVersionText(std::string& text) {
  text = std::string("Qt Network ") + qVersion();
  return true;
}

bool HasSoundCard() { return HasSoundOutput(); }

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

bool IsScreenSaverActive(const ScreenSaver& ours) { return !ours.Inhibited(); }

}  // namespace orbisal::tools
