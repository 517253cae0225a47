#pragma once
// Typed objects of the old object streams: a 16-bit type number, then the
// object's fields. Type 0 stands for "no object".

#include <cstdint>
#include <string>

#include "kit/format/ByteStream.h"
#include "kit/format/Collection.h"

namespace brindle {

enum TypeNumber : std::uint16_t {
    TypeNone = 0,
    TypeObjectCollection = 50,
    TypeSortedTextCollection = 69,
};

// A sorted collection of texts (type 69), ascending byte order.
struct SortedTextCollection : Collection<std::string> {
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
