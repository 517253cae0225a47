/*
 * Takes a letter file apart into line texts and line ends, two lists of equal length, and joins
 * the texts with LF for the editor. On the way back, the edited text is split at LF and compared
 * with the stored lines from the top and from the bottom. These two runs of equal lines decide
 * which stored line end goes to which edited line.
 */
#include "LetterFileText.h"

#include <algorithm>

namespace brindle {

namespace {

// Two LFs give three pieces and an empty text gives one empty piece, matching how the constructor
// stores lines.
std::vector<std::string_view> SplitAtLf(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos;
         lf = text.find('\n', start)) {
        pieces.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace

LetterFileText::LetterFileText(std::string bytes) : bytes_(std::move(bytes)) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = bytes_.find_first_of("\r\n", start);
        if (end == std::string::npos) break;
        const std::size_t length =
            bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? 2 : 1;
        lines_.push_back(bytes_.substr(start, end - start));
        ends_.push_back(bytes_.substr(end, length));
        start = end + length;
    }
    lines_.push_back(bytes_.substr(start));
    ends_.emplace_back();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) editorText_ += '\n';
        editorText_ += lines_[i];
    }
}

std::string LetterFileText::FileBytes(std::string_view edited) const {
    if (edited == editorText_) return bytes_;
    const std::vector<std::string_view> lines = SplitAtLf(edited);
    const std::size_t n = lines_.size();
    const std::size_t m = lines.size();
    const std::size_t common = std::min(n, m);
    std::size_t head = 0;
    while (head < common && lines[head] == lines_[head])
        ++head;
    // The tail may not reach into the head, or a line would count twice: with "a", "a" stored and
    // "a" edited, head is 1 and tail stays 0.
    std::size_t tail = 0;
    while (head + tail < common && lines[m - 1 - tail] == lines_[n - 1 - tail])
        ++tail;

    std::string bytes;
    bytes.reserve(edited.size() + m);
    for (std::size_t j = 0; j < m; ++j) {
        bytes += lines[j];
        if (j + 1 == m) break; // the last line ends where the text ends
        std::string_view end = "\r\n";
        // The stored end is empty when the file's old last line now has lines after it; it then
        // gets CR LF.
        if (j < head && !ends_[j].empty())
            end = ends_[j];
        else if (j >= m - tail)
            end = ends_[n - (m - j)];
        // A lone CR, an empty line and a LF would read back as one CR LF.
        if (end == "\n" && lines[j].empty() && !bytes.empty() && bytes.back() == '\r') end = "\r\n";
        bytes += end;
    }
    return bytes;
}

} // namespace brindle
