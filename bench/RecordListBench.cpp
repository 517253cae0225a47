// The record list and the book file at 10,000, 100,000 and 1,000,000 records
// of realistic names, each beside a simple peer measured in the same run:
// - InsertSorted of shuffled records beside name keys + std::stable_sort of
//   an index + appending copies in that order;
// - ReadBook beside a reader that only makes views into the file's bytes;
// - the memory a read book holds beside its file size and the two peers (one
//   std::string per text, views into the file);
// - freeing a list beside freeing the same records held in a std::vector.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <filesystem>
#include <map>
#include <numeric>
#include <string_view>
#include <unistd.h>

#include "bench/BookData.h"
#include "bench/Measure.h"
#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileIo.h"

namespace {

using namespace brindle;

const std::vector<ContactRecord>& Shuffled(std::size_t count) {
    static std::map<std::size_t, std::vector<ContactRecord>> cache;
    auto& records = cache[count];
    if (records.empty()) records = bench::RealisticRecords(count);
    return records;
}

// A book file of `count` records in generated (unsorted) order, kept for the run.
const std::string& BookPath(std::size_t count) {
    static std::map<std::size_t, std::string> paths;
    auto& path = paths[count];
    if (!path.empty()) return path;
    path = (std::filesystem::temp_directory_path() /
            ("brindle-bench-" + std::to_string(::getpid()) + "-" + std::to_string(count) + ".wab"))
               .string();
    RecordList list;
    for (const ContactRecord& r : Shuffled(count))
        list.Append(r);
    WriteBook(path, list, FontRecord::NoFont());
    std::atexit([] {
        for (const auto& [n, p] : paths)
            std::filesystem::remove(p);
    });
    return path;
}

std::size_t Count(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

void BM_InsertSorted(benchmark::State& state) {
    const auto& records = Shuffled(Count(state));
    for (auto _ : state) {
        RecordList list;
        for (const ContactRecord& r : records)
            list.InsertSorted(r);
        benchmark::DoNotOptimize(list.Size());
        state.PauseTiming();
        { RecordList gone = std::move(list); } // freeing is timed on its own below
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Peer: what a bulk build needs at least.
void BM_KeysStableSortAppend(benchmark::State& state) {
    const auto& records = Shuffled(Count(state));
    for (auto _ : state) {
        std::vector<std::string> keys;
        keys.reserve(records.size());
        for (const ContactRecord& r : records)
            keys.push_back(NameKey(r));
        std::vector<std::uint32_t> order(records.size());
        std::iota(order.begin(), order.end(), 0U);
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
        std::vector<ContactRecord> sorted;
        sorted.reserve(records.size());
        for (std::uint32_t i : order)
            sorted.push_back(records[i]);
        benchmark::DoNotOptimize(sorted.data());
        state.PauseTiming();
        { auto gone = std::move(sorted); }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ReadBook(benchmark::State& state) {
    const std::string& path = BookPath(Count(state));
    for (auto _ : state) {
        BookContent book = ReadBook(path);
        benchmark::DoNotOptimize(book.records.Size());
        state.PauseTiming();
        { BookContent gone = std::move(book); }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// Peer: the file's bytes and, per record, views of its texts and its fixed fields.
struct ViewRecord {
    std::array<std::string_view, TextFieldCount> texts;
    std::array<unsigned char, 14> fixed;
};

std::vector<ViewRecord> ReadViews(std::string_view data) {
    const auto u16 = [&](std::size_t p) {
        return static_cast<std::size_t>(static_cast<unsigned char>(data[p]) |
                                        static_cast<unsigned char>(data[p + 1]) << 8);
    };
    // A first pass over the lengths counts the entries, so that the records
    // get exactly their room at once.
    std::size_t count = 0;
    for (std::size_t at = BookHeaderSize; at + 2 <= data.size(); ++count) {
        for (int text = 0; text < TextFieldCount && at + 2 <= data.size(); ++text)
            at += 2 + u16(at);
        at += 14;
    }
    std::vector<ViewRecord> records;
    records.reserve(count);
    std::size_t at = BookHeaderSize;
    while (at < data.size()) {
        ViewRecord& r = records.emplace_back();
        for (std::string_view& text : r.texts) {
            if (at + 2 > data.size()) return records;
            const std::size_t length = u16(at);
            text = data.substr(at + 2, length);
            at += 2 + length;
        }
        if (at + r.fixed.size() > data.size()) return records;
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at), r.fixed.size(),
                    r.fixed.begin());
        at += r.fixed.size();
    }
    return records;
}

void BM_ReadViewsPeer(benchmark::State& state) {
    const std::string& path = BookPath(Count(state));
    for (auto _ : state) {
        FileContent file = ReadWholeFile(path);
        std::vector<ViewRecord> records = ReadViews(file.data);
        benchmark::DoNotOptimize(records.data());
        state.PauseTiming();
        records = {};
        file = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
}

// Bytes held per record after reading a book, for the project and both peers,
// and the project's as a multiple of the file size.
void BM_MemoryPerRecord(benchmark::State& state) {
    const std::string& path = BookPath(Count(state));
    const double fileSize = static_cast<double>(std::filesystem::file_size(path));
    const double n = static_cast<double>(Count(state));
    double project = 0, strings = 0, views = 0;
    for (auto _ : state) {
        std::size_t before = bench::HeapInUse();
        {
            BookContent book = ReadBook(path);
            project = static_cast<double>(bench::HeapInUse() - before);
        }
        before = bench::HeapInUse();
        {
            std::vector<ContactRecord> records;
            const FileContent file = ReadWholeFile(path);
            ByteReader in(file.data);
            ReadFontRecord(in);
            while (!in.AtEnd())
                records.push_back(ReadRecordEntry(in));
            records.shrink_to_fit();
            strings = static_cast<double>(bench::HeapInUse() - before) - fileSize;
        }
        before = bench::HeapInUse();
        {
            const FileContent file = ReadWholeFile(path);
            std::vector<ViewRecord> records = ReadViews(file.data);
            records.shrink_to_fit();
            views = static_cast<double>(bench::HeapInUse() - before);
        }
    }
    state.counters["file_bytes_per_record"] = fileSize / n;
    state.counters["project_bytes_per_record"] = project / n;
    state.counters["project_x_file"] = project / fileSize;
    state.counters["peer_strings_bytes_per_record"] = strings / n;
    state.counters["peer_views_bytes_per_record"] = views / n;
}

// Freeing a read book's list; items/s that stay level from 100k to 1M mean
// linear time. The peer frees the same records held in a vector.
void BM_FreeList(benchmark::State& state) {
    const std::string& path = BookPath(Count(state));
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<BookContent>(ReadBook(path));
        // Shuffle the list's order against the allocation order, as a sorted build does.
        RecordList sorted;
        book->records.ForEach(
            [&](const ContactRecord& r, std::int32_t) { sorted.InsertSorted(r); });
        book.reset();
        state.ResumeTiming();
        { RecordList gone = std::move(sorted); }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_FreeVectorPeer(benchmark::State& state) {
    const auto& source = Shuffled(Count(state));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<const ContactRecord*> order;
        for (const ContactRecord& r : source)
            order.push_back(&r);
        std::stable_sort(order.begin(), order.end(),
                         [](const auto* a, const auto* b) { return CompareNames(*a, *b) < 0; });
        std::vector<std::unique_ptr<ContactRecord>> records;
        for (const ContactRecord* r : order)
            records.push_back(std::make_unique<ContactRecord>(*r));
        state.ResumeTiming();
        { auto gone = std::move(records); }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_WriteBook(benchmark::State& state) {
    const BookContent book = ReadBook(BookPath(Count(state)));
    const std::string path = BookPath(Count(state)) + ".out";
    for (auto _ : state) {
        if (!WriteBook(path, book.records, FontRecord::NoFont()).empty())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
}

// Warmed up like the smaller sizes, whose many iterations reuse their memory:
// a single cold run of the largest size would count the system handing out
// fresh pages, not the filing, and its growth would not compare. Google
// Benchmark 1.7 honours a benchmark's own warm-up time only when the
// benchmark also names its own minimum time; without MinTime the warm-up
// silently falls back to the command line's (none), and the million-record
// case ran cold.
BENCHMARK(BM_InsertSorted)->Apply(Sizes)->MinTime(0.5)->MinWarmUpTime(1.0);
BENCHMARK(BM_KeysStableSortAppend)->Apply(Sizes)->MinTime(0.5)->MinWarmUpTime(1.0);
BENCHMARK(BM_ReadBook)->Apply(Sizes);
BENCHMARK(BM_ReadViewsPeer)->Apply(Sizes);
BENCHMARK(BM_MemoryPerRecord)->Arg(100000)->Arg(1000000)->Iterations(1);
// Freeing is quick beside its untimed set-up: a fixed count of iterations
// keeps the set-up from being repeated until the freeing adds up to seconds.
BENCHMARK(BM_FreeList)->Apply(Sizes)->Iterations(5);
BENCHMARK(BM_FreeVectorPeer)->Apply(Sizes)->Iterations(5);
BENCHMARK(BM_WriteBook)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Every iteration builds a list and drops it again. glibc hands the
    // dropped memory back to the system as soon as the top of its heap is
    // free, and the next iteration then pays a page fault for every page
    // again: that measures the allocator's trimming, not the list, and
    // punishes whoever frees in one piece. Keeping freed memory makes every
    // iteration after the first start warm, for the list and its peers
    // alike; the 1,000,000-record cases run once and touch fresh memory.
    // "--trim" keeps glibc's own policy.
    bool trim = false;
    for (int k = 1; k < argc; ++k)
        if (std::string_view(argv[k]) == "--trim") trim = true;
    if (!trim) {
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, INT_MAX);
    }
    std::vector<char*> args;
    for (int k = 0; k < argc; ++k)
        if (std::string_view(argv[k]) != "--trim") args.push_back(argv[k]);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
