/*
 * Keeps a collection of texts in byte order and moves it to and from the old stream format, as
 * count fields, counted texts and a closing duplicates byte.
 */
#include "TypedObject.h"

#include <algorithm>

namespace brindle {

bool SortedTextCollection::Insert(const std::string& text) {
    const auto place = std::lower_bound(entries.begin(), entries.end(), text);
    // lower_bound stops at the first entry not less than the text, so an equal one can only stand
    // here.
    if (duplicates == 0 && place != entries.end() && *place == text) return true;
    if (!GrowForOneMore()) return false;
    entries.insert(place, text);
    return true;
}

SortedTextCollection ReadSortedTextCollectionBody(ByteReader& in) {
    SortedTextCollection collection;
    const CollectionHeader header = ReadCollectionHeader(in);
    collection.SetCapacityFrom(header);
    // Testing the stream each time stops a damaged count from appending texts after a failed read.
    for (int k = 0; k < header.count && in.Ok(); ++k)
        collection.entries.push_back(in.CountedText());
    // A list cut short is dropped whole.
    if (!in.Ok()) collection.entries.clear();
    collection.duplicates = in.U8();
    return collection;
}

void WriteSortedTextCollection(ByteWriter& out, const SortedTextCollection& collection) {
    if (collection.TooLargeToStore()) {
        out.Fail("a collection of more than 16380 texts cannot be stored");
        return;
    }
    out.U16(TypeSortedTextCollection);
    WriteCollectionHeader(out, collection.HeaderToWrite());
    for (const std::string& text : collection.entries)
        out.CountedText(text);
    out.U8(collection.duplicates);
}

} // namespace brindle
