#pragma once
// Where a record list keeps its packed records: chunks handed out in order,
// each counting the records still in it. Filing a record then costs a
// pointer bump instead of a call to the allocator, and dropping a list of a
// million records frees some hundreds of chunks instead of a million
// records. A chunk is given back when its last record is freed; the room of
// a freed record is not used again before that, which costs little because
// records are freed one by one only when the user deletes or edits them.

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

    // Room for `size` bytes, aligned for a record, in the chunk it names in
    // `chunk`. Throws std::bad_alloc when memory runs out.
    void* Allocate(std::size_t size, std::uint32_t& chunk);
    // One record of that chunk is gone.
    void Release(std::uint32_t chunk) noexcept;
    // Gives back every chunk: the records in them are gone.
    void Clear() noexcept;

private:
    static constexpr std::uint32_t NoChunk = UINT32_MAX;
    struct Chunk {
        char* bytes = nullptr;
        std::size_t size = 0;
        std::size_t used = 0;
        std::size_t live = 0;
    };
    std::uint32_t AddChunk(std::size_t size);

    std::vector<Chunk> chunks_;
    std::vector<std::uint32_t> emptyIds_; // places in chunks_ given back
    std::uint32_t current_ = NoChunk;     // the chunk new records go into
    std::size_t held_ = 0;                // bytes in all chunks
};

} // namespace brindle
