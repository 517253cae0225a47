#include "RecordArena.h"

#include <algorithm>
#include <new>

namespace brindle {

namespace {

constexpr std::size_t Alignment = alignof(std::max_align_t) < 8 ? alignof(std::max_align_t) : 8;
// Chunks start small, so that the many small lists (the special list, a
// clipboard) stay small, and double with the list up to this size.
constexpr std::size_t FirstChunk = 4096;
constexpr std::size_t LargestChunk = std::size_t{1} << 16;

} // namespace

RecordArena::RecordArena(RecordArena&& other) noexcept
    : chunks_(std::move(other.chunks_)), emptyIds_(std::move(other.emptyIds_)),
      current_(other.current_), held_(other.held_) {
    other.chunks_.clear();
    other.emptyIds_.clear();
    other.current_ = NoChunk;
    other.held_ = 0;
}

RecordArena& RecordArena::operator=(RecordArena&& other) noexcept {
    if (this != &other) {
        Clear();
        chunks_ = std::move(other.chunks_);
        emptyIds_ = std::move(other.emptyIds_);
        current_ = other.current_;
        held_ = other.held_;
        other.chunks_.clear();
        other.emptyIds_.clear();
        other.current_ = NoChunk;
        other.held_ = 0;
    }
    return *this;
}

void RecordArena::Clear() noexcept {
    for (Chunk& chunk : chunks_)
        ::operator delete(chunk.bytes);
    chunks_.clear();
    emptyIds_.clear();
    current_ = NoChunk;
    held_ = 0;
}

std::uint32_t RecordArena::AddChunk(std::size_t size) {
    // Every vector grows before the chunk is made, so that nothing can fail
    // once it exists; emptyIds_ keeps room for every chunk, so that Release
    // never has to grow it. Either growth may fail after the other worked:
    // a chunk is added only while both have room for it.
    if (emptyIds_.empty() && chunks_.size() >= std::min(chunks_.capacity(), emptyIds_.capacity())) {
        if (chunks_.size() >= NoChunk / 2) throw std::bad_alloc();
        chunks_.reserve(2 * chunks_.size() + 8);
        emptyIds_.reserve(chunks_.capacity());
    }
    char* bytes = static_cast<char*>(::operator new(size));
    std::uint32_t id = 0;
    if (emptyIds_.empty()) {
        id = static_cast<std::uint32_t>(chunks_.size());
        chunks_.emplace_back();
    } else {
        id = emptyIds_.back();
        emptyIds_.pop_back();
    }
    chunks_[id] = Chunk{bytes, size, 0, 0};
    held_ += size;
    return id;
}

void* RecordArena::Allocate(std::size_t size, std::uint32_t& chunk) {
    if (size > SIZE_MAX - Alignment) throw std::bad_alloc();
    size = (size + Alignment - 1) / Alignment * Alignment;
    if (current_ == NoChunk || chunks_[current_].size - chunks_[current_].used < size) {
        const std::size_t next = std::clamp(held_, FirstChunk, LargestChunk);
        if (size > next / 4) {
            // A record this large gets a chunk of its own, so that the room
            // left in the current one is not lost.
            chunk = AddChunk(size);
            Chunk& own = chunks_[chunk];
            own.used = size;
            own.live = 1;
            return own.bytes;
        }
        current_ = AddChunk(next);
    }
    Chunk& into = chunks_[current_];
    void* room = into.bytes + into.used;
    into.used += size;
    ++into.live;
    chunk = current_;
    return room;
}

void RecordArena::Release(std::uint32_t id) noexcept {
    Chunk& chunk = chunks_[id];
    if (--chunk.live > 0) return;
    if (id == current_) {
        chunk.used = 0; // still the place for the next records
        return;
    }
    ::operator delete(chunk.bytes);
    held_ -= chunk.size;
    chunk = Chunk{};
    emptyIds_.push_back(id);
}

} // namespace brindle
