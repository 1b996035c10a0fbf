#pragma once

// The program's window font, and faces made smaller or larger from a
// widget's font. The window font is sized in pixels, so its point size reads
// -1: scaling that would ask Qt for a negative point size (a warning, and
// the font left as it was), hence ScaledFont, which scales whichever unit
// the font is sized in.

#include <QFont>

namespace orbisal {

// The windows are laid out for an 11-pixel sans serif, the classic desktop
// dialog size; the desktop's larger default would push every page's
// controls past the fixed client area.
QFont ProgramWindowFont();

// `font` scaled by `factor`, whether it is sized in points or in pixels; a
// pixel size is rounded to the nearest whole pixel, never below 1.
QFont ScaledFont(QFont font, double factor);

}  // namespace orbisal
