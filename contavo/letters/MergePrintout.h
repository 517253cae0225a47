#pragma once
// Mail merge on paper: one copy of the letter per record, each starting on a
// new page, in the letter font, with lines that merge to nothing left out.

#include <string>
#include <vector>

#include "contavo/addressbook/RecordList.h"
#include "kit/printing/PrintFont.h"
#include "kit/printing/Printout.h"

namespace brindle {

class MergePrintout : public Printout {
public:
    // `title` is the letter file's name without its folder. `records` must
    // outlive the job and stay unchanged while it prints.
    MergePrintout(std::string title, std::vector<std::string> lines, const RecordList& records,
                  const PrintFont& font);
    MergePrintout(std::string, std::vector<std::string>, RecordList&&, const PrintFont&) = delete;

    std::string Title() const override { return title_; }
    bool HasPage(int) const override { return record_ < records_.Size(); }
    void PrintPage(int page, PrintCanvas& canvas) override;

private:
    std::string title_;
    std::vector<std::string> lines_;
    const RecordList& records_;
    PrintFont font_;
    std::int32_t record_ = 0;  // the first record still to print
    std::size_t nextLine_ = 0; // its next letter line
};

} // namespace brindle
