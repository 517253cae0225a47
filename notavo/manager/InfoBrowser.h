#pragma once
// What an information manager window shows of its database, and every rule
// of its three columns: the category list (always headed by " -Show All-"),
// the key word list and the item list, the current category, and the Add,
// Change and Delete of each column. The window hands over what the user
// chose or typed and applies the Outcome: it keeps nothing of its own.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "notavo/database/InfoDatabase.h"
#include "notavo/manager/TextList.h"

namespace brindle {

inline constexpr const char* ShowAllEntry = " -Show All-";

enum class InfoField { Category, KeyWord, ItemName, ItemText, ItemKeyWords };

// What the window does after a command: show the message (if any), then put
// the texts into the fields and give the focus to one of them.
struct Outcome {
    std::string message;
    std::map<InfoField, std::string> fields;
    std::optional<InfoField> focus;
    // The database was edited; the window sets its changed mark.
    bool changed = false;
};

// The three item fields as the user left them.
struct ItemFields {
    std::string name;
    std::string text;
    std::string keyWords;
};

class InfoBrowser {
public:
    // `database` must outlive the browser. The category list gets every
    // category's name and " -Show All-" at its top; the others start empty.
    explicit InfoBrowser(InfoDatabase& database);

    TextList& Categories() { return categories_; }
    TextList& KeyWords() { return keyWords_; }
    TextList& Items() { return items_; }
    const Category* CurrentCategory() const { return current_; }

    // The user selected a row of a list.
    Outcome SelectCategory(int row);
    Outcome SelectKeyWord(int row);
    Outcome SelectItem(int row);

    Outcome AddCategory(const std::string& field);
    Outcome ChangeCategory(const std::string& field);
    // `confirm` asks the user before a category with key words goes.
    Outcome DeleteCategory(const std::function<bool()>& confirm);

    Outcome AddKeyWord(const std::string& field);
    Outcome ChangeKeyWord(const std::string& field);
    Outcome DeleteKeyWord();

    Outcome AddItem(const ItemFields& fields);
    Outcome ChangeItem(const ItemFields& fields);
    Outcome DeleteItem();

    // The item list shows these names instead (the results of a search);
    // a message when there are none.
    Outcome ShowFound(std::vector<std::string> names);

private:
    // Puts a new item into the database and its name into the item list;
    // the message when the database has no room.
    std::string FileNewItem(const ItemFields& fields);
    static Outcome Message(std::string text);

    InfoDatabase& database_;
    TextList categories_;
    TextList keyWords_;
    TextList items_;
    Category* current_ = nullptr;
};

} // namespace brindle
