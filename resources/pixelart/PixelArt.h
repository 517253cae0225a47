#pragma once
// Pictures drawn as rows of letters in the source, one letter a pixel in the
// 16 colours of the old display: the toolbar's buttons and the programs' icons.

#include <QImage>

namespace brindle::resources {

// The colour of a letter: k black, r maroon, G green, o olive, n navy,
// p purple, t teal, g grey, s silver, R red, L lime, y yellow, B blue,
// m magenta, c cyan, w white. Nothing for any other letter.
bool IsPaletteLetter(char letter);
QRgb PaletteColour(char letter);

// A square picture of `size` rows of `size` letters. Any letter outside the
// palette is drawn as `other` (a button's face, or transparent for icons).
QImage FromPixelRows(const char* const* rows, int size, QRgb other);

} // namespace brindle::resources
