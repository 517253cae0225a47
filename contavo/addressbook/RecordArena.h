#pragma once
// Where record lists keep their packed records: chunks handed out in order,
// each counting the holds on the records in it and given back with the last
// of them. Filing a record costs a pointer bump instead of a call to the
// allocator.
//
// A packed record never changes once made (an edit makes a new one), so a
// list that takes records from another (a copy of a list, the special list
// and a paste of it) holds the same records once more instead of copying
// their bytes: pasting half a million records would otherwise first touch a
// hundred megabytes of fresh memory, which costs more than all the rest of
// the paste. The counts are atomic, as a shared_ptr's are, so that lists
// holding the same records may live on different threads.
//
// The room of a freed record is not used again before its whole chunk is
// free, which costs little because records are freed one by one only when
// the user deletes or edits them.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brindle {

class RecordArena {
public:
    RecordArena() = default;
    ~RecordArena() { Clear(); }
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;
    RecordArena(RecordArena&& other) noexcept;
    RecordArena& operator=(RecordArena&& other) noexcept;

    // Room for `size` bytes, aligned for a record and held once, `offset`
    // bytes after the start of its chunk: what Hold and Release take with
    // it. Throws std::bad_alloc when memory runs out.
    void* Allocate(std::size_t size, std::uint32_t& offset);
    // One hold more on the room at `room`.
    static void Hold(const void* room, std::uint32_t offset) noexcept;
    // One hold fewer; the chunk is freed with the last hold on anything in it.
    static void Release(const void* room, std::uint32_t offset) noexcept;
    // New room comes from a new chunk from here on. What was handed out
    // lives on while it is held.
    void Clear() noexcept;

    // For a filing nobody sees until it is done: from here on every chunk
    // made is listed, so that, should the filing fail, FreeTracked frees
    // them all at once with whatever was put in them.
    void Track() noexcept;
    // Only when nothing handed out since Track has been held elsewhere or
    // freed.
    void FreeTracked() noexcept;
    void StopTracking() noexcept;

private:
    struct Head {
        std::atomic<std::size_t> holds;
    };
    static_assert(sizeof(Head) <= 16);
    static constexpr std::size_t HeadBytes = 16; // keeps the room after it aligned
    static Head* HeadOf(const void* room, std::uint32_t offset) {
        return reinterpret_cast<Head*>(const_cast<char*>(static_cast<const char*>(room)) - offset);
    }
    // A chunk of `size` bytes (head included) holding `holds`.
    Head* NewChunk(std::size_t size, std::size_t holds);
    static void Drop(Head* head) noexcept; // one hold fewer

    Head* current_ = nullptr; // where new records go; the arena holds it once
    std::size_t used_ = 0;    // of current_, its head included
    std::size_t size_ = 0;
    std::size_t nextSize_ = 0; // of the next chunk; 0 for the first size
    bool tracking_ = false;
    std::vector<Head*> tracked_;
};

} // namespace brindle
