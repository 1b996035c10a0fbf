#pragma once

// A style for a page of many like controls (the dozens of framed read-outs
// and unit buttons of a conversion page): it draws each frame, panel or
// indicator it is asked to share once for its look, keeps the pixels that
// drawing left, and copies them wherever the same look is asked for on the
// same pixels beneath. The style strokes and fills per pixel over what lies
// beneath, at whole pixels of one image, so the copy is what drawing again
// would make; even the first paint of a page then draws each look once.
//
// Drawn as usual: an element it was not asked to share, an option of a kind
// it cannot tell apart, a painter that is not on an image in memory at whole
// pixels, one with a clip, an opacity or a composition of its own, and a
// paint that covers only part of the element.
//
// Its base is a style of the application's own kind, so every other element
// is drawn as the application's style draws it. Only elements that draw no
// text should be shared: a button's caption is not compared.

#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPen>
#include <QProxyStyle>

#include <initializer_list>
#include <vector>

namespace orbisal {

class SharedPrimitiveStyle : public QProxyStyle {
 public:
  // Null when no style of the application's kind can be made (the
  // controls then keep the application's style).
  static SharedPrimitiveStyle* Make(std::initializer_list<PrimitiveElement> primitives,
                                    std::initializer_list<ComplexControl> controls);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget = nullptr) const override;

  // How many elements were drawn and how many copied, for tests.
  int Drawn() const { return drawn_; }
  int Copied() const { return copied_; }

 private:
  SharedPrimitiveStyle(QStyle* base, std::vector<PrimitiveElement> primitives,
                       std::vector<ComplexControl> controls);
  struct Picture {
    QByteArray look;
    QPalette palette;
    QFont font;
    QPen pen;
    QBrush brush;
    QBrush background;
    bool plainBeneath = false;
    QRgb beneathColour = 0;
    QImage beneath;
    QImage pixels;
  };
  // Draws through `draw`, or copies the pixels a like drawing left.
  template <typename Draw>
  void Share(QByteArray look, const QStyleOption& option, QPainter& painter, const Draw& draw) const;

  std::vector<PrimitiveElement> primitives_;
  std::vector<ComplexControl> controls_;
  mutable std::vector<Picture> pictures_;
  mutable int drawn_ = 0;
  mutable int copied_ = 0;
};

}  // namespace orbisal
