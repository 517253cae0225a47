#pragma once
// LOGFONT <-> QFont. "Helv" stands for the system's sans-serif face. A
// negative lfHeight is the character height in pixels, a positive one the
// cell height (character plus internal leading), 0 the default size.

#include <QFont>
#include <QString>

#include "kit/format/LogFont.h"

namespace brindle::ui {

QString SansSerifFamily();
QFont FontFromLogFont(const LOGFONT& font);
// The tallest font a window shows, in pixels; a font read from a file may ask
// for any height up to 32767.
inline constexpr int MaxScreenFontPixels = 96;
// As FontFromLogFont, but no taller than MaxScreenFontPixels, so that a
// foreign file's font cannot make typed text vanish.
QFont ScreenFontFromLogFont(const LOGFONT& font);
// The character height goes to lfHeight as a negative pixel count.
LOGFONT LogFontFromFont(const QFont& font);

} // namespace brindle::ui
