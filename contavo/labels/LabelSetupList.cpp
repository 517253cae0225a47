/*
 * Backs a list of label form names from which one is selected, created, changed, deleted or
 * finally chosen. The names are kept apart from the forms, and the selection is a row among the
 * names. Renaming moves a name to the end while its form keeps its place, so a row is not an index
 * into the forms; they are matched by name instead, the first match winning. Adding, changing and
 * deleting must therefore keep both lists in step.
 */
#include "LabelSetupList.h"

#include <algorithm>
#include <iterator>

namespace brindle {

namespace {

constexpr std::size_t MaxNameLength = 255;

LabelForm UnsetForm(std::string name) {
    const Real48 unset = *Real48::FromDouble(-1.0);
    LabelForm form;
    form.name = std::move(name);
    form.rows = -1;
    form.columns = -1;
    form.labelWidth = unset;
    form.labelHeight = unset;
    form.topMargin = unset;
    form.leftMargin = unset;
    return form;
}

} // namespace

LabelForm NotChosenLabelForm() {
    return UnsetForm("-1");
}

bool IsLabelFormChosen(const LabelForm& form) {
    // The row count alone decides, so a form with -1 rows counts as not chosen whatever its other
    // fields hold.
    return form.rows != -1;
}

LabelForm RestoredLabelForm(const std::string& name) {
    return UnsetForm(name);
}

LabelForm NewLabelForm() {
    return UnsetForm("");
}

LabelSetupList::LabelSetupList(LabelFormList& forms, const std::string& currentName)
    : forms_(forms) {
    for (const LabelForm& form : forms_.entries) {
        // If several forms bear the current name, the last of them ends up selected.
        if (form.name == currentName) selected_ = names_.size();
        names_.push_back(form.name);
    }
}

void LabelSetupList::Select(std::optional<std::size_t> row) {
    // A row past the end clears the selection, which lets SelectedName index the names without a
    // check.
    selected_ = row && *row < names_.size() ? row : std::nullopt;
}

bool LabelSetupList::AddNew(LabelForm saved) {
    if (!forms_.GrowForOneMore()) return false;
    // The name is copied before the form is moved into the list, as the move may leave it empty.
    // The selection stays where it was.
    names_.push_back(saved.name);
    forms_.entries.push_back(std::move(saved));
    return true;
}

std::optional<std::size_t> LabelSetupList::FormToChange() const {
    const std::string* name = SelectedName();
    if (name == nullptr || name->empty()) return std::nullopt;
    return FirstFormNamed(*name);
}

void LabelSetupList::Change(std::size_t formIndex, LabelForm saved) {
    LabelForm& form = forms_.entries.at(formIndex);
    // This has to be compared before the assignment below overwrites the old name.
    const bool renamed = saved.name != form.name;
    form = std::move(saved);
    if (!renamed || !selected_) return;
    // The selected row is taken to be that of the changed form, so the selection must not move
    // between FormToChange and this call.
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(*selected_));
    names_.push_back(form.name);
    selected_ = names_.size() - 1;
}

void LabelSetupList::DeleteSelected() {
    const std::string* name = SelectedName();
    if (name == nullptr) return;
    if (const auto form = FirstFormNamed(*name))
        forms_.entries.erase(forms_.entries.begin() + static_cast<std::ptrdiff_t>(*form));
    // The row goes even if no form bears its name. The selection is cleared afterwards because its
    // index would now point at the following name or past the end.
    names_.erase(names_.begin() + static_cast<std::ptrdiff_t>(*selected_));
    selected_.reset();
}

LabelForm LabelSetupList::Choice() const {
    const std::string* name = SelectedName();
    if (name == nullptr || name->empty()) return NotChosenLabelForm();
    const auto form = FirstFormNamed(name->substr(0, MaxNameLength));
    return form ? forms_.entries[*form] : NotChosenLabelForm();
}

std::optional<std::size_t> LabelSetupList::FirstFormNamed(const std::string& name) const {
    const auto found = std::find_if(forms_.entries.begin(), forms_.entries.end(),
                                    [&](const LabelForm& form) { return form.name == name; });
    if (found == forms_.entries.end()) return std::nullopt;
    return static_cast<std::size_t>(std::distance(forms_.entries.begin(), found));
}

const std::string* LabelSetupList::SelectedName() const {
    // The pointer refers into the names, so it must not be used after a name is added or erased.
    return selected_ ? &names_[*selected_] : nullptr;
}

} // namespace brindle
