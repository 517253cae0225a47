// Expander speed in output MB/s on 20 MB of text and of binary data. With
// "--write-data DIR" it writes the same data as text.dat and binary.dat for
// the comparison script.

#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "bench/BenchData.h"
#include "launcher/archive/Compressor.h"
#include "launcher/archive/Expander.h"

namespace {

using namespace brindle;

constexpr std::size_t DataSize = 20u << 20;

void Expand(benchmark::State& state, const std::string& data) {
    const std::string stream = Compress(data);
    std::vector<std::uint8_t> out(16384);
    for (auto _ : state) {
        Expander expander;
        std::size_t at = 0, produced = 0;
        const auto* input = reinterpret_cast<const std::uint8_t*>(stream.data());
        for (;;) {
            // Input arrives in blocks of 16384 bytes, as from the archive.
            const std::size_t size = std::min<std::size_t>(16384, stream.size() - at);
            const auto r =
                expander.Run(input + at, size, at + size == stream.size(), out.data(), out.size());
            at += r.consumed;
            produced += r.produced;
            benchmark::DoNotOptimize(out.data());
            if (r.status != Expander::Status::Suspended) break;
        }
        if (produced != data.size()) state.SkipWithError("wrong size");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
    state.counters["ratio"] = static_cast<double>(stream.size()) / static_cast<double>(data.size());
}

void BM_ExpandText(benchmark::State& state) {
    Expand(state, bench::BenchText(DataSize));
}
void BM_ExpandBinary(benchmark::State& state) {
    Expand(state, bench::BenchBinary(DataSize));
}

BENCHMARK(BM_ExpandText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandBinary)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-data") == 0) {
        std::ofstream(std::string(argv[2]) + "/text.dat", std::ios::binary)
            << bench::BenchText(DataSize);
        std::ofstream(std::string(argv[2]) + "/binary.dat", std::ios::binary)
            << bench::BenchBinary(DataSize);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
