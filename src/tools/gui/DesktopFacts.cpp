#include "tools/gui/DesktopFacts.h"

#include <QAudioDevice>
#include <QLocale>
#include <QMediaDevices>
#include <QPrinterInfo>
#include <QtGlobal>

namespace orbisal::tools {

bool GetIEVersionText(std::string& text) {
  text = std::string("Qt Network ") + qVersion();
  return true;
}

bool HasSoundCard() { return !QMediaDevices::audioOutputs().isEmpty(); }

bool HasMouse() { return true; }

std::string GetDefaultPrinterName() { return QPrinterInfo::defaultPrinterName().toStdString(); }

std::string GetLocaleText(int) { return QLocale::languageToString(QLocale().language()).toStdString(); }

}  // namespace orbisal::tools
