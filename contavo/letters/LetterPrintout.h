#pragma once
// A form letter's text on paper as it stands, without merging: the print
// dialog chooses the printer, the range (all, the selected text, or pages)
// and the copies; the printer's default font, lines one below the other.

#include <string>
#include <vector>

#include "kit/printing/Printout.h"

namespace brindle {

class LetterPrintout : public Printout {
public:
    // `text` and `selection` are Windows-1252; `title` is the letter's file
    // name, empty for an untitled letter.
    LetterPrintout(std::string title, const std::string& text, std::string selection);

    std::string Title() const override { return title_; }
    bool WantsPrintDialog() const override { return true; }
    bool HasSelection() const override { return !selection_.empty(); }
    void ChooseRange(const PrintRange& range) override;
    bool HasPage(int) const override { return next_ < lines_.size(); }
    void PrintPage(int page, PrintCanvas& canvas) override;

private:
    std::string title_;
    std::vector<std::string> lines_;
    std::string selection_;
    std::size_t next_ = 0;
};

} // namespace brindle
