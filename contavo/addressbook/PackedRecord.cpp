/*
 * Keeps a record in one arena allocation: the fixed fields, a table of where each text ends, then
 * the text bytes back to back. Make lays this out from a RecordView, and View turns it back into
 * views of the stored bytes, which Unpack copies into strings. The table has two-byte or four-byte
 * entries, and wide_ tells the readers which. The arena offset saved in the record is what Free
 * needs to give it back.
 */
#include "PackedRecord.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>

namespace brindle {

namespace {

// A text of one to two words' size: its first and its last word, which
// overlap when it is shorter than two.
template <typename Word> void CopyEnds(char* to, const char* from, std::size_t size) {
    // The size must lie between one word and two: less would reach before the start, more would
    // leave a gap in the middle. Eleven bytes with an eight-byte word are copied as bytes 0 to 7
    // and 3 to 10.
    Word head, tail;
    std::memcpy(&head, from, sizeof(Word));
    std::memcpy(&tail, from + size - sizeof(Word), sizeof(Word));
    std::memcpy(to, &head, sizeof(Word));
    std::memcpy(to + size - sizeof(Word), &tail, sizeof(Word));
}

// Most texts of a record are a few bytes long: copied inline rather than by
// a library call each, never reading or writing past either end.
void CopyText(char* to, const char* from, std::size_t size) {
    if (size > 16) {
        std::memcpy(to, from, size);
    } else if (size >= 8) {
        CopyEnds<std::uint64_t>(to, from, size);
    } else if (size >= 4) {
        CopyEnds<std::uint32_t>(to, from, size);
    } else {
        // At most three bytes are left here; an empty text touches neither pointer.
        for (std::size_t k = 0; k < size; ++k)
            to[k] = from[k];
    }
}

} // namespace

// The texts are borrowed, so the record must stay unchanged for as long as the view is used.
RecordView RecordView::Of(const ContactRecord& record) {
    RecordView view;
    for (std::size_t f = 0; f < view.texts.size(); ++f)
        view.texts[f] = record.texts[f];
    view.SetValues(record);
    return view;
}

void RecordView::SetValues(const ContactRecord& record) {
    num = record.num;
    year = record.year;
    month = record.month;
    day = record.day;
    checkBox1 = record.checkBox1;
    checkBox2 = record.checkBox2;
}

// Overwrites every field, so one record can be reused for many views. A view carries no position,
// hence the 0.
void RecordView::CopyTo(ContactRecord& into) const {
    for (std::size_t f = 0; f < into.texts.size(); ++f)
        into.texts[f].assign(texts[f]);
    into.num = num;
    into.year = year;
    into.month = month;
    into.day = day;
    into.checkBox1 = checkBox1;
    into.checkBox2 = checkBox2;
    into.position = 0;
}

PackedRecord* PackedRecord::Make(RecordArena& arena, const RecordView& record) {
    std::size_t total = 0;
    for (const std::string_view text : record.texts)
        total += text.size();
    if (total > UINT32_MAX) throw std::bad_alloc();
    // The largest entry is the last end, which equals the total: 65535 bytes still fit two-byte
    // entries, 65536 need four.
    const bool wide = total > UINT16_MAX;
    const std::size_t width = wide ? 4 : 2;
    std::uint32_t offset = 0;
    auto* packed =
        new (arena.Allocate(sizeof(PackedRecord) + TextFieldCount * width + total, offset))
            PackedRecord();
    packed->offset_ = offset;
    packed->wide_ = wide ? 1 : 0;
    unsigned char* ends = packed->Ends();
    char* out = reinterpret_cast<char*>(ends + TextFieldCount * width);
    // Ends run on from text to text: "Ann", "Smith" and an empty text store 3, 8, 8. A text's
    // start is the end before it, so starts are not stored.
    std::size_t end = 0;
    for (std::size_t f = 0; f < record.texts.size(); ++f) {
        CopyText(out + end, record.texts[f].data(), record.texts[f].size());
        end += record.texts[f].size();
        if (wide) {
            const auto value = static_cast<std::uint32_t>(end);
            // Copied as bytes, so the table needs no alignment for its entries.
            std::memcpy(ends + 4 * f, &value, 4);
        } else {
            const auto value = static_cast<std::uint16_t>(end);
            std::memcpy(ends + 2 * f, &value, 2);
        }
    }
    packed->num_ = record.num.GetBytes();
    packed->year_ = record.year;
    packed->month_ = record.month;
    packed->day_ = record.day;
    packed->checkBox1_ = record.checkBox1;
    packed->checkBox2_ = record.checkBox2;
    return packed;
}

PackedRecord* PackedRecord::Copy(RecordArena& arena, const PackedRecord& other) {
    const std::size_t tail = other.TailBytes();
    std::uint32_t offset = 0;
    auto* packed = new (arena.Allocate(sizeof(PackedRecord) + tail, offset)) PackedRecord(other);
    // The copy constructor brought over the other record's offset; left so, Free would release
    // this record with the wrong one. The tail can be copied as it is, since its ends count from
    // the first text byte.
    packed->offset_ = offset;
    std::memcpy(packed->Ends(), other.Ends(), tail);
    return packed;
}

std::size_t PackedRecord::End(std::size_t field) const {
    if (wide_ != 0) {
        std::uint32_t value = 0;
        std::memcpy(&value, Ends() + 4 * field, 4);
        return value;
    }
    std::uint16_t value = 0;
    std::memcpy(&value, Ends() + 2 * field, 2);
    return value;
}

// Free hands the memory back without running a destructor, so a member that owns something must
// not be added.
static_assert(std::is_trivially_destructible_v<PackedRecord>);

void PackedRecord::Free(PackedRecord* record) noexcept {
    if (record != nullptr) RecordArena::Release(record, record->offset_);
}

std::string_view PackedRecord::Text(Field field) const {
    const auto f = static_cast<std::size_t>(field);
    // The first text has no end before it and starts at 0. With ends 3 and 8, LastName is the five
    // bytes from 3.
    const std::size_t begin = f == 0 ? 0 : End(f - 1);
    return {Bytes() + begin, End(f) - begin};
}

// Carries each end over as the next start, reading every table entry once, where Text reads two
// for a field. The views last as long as the packed record.
RecordView PackedRecord::View() const {
    RecordView view;
    const char* bytes = Bytes();
    std::size_t begin = 0;
    for (std::size_t f = 0; f < view.texts.size(); ++f) {
        const std::size_t end = End(f);
        view.texts[f] = {bytes + begin, end - begin};
        begin = end;
    }
    view.num = Real48(num_);
    view.year = year_;
    view.month = month_;
    view.day = day_;
    view.checkBox1 = checkBox1_;
    view.checkBox2 = checkBox2_;
    return view;
}

void PackedRecord::Unpack(ContactRecord& into) const {
    View().CopyTo(into);
}

} // namespace brindle
