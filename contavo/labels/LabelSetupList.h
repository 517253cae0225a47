#pragma once
// What the "Label Setup" dialog decides: the names its list shows, which one
// is selected, how New, Change and Delete alter the forms, and which form OK
// chooses for printing. The window only mirrors the names and the selection.
//
// The names shown can part from the order of the forms: a renamed form moves
// to the end of the names but keeps its place among the forms until the
// dialog is opened again.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "contavo/labels/LabelForm.h"

namespace brindle {

// The form chosen for printing when none is: name "-1", Rows and Columns -1,
// every measure -1.0.
LabelForm NotChosenLabelForm();
bool IsLabelFormChosen(const LabelForm& form);
// The chosen form at start-up: none, but with the name kept from the last run,
// so that the dialog selects that form again.
LabelForm RestoredLabelForm(const std::string& name);
// The form "New..." starts from: empty name, nothing set.
LabelForm NewLabelForm();

class LabelSetupList {
public:
    // Shows every form's name in list order; the last one equal to
    // `currentName` is selected.
    LabelSetupList(LabelFormList& forms, const std::string& currentName);

    const std::vector<std::string>& Names() const { return names_; }
    std::optional<std::size_t> Selected() const { return selected_; }
    // The user's selection; a row past the end selects nothing.
    void Select(std::optional<std::size_t> row);

    // Appends a form saved from "New..." and its name; false, and nothing
    // added, when the list already holds as many forms as a file can keep.
    bool AddNew(LabelForm saved);
    // The position among the forms of the one "Change..." edits: the first
    // with the selected name; none without a selection or for an empty name.
    std::optional<std::size_t> FormToChange() const;
    // Stores the saved values; a changed name moves to the end of the names
    // and stays selected.
    void Change(std::size_t formIndex, LabelForm saved);
    // Removes the first form with the selected name and the selected name.
    // The chosen form is a copy and is not touched.
    void DeleteSelected();

    // The form OK chooses: a copy of the first form with the selected name,
    // or the not-chosen form.
    LabelForm Choice() const;

private:
    std::optional<std::size_t> FirstFormNamed(const std::string& name) const;
    const std::string* SelectedName() const;

    LabelFormList& forms_;
    std::vector<std::string> names_;
    std::optional<std::size_t> selected_;
};

} // namespace brindle
