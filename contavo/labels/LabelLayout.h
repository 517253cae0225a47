#pragma once
// Where labels go on a sheet and what each label says. Positions are in
// hundredths of an inch from the top-left of the printable area, y negative
// downwards, as the label printout draws them.

#include <cstdint>
#include <string>
#include <vector>

#include "contavo/addressbook/ContactRecord.h"
#include "contavo/labels/LabelForm.h"

namespace brindle {

// The lines of a record's label, those that print, in order: the name, the
// company, the two address lines, "City, State Zip", the country. The name
// and the city line are joined as they are, so an empty first name leaves a
// leading blank and an empty city a leading ", ".
std::vector<std::string> LabelLines(const ContactRecord& record);

struct LabelGrid {
    int rows = 0;
    int columns = 0;
    int left = 0;        // round(LeftMargin × 100)
    int top = 0;         // round(TopMargin × 100)
    int columnPitch = 0; // round(LabelWidth × 100)
    int rowPitch = 0;    // round(LabelHeight × 100)

    explicit LabelGrid(const LabelForm& form);

    // Labels per sheet; 0 when the form cannot hold one.
    std::int32_t PerPage() const;
    // Pages needed for `labels` labels (at least 1), the first `skipped`
    // cells of the first page left empty.
    std::int32_t Pages(std::int32_t labels, std::int32_t skipped = 0) const;
    // The cells left empty on the first page of a partly used sheet when the
    // job starts at label `startAt`: 1 is the first cell, counted in the fill
    // order (down the first column, then the next). A start beyond the sheet
    // is held to its last cell, one before the first to the first.
    std::int32_t SkippedCells(std::int32_t startAt) const;
    // The cell of the n-th label of a page (0-based): the first column is
    // filled top to bottom, then the next one.
    int ColumnOf(std::int32_t n) const { return static_cast<int>(n / rows); }
    int RowOf(std::int32_t n) const { return static_cast<int>(n % rows); }
    // Whether any cell lies on a printable area of this size, in hundredths
    // of an inch: a form whose labels all fall beyond it would print blanks.
    bool PutsALabelOn(int width, int height) const;
    // The top-left corner of the label's first line in a cell.
    int X(int column) const { return left + column * columnPitch; }
    int Y(int row) const { return -(row * rowPitch + top); }
};

} // namespace brindle
