/*
 * Reads and writes a collection's header in the file's order, and works out the capacity for a
 * number of entries.
 */
#include "Collection.h"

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
            // Rounds the missing entries up to whole steps: limit 10, delta 5 and count 12 give
            // 15.
            grown += ((missing + delta - 1) / delta) * delta;
        } else {
            grown = static_cast<long>(count);
        }
    }
    // A limit already above the maximum is kept, so the cap never lowers it.
    if (grown > static_cast<long>(MaxCollectionSize))
        grown = std::max<long>(limit, static_cast<long>(MaxCollectionSize));
    return static_cast<std::int16_t>(grown);
}

} // namespace brindle
