/*
 * Prints one letter after another while holding a single record. The constructor fetches the first
 * record, and PrintPage fetches the next as soon as the current letter's last line is done, so
 * HasPage can answer from have_ alone. nextLine_ carries a long letter over to its next page.
 */
#include "MergePrintout.h"

#include <algorithm>

#include "contavo/letters/MergeFields.h"

namespace brindle {

// Wraps the list in a function that counts its own position, hence the mutable lambda. Past the
// last record it returns false and leaves the record passed in as it was.
MergePrintout::MergePrintout(std::string title, std::vector<std::string> lines,
                             const RecordList& records, const PrintFont& font)
    : MergePrintout(
          std::move(title), std::move(lines),
          [&records, position = std::int32_t{0}](ContactRecord& record) mutable {
              std::optional<ContactRecord> next = records.At(position++);
              if (next) record = std::move(*next);
              return next.has_value();
          },
          font) {}

MergePrintout::MergePrintout(std::string title, std::vector<std::string> lines, NextRecord next,
                             const PrintFont& font)
    : title_(std::move(title)), lines_(std::move(lines)), next_(std::move(next)), font_(font) {
    have_ = next_(record_);
}

void MergePrintout::PrintPage(int, PrintCanvas& canvas) {
    if (!have_) return;
    const ContactRecord* record = &record_;
    canvas.SaveState();
    canvas.SelectFont(FontForDevice(font_, canvas.DotsPerInchY()));
    const int lineHeight = std::max(canvas.TextMetrics().height, 1);
    // A font taller than the page still prints one line a page.
    const std::size_t perPage =
        static_cast<std::size_t>(std::max(canvas.PrintableHeight() / lineHeight, 1));
    // This counts letter lines, not printed rows: with 50 lines a page and 3 of them left out, the
    // page shows 47 rows.
    const std::size_t count = std::min(perPage, lines_.size() - nextLine_);
    int row = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::optional<std::string> text = PrintedLetterLine(lines_[nextLine_ + i], *record);
        if (!text) continue;
        if (!text->empty()) canvas.DrawText(0, row * lineHeight, *text);
        ++row;
    }
    nextLine_ += count;
    // Also true for a letter without lines, which gives one blank page per record instead of
    // staying on the same record.
    if (nextLine_ >= lines_.size()) {
        have_ = next_(record_);
        nextLine_ = 0;
    }
    canvas.RestoreState();
}

} // namespace brindle
