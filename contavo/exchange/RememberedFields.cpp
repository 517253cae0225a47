/*
 * Divides the import names between the two lists by what an earlier import left remembered, and
 * makes the collection to remember from the chosen names.
 */
#include "RememberedFields.h"

#include <algorithm>

#include "contavo/exchange/ExchangeFields.h"

namespace brindle {

ImportLists InitialImportLists(const std::optional<SortedTextCollection>& remembered) {
    ImportLists lists;
    const std::vector<std::string> names = ExchangeFieldNames(ImportCheckBox1, ImportCheckBox2);
    for (const std::string& name : names) {
        if (name == IgnoreField) continue;
        const bool kept =
            remembered && std::find(remembered->entries.begin(), remembered->entries.end(), name) !=
                              remembered->entries.end();
        if (!kept) lists.available.push_back(name);
    }
    // The full count is offered again even when a remembered "Ignore Field" already stands among
    // the chosen, so both lists together can then show eleven.
    for (int k = 0; k < IgnoreFieldCount; ++k)
        lists.available.emplace_back(IgnoreField);
    if (remembered) lists.chosen = remembered->entries;
    return lists;
}

SortedTextCollection RememberImportFields(const std::vector<std::string>& chosen) {
    SortedTextCollection remembered;
    remembered.limit = 10;
    remembered.delta = 5;
    for (const std::string& name : chosen)
        remembered.Insert(name);
    return remembered;
}

} // namespace brindle
