#pragma once
// Makes an allocation fail on purpose, to see what running out of memory part
// way through an operation leaves. A program that uses this links
// FailingAllocation.cpp, which replaces the global allocation functions, and
// is therefore a program of its own.

#include <new>

namespace brindle::testing {

// Allocations left before the one that fails; negative: none fails.
extern long allocationsBeforeFailure;
// Every allocation fails.
extern bool noMemory;

// Runs `operation` with its allocation number `fail` (from 0) failing; true
// when the operation got that far. It may give up by throwing std::bad_alloc,
// which is caught here: a caller that must not see it notes whether the
// operation returned.
template <typename Operation> bool FailingAllocation(long fail, Operation&& operation) {
    allocationsBeforeFailure = fail;
    try {
        operation();
    } catch (const std::bad_alloc&) {
    }
    const bool failed = allocationsBeforeFailure < 0;
    allocationsBeforeFailure = -1;
    return failed;
}

} // namespace brindle::testing
