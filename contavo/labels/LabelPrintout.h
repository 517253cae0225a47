#pragma once
// A label job: one label per record, sheet after sheet, until no record is
// left. Pitches and the font are set up at the start of each page.

#include <string>

#include "contavo/addressbook/RecordList.h"
#include "contavo/labels/LabelForm.h"
#include "kit/printing/PrintFont.h"
#include "kit/printing/Printout.h"

namespace brindle {

class LabelPrintout : public Printout {
public:
    // `records` must outlive the job and stay unchanged while it prints.
    // The job starts at cell `startAt` of the first sheet (1: its first
    // cell); see LabelGrid::SkippedCells.
    LabelPrintout(std::string title, const RecordList& records, const LabelForm& form,
                  const PrintFont& font, std::int32_t startAt = 1);

    std::string Title() const override { return title_; }
    std::optional<int> PageCount() const override;
    // A sheet's margins are measured from the paper's edge.
    PaperArea Area() const override { return PaperArea::WholePage; }
    std::string PaperProblem(const PrintCanvas& canvas) const override;
    bool HasPage(int page) const override;
    void PrintPage(int page, PrintCanvas& canvas) override;

private:
    std::string title_;
    const RecordList& records_;
    LabelForm form_;
    PrintFont font_;
    std::int32_t skipped_ = 0; // cells left empty on the first page
    std::int32_t next_ = 0;    // the first record not yet printed
};

} // namespace brindle
