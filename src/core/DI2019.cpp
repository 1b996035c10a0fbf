// Program entry.
#include "core/gui/PagesF.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("orbisal");
  orbisal::TForm1 form;
  form.show();
  return QApplication::exec();
}
