#pragma once

// A picture drawn to fit its box with its proportions kept; without a
// picture the box stays a plain grey panel.

#include <QPixmap>
#include <QWidget>

namespace orbisal {

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
  // The picture of a file, read when the box is first drawn or its picture
  // asked for (a box hidden behind another costs no memory for it); an
  // empty or unreadable file leaves the box empty.
  void Load(const QString& file);
  void SetPixmap(const QPixmap& pixmap);
  const QPixmap& Pixmap() const;
  QSize sizeHint() const override { return {240, 180}; }
  QSize minimumSizeHint() const override { return {80, 60}; }

 signals:
  void Pressed(Qt::MouseButton button, QPoint globalPosition);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  mutable QPixmap pixmap_;
  mutable QString file_;  // to be read into pixmap_
};

}  // namespace orbisal
