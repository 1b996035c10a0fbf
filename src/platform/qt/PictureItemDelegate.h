#pragma once

// An item delegate that keeps what it drew. A list's items are laid out and
// their texts shaped at every paint of the list (twice over: once to measure
// the item, once to draw it), so a list shown again costs as much as a new
// one. This delegate draws each item once into a picture, on the view's own
// background, and afterwards copies the picture: the same pixels, since the
// picture began as the same solid background and received the same drawing.
//
// A picture is found again by everything the drawing depends on (the item's
// text, check state, colours, icon, font, size, selection, focus and hover,
// the style and the screen's pixel ratio), so a changed item is drawn anew
// without being told. Where the copy could differ from the drawing (a view
// whose background is not one solid colour, the item with the focus, whose
// frame's antialiased corners would round differently, a painter that
// scales, rotates
// or blends, or one that does not draw into an image, whose pixel format the
// picture could not share), it draws as the plain delegate does.

#include <QCache>
#include <QImage>
#include <QSize>
#include <QStyledItemDelegate>

namespace orbisal {

class PictureItemDelegate : public QStyledItemDelegate {
 public:
  explicit PictureItemDelegate(QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // How many items were drawn rather than copied, from the start.
  int ItemsDrawn() const { return drawn_; }

 private:
  mutable QCache<QByteArray, QImage> pictures_;
  mutable QCache<QByteArray, QSize> sizes_;
  mutable int drawn_ = 0;
};

}  // namespace orbisal
