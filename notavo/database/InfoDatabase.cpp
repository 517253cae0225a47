/*
 * Adds, finds and removes the categories and items of a database, through templates that both
 * lists share. Names are compared byte for byte, and equal category or item names are not refused
 * here, so a caller that wants them unique must look first. The lists own their entries: a pointer
 * handed out is valid until that entry is removed.
 */
#include "InfoDatabase.h"

#include <algorithm>
#include <ctime>

namespace brindle {

namespace {

template <typename T> T* Append(OrderedList<T>& list, std::unique_ptr<T> entry) {
    // Room is made before anything is stored. When the list is full it stays as it was, and the
    // entry, passed by value, is freed on return.
    if (!list.GrowForOneMore()) return nullptr;
    list.entries.push_back(std::move(entry));
    return list.entries.back().get();
}

// Compares addresses, not names, so of two entries with the same name just the one meant goes. The
// null pointer of a failed lookup matches nothing and gives false. Erasing also destroys the
// entry.
template <typename T> bool Remove(OrderedList<T>& list, const T* entry) {
    const auto found = std::find_if(list.entries.begin(), list.entries.end(),
                                    [&](const auto& e) { return e.get() == entry; });
    if (found == list.entries.end()) return false;
    list.entries.erase(found);
    return true;
}

template <typename T> T* FindByName(const OrderedList<T>& list, const std::string& name) {
    for (const auto& entry : list.entries)
        if (entry->name == name) return entry.get();
    return nullptr;
}

} // namespace

Date Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become the year 2024 and month 1.
    return {static_cast<std::uint16_t>(local.tm_year + 1900),
            static_cast<std::uint16_t>(local.tm_mon + 1),
            static_cast<std::uint16_t>(local.tm_mday)};
}

Category* InfoDatabase::FindCategory(const std::string& name) const {
    return FindByName(categories_, name);
}

Category* InfoDatabase::AddCategory(const std::string& name) {
    auto category = std::make_unique<Category>();
    category->name = name;
    return Append(categories_, std::move(category));
}

bool InfoDatabase::RemoveCategory(const Category* category) {
    return Remove(categories_, category);
}

void InfoDatabase::RenameCategory(Category& category, const std::string& name) {
    category.name = name;
}

bool InfoDatabase::HasKeyWord(const Category& category, const std::string& text) {
    // The binary search is correct only while the words are in ascending byte order, so any code
    // that changes them must keep that order.
    return std::binary_search(category.keyWords.entries.begin(), category.keyWords.entries.end(),
                              text);
}

bool InfoDatabase::InsertKeyWord(Category& category, const std::string& text) {
    return category.keyWords.Insert(text);
}

bool InfoDatabase::RemoveKeyWord(Category& category, const std::string& text) {
    auto& words = category.keyWords.entries;
    const auto found = std::find(words.begin(), words.end(), text);
    if (found == words.end()) return false;
    // Erasing leaves the other words in order, so the set stays fit for HasKeyWord.
    words.erase(found);
    return true;
}

InfoItem* InfoDatabase::FindItem(const std::string& name) const {
    return FindByName(items_, name);
}

InfoItem* InfoDatabase::AddItem(const std::string& name, const std::string& text,
                                const std::string& keyWords) {
    return AddItem(name, text, keyWords, Today());
}

InfoItem* InfoDatabase::AddItem(const std::string& name, const std::string& text,
                                const std::string& keyWords, Date entered) {
    auto item = std::make_unique<InfoItem>(InfoItem{name, text, keyWords, entered});
    return Append(items_, std::move(item));
}

bool InfoDatabase::RemoveItem(const InfoItem* item) {
    return Remove(items_, item);
}

} // namespace brindle
