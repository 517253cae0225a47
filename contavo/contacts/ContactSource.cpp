#include "ContactSource.h"

#include <new>

namespace brindle {

std::uint32_t ContactSource::Column(std::string_view name, Target suggested) {
    for (std::size_t k = 0; k < columns.size(); ++k)
        if (columns[k].name == name) return static_cast<std::uint32_t>(k);
    columns.push_back({std::string(name), suggested, suggested});
    return static_cast<std::uint32_t>(columns.size() - 1);
}

void ContactSource::StartRecord(std::size_t number) {
    records.push_back({values.size(), 0, number});
}

void ContactSource::AddValue(SourceValue value, std::string_view text) {
    if (texts.size() + text.size() > 0xFFFFFFFFu) throw std::bad_alloc();
    value.offset = static_cast<std::uint32_t>(texts.size());
    value.length = static_cast<std::uint32_t>(text.size());
    texts += text;
    values.push_back(value);
    ++records.back().valueCount;
}

} // namespace brindle
