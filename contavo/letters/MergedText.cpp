#include "MergedText.h"

#include "contavo/letters/MergeFields.h"
#include "kit/text/Cp1252.h"

namespace brindle {

namespace {

void AppendLines(std::string& out, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    out += '\n';
}

} // namespace

std::string MergedLettersText(const std::vector<std::string>& lines, const RecordList& records) {
    std::string letters;
    records.ForEach([&](const ContactRecord& record, std::int32_t position) {
        if (position > 0) letters += "\f\n";
        for (const std::string& line : lines) {
            if (const std::optional<std::string> text = PrintedLetterLine(line, record))
                AppendLines(letters, *text);
        }
    });
    return Utf8FromCp1252(letters);
}

} // namespace brindle
