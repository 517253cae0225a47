/*
 * Turns drawings made of letters into images by looking up each letter in one fixed table of
 * sixteen colours.
 */
#include "PixelArt.h"

#include <array>
#include <utility>

namespace brindle::resources {

namespace {

constexpr std::array<std::pair<char, QRgb>, 16> kPalette = {{
    {'k', qRgb(0, 0, 0)},
    {'r', qRgb(128, 0, 0)},
    {'G', qRgb(0, 128, 0)},
    {'o', qRgb(128, 128, 0)},
    {'n', qRgb(0, 0, 128)},
    {'p', qRgb(128, 0, 128)},
    {'t', qRgb(0, 128, 128)},
    {'g', qRgb(128, 128, 128)},
    {'s', qRgb(192, 192, 192)},
    {'R', qRgb(255, 0, 0)},
    {'L', qRgb(0, 255, 0)},
    {'y', qRgb(255, 255, 0)},
    {'B', qRgb(0, 0, 255)},
    {'m', qRgb(255, 0, 255)},
    {'c', qRgb(0, 255, 255)},
    {'w', qRgb(255, 255, 255)},
}};

} // namespace

bool IsPaletteLetter(char letter) {
    for (const auto& [known, colour] : kPalette)
        if (known == letter) return true;
    return false;
}

// An unknown letter gives transparent black, whose alpha of 0 differs from the opaque 'k'.
QRgb PaletteColour(char letter) {
    for (const auto& [known, colour] : kPalette)
        if (known == letter) return colour;
    return qRgba(0, 0, 0, 0);
}

QImage FromPixelRows(const char* const* rows, int size, QRgb other) {
    // The format has an alpha channel, so a transparent `other` survives. A new QImage is
    // uninitialised, but the loops set every pixel.
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Nothing checks lengths: `rows` must hold `size` strings of at least `size` letters.
            const char letter = rows[y][x];
            image.setPixel(x, y, IsPaletteLetter(letter) ? PaletteColour(letter) : other);
        }
    return image;
}

} // namespace brindle::resources
