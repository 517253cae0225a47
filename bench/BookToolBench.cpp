// brindle book show --json and book make at 100,000 and 1,000,000 records of
// realistic names, each beside its peer in the same run:
// - show --json beside reading alone (every entry of the file parsed, nothing
//   printed);
// - make beside reading the JSON alone (every line parsed into a record);
// - the peak memory of the brindle program showing a book, beside the book's
//   size (BRINDLE_TOOL names another brindle program to measure instead).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <streambuf>
#include <unistd.h>

#include "bench/BookData.h"
#include "bench/ToolRun.h"
#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileIo.h"
#include "tools/brindle/BookCommands.h"

namespace {

using namespace brindle;

// An output that counts what it is given and keeps nothing.
class CountingBuffer : public std::streambuf {
public:
    std::size_t Count() const { return count_; }

protected:
    int_type overflow(int_type c) override {
        ++count_;
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        count_ += static_cast<std::size_t>(n);
        return n;
    }

private:
    std::size_t count_ = 0;
};

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("brindle-bench-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

struct Fixture {
    std::string book;  // path of a book in generated order
    std::string jsonl; // the same records as JSON lines
};

const Fixture& FixtureOf(std::size_t count) {
    static std::map<std::size_t, Fixture> cache;
    Fixture& f = cache[count];
    if (!f.book.empty()) return f;
    f.book = TempPath(std::to_string(count) + ".wab");
    RecordList list;
    for (const ContactRecord& r : bench::RealisticRecords(count))
        list.Append(r);
    WriteBook(f.book, list, FontRecord::NoFont());
    std::istringstream none;
    std::ostringstream lines, err;
    cli::BookShow(f.book, true, {none, lines, err});
    f.jsonl = lines.str();
    std::atexit([] {
        for (const auto& [n, fixture] : cache) {
            std::filesystem::remove(fixture.book);
            std::filesystem::remove(fixture.book + ".made");
        }
    });
    return f;
}

std::size_t Count(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void BM_ShowJson(benchmark::State& state) {
    const Fixture& f = FixtureOf(Count(state));
    for (auto _ : state) {
        CountingBuffer buffer;
        std::ostream out(&buffer);
        std::istringstream in;
        std::ostringstream err;
        if (cli::BookShow(f.book, true, {in, out, err}) != 0) state.SkipWithError("show failed");
        benchmark::DoNotOptimize(buffer.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Peer: the file read and every entry parsed, nothing kept or printed.
void BM_ReadAlonePeer(benchmark::State& state) {
    const Fixture& f = FixtureOf(Count(state));
    for (auto _ : state) {
        const FileContent file = ReadWholeFile(f.book);
        ByteReader in(file.data);
        ReadFontRecord(in);
        std::size_t texts = 0;
        while (!in.AtEnd() && in.Ok())
            texts += ReadRecordEntry(in)[LastName].size();
        benchmark::DoNotOptimize(texts);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Make(benchmark::State& state) {
    const Fixture& f = FixtureOf(Count(state));
    for (auto _ : state) {
        std::istringstream in(f.jsonl);
        std::ostringstream out, err;
        if (cli::BookMake(f.book + ".made", {in, out, err}) != 0)
            state.SkipWithError("make failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Peer: every line parsed as JSON and turned into a record, nothing kept.
void BM_ReadJsonPeer(benchmark::State& state) {
    const Fixture& f = FixtureOf(Count(state));
    for (auto _ : state) {
        std::istringstream in(f.jsonl);
        std::string line, error;
        std::size_t texts = 0;
        while (std::getline(in, line)) {
            const auto record = cli::RecordFromJson(nlohmann::json::parse(line), error);
            texts += record ? (*record)[LastName].size() : 0;
        }
        benchmark::DoNotOptimize(texts);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ShowPeakMemory(benchmark::State& state) {
    const Fixture& f = FixtureOf(Count(state));
    double peak = 0;
    for (auto _ : state)
        peak = bench::RunTool({"book", "show", f.book, "--json"}).peakRss;
    const auto size = static_cast<double>(std::filesystem::file_size(f.book));
    state.counters["book_MB"] = size / 1e6;
    state.counters["show_peak_MB"] = peak / 1e6;
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_ShowJson)->Apply(Sizes);
BENCHMARK(BM_ReadAlonePeer)->Apply(Sizes);
BENCHMARK(BM_Make)->Apply(Sizes);
BENCHMARK(BM_ReadJsonPeer)->Apply(Sizes);
BENCHMARK(BM_ShowPeakMemory)
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
