#include "TypedObject.h"

#include <algorithm>

namespace brindle {

CollectionHeader ReadCollectionHeader(ByteReader& in) {
    CollectionHeader header;
    header.count = in.I16();
    header.limit = in.I16();
    header.delta = in.I16();
    return header;
}

void WriteCollectionHeader(ByteWriter& out, const CollectionHeader& header) {
    out.I16(header.count);
    out.I16(header.limit);
    out.I16(header.delta);
}

std::int16_t GrownLimit(std::int16_t limit, std::int16_t delta, std::size_t count) {
    long grown = limit;
    if (static_cast<long>(count) > grown) {
        if (delta > 0) {
            const long missing = static_cast<long>(count) - grown;
            grown += ((missing + delta - 1) / delta) * delta;
        } else {
            grown = static_cast<long>(count);
        }
    }
    if (grown > static_cast<long>(MaxCollectionSize))
        grown = std::max<long>(limit, static_cast<long>(MaxCollectionSize));
    return static_cast<std::int16_t>(grown);
}

bool SortedTextCollection::Insert(const std::string& text) {
    const auto place = std::lower_bound(items.begin(), items.end(), text);
    if (duplicates == 0 && place != items.end() && *place == text) return true;
    if (items.size() >= MaxCollectionSize) return false;
    limit = GrownLimit(limit, delta, items.size() + 1);
    items.insert(place, text);
    return true;
}

SortedTextCollection ReadSortedTextCollectionBody(ByteReader& in) {
    SortedTextCollection collection;
    const CollectionHeader header = ReadCollectionHeader(in);
    collection.limit = header.limit;
    collection.delta = header.delta;
    for (int k = 0; k < header.count && in.Ok(); ++k) collection.items.push_back(in.CountedText());
    if (!in.Ok()) collection.items.clear();
    collection.duplicates = in.U8();
    return collection;
}

void WriteSortedTextCollection(ByteWriter& out, const SortedTextCollection& collection) {
    if (collection.items.size() > MaxCollectionSize) {
        out.Fail("a collection of more than 16380 texts cannot be stored");
        return;
    }
    out.U16(TypeSortedTextCollection);
    const auto count = static_cast<std::int16_t>(collection.items.size());
    WriteCollectionHeader(out, {count,
                                GrownLimit(collection.limit, collection.delta, collection.items.size()),
                                collection.delta});
    for (const std::string& item : collection.items) out.CountedText(item);
    out.U8(collection.duplicates);
}

} // namespace brindle
