/*
 * Drives a list of label form names kept beside the caller's LabelFormList. Adding, changing and
 * deleting through the list shows up in the forms the test still holds. Rows and form indexes can
 * drift apart after a rename or a delete, so a selected row is turned into a form by its name.
 * Where a name occurs twice, the selection on opening falls on the last match, while choosing and
 * deleting take the first form. The helpers build forms told apart by their row counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contavo/labels/LabelSetupList.h"

namespace brindle {
namespace {

using Names = std::vector<std::string>;

// The row count serves as a mark: forms with the same name are told apart by it. The label height
// and the margins keep the defaults of LabelForm.
LabelForm Form(const std::string& name, std::int16_t rows = 10) {
    LabelForm form;
    form.name = name;
    form.rows = rows;
    form.columns = 3;
    form.labelWidth = *Real48::FromDouble(2.5);
    return form;
}

LabelFormList Forms(std::initializer_list<LabelForm> forms) {
    LabelFormList list;
    list.entries = forms;
    return list;
}

Names FormNames(const LabelFormList& forms) {
    Names names;
    for (const LabelForm& form : forms.entries)
        names.push_back(form.name);
    return names;
}

// A form that is not chosen carries -1 in each number and the text "-1" as its name, so code that
// reads the name alone sees the state too.
void ExpectNotChosen(const LabelForm& form) {
    EXPECT_FALSE(IsLabelFormChosen(form));
    EXPECT_EQ(form.name, "-1");
    EXPECT_EQ(form.rows, -1);
    EXPECT_EQ(form.columns, -1);
    for (const Real48& measure :
         {form.labelWidth, form.labelHeight, form.topMargin, form.leftMargin})
        EXPECT_EQ(measure.ToDouble(), -1.0);
}

TEST(LabelSetupList, TheLastFormWithTheCurrentNameIsSelected) {
    LabelFormList forms = Forms({Form("A"), Form("B"), Form("A"), Form("a")});
    struct Case {
        std::string current;
        std::optional<std::size_t> selected;
    };
    // "A" stands in rows 0 and 2, and row 2 wins. Case counts, so "a" finds row 3 and not row 2.
    // "-1", the name of a form not chosen, selects nothing here.
    const Case cases[] = {{"A", 2}, {"B", 1}, {"a", 3}, {"C", std::nullopt}, {"-1", std::nullopt}};
    for (const Case& c : cases) {
        const LabelSetupList list(forms, c.current);
        EXPECT_EQ(list.Names(), (Names{"A", "B", "A", "a"}));
        EXPECT_EQ(list.Selected(), c.selected) << c.current;
    }
}

TEST(LabelSetupList, OkChoosesACopyOfTheFirstFormWithTheSelectedName) {
    LabelFormList forms = Forms({Form("A", 1), Form("B", 2), Form("A", 3)});
    LabelSetupList list(forms, "A");
    // Row 2 is selected, whose form has 3 rows, but the lookup goes by the name "A" and stops at
    // form 0, which has 1 row.
    const LabelForm chosen = list.Choice();
    EXPECT_TRUE(IsLabelFormChosen(chosen));
    EXPECT_EQ(chosen.rows, 1);

    list.Select(1);
    EXPECT_EQ(list.Choice().rows, 2);
    list.Select(std::nullopt);
    ExpectNotChosen(list.Choice());
    // With three names, row 7 lies past the end. It clears the selection instead of keeping the
    // earlier one.
    list.Select(7);
    EXPECT_EQ(list.Selected(), std::nullopt);
    ExpectNotChosen(list.Choice());
}

TEST(LabelSetupList, AnEmptyNameChoosesAndChangesNothing) {
    LabelFormList forms = Forms({Form(""), Form("B")});
    // The empty name matches the form named "", so row 0 is selected. Choosing and changing still
    // treat that row as no form at all.
    LabelSetupList list(forms, "");
    EXPECT_EQ(list.Selected(), 0u);
    ExpectNotChosen(list.Choice());
    EXPECT_EQ(list.FormToChange(), std::nullopt);
    list.DeleteSelected(); // Delete does take it
    EXPECT_EQ(FormNames(forms), (Names{"B"}));
}

TEST(LabelSetupList, NewFormsAreAppendedWithoutMovingTheSelection) {
    LabelFormList forms = Forms({Form("A")});
    LabelSetupList list(forms, "A");
    ASSERT_TRUE(list.AddNew(Form("New Form", 4)));
    EXPECT_EQ(list.Names(), (Names{"A", "New Form"}));
    EXPECT_EQ(FormNames(forms), (Names{"A", "New Form"}));
    EXPECT_EQ(forms.entries[1].rows, 4);
    EXPECT_EQ(list.Selected(), 0u);
}

TEST(LabelSetupList, NoMoreFormsThanAFileCanKeep) {
    LabelFormList forms;
    forms.entries.assign(MaxCollectionSize, Form("Same"));
    // The list is full to the limit, so the refused form must be missing from both the names and
    // the forms; growing just one would put them out of step.
    LabelSetupList list(forms, "");
    EXPECT_FALSE(list.AddNew(Form("One too many")));
    EXPECT_EQ(forms.entries.size(), MaxCollectionSize);
    EXPECT_EQ(list.Names().size(), MaxCollectionSize);
}

TEST(LabelSetupList, ARenamedFormMovesToTheEndOfTheNamesOnly) {
    LabelFormList forms = Forms({Form("A"), Form("B"), Form("C")});
    LabelSetupList list(forms, "A");
    const auto index = list.FormToChange();
    ASSERT_EQ(index, 0u);
    // Form 0 is overwritten in place, while name row 0 is taken out and "Z" is added as row 2. The
    // selection follows the name to its new row.
    list.Change(*index, Form("Z", 5));
    EXPECT_EQ(list.Names(), (Names{"B", "C", "Z"}));
    EXPECT_EQ(FormNames(forms), (Names{"Z", "B", "C"}));
    EXPECT_EQ(list.Selected(), 2u);
    EXPECT_EQ(list.Choice().rows, 5);

    // Kept name: the form takes the values and stays where it is.
    list.Select(0);
    // Name row 0 is now "B", which is form 1, so FormToChange has to give the index among the
    // forms and not the row.
    list.Change(*list.FormToChange(), Form("B", 7));
    EXPECT_EQ(list.Names(), (Names{"B", "C", "Z"}));
    EXPECT_EQ(forms.entries[1].rows, 7);
    EXPECT_EQ(list.Selected(), 0u);

    // Opened again, the names follow the forms' order.
    EXPECT_EQ(LabelSetupList(forms, "Z").Names(), (Names{"Z", "B", "C"}));
}

TEST(LabelSetupList, DeleteTakesTheFirstFormWithTheSelectedName) {
    LabelFormList forms = Forms({Form("A", 1), Form("B", 2), Form("A", 3)});
    LabelSetupList list(forms, "A");
    const LabelForm chosen = list.Choice();
    // The names lose the selected row 2 and the forms lose index 0. That leaves the names as A, B
    // and the forms as B with 2 rows, then A with 3.
    list.DeleteSelected();
    EXPECT_EQ(list.Names(), (Names{"A", "B"}));
    EXPECT_EQ(forms.entries[0].rows, 2);
    EXPECT_EQ(forms.entries[1].rows, 3);
    EXPECT_EQ(list.Selected(), std::nullopt);
    // The choice was copied before the delete, so removing its form from the list cannot alter it.
    EXPECT_EQ(chosen.rows, 1);

    list.DeleteSelected(); // nothing selected: nothing happens
    EXPECT_EQ(forms.entries.size(), 2u);
    EXPECT_EQ(list.FormToChange(), std::nullopt);
}

TEST(LabelSetupList, AtStartUpNoFormIsChosenButItsNameIsKept) {
    // The name is kept so that the setup list can select its form again, while the form itself
    // counts as not chosen until the user confirms it.
    const LabelForm restored = RestoredLabelForm("Avery");
    EXPECT_FALSE(IsLabelFormChosen(restored));
    EXPECT_EQ(restored.name, "Avery");
    ExpectNotChosen(NotChosenLabelForm());
    const LabelForm blank = NewLabelForm();
    EXPECT_EQ(blank.name, "");
    EXPECT_EQ(blank.rows, -1);
    EXPECT_EQ(blank.labelHeight.ToDouble(), -1.0);
}

} // namespace
} // namespace brindle
