// Building name-ordered address books of 100,000 and 1,000,000 records through
// InsertSorted, next to std::stable_sort of the same records, and reading and
// writing a book file of 1,000,000 records.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <unistd.h>

#include "contavo/addressbook/BookFile.h"

namespace {

using namespace brindle;

const std::vector<ContactRecord>& RandomRecords(std::size_t count) {
    static std::map<std::size_t, std::vector<ContactRecord>> cache;
    auto& records = cache[count];
    if (!records.empty()) return records;
    std::mt19937 random(42);
    const auto word = [&](int syllables) {
        static const char* parts[] = {"an",  "ber", "co",  "dal", "el",  "fin", "gar", "ho",
                                      "is",  "jo",  "ka",  "lee", "mor", "ne",  "os",  "pa",
                                      "qui", "ro",  "sen", "ta",  "ul",  "ve",  "wil", "yo"};
        std::string w;
        for (int k = 0; k < syllables; ++k)
            w += parts[random() % 24];
        w[0] = static_cast<char>(w[0] - 'a' + 'A');
        return w;
    };
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        ContactRecord r = BlankRecord();
        r[LastName] = word(2 + static_cast<int>(random() % 3));
        r[FirstName] = word(1 + static_cast<int>(random() % 2));
        r[City] = word(3);
        r[Phone] = std::to_string(5550000 + random() % 10000);
        records.push_back(std::move(r));
    }
    return records;
}

void BM_InsertSorted(benchmark::State& state) {
    const auto& records = RandomRecords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        RecordList list;
        for (const ContactRecord& r : records)
            list.InsertSorted(r);
        benchmark::DoNotOptimize(list.Size());
        state.PauseTiming();
        { RecordList gone = std::move(list); } // freeing is not part of the build
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_StableSort(benchmark::State& state) {
    const auto& records = RandomRecords(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<ContactRecord> copy = records; // the copy is not timed
        state.ResumeTiming();
        std::stable_sort(
            copy.begin(), copy.end(),
            [](const ContactRecord& a, const ContactRecord& b) { return CompareNames(a, b) < 0; });
        benchmark::DoNotOptimize(copy.data());
        state.PauseTiming();
        copy = {};
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

std::string BenchPath() {
    return (std::filesystem::temp_directory_path() /
            ("brindle-bench-" + std::to_string(::getpid()) + ".wab"))
        .string();
}

void BM_WriteBook(benchmark::State& state) {
    RecordList list;
    for (const ContactRecord& r : RandomRecords(static_cast<std::size_t>(state.range(0))))
        list.Append(r);
    const std::string path = BenchPath();
    for (auto _ : state) {
        if (!WriteBook(path, list, FontRecord::NoFont()).empty())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}

void BM_ReadBook(benchmark::State& state) {
    RecordList list;
    for (const ContactRecord& r : RandomRecords(static_cast<std::size_t>(state.range(0))))
        list.Append(r);
    const std::string path = BenchPath();
    WriteBook(path, list, FontRecord::NoFont());
    for (auto _ : state) {
        BookContent book = ReadBook(path);
        benchmark::DoNotOptimize(book.records.Size());
        state.PauseTiming();
        { BookContent gone = std::move(book); }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(path)));
    std::filesystem::remove(path);
}

BENCHMARK(BM_InsertSorted)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StableSort)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBook)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBook)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
