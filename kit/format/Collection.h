#pragma once
// Collections of the old object streams: the entries in order, preceded in
// the file by Count, Limit (capacity) and Delta (growth step) as signed
// 16-bit values. The capacity is kept as stored and grows as entries are
// added, so that a file read and written back keeps its bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "kit/format/ByteStream.h"

namespace brindle {

// The most entries a collection can hold, and the highest capacity it grows to.
inline constexpr std::size_t MaxCollectionSize = 16380;

struct CollectionHeader {
    std::int16_t count = 0;
    std::int16_t limit = 10;
    std::int16_t delta = 5;
};

CollectionHeader ReadCollectionHeader(ByteReader& in);
void WriteCollectionHeader(ByteWriter& out, const CollectionHeader& header);

// The capacity a collection reaches when it holds `count` entries: it grows by
// its step whenever an entry is added to a full collection (by just enough
// when the step is not positive), never shrinks, and stops at
// MaxCollectionSize unless it already stood higher.
std::int16_t GrownLimit(std::int16_t limit, std::int16_t delta, std::size_t count);

// A list that remembers the capacity and growth step its file keeps for it
// (a new one: capacity 10, growth step 5).
template <typename Entry> struct Collection {
    std::vector<Entry> entries;
    std::int16_t limit = 10;
    std::int16_t delta = 5;

    // Takes the capacity and growth step of a header just read.
    void SetCapacityFrom(const CollectionHeader& header) {
        limit = header.limit;
        delta = header.delta;
    }
    // Grows the capacity as adding one more entry does; false, and nothing
    // changed, when the collection already holds the most it can.
    bool GrowForOneMore() {
        if (entries.size() >= MaxCollectionSize) return false;
        limit = GrownLimit(limit, delta, entries.size() + 1);
        return true;
    }
    // More entries than a file can store.
    bool TooLargeToStore() const { return entries.size() > MaxCollectionSize; }
    // The header to write: the count, and the capacity grown to hold that many.
    CollectionHeader HeaderToWrite() const {
        const auto count = static_cast<std::int16_t>(entries.size());
        return {count, GrownLimit(limit, delta, entries.size()), delta};
    }

    friend bool operator==(const Collection&, const Collection&) = default;
};

} // namespace brindle
