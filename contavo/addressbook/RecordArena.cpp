#include "RecordArena.h"

#include <algorithm>
#include <new>
#include <utility>

namespace brindle {

namespace {

constexpr std::size_t Alignment = alignof(std::max_align_t) < 8 ? alignof(std::max_align_t) : 8;
// Chunks start small, so that the many small lists (the special list, a
// clipboard) stay small, and double with the list up to this size.
constexpr std::size_t FirstChunk = 4096;
constexpr std::size_t LargestChunk = std::size_t{1} << 16;

} // namespace

RecordArena::RecordArena(RecordArena&& other) noexcept
    : current_(std::exchange(other.current_, nullptr)), used_(std::exchange(other.used_, 0)),
      size_(std::exchange(other.size_, 0)), nextSize_(std::exchange(other.nextSize_, 0)),
      tracking_(std::exchange(other.tracking_, false)), tracked_(std::move(other.tracked_)) {
    other.tracked_.clear();
}

RecordArena& RecordArena::operator=(RecordArena&& other) noexcept {
    if (this != &other) {
        Clear();
        current_ = std::exchange(other.current_, nullptr);
        used_ = std::exchange(other.used_, 0);
        size_ = std::exchange(other.size_, 0);
        nextSize_ = std::exchange(other.nextSize_, 0);
        tracking_ = std::exchange(other.tracking_, false);
        tracked_ = std::move(other.tracked_);
        other.tracked_.clear();
    }
    return *this;
}

void RecordArena::Drop(Head* head) noexcept {
    if (head->holds.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        head->~Head();
        ::operator delete(head);
    }
}

void RecordArena::Hold(const void* room, std::uint32_t offset) noexcept {
    HeadOf(room, offset)->holds.fetch_add(1, std::memory_order_relaxed);
}

void RecordArena::Release(const void* room, std::uint32_t offset) noexcept {
    Drop(HeadOf(room, offset));
}

void RecordArena::Clear() noexcept {
    if (current_ != nullptr) Drop(current_);
    current_ = nullptr;
    used_ = size_ = nextSize_ = 0;
    StopTracking();
}

RecordArena::Head* RecordArena::NewChunk(std::size_t size, std::size_t holds) {
    // The list grows first, so that nothing can fail once the chunk exists.
    if (tracking_ && tracked_.size() == tracked_.capacity())
        tracked_.reserve(2 * tracked_.size() + 16);
    auto* head = new (::operator new(size)) Head{};
    head->holds.store(holds, std::memory_order_relaxed);
    if (tracking_) tracked_.push_back(head);
    return head;
}

void* RecordArena::Allocate(std::size_t size, std::uint32_t& offset) {
    if (size > SIZE_MAX - Alignment - HeadBytes) throw std::bad_alloc();
    size = (size + Alignment - 1) / Alignment * Alignment;
    // A chunk whose records are all gone is the place for the next ones.
    if (current_ != nullptr && size_ - used_ < size &&
        current_->holds.load(std::memory_order_acquire) == 1)
        used_ = HeadBytes;
    if (current_ == nullptr || size_ - used_ < size) {
        const std::size_t next = std::max(nextSize_, FirstChunk);
        if (size > next / 4) {
            // A record this large gets a chunk of its own, so that the room
            // left in the current one is not lost.
            Head* own = NewChunk(HeadBytes + size, 1);
            offset = static_cast<std::uint32_t>(HeadBytes);
            return reinterpret_cast<char*>(own) + HeadBytes;
        }
        Head* fresh = NewChunk(next, 1);
        if (current_ != nullptr) Drop(current_);
        current_ = fresh;
        used_ = HeadBytes;
        size_ = next;
        nextSize_ = std::min(2 * next, LargestChunk);
    }
    void* room = reinterpret_cast<char*>(current_) + used_;
    offset = static_cast<std::uint32_t>(used_);
    used_ += size;
    current_->holds.fetch_add(1, std::memory_order_relaxed);
    return room;
}

void RecordArena::Track() noexcept {
    // Room handed out from here on must lie in listed chunks only.
    Clear();
    tracking_ = true;
}

void RecordArena::FreeTracked() noexcept {
    for (Head* head : tracked_) {
        head->~Head();
        ::operator delete(head);
    }
    current_ = nullptr; // among them
    used_ = size_ = nextSize_ = 0;
    tracked_.clear();
    tracking_ = false;
}

void RecordArena::StopTracking() noexcept {
    tracking_ = false;
    tracked_ = {};
}

} // namespace brindle
