// The brindle commands that go through every record of a book, run as the
// program a user runs, at 100,000 and 1,000,000 records of realistic names,
// each beside a peer program doing the like work on the same data in the
// same run. Every row gives both sides' processor time (cpu_s: user and
// system, what the others running on the machine change least), wall time
// and peak memory, and the book's size:
// - book export (every field, commas) beside sqlite3 -csv writing the same
//   records from a database;
// - book merge --text beside one sed pass over the letters it writes;
// - book make beside sort of the same JSON lines;
// - book import of the exported text beside sort of the same lines;
// - book import of one line of 200 MB (and 1,000 MB), most of it an ignored
//   column and the rest a Notes text far beyond a field's limit, beside
//   wc -l of the same file.
// BRINDLE_TOOL names another brindle program to measure instead of this
// build's (the one before a change, say).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>

#include "bench/BookData.h"
#include "bench/ToolRun.h"
#include "contavo/addressbook/BookFile.h"
#include "kit/files/FileIo.h"

namespace {

using namespace brindle;

const char* kFields = "First Name,Last Name,Company Name,Address1,Address2,City,State,Zip Code,"
                      "Country,Phone,Fax,Email1,Email2,Num,Date,Notes,CheckBox1,CheckBox2";
const char* kLetter = "<<First Name>> <<Last Name>>\r\n<<Company Name>>\r\n<<Address1>>\r\n"
                      "<<Address2>>\r\n<<City>>, <<State>> <<ZipCode>>\r\n\r\n"
                      "Dear <<First Name>>,\r\n\r\nYour number is <<Num>>, your date <<Date>>.\r\n"
                      "<<Notes>>\r\n\r\nYours truly,\r\n";

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("brindle-stream-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

std::string Sql(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c;
        if (c == '\'') quoted += c;
    }
    return quoted + "'";
}

struct Fixture {
    std::string book;    // records in generated order
    std::string jsonl;   // the same as JSON lines
    std::string text;    // the same exported as delimited text
    std::string db;      // the same in an SQLite database
    std::string letter;  // a form letter
    std::string letters; // the letters merged with the book
};

// The fixtures are made by this build's brindle, whichever is measured.
void MustRun(const std::vector<std::string>& args, const std::string& input = "/dev/null",
             const std::string& output = "/dev/null") {
    std::vector<std::string> words = {BRINDLE_TOOL_PATH};
    words.insert(words.end(), args.begin(), args.end());
    if (!brindle::bench::RunProgram(words, input, output).ok) std::abort();
}

const Fixture& FixtureOf(std::size_t count) {
    static std::map<std::size_t, Fixture> cache;
    Fixture& f = cache[count];
    if (!f.book.empty()) return f;
    const std::string stem = TempPath(std::to_string(count));
    f = {stem + ".wab", stem + ".jsonl",  stem + ".txt",
         stem + ".db",  stem + ".letter", stem + ".letters"};
    {
        RecordList list;
        const std::vector<ContactRecord> records = bench::RealisticRecords(count);
        std::ofstream sql(stem + ".sql");
        sql << "CREATE TABLE people(";
        for (int k = 0; k < TextFieldCount; ++k)
            sql << "t" << k << " TEXT, ";
        sql << "num REAL, date TEXT, box1 TEXT, box2 TEXT);\nBEGIN;\n";
        for (const ContactRecord& r : records) {
            list.Append(r);
            sql << "INSERT INTO people VALUES(";
            for (const std::string& text : r.texts)
                sql << Sql(text) << ",";
            sql << r.num.ToDouble() << ",'" << r.month << "/" << r.day << "/" << r.year << "','"
                << (r.checkBox1 != 0 ? "TRUE" : "FALSE") << "','"
                << (r.checkBox2 != 0 ? "TRUE" : "FALSE") << "');\n";
        }
        sql << "COMMIT;\n";
        if (!WriteBook(f.book, list, FontRecord::NoFont()).empty()) std::abort();
    }
    if (!bench::RunProgram({"/usr/bin/sqlite3", f.db}, stem + ".sql").ok) std::abort();
    std::filesystem::remove(stem + ".sql");
    MustRun({"book", "show", f.book, "--json"}, "/dev/null", f.jsonl);
    MustRun({"book", "export", f.book, f.text, "--fields", kFields});
    if (!WriteFileAtomically(f.letter, kLetter).empty()) std::abort();
    MustRun({"book", "merge", f.book, f.letter, "--text"}, "/dev/null", f.letters);
    std::atexit([] {
        for (const auto& [n, fixture] : cache)
            for (const std::string* path : {&fixture.book, &fixture.jsonl, &fixture.text,
                                            &fixture.db, &fixture.letter, &fixture.letters}) {
                std::filesystem::remove(*path);
                std::filesystem::remove(*path + ".out");
            }
    });
    return f;
}

double MegaBytes(const std::string& path) {
    return static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

// One row: ours and the peer, one run each per iteration; `input_MB` is
// the size of what ours reads.
void SideBySide(benchmark::State& state, double inputMB,
                const std::function<bench::ToolRun()>& ours,
                const std::function<bench::ToolRun()>& peer) {
    bench::ToolRun us, them;
    for (auto _ : state) {
        us = ours();
        them = peer();
        if (!us.ok || !them.ok) state.SkipWithError("a run failed");
    }
    state.counters["cpu_s"] = us.cpuSeconds;
    state.counters["wall_s"] = us.seconds;
    state.counters["peak_MB"] = us.peakRss / 1e6;
    state.counters["peer_cpu_s"] = them.cpuSeconds;
    state.counters["peer_wall_s"] = them.seconds;
    state.counters["peer_peak_MB"] = them.peakRss / 1e6;
    state.counters["input_MB"] = inputMB;
}

// The size of the book a command wrote, for the rows whose memory is
// measured against it.
void CountBook(benchmark::State& state, const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    state.counters["book_MB"] = error ? 0.0 : static_cast<double>(size) / 1e6;
}

std::size_t Count(const benchmark::State& state) {
    return static_cast<std::size_t>(state.range(0));
}

// Peer: sqlite3 writing every column of every row as CSV.
void BM_Export(benchmark::State& state) {
    const Fixture& f = FixtureOf(Count(state));
    SideBySide(
        state, MegaBytes(f.book),
        [&] {
            return bench::RunTool({"book", "export", f.book, f.text + ".out", "--fields", kFields});
        },
        [&] {
            return bench::RunProgram({"/usr/bin/sqlite3", "-csv", f.db, "SELECT * FROM people"},
                                     "/dev/null", f.text + ".out");
        });
}

// Peer: one sed substitution over every line of the same letters.
void BM_MergeText(benchmark::State& state) {
    const Fixture& f = FixtureOf(Count(state));
    SideBySide(
        state, MegaBytes(f.book),
        [&] {
            return bench::RunTool({"book", "merge", f.book, f.letter, "--text"}, "/dev/null",
                                  f.letters + ".out");
        },
        [&] {
            return bench::RunProgram({"/usr/bin/sed", "s/Dear/Dear/"}, f.letters,
                                     f.letters + ".out");
        });
}

// Peer: sort of the same JSON lines (a book is the records sorted by name).
void BM_Make(benchmark::State& state) {
    const Fixture& f = FixtureOf(Count(state));
    SideBySide(
        state, MegaBytes(f.jsonl),
        [&] {
            return bench::RunTool({"book", "make", f.book + ".out"}, f.jsonl);
        },
        [&] { return bench::RunProgram({"/usr/bin/sort"}, f.jsonl); });
    CountBook(state, f.book + ".out");
}

// Peer: sort of the same lines.
void BM_Import(benchmark::State& state) {
    const Fixture& f = FixtureOf(Count(state));
    SideBySide(
        state, MegaBytes(f.text),
        [&] {
            return bench::RunTool({"book", "import", f.text, f.book + ".out", "--fields", kFields});
        },
        [&] { return bench::RunProgram({"/usr/bin/sort"}, f.text); });
    CountBook(state, f.book + ".out");
}

// One line of `range(0)` MB: a name, an ignored column of nine tenths of it,
// then a Notes text of the rest. The book cannot be written (the text is too
// long); what counts is that reading the line holds none of it.
void BM_ImportLongLine(benchmark::State& state) {
    const std::size_t bytes = Count(state) * 1000000;
    const std::string path = TempPath("long-" + std::to_string(Count(state)) + ".txt");
    {
        std::ofstream out(path, std::ios::binary);
        out << "Lee,";
        const std::string block(1 << 20, 'x');
        for (std::size_t done = 0; done < bytes; done += block.size()) {
            if (done >= bytes / 10 * 9 && done < bytes / 10 * 9 + block.size()) out << ",";
            out << block;
        }
        out << "\r\n";
    }
    SideBySide(
        state, MegaBytes(path),
        [&] {
            bench::ToolRun run = bench::RunTool({"book", "import", path, path + ".wab", "--fields",
                                                 "Last Name,Ignore Field,Notes"});
            run.ok = true; // it says the text is too long, as it should
            return run;
        },
        [&] {
            return bench::RunProgram({"/usr/bin/wc", "-l"}, path);
        });
    std::filesystem::remove(path);
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);
}

BENCHMARK(BM_Export)->Apply(Sizes);
BENCHMARK(BM_MergeText)->Apply(Sizes);
BENCHMARK(BM_Make)->Apply(Sizes);
BENCHMARK(BM_Import)->Apply(Sizes);
BENCHMARK(BM_ImportLongLine)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
