#pragma once
// Typed objects of the old object streams: a 16-bit type number, then the
// object's fields. Type 0 stands for "no object". Collections carry Count,
// Limit (capacity) and Delta (growth step) as signed 16-bit values.

#include <cstdint>
#include <string>
#include <vector>

#include "kit/format/ByteStream.h"

namespace brindle {

enum TypeNumber : std::uint16_t {
    TypeNone = 0,
    TypeObjectCollection = 50,
    TypeSortedTextCollection = 69,
};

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

// A sorted collection of texts (type 69), ascending byte order.
struct SortedTextCollection {
    std::vector<std::string> items;
    std::int16_t limit = 10;
    std::int16_t delta = 5;
    std::uint8_t duplicates = 0; // 0: equal texts are not allowed

    // Puts a copy at its place in byte order; an equal text already there
    // (duplicates not allowed) leaves the collection unchanged. Returns false
    // only when the collection is full.
    bool Insert(const std::string& text);

    friend bool operator==(const SortedTextCollection&, const SortedTextCollection&) = default;
};

// Reads the fields after the type number; the caller has read and checked it.
// A negative count reads nothing.
SortedTextCollection ReadSortedTextCollectionBody(ByteReader& in);
// Writes the type number and the fields.
void WriteSortedTextCollection(ByteWriter& out, const SortedTextCollection& collection);

} // namespace brindle
