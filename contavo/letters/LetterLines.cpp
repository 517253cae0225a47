/*
 * Finds the next CR or LF, stores the text before it and steps over the line end. Both public
 * functions use this one scan; the file reader just cuts the data at the first Ctrl-Z beforehand.
 */
#include "LetterLines.h"

#include <algorithm>

namespace brindle {

namespace {

std::vector<std::string> SplitLines(std::string_view data) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    // "a\r\n\r\n" gives "a" and an empty line; empty data gives no line.
    while (i < data.size()) {
        const std::size_t end = data.find_first_of("\r\n", i);
        const std::size_t stop = end == std::string_view::npos ? data.size() : end;
        lines.emplace_back(data.substr(i, std::min(stop - i, MaxLetterLine)));
        // Goes on from the line's real end, so that the part cut off does not become a line of its
        // own.
        i = stop;
        if (i < data.size()) {
            const bool cr = data[i] == '\r';
            ++i;
            if (cr && i < data.size() && data[i] == '\n') ++i; // CR LF is one line end
        }
    }
    return lines;
}

} // namespace

std::vector<std::string> ReadLetterLines(std::string_view data) {
    const std::size_t eof = data.find('\x1A');
    return SplitLines(data.substr(0, eof == std::string_view::npos ? data.size() : eof));
}

std::vector<std::string> EditedTextLines(std::string_view text) {
    return SplitLines(text);
}

} // namespace brindle
