/*
 * Lays out a window with a picture over a Close button and shows in it whatever image ShowPicture
 * is given.
 */
#include "displays/gui/MoonPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orbisal {

TMoonForm::TMoonForm(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Moon");
  auto* layout = new QVBoxLayout(this);
  image_ = new QLabel(this);
  image_->setAlignment(Qt::AlignCenter);
  image_->setMinimumSize(300, 300);
  image_->setStyleSheet("background: black;");
  close_ = new QPushButton("Close", this);
  layout->addWidget(image_, 1);
  layout->addWidget(close_, 0, Qt::AlignHCenter);
  connect(close_, &QPushButton::clicked, this, &TMoonForm::BitBtn1Click);
}

void TMoonForm::ShowPicture(const QImage& picture) {
  // The aspect ratio is kept, so a 600 x 300 picture becomes 300 x 150, centred on the label's
  // black.
  image_->setPixmap(QPixmap::fromImage(picture).scaled(300, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  show();
  raise();
}

}  // namespace orbisal
