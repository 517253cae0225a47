#include "PackedRecord.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace brindle {

namespace {

// A text of one to two words' size: its first and its last word, which
// overlap when it is shorter than two.
template <typename Word> void CopyEnds(char* to, const char* from, std::size_t size) {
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
        for (std::size_t k = 0; k < size; ++k)
            to[k] = from[k];
    }
}

} // namespace

RecordView RecordView::Of(const ContactRecord& record) {
    RecordView view;
    for (std::size_t f = 0; f < view.texts.size(); ++f)
        view.texts[f] = record.texts[f];
    view.num = record.num;
    view.year = record.year;
    view.month = record.month;
    view.day = record.day;
    view.checkBox1 = record.checkBox1;
    view.checkBox2 = record.checkBox2;
    return view;
}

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
    std::uint32_t chunk = 0;
    auto* packed = new (arena.Allocate(sizeof(PackedRecord) + total, chunk)) PackedRecord();
    packed->chunk_ = chunk;
    char* out = packed->Bytes();
    std::size_t end = 0;
    for (std::size_t f = 0; f < record.texts.size(); ++f) {
        CopyText(out + end, record.texts[f].data(), record.texts[f].size());
        end += record.texts[f].size();
        packed->ends_[f] = static_cast<std::uint32_t>(end);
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
    const std::size_t size = sizeof(PackedRecord) + other.TextBytes();
    std::uint32_t chunk = 0;
    auto* packed = new (arena.Allocate(size, chunk)) PackedRecord(other);
    packed->chunk_ = chunk;
    std::memcpy(packed->Bytes(), other.Bytes(), other.TextBytes());
    return packed;
}

void PackedRecord::Free(RecordArena& arena, PackedRecord* record) noexcept {
    if (record == nullptr) return;
    const std::uint32_t chunk = record->chunk_;
    record->~PackedRecord();
    arena.Release(chunk);
}

std::string_view PackedRecord::Text(Field field) const {
    const auto f = static_cast<std::size_t>(field);
    const std::size_t begin = f == 0 ? 0 : ends_[f - 1];
    return {Bytes() + begin, ends_[f] - begin};
}

RecordView PackedRecord::View() const {
    RecordView view;
    for (std::size_t f = 0; f < view.texts.size(); ++f)
        view.texts[f] = Text(static_cast<Field>(f));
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
