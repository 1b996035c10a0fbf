#pragma once

// The moon window: the Moon tab's large picture on its own, as it was when
// the window was opened, with a Close button. Made on first use and kept
// until the program ends; closing only hides it.

#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;

namespace orbisal {

class TMoonForm : public QDialog {
  Q_OBJECT

 public:
  explicit TMoonForm(QWidget* parent = nullptr);
  // Shows `picture` (the Moon tab's) and brings the window up.
  void ShowPicture(const QImage& picture);
  QLabel* Image1() const { return image_; }
  void BitBtn1Click() { hide(); }

 private:
  QLabel* image_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace orbisal
