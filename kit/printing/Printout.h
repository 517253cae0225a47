#pragma once
// A print job's content: it answers the printer's questions and draws one
// page at a time. Printouts keep state between pages (the next record to
// print), so pages are always asked for in order, starting at 1.

#include <optional>
#include <string>

#include "kit/printing/PrintCanvas.h"

namespace brindle {

// Where a printout's origin lies on a PDF page, which has no edge a printer
// cannot reach. A printer always prints in the area it can reach.
enum class PaperArea {
    // The area a typical printer prints in, 0.25 in in from every edge.
    PrintableArea,
    // The paper's very corner: forms whose margins are measured from the edge.
    WholePage,
};

// The part of a document the user chose in the print dialog.
struct PrintRange {
    enum class Kind { All, Selection, Pages };
    Kind kind = Kind::All;
    int fromPage = 1;
    int toPage = 0; // 0: to the end
};

class Printout {
public:
    virtual ~Printout() = default;

    // The job's title as the system shows it (UTF-8; a file name), empty for a
    // document without a name.
    virtual std::string Title() const = 0;
    // The number of pages when it is known exactly before printing.
    virtual std::optional<int> PageCount() const { return std::nullopt; }
    // True when the user chooses a printer, a range and copies before the job.
    virtual bool WantsPrintDialog() const { return false; }
    // Where the origin lies when the job goes to a PDF file.
    virtual PaperArea Area() const { return PaperArea::PrintableArea; }
    // Whether the print dialog may offer "Selection".
    virtual bool HasSelection() const { return false; }
    // Told before the first page when the print dialog was shown.
    virtual void ChooseRange(const PrintRange&) {}
    // Whether there is a page `page` (>= 2); the first page is always printed.
    // Why the job cannot print on the canvas's paper (empty: it can). Asked
    // before the first page; a job refused prints nothing.
    virtual std::string PaperProblem(const PrintCanvas&) const { return {}; }
    virtual bool HasPage(int page) const = 0;
    virtual void PrintPage(int page, PrintCanvas& canvas) = 0;
};

} // namespace brindle
