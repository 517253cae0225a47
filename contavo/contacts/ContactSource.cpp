/*
 * Collects a contacts file's columns and records; when eachRecord is set, a finished record is
 * handed on and its buffers are emptied before the next one starts. Columns stay, so their indexes
 * hold for the whole file.
 */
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
    Finish();
    records.push_back({values.size(), 0, number});
}

void ContactSource::KeepTexts() {
    if (records.empty()) return;
    // The last record's values reach to the end of the list; those of earlier records are not
    // touched.
    for (std::size_t k = records.back().firstValue; k < values.size(); ++k) {
        SourceValue& value = values[k];
        if (!value.inFile) continue;
        if (texts.size() + value.length > 0xFFFFFFFFu) throw std::bad_alloc();
        const std::size_t offset = texts.size();
        texts.append(file, value.offset, value.length);
        value.offset = static_cast<std::uint32_t>(offset);
        value.inFile = false;
    }
}

void ContactSource::Finish() {
    if (!eachRecord || records.empty()) return;
    eachRecord(*this);
    // With the list empty, a second call does nothing.
    records.clear();
    values.clear();
    texts.clear();
}

} // namespace brindle
