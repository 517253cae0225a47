/*
 * Replaces the global operator new so that it can be made to throw std::bad_alloc. The array and
 * nothrow forms call the plain one and so share its countdown, while the deletes go straight to
 * free.
 */
#include "tests/support/FailingAllocation.h"

#include <cstdlib>

namespace brindle::testing {

long allocationsBeforeFailure = -1;
bool noMemory = false;

} // namespace brindle::testing

using brindle::testing::allocationsBeforeFailure;
using brindle::testing::noMemory;

void* operator new(std::size_t size) {
    // Started at 2, the countdown lets two allocations through, fails the third and stays at -1,
    // so later ones succeed. FailingAllocation takes that negative value as the sign that the
    // failure happened.
    if (noMemory || (allocationsBeforeFailure >= 0 && allocationsBeforeFailure-- == 0))
        throw std::bad_alloc();
    // malloc may return null for a size of 0, which would look like a lack of memory.
    if (void* p = std::malloc(size > 0 ? size : 1)) return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept {
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

// The library asks for temporary room this way (a stable sort, for one).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

void* operator new[](std::size_t size) {
    return operator new(size);
}

void operator delete[](void* p) noexcept {
    std::free(p);
}

void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
