/*
 * Replaces the global operator new and delete with forms that all end in Allocate and Free, which
 * keep the running total and its highest value. Because the array and nothrow forms share that
 * pair, each block carries the same header whichever form made it. The totals are atomic, so
 * threads may allocate at once, and PeakBytesOf reads them through the functions in
 * brindle::testing.
 */
#include "tests/support/CountingAllocation.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> held{0};
std::atomic<std::size_t> peak{0};

// Each block starts with its size, so that freeing it knows what it held.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void* Allocate(std::size_t size) noexcept {
    auto* block = static_cast<unsigned char*>(std::malloc(kHeader + size));
    if (block == nullptr) return nullptr;
    *reinterpret_cast<std::size_t*>(block) = size;
    const std::size_t now = held.fetch_add(size) + size;
    std::size_t highest = peak.load();
    // A failed exchange loads the current peak into highest, so the loop ends once this thread has
    // stored its total or another has stored one at least as high.
    while (now > highest && !peak.compare_exchange_weak(highest, now)) {
    }
    return block + kHeader;
}

void Free(void* p) noexcept {
    if (p == nullptr) return;
    unsigned char* block = static_cast<unsigned char*>(p) - kHeader;
    held.fetch_sub(*reinterpret_cast<std::size_t*>(block));
    std::free(block);
}

} // namespace

namespace brindle::testing {

std::size_t BytesHeld() {
    return held.load();
}

void RestartPeak() {
    peak.store(held.load());
}

std::size_t PeakBytes() {
    return peak.load();
}

} // namespace brindle::testing

void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete(void* p) noexcept {
    Free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    Free(p);
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    Free(p);
}

void operator delete[](void* p) noexcept {
    Free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    Free(p);
}
