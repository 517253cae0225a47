#pragma once
// Counts the bytes the program holds through operator new, and the most it
// held since a point in time: how much memory an operation needs, free of
// what the process held before and of the allocator's own habits. A program
// that uses this links CountingAllocation.cpp, which replaces the global
// allocation functions, and is therefore a program of its own.

#include <cstddef>

namespace brindle::testing {

// The most bytes held at once while `operation` ran, beyond those held when
// it started.
template <typename Operation> std::size_t PeakBytesOf(Operation&& operation);

std::size_t BytesHeld();
void RestartPeak(); // the peak becomes what is held now
std::size_t PeakBytes();

template <typename Operation> std::size_t PeakBytesOf(Operation&& operation) {
    const std::size_t before = BytesHeld();
    RestartPeak();
    operation();
    return PeakBytes() - before;
}

} // namespace brindle::testing
