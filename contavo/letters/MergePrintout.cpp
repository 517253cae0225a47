#include "MergePrintout.h"

#include <algorithm>

#include "contavo/letters/MergeFields.h"

namespace brindle {

MergePrintout::MergePrintout(std::string title, std::vector<std::string> lines,
                             const RecordList& records, const PrintFont& font)
    : title_(std::move(title)), lines_(std::move(lines)), records_(records), font_(font) {}

void MergePrintout::PrintPage(int, PrintCanvas& canvas) {
    const std::optional<ContactRecord> record = records_.At(record_);
    if (!record) return;
    canvas.SaveState();
    canvas.SelectFont(FontForDevice(font_, canvas.DotsPerInchY()));
    const int lineHeight = std::max(canvas.TextMetrics().height, 1);
    // A font taller than the page still prints one line a page.
    const std::size_t perPage =
        static_cast<std::size_t>(std::max(canvas.PrintableHeight() / lineHeight, 1));
    const std::size_t count = std::min(perPage, lines_.size() - nextLine_);
    int row = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::string> text = PrintedLetterLine(lines_[nextLine_ + i], *record);
        if (!text) continue;
        if (!text->empty()) canvas.DrawText(0, row * lineHeight, *text);
        ++row;
    }
    nextLine_ += count;
    if (nextLine_ >= lines_.size()) {
        ++record_;
        nextLine_ = 0;
    }
    canvas.RestoreState();
}

} // namespace brindle
