// The floor of scripts/bench-start.sh: an empty Qt window of the main
// window's client size with the main window's 22 tab captions, nothing on
// its pages, the same application font and the same probe. What the program
// costs above this window is what its own pages and timers cost.
#include "core/gui/PagesF.h"
#include "core/gui/StartProbe.h"
#include "core/pages/TabPages.h"

#include <QApplication>
#include <QFont>
#include <QMainWindow>
#include <QTabWidget>
#include <QVBoxLayout>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QFont windowFont(QStringLiteral("Liberation Sans"));
  windowFont.setPixelSize(11);
  QApplication::setFont(windowFont);
  // Closed, it stays running hidden, as the program does in its tray.
  QApplication::setQuitOnLastWindowClosed(false);

  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Orbisal floor"));
  auto* client = new QWidget(&window);
  auto* layout = new QVBoxLayout(client);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* tabs = new QTabWidget(client);
  for (const orbisal::TabPage& page : orbisal::kTabPages) {
    tabs->addTab(new QWidget, QString::fromUtf8(page.caption.data(), static_cast<int>(page.caption.size())));
  }
  layout->addWidget(tabs);
  client->setFixedSize(orbisal::TForm1::kClientWidth, orbisal::TForm1::kClientHeight);
  window.setCentralWidget(client);

  orbisal::InstallStartProbe(window, {orbisal::kTabPageCount, [tabs] { return tabs->currentIndex(); },
                                      [tabs](int page) { tabs->setCurrentIndex(page); },
                                      [tabs](int page) { return tabs->widget(page); }});
  // Shown active, as the program shows its window.
  window.show();
  window.activateWindow();
  return QApplication::exec();
}
