/*
 * Turns the text of a --font option into a PrintFont, checking the size before the family name.
 */
#include "FontOption.h"

#include "kit/text/Cp1252.h"
#include "kit/text/NumberText.h"

namespace brindle::cli {

std::optional<PrintFont> ParseFontOption(const std::string& text, std::string& error) {
    // The last blank separates the size, so a family may contain blanks: "Times New Roman 12"
    // gives "Times New Roman" and 12.
    const std::size_t blank = text.find_last_of(' ');
    const std::string family = blank == std::string::npos ? "" : text.substr(0, blank);
    const auto size = ParseDecimal(blank == std::string::npos ? "" : text.substr(blank + 1));
    if (family.empty() || !size || *size < 1 || *size > 1000) {
        error =
            "--font needs \"FAMILY SIZE\" with a size of 1 to 1000 points, not \"" + text + "\"";
        return std::nullopt;
    }
    const Cp1252Result face = Cp1252FromUtf8(family);
    if (!face.ok || face.text.size() > 31) {
        error = "--font: the family name must be at most 31 Windows-1252 characters";
        return std::nullopt;
    }
    PrintFont font;
    // Adding a half before cutting the fraction rounds to the nearest point: 10.5 becomes 11.
    font.points = static_cast<int>(*size + 0.5);
    font.font.lfWeight = 400;
    font.font.SetFaceName(face.text);
    return font;
}

} // namespace brindle::cli
