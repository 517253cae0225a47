#pragma once
// The import list remembered from one import to the next: the chosen names
// kept sorted by byte order without repeats, as the settings file stores them.

#include <optional>
#include <string>
#include <vector>

#include "kit/format/TypedObject.h"

namespace brindle {

struct ImportLists {
    std::vector<std::string> chosen;    // "Fields to Import:"
    std::vector<std::string> available; // "Available Contavo Fields:"
};

// The lists an import dialog starts with: every import name not remembered,
// then "Ignore Field" ten times, on the right; the remembered names in their
// stored order on the left.
ImportLists InitialImportLists(const std::optional<SortedTextCollection>& remembered);

// What an import with these columns leaves remembered (room for 10, growing by 5).
SortedTextCollection RememberImportFields(const std::vector<std::string>& chosen);

} // namespace brindle
