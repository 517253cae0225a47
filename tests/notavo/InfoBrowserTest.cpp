/*
 * Drives InfoBrowser with row selections and field texts, then checks the returned Outcome, the
 * rows of its lists and the contents of the database behind it. Commands work on the current
 * selection, so most tests select a category, key word or item first, and some leave that out to
 * see the refusal. The lists are sorted for display while categories and items stay in the order
 * they were added, so the tests look rows up by text and compare the stored order separately.
 */
#include <gtest/gtest.h>

#include "notavo/manager/InfoBrowser.h"

namespace brindle {
namespace {

// Each test gets a new fixture, so changes to the database do not carry over. Both categories hold
// "car", which lets the tests tell a merged list from that of one category. The item Note has no
// key words, so no key word can find it.
class InfoBrowserTest : public ::testing::Test {
protected:
    // Home: bills, car; Work: car, desk. Three items of 1994.
    void SetUp() override {
        Category* home = db_.AddCategory("Home");
        InfoDatabase::InsertKeyWord(*home, "car");
        InfoDatabase::InsertKeyWord(*home, "bills");
        Category* work = db_.AddCategory("Work");
        InfoDatabase::InsertKeyWord(*work, "desk");
        InfoDatabase::InsertKeyWord(*work, "car");
        db_.AddItem("Insurance", "Renew in May", "Carpet, Bills", {1994, 5, 2});
        db_.AddItem("Lamp", "New bulb", "desk", {1994, 5, 3});
        db_.AddItem("Note", "", "", {1994, 5, 4});
        // Built last, when the database is already filled, so the category list is complete from
        // the start.
        browser_ = std::make_unique<InfoBrowser>(db_);
    }
    // Finds the first row with exactly this text. A missing text fails the test but does not stop
    // it, and the caller goes on with -1.
    int Row(TextList& list, const std::string& text) {
        for (int row = 0; row < list.Count(); ++row)
            if (list.Text(row) == text) return row;
        ADD_FAILURE() << text << " is not listed";
        return -1;
    }
    void SelectCategory(const std::string& name) {
        browser_->SelectCategory(Row(browser_->Categories(), name));
    }
    // Gives the names in stored order, which the sorted rows of the category list do not show.
    static std::vector<std::string> CategoryNames(const InfoDatabase& db) {
        std::vector<std::string> names;
        for (const auto& c : db.Categories().entries)
            names.push_back(c->name);
        return names;
    }

    // Declared before the browser, which works on it, so that it is destroyed after the browser.
    InfoDatabase db_;
    std::unique_ptr<InfoBrowser> browser_;
};

using Strings = std::vector<std::string>;

TEST_F(InfoBrowserTest, ShowAllListsEveryItemAndEveryCategorysKeyWords) {
    // The blank in front of " -Show All-" sorts it before the letters, which keeps it at row 0.
    EXPECT_EQ(browser_->Categories().Rows(), (Strings{" -Show All-", "Home", "Work"}));
    EXPECT_EQ(browser_->KeyWords().Count(), 0);
    const Outcome outcome = browser_->SelectCategory(0);
    EXPECT_EQ(outcome.fields.at(InfoField::Category), " -Show All-");
    EXPECT_EQ(browser_->CurrentCategory(), nullptr);
    EXPECT_EQ(browser_->Items().Rows(), (Strings{"Insurance", "Lamp", "Note"}));
    // "car" is listed twice because each category brings its own; the merged list does not drop
    // repeats.
    EXPECT_EQ(browser_->KeyWords().Rows(), (Strings{"bills", "car", "car", "desk"}));
    // No category to add a key word to.
    EXPECT_EQ(browser_->AddKeyWord("pen").message,
              "Please select a category other than Show All before attempting to add a key word.");
    // The callback would agree to the deletion, so the refusal cannot come from the answer.
    EXPECT_EQ(browser_->DeleteCategory([] { return true; }).message,
              "The Show All item can not be deleted.");
}

TEST_F(InfoBrowserTest, AKeyWordListsTheItemsWhoseKeyWordsHoldItAnywhere) {
    SelectCategory("Home");
    // The search ignores letter case and word limits: "car" is found in "Carpet", and further down
    // "bills" in "Bills".
    const Outcome outcome = browser_->SelectKeyWord(Row(browser_->KeyWords(), "car"));
    EXPECT_EQ(outcome.fields.at(InfoField::KeyWord), "car");
    // Choosing a key word empties the item fields, since the list is new and no item is selected
    // in it yet.
    EXPECT_EQ(outcome.fields.at(InfoField::ItemName), "");
    EXPECT_EQ(outcome.fields.at(InfoField::ItemText), "");
    EXPECT_EQ(browser_->Items().Rows(), (Strings{"Insurance"})); // "Carpet, Bills"
    browser_->SelectKeyWord(Row(browser_->KeyWords(), "bills"));
    EXPECT_EQ(browser_->Items().Rows(), (Strings{"Insurance"}));
    const Outcome item = browser_->SelectItem(0);
    EXPECT_EQ(item.fields.at(InfoField::ItemName), "Insurance");
    EXPECT_EQ(item.fields.at(InfoField::ItemKeyWords), "Carpet, Bills");
    EXPECT_EQ(item.fields.at(InfoField::ItemText), "Renew in May");
}

TEST_F(InfoBrowserTest, CategoryAddDropsLeadingBlanksAndRefusesAnExactTwin) {
    // The cases build on each other in one database: the second "Garden" clashes only because the
    // first was added. Leading blanks go before the comparison, so " Home" meets "Home", and a
    // field of blanks alone counts as empty and is ignored without a message.
    const struct {
        const char* field;
        const char* message;
        bool added;
    } cases[] = {
        {"  Garden", "", true},
        {"   ", "", false},
        {"", "", false},
        {"Garden", "Category already added", false},
        {"garden", "", true}, // letter case makes another category
        {" Home", "Category already added", false},
    };
    for (const auto& c : cases) {
        // Measured anew for each case, as earlier cases may have added a category.
        const std::size_t before = db_.Categories().entries.size();
        const Outcome outcome = browser_->AddCategory(c.field);
        EXPECT_EQ(outcome.message, c.message) << c.field;
        EXPECT_EQ(outcome.changed, c.added) << c.field;
        EXPECT_EQ(db_.Categories().entries.size(), before + (c.added ? 1 : 0)) << c.field;
        if (c.added) {
            EXPECT_EQ(outcome.fields.at(InfoField::Category), "");
        }
    }
    EXPECT_EQ(CategoryNames(db_), (Strings{"Home", "Work", "Garden", "garden"}));
    // The list sorts without regard to letter case, so "garden" stands before "Home"; in plain
    // byte order it would come last.
    EXPECT_EQ(browser_->Categories().Rows(),
              (Strings{" -Show All-", "Garden", "garden", "Home", "Work"}));
}

TEST_F(InfoBrowserTest, AfterCategoryAddTheKeyWordCommandsHaveNoCategory) {
    SelectCategory("Home");
    browser_->AddCategory("Garden");
    // The rows are left over from Home. The add has cleared the current category, so they no
    // longer say where a new key word would go.
    EXPECT_EQ(browser_->KeyWords().Rows(), (Strings{"bills", "car"})); // still shown
    EXPECT_EQ(browser_->AddKeyWord("pen").message,
              "Please select a category other than Show All before attempting to add a key word.");
    // Selects a row in the list itself, so that the refusal comes from the missing category and
    // not from a missing selection.
    browser_->KeyWords().Select(0);
    EXPECT_EQ(browser_->DeleteKeyWord().message,
              "You cannot delete keywords from the Show All list. You must first choose the "
              "category that the keyword belongs to.");
    EXPECT_EQ(InfoDatabase::KeyWordsOf(*db_.FindCategory("Home")), (Strings{"bills", "car"}));
}

TEST_F(InfoBrowserTest, RenamingToAnExistingNameLeavesTwoAndLookupsFindTheFirst) {
    SelectCategory("Work");
    // Unlike an add, a rename does not check for a twin; it only drops the leading blanks.
    browser_->ChangeCategory("  Home");
    EXPECT_EQ(CategoryNames(db_), (Strings{"Home", "Home"}));
    EXPECT_EQ(browser_->Categories().Rows(), (Strings{" -Show All-", "Home", "Home"}));
    // The current category is still the renamed entry itself, the second in the database.
    EXPECT_EQ(browser_->CurrentCategory(), db_.Categories().entries[1].get());
    // Selecting a row looks the category up by its name, so both Home rows lead to the first
    // entry. The words of the second, car and desk, cannot be reached this way.
    browser_->SelectCategory(2);
    EXPECT_EQ(browser_->KeyWords().Rows(), (Strings{"bills", "car"})); // the first Home's
}

TEST_F(InfoBrowserTest, CategoryChangeSelectsTheRenamedEntry) {
    SelectCategory("Work");
    const Outcome outcome = browser_->ChangeCategory("Office");
    EXPECT_TRUE(outcome.changed);
    EXPECT_EQ(outcome.focus, InfoField::Category);
    EXPECT_EQ(outcome.fields.count(InfoField::Category), 0u); // the field keeps its text
    EXPECT_EQ(browser_->Categories().Rows(), (Strings{" -Show All-", "Home", "Office"}));
    // Office sorts after Home and takes row 2, and the selection follows it there.
    EXPECT_EQ(browser_->Categories().Selected(), 2);
    EXPECT_EQ(CategoryNames(db_), (Strings{"Home", "Office"}));
    // Show All cannot be renamed.
    browser_->SelectCategory(0);
    EXPECT_FALSE(browser_->ChangeCategory("Other").changed);
    EXPECT_EQ(browser_->Categories().Text(0), " -Show All-");
}

TEST_F(InfoBrowserTest, CategoryDeleteAsksOnlyWhenItHoldsKeyWords) {
    int asked = 0;
    // Makes a callback that gives a fixed answer and counts its calls, so the tests can tell "not
    // asked" from "asked and refused".
    const auto answer = [&](bool yes) {
        return [&asked, yes] {
            ++asked;
            return yes;
        };
    };
    SelectCategory("Home");
    EXPECT_FALSE(browser_->DeleteCategory(answer(false)).changed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(CategoryNames(db_), (Strings{"Home", "Work"}));

    browser_->AddCategory("Empty");
    // The add leaves no current category, so the new one has to be selected before it can be
    // deleted.
    SelectCategory("Empty");
    // The answer would be no, yet the category goes: without key words there is nothing to ask
    // about, and the count stays at 1.
    EXPECT_TRUE(browser_->DeleteCategory(answer(false)).changed);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(CategoryNames(db_), (Strings{"Home", "Work"}));

    SelectCategory("Work");
    EXPECT_TRUE(browser_->DeleteCategory(answer(true)).changed);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(CategoryNames(db_), (Strings{"Home"}));
    EXPECT_EQ(browser_->Categories().Rows(), (Strings{" -Show All-", "Home"}));
    // The deleted category's words leave the list too, and no other category becomes current.
    EXPECT_EQ(browser_->KeyWords().Count(), 0);
    EXPECT_EQ(browser_->CurrentCategory(), nullptr);
}

TEST_F(InfoBrowserTest, KeyWordAddChangeAndDelete) {
    SelectCategory("Home");
    Category* home = db_.FindCategory("Home");
    // Key words keep their leading blank, unlike category names, so " car" and "car" are two
    // words. The blank also sorts it to the front.
    const Outcome added = browser_->AddKeyWord(" car");
    EXPECT_EQ(added.message, "");
    EXPECT_EQ(added.fields.at(InfoField::KeyWord), "");
    EXPECT_EQ(InfoDatabase::KeyWordsOf(*home), (Strings{" car", "bills", "car"}));
    EXPECT_EQ(browser_->KeyWords().Text(browser_->KeyWords().Selected()), " car");
    EXPECT_EQ(browser_->AddKeyWord("car").message, "Already added to category");
    EXPECT_FALSE(browser_->AddKeyWord("").changed);

    browser_->SelectKeyWord(Row(browser_->KeyWords(), "bills"));
    // Here "bills" is selected and "car" is another word of the same category, so the change would
    // leave a repeat.
    EXPECT_EQ(browser_->ChangeKeyWord("car").message, "Already added to category");
    EXPECT_TRUE(browser_->ChangeKeyWord("bills").changed); // the same text is no clash
    EXPECT_TRUE(browser_->ChangeKeyWord("Bank").changed);
    EXPECT_EQ(InfoDatabase::KeyWordsOf(*home), (Strings{" car", "Bank", "car"}));
    EXPECT_EQ(browser_->KeyWords().Rows(), (Strings{" car", "Bank", "car"}));
    // The new word may sort to a different row, so the selection is checked by its text.
    EXPECT_EQ(browser_->KeyWords().Text(browser_->KeyWords().Selected()), "Bank");
    // Items keep the text they mention.
    EXPECT_EQ(db_.FindItem("Insurance")->keyWords, "Carpet, Bills");

    EXPECT_TRUE(browser_->DeleteKeyWord().changed);
    EXPECT_EQ(InfoDatabase::KeyWordsOf(*home), (Strings{" car", "car"}));
    // The delete took the selected row away and selected no other, so a second delete has nothing
    // to work on.
    EXPECT_EQ(browser_->DeleteKeyWord().message, "Please choose a key word to delete.");
}

TEST_F(InfoBrowserTest, ItemAddAlwaysEmptiesTheFields) {
    // Names are compared exactly, so "lamp" may stand beside "Lamp".
    const struct {
        ItemFields fields;
        const char* message;
        bool added;
    } cases[] = {
        {{"", "typed text", "typed words"},
         "Please type in an item name before adding it to the database",
         false},
        {{"Lamp", "x", ""},
         "An item with that name already exists. Please choose a different name for this item.",
         false},
        {{"lamp", "lower case", "desk"}, "", true},
    };
    for (const auto& c : cases) {
        const Outcome outcome = browser_->AddItem(c.fields);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.changed, c.added);
        // Checked for the refused cases too: the typed texts are gone even when nothing was added.
        for (const InfoField field :
             {InfoField::ItemName, InfoField::ItemText, InfoField::ItemKeyWords})
            EXPECT_EQ(outcome.fields.at(field), "");
        EXPECT_EQ(outcome.focus, InfoField::ItemText);
    }
    const InfoItem* lamp = db_.FindItem("lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->text, "lower case");
    EXPECT_EQ(lamp->entered, Today());
    // No category or key word was chosen, so the item list started empty and shows just the new
    // item.
    EXPECT_EQ(browser_->Items().Rows(), (Strings{"lamp"}));
}

TEST_F(InfoBrowserTest, ItemChangeReplacesTheItemAndRestampsIt) {
    // No item is selected yet. The fields name an existing item, but a change goes by the
    // selection and not by the typed name.
    EXPECT_EQ(browser_->ChangeItem({"Lamp", "", ""}).message,
              "Please choose an item to change, or add a separate item.");
    // Fills the item list; without it there would be no row for Lamp to select.
    browser_->SelectCategory(0);
    browser_->SelectItem(Row(browser_->Items(), "Lamp"));
    EXPECT_EQ(browser_->ChangeItem({"", "x", ""}).message,
              "Please type in an item name before adding it to the database");
    EXPECT_EQ(
        browser_->ChangeItem({"Note", "x", ""}).message,
        "An item with that name already exists. Please choose a different name for this item.");
    // The two refused changes must leave the item alone, including its old date.
    EXPECT_EQ(db_.FindItem("Lamp")->entered, (Date{1994, 5, 3}));

    // Keeping its own name is no clash, and even a change that repeats the same texts sets a new
    // date.
    const Outcome outcome = browser_->ChangeItem({"Lamp", "New bulb", "desk"});
    EXPECT_TRUE(outcome.changed);
    EXPECT_TRUE(outcome.fields.empty()); // the fields keep their texts
    EXPECT_EQ(db_.FindItem("Lamp")->entered, Today());
    EXPECT_EQ(db_.FindItem("Lamp")->text, "New bulb");
    EXPECT_EQ(db_.Items().entries.back()->name, "Lamp"); // now the newest item

    // The selection survived the change before, so the same item can be changed again at once,
    // this time with a new name.
    EXPECT_TRUE(browser_->ChangeItem({"Desk lamp", "New bulb", "desk"}).changed);
    EXPECT_EQ(db_.FindItem("Lamp"), nullptr);
    EXPECT_EQ(browser_->Items().Rows(), (Strings{"Desk lamp", "Insurance", "Note"}));
    // "Desk lamp" now sorts first, and the selection has moved with it.
    EXPECT_EQ(browser_->Items().Selected(), 0);
}

TEST_F(InfoBrowserTest, ItemDeleteNeedsASelection) {
    // Nothing is selected in a new browser, so the delete does nothing.
    EXPECT_FALSE(browser_->DeleteItem().changed);
    EXPECT_EQ(db_.Items().entries.size(), 3u);
    browser_->SelectCategory(0);
    browser_->SelectItem(Row(browser_->Items(), "Note"));
    const Outcome outcome = browser_->DeleteItem();
    EXPECT_TRUE(outcome.changed);
    // The fields are emptied as well, as they would otherwise describe an item that is gone.
    EXPECT_EQ(outcome.fields.at(InfoField::ItemName), "");
    EXPECT_EQ(db_.FindItem("Note"), nullptr);
    EXPECT_EQ(browser_->Items().Rows(), (Strings{"Insurance", "Lamp"}));
}

TEST_F(InfoBrowserTest, FoundNamesReplaceTheItemList) {
    browser_->SelectCategory(0);
    // The names are given out of order to show that the list sorts them.
    EXPECT_EQ(browser_->ShowFound({"Note", "Lamp"}).message, "");
    EXPECT_EQ(browser_->Items().Rows(), (Strings{"Lamp", "Note"}));
    // An empty result still replaces the rows of the search before, so the message stands beside
    // an empty list.
    EXPECT_EQ(browser_->ShowFound({}).message, "No Items Found");
    EXPECT_EQ(browser_->Items().Count(), 0);
}

} // namespace
} // namespace brindle
