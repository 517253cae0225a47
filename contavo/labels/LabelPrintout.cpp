#include "contavo/labels/LabelPrintout.h"

#include "contavo/labels/LabelLayout.h"

namespace brindle {

LabelPrintout::LabelPrintout(std::string title, const RecordList& records, const LabelForm& form,
                             const PrintFont& font, std::int32_t startAt)
    : title_(std::move(title)), records_(records), form_(form), font_(font),
      skipped_(LabelGrid(form).SkippedCells(startAt)) {}

std::optional<int> LabelPrintout::PageCount() const {
    return LabelGrid(form_).Pages(records_.Size(), skipped_);
}

std::string LabelPrintout::PaperProblem(const PrintCanvas& canvas) const {
    const auto hundredths = [](int dots, int dpi) {
        return dpi > 0 ? static_cast<int>(dots * 100LL / dpi) : 0;
    };
    if (LabelGrid(form_).PutsALabelOn(hundredths(canvas.PrintableWidth(), canvas.DotsPerInchX()),
                                      hundredths(canvas.PrintableHeight(), canvas.DotsPerInchY())))
        return {};
    return "This label form does not fit on the paper";
}

bool LabelPrintout::HasPage(int) const {
    return next_ < records_.Size() && LabelGrid(form_).PerPage() > 0;
}

void LabelPrintout::PrintPage(int page, PrintCanvas& canvas) {
    const LabelGrid grid(form_);
    canvas.SaveState();
    // The font is made in printer dots, before the change to hundredths of
    // an inch, so that its em is the size chosen to the dot.
    canvas.SelectFont(FontForDevice(font_, canvas.DotsPerInchY()));
    canvas.SetMappingMode(MappingMode::LoEnglish);
    const int lineHeight = canvas.TextMetrics().height;
    const std::int32_t onPage = grid.PerPage();
    // On a partly used sheet the first page begins further down.
    for (std::int32_t n = page == 1 ? skipped_ : 0; n < onPage && next_ < records_.Size();
         ++n, ++next_) {
        const std::optional<ContactRecord> record = records_.At(next_);
        if (!record) continue;
        const int x = grid.X(grid.ColumnOf(n));
        int y = grid.Y(grid.RowOf(n));
        // A long line or one line too many would run into the next label:
        // the text is cut at the cell's edges, its place stays the same.
        canvas.SetClip({x, y, grid.columnPitch, grid.rowPitch});
        for (const std::string& line : LabelLines(*record)) {
            canvas.DrawText(x, y, line);
            y -= lineHeight;
        }
    }
    canvas.ClearClip();
    canvas.RestoreState();
}

} // namespace brindle
