// Expander speed in output MB/s on 20 MB of text and of binary data taken
// from the machine's own files. With "--write-data DIR" it writes the same
// data as text.dat and binary.dat for the comparison script.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <utility>
#include <vector>

#include "bench/SystemCorpus.h"
#include "launcher/archive/Compressor.h"
#include "launcher/archive/Expander.h"

namespace {

using namespace brindle;

// 20,971,520 bytes. The "20 MiB" in Describe's message is written out by hand and has to change
// with it.
constexpr std::size_t DataSize = 20u << 20;

void Describe(const char* name, const bench::Corpus& corpus) {
    std::fprintf(stderr, "%s: %zu bytes from %zu files%s\n", name, corpus.gathered, corpus.files,
                 corpus.gathered < corpus.data.size() ? ", repeated up to 20 MiB" : "");
}

// Each corpus is made and compressed once: the benchmark runner calls each
// benchmark several times.
struct Case {
    bench::Corpus corpus;
    // Left empty when no files were found; Expand tests the data before it touches the stream.
    std::string stream;
};

// Describe has to run before the corpus is moved into the case, and Compress reads the moved-to
// copy for the same reason.
Case Prepare(const char* name, bench::Corpus corpus) {
    Describe(name, corpus);
    Case c{std::move(corpus), {}};
    if (!c.corpus.data.empty()) c.stream = Compress(c.corpus.data);
    return c;
}

// Gathered on first use, so a run filtered to one benchmark does not collect the other's files.
const bench::Corpus& TextCorpus() {
    static const bench::Corpus corpus = bench::SystemText(DataSize);
    return corpus;
}
const bench::Corpus& BinaryCorpus() {
    static const bench::Corpus corpus = bench::SystemBinary(DataSize);
    return corpus;
}

void Expand(benchmark::State& state, const Case& c) {
    const std::string& data = c.corpus.data;
    const std::string& stream = c.stream;
    if (data.empty()) {
        state.SkipWithError("no files found for the corpus");
        return;
    }
    std::vector<std::uint8_t> out(16384);
    for (auto _ : state) {
        // A new expander per iteration, since each one starts the stream from its beginning;
        // setting it up is part of the time.
        Expander expander;
        std::size_t at = 0, produced = 0;
        const auto* input = reinterpret_cast<const std::uint8_t*>(stream.data());
        for (;;) {
            // Input arrives in blocks of 16384 bytes, as from the archive.
            const std::size_t size = std::min<std::size_t>(16384, stream.size() - at);
            const auto r =
                expander.Run(input + at, size, at + size == stream.size(), out.data(), out.size());
            // Moves on by what was consumed, not by what was offered, so leftover input is offered
            // again. If blocks are taken whole, a stream of 40,000 bytes goes in as 16384, 16384
            // and 7232, the last flagged as the end. With everything consumed the size is 0 and
            // the flag stays set, so remaining output can still be fetched.
            at += r.consumed;
            produced += r.produced;
            benchmark::DoNotOptimize(out.data());
            if (r.status != Expander::Status::Suspended) break;
        }
        // The loop ends on any status but Suspended, failures included; this catches output of the
        // wrong length, though not wrong bytes.
        if (produced != data.size()) state.SkipWithError("wrong size");
    }
    // Counts expanded bytes, in units of 1e6, so one iteration is about 20.97 MB. The ratio is
    // compressed to expanded size: smaller means tighter.
    const double bytes = static_cast<double>(data.size()) * static_cast<double>(state.iterations());
    state.counters["MB/s"] = benchmark::Counter(bytes / 1e6, benchmark::Counter::kIsRate);
    state.counters["ratio"] = static_cast<double>(stream.size()) / static_cast<double>(data.size());
}

void BM_ExpandText(benchmark::State& state) {
    static const Case text = Prepare("text", TextCorpus());
    Expand(state, text);
}
void BM_ExpandBinary(benchmark::State& state) {
    static const Case binary = Prepare("binary", BinaryCorpus());
    Expand(state, binary);
}

BENCHMARK(BM_ExpandText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExpandBinary)->Unit(benchmark::kMillisecond);

} // namespace

// Handles "--write-data" before the benchmark library sees the arguments, and then runs no
// benchmarks. DIR must already exist, as ofstream creates no folders.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--write-data") == 0) {
        for (const auto& [name, corpus] :
             {std::pair{"text", &TextCorpus()}, {"binary", &BinaryCorpus()}}) {
            Describe(name, *corpus);
            if (corpus->data.empty()) {
                std::fprintf(stderr, "no files found for the %s corpus\n", name);
                return 1;
            }
            std::ofstream(std::string(argv[2]) + "/" + name + ".dat", std::ios::binary)
                << corpus->data;
        }
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
