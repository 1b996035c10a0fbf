#pragma once

// The tinted, blurred shadow Qt's drop shadow effect draws under a picture.
//
// Qt makes it in whole images: it copies the picture moved by the offset,
// halves it (for a blur of 4 pixels or more), blurs its alpha with an
// exponential filter, scales it back up with bilinear smoothing and fills
// it with the colour through the alpha. Each step walks every pixel of a
// 32-bit image, and the smoothed scaling and the fill go through the paint
// engine's general span functions; a page of a hundred shadowed labels
// spends most of its first paint there. Only the alpha ever reaches the
// result, so the same arithmetic on one byte a pixel (the same rounding at
// every step, the same order of passes, the same sample points and weights
// of the scaling) gives the same pixels for a fraction of the work.
//
// The fast way is taken where those steps are whole-pixel ones: an offset
// of whole device pixels and, for a halved picture, a scale back of exactly
// two (always at a pixel ratio of 1; at other ratios when the halved size is
// a whole number of logical pixels). Elsewhere Qt's own steps make it.

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPointF>

namespace orbisal {

// The shadow of `source` (at its device pixel ratio) as an ARGB32
// premultiplied image of its size and ratio; `offset` and `blurRadius` are
// in logical pixels.
QImage DropShadowPicture(const QPixmap& source, QPointF offset, qreal blurRadius, const QColor& color);

// The same picture from `image` (the source's image, at its pixel ratio)
// where the fast way above is taken, else a null image. It touches no
// pixmap, so any thread may make it.
QImage WholePixelDropShadow(const QImage& image, QPointF offset, qreal blurRadius, const QColor& color);

// The same picture by Qt's own steps (those of QGraphicsDropShadowEffect).
QImage QtDropShadowPicture(const QPixmap& source, QPointF offset, qreal blurRadius, const QColor& color);

}  // namespace orbisal
