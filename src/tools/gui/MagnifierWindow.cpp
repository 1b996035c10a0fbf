#include "tools/gui/MagnifierWindow.h"

#include <algorithm>

#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QSlider>
#include <QTimer>

#include "tools/Magnifier.h"

namespace orbisal::tools {

TForm11::TForm11(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
  setObjectName("Form11");
  setWindowTitle("Zoom");
  resize(158, 166);
  setMinimumSize(150, 150);
  setMaximumSize(342, 326);

  Image11 = new QLabel(this);
  Image11->setObjectName("Image11");
  Image11->setScaledContents(false);
  Image11->hide();

  Panel11 = new QFrame(this);
  Panel11->setObjectName("Panel11");
  static_cast<QFrame*>(Panel11)->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel11->resize(150, 150);

  groupBox11_ = new QGroupBox(" Zoom factor ", Panel11);
  groupBox11_->setObjectName("GroupBox11");
  groupBox11_->setGeometry(8, 18, 133, 75);
  Slider = new QSlider(Qt::Horizontal, groupBox11_);
  Slider->setObjectName("Slider");
  Slider->setRange(1, 4);
  Slider->setPageStep(1);
  Slider->setValue(1);
  Slider->setTickPosition(QSlider::TicksBelow);
  Slider->setGeometry(9, 20, 115, 28);
  const char* captions[] = {"2 x", "4 x", "6 x", "8 x"};
  const int lefts[] = {8, 40, 72, 101};
  for (int i = 0; i < 4; ++i) {
    auto* label = new QLabel(captions[i], groupBox11_);
    label->setObjectName(QString("LabelA%1").arg(i + 1));
    label->move(lefts[i], 50);
  }
  cbSrediste = new QCheckBox("Show crosshair", Panel11);
  cbSrediste->setObjectName("cbSrediste");
  cbSrediste->setGeometry(16, 104, 128, 24);

  timer11 = new QTimer(this);
  timer11->setInterval(25);
  connect(timer11, &QTimer::timeout, this, &TForm11::Timer11Timer);
}

void TForm11::Timer11Timer() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  Refresh(QCursor::pos(screen), screen->size(), [screen](const QRect& area) {
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  });
}

void TForm11::Refresh(const QPoint& cursor, const QSize& screenSize, const ScreenReader& read) {
  if (frameGeometry().contains(cursor)) {
    Panel11->show();
    Image11->hide();
    return;
  }
  Panel11->hide();
  Image11->show();
  const int w = Image11->width();
  const int h = Image11->height();
  const int p = Slider->value();
  const MagnifierRect s =
      MagnifierSource(cursor.x(), cursor.y(), w, h, p, screenSize.width(), screenSize.height());
  // Only the part the picture shows is read from the screen.
  const QPixmap part = read(QRect(s.left, s.top, s.right - s.left, s.bottom - s.top));
  QPixmap picture(std::max(w, 1), std::max(h, 1));
  picture.fill(Qt::black);
  QPainter painter(&picture);
  if (!part.isNull()) painter.drawPixmap(QRect(0, 0, w, h), part);
  if (cbSrediste->isChecked()) {
    const CrosshairLines c = MagnifierCrosshair(cursor.x(), cursor.y(), s, w, h, p);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(c.x1, c.y1, c.x2, c.y2);
    painter.drawLine(c.x3, c.y3, c.x4, c.y4);
  }
  painter.end();
  Image11->setPixmap(picture);
}

void TForm11::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Image11->setGeometry(rect());
  Panel11->move(width() / 2 - Panel11->width() / 2, height() / 2 - Panel11->height() / 2);
  Image11->clear();
}

void TForm11::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  timer11->start();
}

void TForm11::hideEvent(QHideEvent* event) {
  // Nothing to show while hidden: the screen is not read.
  timer11->stop();
  QWidget::hideEvent(event);
}

void TForm11::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool ScreenGrabAvailable() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

void SpeedButton15Click(QWidget& owner) {
  static QPointer<TForm11> window;
  if (!ScreenGrabAvailable()) {
    QMessageBox::warning(&owner, "Zoom", kZoomUnavailableText);
    return;
  }
  if (!window) {
    window = new TForm11(&owner);
    if (QScreen* screen = owner.screen()) window->move(screen->geometry().center() - window->rect().center());
  }
  window->show();
  window->raise();
}

}  // namespace orbisal::tools
