// Program entry.
#include "core/gui/PagesF.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("orbisal");

  // The program works in its per-user folder; without one it cannot keep a
  // single setting or note, so it says why and does not start.
  const auto env = orbisal::FolderEnvironment::FromProcess();
  const orbisal::SeedResult seed = orbisal::SeedProgramFolder(orbisal::InstallTree(env), orbisal::UserProgramFolder(env));
  if (!seed.ok) {
    QMessageBox::critical(nullptr, "Orbisal", QString::fromStdString(seed.message));
    return 1;
  }

  orbisal::TForm1 form;
  form.show();
  return QApplication::exec();
}
