#pragma once

#include <QMainWindow>

namespace orbisal {

// The main form. It grows tab by tab; for now it is the window that the
// program opens and closes.
class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  explicit TForm1(QWidget* parent = nullptr);
};

}  // namespace orbisal
