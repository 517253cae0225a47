#pragma once
// What a fuzz target does when a property fails: say which and stop, so that
// libFuzzer keeps the input that showed it.

#include <cstdio>
#include <cstdlib>

namespace brindle::fuzz {

inline void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace brindle::fuzz
