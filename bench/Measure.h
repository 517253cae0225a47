#pragma once
// What the benchmarks measure besides wall-clock time.

#include <cstddef>
#include <malloc.h>
#include <sys/resource.h>

namespace brindle::bench {

// The processor time this thread took, in milliseconds, so that the other
// programs a busy machine runs do not weigh on one side of a comparison
// more than on the other.
inline double ThreadMilliseconds() {
    struct rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// The bytes malloc has handed out and not had back.
inline std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace brindle::bench
