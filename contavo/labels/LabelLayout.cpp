/*
 * Works out the text lines of a label and the grid of cells on a sheet. LabelGrid converts the
 * form's inches to whole hundredths once, on construction, and its methods calculate from those
 * numbers alone. PerPage is the guard for the rest: when it returns 0 there is no cell to place a
 * label in, and ColumnOf and RowOf must not be called with zero rows, as they divide by them.
 */
#include "contavo/labels/LabelLayout.h"

#include <algorithm>
#include <cmath>

namespace brindle {

namespace {

int Hundredths(const Real48& inches) {
    const double value = std::round(inches.ToDouble() * 100.0);
    // A foreign settings file may hold any measure; keep it drawable.
    if (!(value > -1e6 && value < 1e6)) return 0;
    // The test above is written as a negation so that a value that is not a number also gives 0;
    // the cast is then always within int.
    return static_cast<int>(value);
}

} // namespace

std::vector<std::string> LabelLines(const ContactRecord& record) {
    std::vector<std::string> lines;
    auto text = [&](Field field) { return std::string(record[field]); };
    if (!text(FirstName).empty() || !text(LastName).empty())
        lines.push_back(text(FirstName) + " " + text(LastName));
    for (const Field field : {CompanyName, Address1, Address2})
        if (!text(field).empty()) lines.push_back(text(field));
    if (!text(City).empty() || !text(State).empty() || !text(ZipCode).empty())
        lines.push_back(text(City) + ", " + text(State) + " " + text(ZipCode));
    if (!text(Country).empty()) lines.push_back(text(Country));
    return lines;
}

LabelGrid::LabelGrid(const LabelForm& form)
    : rows(form.rows), columns(form.columns), left(Hundredths(form.leftMargin)),
      top(Hundredths(form.topMargin)), columnPitch(Hundredths(form.labelWidth)),
      rowPitch(Hundredths(form.labelHeight)) {}

std::int32_t LabelGrid::PerPage() const {
    if (rows < 1 || columns < 1) return 0;
    return std::int32_t{rows} * columns;
}

std::int32_t LabelGrid::Pages(std::int32_t labels, std::int32_t skipped) const {
    const std::int32_t perPage = PerPage();
    if (perPage == 0 || labels <= 0) return 1;
    // Skipped cells count as used ones, and the division rounds up: 30 labels after 5 skipped
    // cells at 30 per page give 34 / 30 + 1 = 2 pages.
    return (labels + skipped - 1) / perPage + 1;
}

std::int32_t LabelGrid::SkippedCells(std::int32_t startAt) const {
    const std::int32_t perPage = PerPage();
    if (perPage == 0) return 0;
    // clamp needs its upper bound to be at least 1, which the return above ensures. With 30 cells,
    // a start of 40 is held to 30 and skips 29.
    return std::clamp<std::int32_t>(startAt, 1, perPage) - 1;
}

bool LabelGrid::PutsALabelOn(int width, int height) const {
    // The cells of a row (or column) overlap [0, size) from the first one that
    // ends beyond 0 to the last that starts before the edge.
    auto overlaps = [](int start, int pitch, int count, int size) {
        for (int i = 0; i < count; ++i) {
            // The product needs 64 bits: a pitch near 1,000,000 times a few thousand cells no
            // longer fits in 32.
            const long long from = start + static_cast<long long>(i) * pitch;
            if (from < size && from + pitch > 0) return true;
        }
        return false;
    };
    return PerPage() > 0 && overlaps(left, columnPitch, columns, width) &&
           overlaps(top, rowPitch, rows, height);
}

} // namespace brindle
