#pragma once
// The information manager's document: items filed under key words, and the
// key words grouped in categories. Items are not linked to key words: an item
// carries a free-text key-words field, and categories only group key word texts.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "kit/format/Collection.h"
#include "kit/format/Date.h"
#include "kit/format/LogFont.h"
#include "kit/format/TypedObject.h"

namespace brindle {

// Today's date from the system clock, in local time.
Date Today();

struct Category {
    std::string name;
    SortedTextCollection keyWords; // ascending byte order, no equal texts
};

struct InfoItem {
    std::string name;
    std::string text;
    std::string keyWords;
    Date entered;
};

// An ordered list that remembers the capacity and growth step the file keeps
// for it. Entries are held by pointer so that a found entry stays valid while
// others are added.
template <typename T> using OrderedList = Collection<std::unique_ptr<T>>;

class InfoDatabase {
public:
    // Both lists empty (capacity 10, growth step 5), no font chosen.
    InfoDatabase() = default;

    const OrderedList<Category>& Categories() const { return categories_; }
    const OrderedList<InfoItem>& Items() const { return items_; }
    // For the file reader, which restores the stored capacities.
    OrderedList<Category>& MutableCategories() { return categories_; }
    OrderedList<InfoItem>& MutableItems() { return items_; }

    // First category whose name is exactly equal, or nullptr.
    Category* FindCategory(const std::string& name) const;
    // Appends a category with an empty key word set; nullptr when the list
    // already holds the most it can.
    Category* AddCategory(const std::string& name);
    bool RemoveCategory(const Category* category);
    static void RenameCategory(Category& category, const std::string& name);

    static bool HasKeyWord(const Category& category, const std::string& text);
    // Nothing happens when the text is already there; false when the set is full.
    static bool InsertKeyWord(Category& category, const std::string& text);
    // Removes the exactly equal text; false when there was none.
    static bool RemoveKeyWord(Category& category, const std::string& text);
    static const std::vector<std::string>& KeyWordsOf(const Category& category) {
        return category.keyWords.entries;
    }

    // First item whose name is exactly equal, or nullptr.
    InfoItem* FindItem(const std::string& name) const;
    // Appends an item dated today (or with the given date); nullptr when full.
    InfoItem* AddItem(const std::string& name, const std::string& text,
                      const std::string& keyWords);
    InfoItem* AddItem(const std::string& name, const std::string& text, const std::string& keyWords,
                      Date entered);
    bool RemoveItem(const InfoItem* item);

    FontRecord font = FontRecord::NoFont();

private:
    OrderedList<Category> categories_;
    OrderedList<InfoItem> items_;
};

} // namespace brindle
