#include "tools/gui/SnapshotKeys.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMessageBox>
#include <QUrl>

#include "core/gui/PagesF.h"
#include "platform/PathResolver.h"
#include "tools/Snapshots.h"

namespace orbisal::tools {

namespace {

LocalClock Now() {
  const QDateTime t = QDateTime::currentDateTime();
  return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(),
          t.time().second(), t.time().msec()};
}

void TakeSnapshot(TForm1& form, const std::filesystem::path& programFolder, SnapshotFormat format) {
  const std::filesystem::path folder =
      FindEntryNoCase(programFolder, "Snapshots").value_or(programFolder / "Snapshots");
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = NextSnapshotPath(folder, Now(), format);
  const QImage picture = form.grab().toImage();
  QImageWriter writer(QString::fromStdString(file.string()), format == SnapshotFormat::kBitmap ? "bmp" : "jpeg");
  if (format == SnapshotFormat::kJpeg) writer.setQuality(100);
  if (ec || !writer.write(picture)) {
    QMessageBox::critical(&form, "Snapshot",
                          "The snapshot could not be saved in " + QString::fromStdString(folder.string()) + ":\n" +
                              (ec ? QString::fromStdString(ec.message()) : writer.errorString()));
    return;
  }
  if (QMessageBox::information(&form, "Snapshot",
                               QString::fromStdString(SnapshotTakenText(format, file)).replace('\r', '\n'),
                               QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok)
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

// Sees the keys of every control of the main window before the control
// does, and passes them on.
class SnapshotKeyFilter : public QObject {
 public:
  SnapshotKeyFilter(TForm1& form, std::filesystem::path programFolder)
      : QObject(&form), form_(form), programFolder_(std::move(programFolder)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &form_) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A key a control leaves goes on to its parents, past this filter
    // again: one press acts once.
    if (key->isAutoRepeat() || (event == last_ && key->timestamp() == lastStamp_)) return false;
    last_ = event;
    lastStamp_ = key->timestamp();
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    if (key->key() == Qt::Key_Escape && shift) {
      TakeSnapshot(form_, programFolder_, SnapshotFormat::kBitmap);
    } else if (key->key() == Qt::Key_F1 && shift) {
      TakeSnapshot(form_, programFolder_, SnapshotFormat::kJpeg);
    } else if (key->key() == Qt::Key_Escape) {
      form_.close();  // hides it: the program stays in the tray
    }
    return false;
  }

 private:
  TForm1& form_;
  std::filesystem::path programFolder_;
  const QEvent* last_ = nullptr;
  quint64 lastStamp_ = 0;
};

}  // namespace

void InstallSnapshotKeys(TForm1& form, const std::filesystem::path& programFolder) {
  qApp->installEventFilter(new SnapshotKeyFilter(form, programFolder));
}

}  // namespace orbisal::tools
