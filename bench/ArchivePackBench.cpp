// brindle archive pack on 5 MB and 50 MB of generated text, compressed and
// stored: the time and the peak memory of the program, each beside its peer
// in the same run:
// - the peak memory beside the input's size and beside the peak of packing
//   an empty file, the program's own floor (a packer that holds the input
//   grows with it; one that streams it stays near the floor);
// - the time beside compressing the same data in memory alone, with no file
//   read or written.
// BRINDLE_TOOL names another brindle program to measure instead.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "bench/BenchData.h"
#include "bench/ToolRun.h"
#include "launcher/archive/Compressor.h"

namespace {

using namespace brindle;

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("brindle-pack-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

std::size_t Bytes(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0)) * 1000 * 1000;
}

// The path of a file of generated text of that size, made once.
const std::string& InputOf(std::size_t size) {
    static std::map<std::size_t, std::string> cache;
    std::string& path = cache[size];
    if (!path.empty()) return path;
    path = TempPath(std::to_string(size) + ".txt");
    std::ofstream(path, std::ios::binary) << bench::BenchText(size);
    if (cache.size() == 1)
        std::atexit([] {
            for (const auto& [n, input] : cache) {
                std::filesystem::remove(input);
                std::filesystem::remove(input + ".arc");
            }
        });
    return path;
}

std::vector<std::string> PackArgs(const std::string& input, bool stored) {
    std::vector<std::string> args = {"archive", "pack", input, input + ".arc"};
    if (stored) args.emplace_back("--stored");
    return args;
}

void Pack(benchmark::State& state, bool stored) {
    const std::vector<std::string> args = PackArgs(InputOf(Bytes(state)), stored);
    const bench::ToolRun floor = bench::RunTool(PackArgs(InputOf(0), stored));
    if (!floor.ok) state.SkipWithError("packing an empty file failed");
    double peak = 0;
    for (auto _ : state) {
        const bench::ToolRun run = bench::RunTool(args);
        if (!run.ok) state.SkipWithError("pack failed");
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakRss);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(Bytes(state)));
    state.counters["input_MB"] = static_cast<double>(Bytes(state)) / 1e6;
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["floor_MB"] = floor.peakRss / 1e6;
}

void BM_PackCompressed(benchmark::State& state) {
    Pack(state, false);
}
void BM_PackStored(benchmark::State& state) {
    Pack(state, true);
}

// Peer: the same data compressed in memory, nothing read or written.
void BM_CompressAlonePeer(benchmark::State& state) {
    const std::string data = bench::BenchText(Bytes(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(Compress(data).size());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(data.size()));
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_PackCompressed)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_PackStored)->Apply(Sizes)->UseManualTime();
BENCHMARK(BM_CompressAlonePeer)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
