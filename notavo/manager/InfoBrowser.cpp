/*
 * Carries out the commands on categories, key words and items. Each command takes a row or the
 * typed fields, changes the database and the matching list together, and returns an Outcome that
 * tells the caller which fields to set, where to put the focus, what message to show and whether
 * the database changed. The lists hold texts, not pointers, so entries are found again by name.
 * The commands share current_, the category whose key words can be edited; it is null under Show
 * All and must be reset when its category is removed.
 */
#include "InfoBrowser.h"

#include "notavo/manager/FoldedText.h"

namespace brindle {

namespace {

constexpr const char* kCategoryExists = "Category already added";
constexpr const char* kShowAllStays = "The Show All item can not be deleted.";
constexpr const char* kAddNeedsCategory =
    "Please select a category other than Show All before attempting to add a key word.";
constexpr const char* kKeyWordExists = "Already added to category";
constexpr const char* kDeleteNeedsCategory =
    "You cannot delete keywords from the Show All list. You must first choose the category "
    "that the keyword belongs to.";
constexpr const char* kChooseKeyWord = "Please choose a key word to delete.";
constexpr const char* kItemNeedsName =
    "Please type in an item name before adding it to the database";
constexpr const char* kItemExists =
    "An item with that name already exists. Please choose a different name for this item.";
constexpr const char* kChooseItem = "Please choose an item to change, or add a separate item.";
constexpr const char* kNoneFound = "No Items Found";
// A full list is refused rather than grown past what the file can store.
constexpr const char* kNoRoomCategory = "The database holds as many categories as it can.";
constexpr const char* kNoRoomKeyWord = "The category holds as many key words as it can.";
constexpr const char* kNoRoomItem = "The database holds as many items as it can.";

// Cuts spaces only, not tabs. A text of nothing but spaces becomes empty, which the category
// commands treat as nothing typed.
std::string WithoutLeadingBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

} // namespace

InfoBrowser::InfoBrowser(InfoDatabase& database) : database_(database) {
    std::vector<std::string> names;
    for (const auto& category : database_.Categories().entries)
        names.push_back(category->name);
    // This entry must be at row 0, because SelectCategory, ChangeCategory and DeleteCategory
    // recognise Show All by that row number.
    categories_.InsertFixed(ShowAllEntry);
    categories_.Fill(std::move(names));
}

// Used mostly for refusals: apart from the message, the outcome keeps its defaults.
Outcome InfoBrowser::Message(std::string text) {
    Outcome outcome;
    outcome.message = std::move(text);
    return outcome;
}

Outcome InfoBrowser::SelectCategory(int row) {
    categories_.Select(row);
    Outcome outcome;
    // Tested before the text is read, since `row` may stand for no entry.
    if (categories_.Selected() < 0) return outcome;
    const std::string& entry = categories_.Text(row);
    outcome.fields[InfoField::Category] = entry;
    if (row == 0) {
        // Every item, and every key word of every category: a key word that
        // several categories hold is listed once for each.
        current_ = nullptr;
        std::vector<std::string> items;
        for (const auto& item : database_.Items().entries)
            items.push_back(item->name);
        items_.Fill(std::move(items));
        std::vector<std::string> words;
        for (const auto& category : database_.Categories().entries)
            words.insert(words.end(), category->keyWords.entries.begin(),
                         category->keyWords.entries.end());
        keyWords_.Fill(std::move(words));
        return outcome;
    }
    // Choosing a category replaces the key words only. The items list stays as it is until a key
    // word is chosen.
    current_ = database_.FindCategory(entry);
    keyWords_.Fill(current_ != nullptr ? current_->keyWords.entries : std::vector<std::string>{});
    return outcome;
}

Outcome InfoBrowser::SelectKeyWord(int row) {
    keyWords_.Select(row);
    Outcome outcome;
    if (keyWords_.Selected() < 0) return outcome;
    // A reference into keyWords_, which therefore must not be refilled while the loop below still
    // uses it.
    const std::string& word = keyWords_.Text(row);
    outcome.fields[InfoField::KeyWord] = word;
    // The item shown so far may not be in the new list, so its fields are emptied.
    outcome.fields[InfoField::ItemName] = "";
    outcome.fields[InfoField::ItemText] = "";
    outcome.fields[InfoField::ItemKeyWords] = "";
    // An item is filed under a key word when its key words text holds it
    // anywhere, whole word or not.
    std::vector<std::string> names;
    // Upper and lower case count as the same: the key word "art" also finds an item whose key
    // words are "Party, music".
    for (const auto& item : database_.Items().entries)
        if (ContainsFolded(item->keyWords, word)) names.push_back(item->name);
    items_.Fill(std::move(names));
    return outcome;
}

Outcome InfoBrowser::SelectItem(int row) {
    items_.Select(row);
    Outcome outcome;
    if (items_.Selected() < 0) return outcome;
    const InfoItem* item = database_.FindItem(items_.Text(row));
    // When no item has that name, the fields are left as they are.
    if (item == nullptr) return outcome;
    outcome.fields[InfoField::ItemName] = item->name;
    outcome.fields[InfoField::ItemKeyWords] = item->keyWords;
    outcome.fields[InfoField::ItemText] = item->text;
    return outcome;
}

// Only leading blanks are dropped, so "  Work" and "Work" are one name but "Work " is another. The
// database is changed first, so a refused name never reaches the list.
Outcome InfoBrowser::AddCategory(const std::string& field) {
    const std::string name = WithoutLeadingBlanks(field);
    if (name.empty()) return {};
    if (database_.FindCategory(name) != nullptr) return Message(kCategoryExists);
    if (database_.AddCategory(name) == nullptr) return Message(kNoRoomCategory);
    categories_.Add(name);
    // Until a category is selected again, AddKeyWord and DeleteKeyWord answer with a message.
    current_ = nullptr;
    Outcome outcome;
    outcome.fields[InfoField::Category] = "";
    outcome.focus = InfoField::Category;
    outcome.changed = true;
    return outcome;
}

Outcome InfoBrowser::ChangeCategory(const std::string& field) {
    const std::string name = WithoutLeadingBlanks(field);
    const int row = categories_.Selected();
    // Rows up to 0 cover both no selection and the Show All entry, which cannot be renamed.
    if (name.empty() || row <= 0) return {};
    // A copy, because the row that holds the text is removed next while the old name is still
    // needed to find the category.
    const std::string old = categories_.Text(row);
    // The entry is removed and added again, not edited in place, so that the list decides where
    // the new name belongs.
    categories_.Remove(row);
    categories_.Add(name);
    categories_.Select(categories_.FindStarting(name));
    // The new name is not compared with the others: two categories may then
    // share it, and lookups find the one added first.
    current_ = database_.FindCategory(old);
    if (current_ != nullptr) InfoDatabase::RenameCategory(*current_, name);
    Outcome outcome;
    outcome.focus = InfoField::Category;
    outcome.changed = true;
    return outcome;
}

Outcome InfoBrowser::DeleteCategory(const std::function<bool()>& confirm) {
    const int row = categories_.Selected();
    // Must come before the next test: under Show All current_ is null, and the command would end
    // without its message.
    if (row == 0) return Message(kShowAllStays);
    if (row < 0 || current_ == nullptr) return {};
    // The question is asked only when key words would be lost; an empty category goes without one.
    if (!current_->keyWords.entries.empty() && !confirm()) return {};
    // The row that goes is the current category's own: after a rename the
    // selection may have moved to another entry starting with the same text.
    const int listed = categories_.Text(row) == current_->name ? row : [&] {
        for (int k = 1; k < categories_.Count(); ++k)
            if (categories_.Text(k) == current_->name) return k;
        return row;
    }();
    // This frees the category that current_ points to, so the pointer is cleared at once. The row
    // had to be found beforehand, while the name could still be read.
    database_.RemoveCategory(current_);
    current_ = nullptr;
    keyWords_.Clear();
    categories_.Remove(listed);
    Outcome outcome;
    outcome.changed = true;
    return outcome;
}

Outcome InfoBrowser::AddKeyWord(const std::string& field) {
    if (current_ == nullptr) return Message(kAddNeedsCategory);
    if (field.empty()) return {};
    // The comparison is exact, so one category can hold both "Tax" and "tax". Unlike a category
    // name, the field is used with its leading blanks.
    if (InfoDatabase::HasKeyWord(*current_, field)) return Message(kKeyWordExists);
    if (!InfoDatabase::InsertKeyWord(*current_, field)) return Message(kNoRoomKeyWord);
    keyWords_.Select(keyWords_.Add(field));
    Outcome outcome;
    outcome.fields[InfoField::KeyWord] = "";
    outcome.focus = InfoField::KeyWord;
    outcome.changed = true;
    return outcome;
}

Outcome InfoBrowser::ChangeKeyWord(const std::string& field) {
    const int row = keyWords_.Selected();
    if (field.empty() || row < 0 || current_ == nullptr) return {};
    const std::string old = keyWords_.Text(row);
    // An unchanged text is let through, as it would otherwise clash with itself.
    if (field != old && InfoDatabase::HasKeyWord(*current_, field)) return Message(kKeyWordExists);
    keyWords_.Remove(row);
    keyWords_.Add(field);
    // The old word goes first, which gives the new one a place even in a full set. Insertion also
    // puts the new text where the byte order wants it, which overwriting the old one would not.
    if (InfoDatabase::HasKeyWord(*current_, old)) {
        InfoDatabase::RemoveKeyWord(*current_, old);
        InfoDatabase::InsertKeyWord(*current_, field);
    }
    // Items that mention the old text keep it: they are not linked to key words.
    keyWords_.Select(keyWords_.FindStarting(field));
    Outcome outcome;
    outcome.focus = InfoField::KeyWord;
    outcome.changed = true;
    return outcome;
}

Outcome InfoBrowser::DeleteKeyWord() {
    // Show All mixes the words of all categories, so a row there does not tell which category to
    // delete from.
    if (current_ == nullptr) return Message(kDeleteNeedsCategory);
    const int row = keyWords_.Selected();
    if (row < 0) return Message(kChooseKeyWord);
    // A copy, since the row's text is gone after the removal but is still needed for the database.
    const std::string word = keyWords_.Text(row);
    keyWords_.Remove(row);
    InfoDatabase::RemoveKeyWord(*current_, word);
    Outcome outcome;
    outcome.changed = true;
    return outcome;
}

// Returns the message to show, empty on success. The database comes first, so an item it has no
// room for never appears in the list.
std::string InfoBrowser::FileNewItem(const ItemFields& fields) {
    if (database_.AddItem(fields.name, fields.text, fields.keyWords) == nullptr) return kNoRoomItem;
    items_.Add(fields.name);
    return {};
}

Outcome InfoBrowser::AddItem(const ItemFields& fields) {
    Outcome outcome;
    if (fields.name.empty()) {
        outcome.message = kItemNeedsName;
    } else if (database_.FindItem(fields.name) != nullptr) {
        outcome.message = kItemExists;
    } else {
        outcome.message = FileNewItem(fields);
        // An empty message from FileNewItem means that the item was stored.
        outcome.changed = outcome.message.empty();
    }
    // Whatever became of it, the fields are emptied for the next item.
    outcome.fields[InfoField::ItemName] = "";
    outcome.fields[InfoField::ItemKeyWords] = "";
    outcome.fields[InfoField::ItemText] = "";
    outcome.focus = InfoField::ItemText;
    return outcome;
}

Outcome InfoBrowser::ChangeItem(const ItemFields& fields) {
    const int row = items_.Selected();
    if (row < 0) return Message(kChooseItem);
    const std::string old = items_.Text(row);
    if (fields.name.empty()) return Message(kItemNeedsName);
    // Keeping the name is allowed: saving "Bank" as "Bank" with a new text must not be refused
    // because of the item itself.
    if (fields.name != old && database_.FindItem(fields.name) != nullptr)
        return Message(kItemExists);
    // The refusals for a missing or taken name stand above this line, because the old item is lost
    // from here on. Removing it first also frees the place that the new one needs in a full
    // database. The new item is appended, so it moves to the end of the database's items.
    items_.Remove(row);
    database_.RemoveItem(database_.FindItem(old));
    // The changed item is a new one: it carries today's date.
    Outcome outcome;
    outcome.message = FileNewItem(fields);
    outcome.changed = true;
    // Only the first 253 characters of the name are searched for; substr takes a shorter name
    // whole.
    items_.Select(items_.FindStarting(fields.name.substr(0, 253), 0));
    return outcome;
}

Outcome InfoBrowser::DeleteItem() {
    const int row = items_.Selected();
    if (row < 0) return {};
    // Copied before the row goes, because the name is what finds the item in the database.
    const std::string name = items_.Text(row);
    items_.Remove(row);
    database_.RemoveItem(database_.FindItem(name));
    Outcome outcome;
    outcome.fields[InfoField::ItemName] = "";
    outcome.fields[InfoField::ItemText] = "";
    outcome.fields[InfoField::ItemKeyWords] = "";
    outcome.changed = true;
    return outcome;
}

Outcome InfoBrowser::ShowFound(std::vector<std::string> names) {
    // Asked before the move, after which the contents of `names` can no longer be relied on. An
    // empty result still replaces the list, so old items do not stay beside the message.
    const bool none = names.empty();
    items_.Fill(std::move(names));
    return none ? Message(kNoneFound) : Outcome{};
}

} // namespace brindle
