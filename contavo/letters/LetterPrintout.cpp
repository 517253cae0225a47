/*
 * Prints the letter's lines page by page. next_ carries the position from one PrintPage call to
 * the next, and HasPage compares it with the number of lines, so pages come out in order whatever
 * page number is passed. ChooseRange sets next_ back to the first line and therefore belongs
 * before the first page.
 */
#include "LetterPrintout.h"

#include <algorithm>

#include "contavo/letters/LetterLines.h"

namespace brindle {

LetterPrintout::LetterPrintout(std::string title, const std::string& text, std::string selection)
    : title_(std::move(title)), lines_(EditedTextLines(text)), selection_(std::move(selection)) {}

void LetterPrintout::ChooseRange(const PrintRange& range) {
    if (range.kind == PrintRange::Kind::Selection) lines_ = EditedTextLines(selection_);
    next_ = 0;
}

void LetterPrintout::PrintPage(int, PrintCanvas& canvas) {
    canvas.SaveState();
    canvas.SelectFont(LOGFONT{}); // the printer's default font
    const CanvasTextMetrics metrics = canvas.TextMetrics();
    // At least 1, because the page height is divided by it.
    const int lineHeight = std::max(metrics.height + metrics.externalLeading, 1);
    // At least one line a page, so that next_ moves on even if the font is taller than the page.
    const std::size_t perPage =
        static_cast<std::size_t>(std::max(canvas.PrintableHeight() / lineHeight, 1));
    const std::size_t count = std::min(perPage, lines_.size() - next_);
    for (std::size_t i = 0; i < count; ++i)
        if (!lines_[next_ + i].empty())
            canvas.DrawText(0, static_cast<int>(i) * lineHeight, lines_[next_ + i]);
    next_ += count;
    canvas.RestoreState();
}

} // namespace brindle
