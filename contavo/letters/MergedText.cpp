/*
 * Collects the letters in one Windows-1252 string, leaving lines out by the same rule as the
 * printout, and converts the whole to UTF-8 at the end.
 */
#include "MergedText.h"

#include "contavo/letters/MergeFields.h"
#include "kit/text/Cp1252.h"

namespace brindle {

namespace {

// Drops a CR only when a LF follows: "a\r\nb" becomes "a\nb\n", and a lone CR stays. An empty text
// still adds its LF.
void AppendLines(std::string& out, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    out += '\n';
}

} // namespace

void AppendMergedLetter(std::string& out, const std::vector<std::string>& lines,
                        const ContactRecord& record, bool first) {
    if (!first) out += "\f\n";
    for (const std::string& line : lines) {
        if (const std::optional<std::string> text = PrintedLetterLine(line, record))
            AppendLines(out, *text);
    }
}

std::string MergedLettersText(const std::vector<std::string>& lines, const RecordList& records) {
    std::string letters;
    records.ForEach([&](const ContactRecord& record, std::int32_t position) {
        AppendMergedLetter(letters, lines, record, position == 0);
    });
    return Utf8FromCp1252(letters);
}

} // namespace brindle
