#pragma once

// A style's standard icon that decodes only the picture a paint picks.
//
// Where the icon theme has none of its own, Fusion makes some of its
// standard icons of one image file for each of several sizes, and decodes
// every file as it makes the icon: the 128-pixel picture of a button that
// shows the icon at 16 is decoded with the rest. The icon made here holds the same files and
// decodes one only when a pixmap of it is first asked for, picked by the
// rule the style's icon picks by (the smallest picture at least as large as
// asked for, or else the largest), so it hands out the very pixmaps the
// style's icon would.
//
// Any other icon or style, or an icon the theme has: the style's own icon.

#include <QIcon>
#include <QStyle>

namespace orbisal {

QIcon StandardIconOnDemand(const QStyle& style, QStyle::StandardPixmap which);

// Whether StandardIconOnDemand decodes `which` of `style` on demand (rather
// than handing out the style's icon), for tests.
bool DecodesOnDemand(const QStyle& style, QStyle::StandardPixmap which);

}  // namespace orbisal
