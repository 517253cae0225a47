#pragma once
// A printing font as the user chose it. The LOGFONT's height is what the font
// dialog measured on the screen, in screen pixels, and says nothing of paper;
// the size in points is what the dialog showed, and what is printed.

#include "kit/format/LogFont.h"

namespace brindle {

struct PrintFont {
    LOGFONT font;
    int points = 0; // 0: the device's default size, 10 points
};

// The LOGFONT to select in device units on a device of `dotsPerInch` dots:
// an em of `points` points (a negative height asks for the character height,
// without the leading above it), to the nearest dot; height 0 when no size
// is known.
LOGFONT FontForDevice(const PrintFont& font, int dotsPerInch);

} // namespace brindle
