#pragma once
// The --font option of the printing commands: "FAMILY SIZE", the size in
// points as the last word, rounded to whole points; it prints with an em of
// that many points.

#include <optional>
#include <string>

#include "kit/printing/PrintFont.h"

namespace brindle::cli {

// Nothing, with the reason in `error`, when the text is not such a font.
std::optional<PrintFont> ParseFontOption(const std::string& text, std::string& error);

} // namespace brindle::cli
