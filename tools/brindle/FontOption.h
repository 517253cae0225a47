#pragma once
// The --font option of the printing commands: "FAMILY SIZE", the size in
// points as the last word. The printouts read a negative lfHeight as points,
// so the font keeps its size as -SIZE.

#include <optional>
#include <string>

#include "kit/format/LogFont.h"

namespace brindle::cli {

// Nothing, with the reason in `error`, when the text is not such a font.
std::optional<LOGFONT> ParseFontOption(const std::string& text, std::string& error);

} // namespace brindle::cli
