#include "core/gui/SaveSettings.h"

#include <QApplication>
#include <QCursor>

namespace orbisal {

SettingsReport SaveAllSettingsOnDesktop(const SaveAllPlaces& places, Settings& settings, StopHandler& reporter,
                                        bool silent, const std::function<void()>& playSaveSound) {
  QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
  SettingsReport report = SaveAllSettings(places, settings);
  QApplication::restoreOverrideCursor();
  reporter.ReportProblems(report.problems, kSettingsNotSavedText);
  // The save sound tells that everything was saved; a failure has its box.
  if (!silent && report.ok() && playSaveSound) playSaveSound();
  return report;
}

}  // namespace orbisal
