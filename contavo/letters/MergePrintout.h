#pragma once
// Mail merge on paper: one copy of the letter per record, each starting on a
// new page, in the letter font, with lines that merge to nothing left out.

#include <functional>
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
    // The records as `next` hands them out, one at a time, until it returns
    // false: each letter is drawn as its record is read (a book read entry
    // by entry), and none is held longer.
    using NextRecord = std::function<bool(ContactRecord& record)>;
    MergePrintout(std::string title, std::vector<std::string> lines, NextRecord next,
                  const PrintFont& font);

    std::string Title() const override { return title_; }
    bool HasPage(int) const override { return have_; }
    void PrintPage(int page, PrintCanvas& canvas) override;

private:
    std::string title_;
    std::vector<std::string> lines_;
    NextRecord next_;
    PrintFont font_;
    ContactRecord record_;     // the record being printed
    bool have_ = false;        // whether there is one
    std::size_t nextLine_ = 0; // its next letter line
};

} // namespace brindle
