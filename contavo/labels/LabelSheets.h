#pragma once
// The common label sheets of the label makers, kept as text with one sheet a
// line (resources/labels/LabelSheets.txt), so that a new sheet is a new line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contavo/labels/LabelForm.h"

namespace brindle {

struct LabelSheet {
    LabelForm form;    // named as the maker names the sheet: "Avery 5160"
    std::string paper; // "Letter" or "A4"
};

struct LabelSheetList {
    std::vector<LabelSheet> sheets;
    std::string error; // the first line that could not be read; empty when none
};

// Reads "name; rows; columns; width; height; left; top; paper" lines, each
// measure a number with "in" or "mm" after it. Blank lines and lines that
// start with "#" are skipped; a line that cannot be read is left out and told.
LabelSheetList ParseLabelSheets(std::string_view text);

// The list built into the programs, in its file's order.
const std::vector<LabelSheet>& CommonLabelSheets();
// The built-in sheet of this name, letter case and blanks at the ends aside.
std::optional<LabelSheet> FindLabelSheet(std::string_view name);

// The sheet's form under a name no form of `forms` has yet: forms are found
// by their names, so a sheet taken twice, or one whose name a form of the
// user's already has, becomes "Avery 5160 (2)" and so on.
LabelForm NewFormFromSheet(const LabelSheet& sheet, const LabelFormList& forms);

// The text of resources/labels/LabelSheets.txt as it was built in.
std::string_view LabelSheetText();

} // namespace brindle
