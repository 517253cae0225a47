// Importing 100,000 and 1,000,000 lines of delimited text, next to filing the
// same records, already parsed, through InsertSorted, and next to no more
// than finding the line ends in the same bytes: the import's cost above the
// filing is its reading of the text, and the scan is the floor for that.

#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "contavo/exchange/DelimitedText.h"

namespace {

using namespace brindle;

// The columns an address list is typically exchanged with.
const std::vector<std::string>& ExportColumns() {
    static const std::vector<std::string> columns = {
        "First Name", "Last Name", "Company Name", "Address1", "City", "State",
        "Zip Code",   "Phone",     "Email1",       "Num",      "Date", "CheckBox1"};
    return columns;
}

// Same columns as the export, except that the last one goes by the import's own name for the check
// box. The swap is by position, so CheckBox1 has to stay last in ExportColumns().
ImportLayout ImportColumns() {
    ImportLayout layout;
    layout.columns = ExportColumns();
    layout.columns.back() = ImportCheckBox1;
    return layout;
}

// Both halves describe the same people in the same order, so filing `records` and importing `text`
// give the list the same sequence of insertions.
struct Sample {
    std::vector<ContactRecord> records; // in file order, as the import reads them
    std::string text;                   // their export
};

// The fields are drawn from one generator in turn, so an added, dropped or moved draw changes the
// later fields and the records after this one, and figures from before and after such a change no
// longer compare.
ContactRecord RandomPerson(std::mt19937& random) {
    static const char* firstNames[] = {
        "James", "Mary",   "John",    "Patricia", "Robert", "Jennifer", "Michael", "Linda",
        "David", "Susan",  "William", "Barbara",  "Thomas", "Margaret", "Charles", "Karen",
        "Ann",   "Daniel", "Nancy",   "Paul",     "Lisa",   "Mark",     "Betty",   "George",
        "Helen", "Kevin",  "Sandra",  "Brian",    "Carol",  "Edward",   "Ruth",    "Ronald"};
    static const char* lastNames[] = {
        "Smith",    "Johnson", "Williams", "Brown",    "Jones",    "Miller",   "Davis",
        "Garcia",   "Wilson",  "Moore",    "Taylor",   "Thomas",   "Anderson", "Jackson",
        "White",    "Harris",  "Martin",   "Lee",      "Thompson", "Clark",    "Lewis",
        "Robinson", "Walker",  "Young",    "O'Connor", "Nguyen",   "Schmidt",  "Kowalski"};
    static const char* syllables[] = {"an", "ber", "co",  "dal", "el",  "fin", "gar", "ho",
                                      "is", "jo",  "ka",  "lee", "mor", "ne",  "os",  "pa",
                                      "ri", "ro",  "sen", "ta",  "ul",  "ve",  "wil", "yo"};
    static const char* cities[] = {"Boston",  "Chicago", "Denver", "Houston", "Portland", "Seattle",
                                   "Atlanta", "Phoenix", "Dallas", "Miami",   "Detroit",  "Austin"};
    static const char* states[] = {"MA", "IL", "CO", "TX", "OR", "WA",
                                   "GA", "AZ", "TX", "FL", "MI", "TX"};
    static const char* streets[] = {"Main St",  "Oak Ave", "Maple Dr",
                                    "Cedar Ln", "Park Rd", "Elm St"};
    // The list is taken by reference and stays an array, so sizeof yields its length: 32 first
    // names give random() % 32. A pointer passed here would give a wrong count.
    const auto pick = [&](const auto& list) {
        return std::string(list[random() % (sizeof list / sizeof list[0])]);
    };
    // Joins syllables and capitalizes the first letter, so "ber" and "co" become "Berco". The
    // count must be at least 1, since w[0] is rewritten; the callers ask for 2 to 4.
    const auto word = [&](int count) {
        std::string w;
        for (int k = 0; k < count; ++k)
            w += pick(syllables);
        w[0] = static_cast<char>(w[0] - 'a' + 'A');
        return w;
    };
    const auto digits = [&](int count) {
        std::string d;
        for (int k = 0; k < count; ++k)
            d += static_cast<char>('0' + random() % 10);
        return d;
    };

    ContactRecord r = BlankRecord();
    r[FirstName] = pick(firstNames);
    // Half the names are common ones (many equal keys), half a long tail.
    r[LastName] = random() % 2 == 0 ? pick(lastNames) : word(2 + static_cast<int>(random() % 3));
    // Two records in three get a company; the rest keep what BlankRecord put there, so the text
    // has both kinds of line.
    if (random() % 3 != 0) r[CompanyName] = word(2) + (random() % 2 == 0 ? " Inc." : " & Sons");
    r[Address1] = std::to_string(1 + random() % 9999) + " " + pick(streets);
    // One index serves both tables and keeps city and state together: 8 gives Dallas and TX. The
    // 12 has to match the length of both.
    const std::size_t city = random() % 12;
    r[City] = cities[city];
    r[State] = states[city];
    r[ZipCode] = digits(5);
    r[Phone] = "(" + digits(3) + ") " + digits(3) + "-" + digits(4);
    r[Email1] = r[FirstName] + "." + r[LastName] + "@example.com";
    // Ranges from -200000 to 1799999 cents, that is -2000.00 to 17999.99, so negative amounts
    // occur too. The cast comes before the subtraction because the generator's type is unsigned
    // and would wrap.
    const int cents = static_cast<int>(random() % 2000000) - 200000;
    r.num = *Real48::FromDouble(cents / 100.0);
    r.year = static_cast<std::uint16_t>(1950 + random() % 60);
    r.month = static_cast<std::uint16_t>(1 + random() % 12);
    // Stopping at 28 makes the day exist in every month, February included.
    r.day = static_cast<std::uint16_t>(1 + random() % 28);
    r.checkBox1 = static_cast<std::uint8_t>(random() % 2);
    return r;
}

// Builds a sample on the first request for its size and hands out the same one afterwards. Callers
// may keep the reference, as a std::map does not move its elements when others are added. They ask
// before their timing loop, so the building is not measured.
const Sample& SampleOf(std::size_t count) {
    static std::map<std::size_t, Sample> cache;
    Sample& sample = cache[count];
    if (!sample.records.empty()) return sample;
    // Each size starts a new generator from the same seed, so runs repeat, and the 100,000 records
    // are the first 100,000 of the 1,000,000.
    std::mt19937 random(1994);
    sample.records.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        sample.records.push_back(RandomPerson(random));
    ExportLayout layout;
    layout.columns = ExportColumns();
    for (const ContactRecord& r : sample.records)
        sample.text += ExportLine(r, layout);
    return sample;
}

// Called after the loop, when state.iterations() is final. Every benchmark is credited with the
// same records and bytes per iteration, even InsertSorted, which reads no text, so their rates can
// be set side by side. The sample must not be empty, because its size is the divisor.
void Account(benchmark::State& state, const Sample& sample) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sample.records.size()));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sample.text.size()));
    state.counters["bytes/line"] =
        static_cast<double>(sample.text.size()) / static_cast<double>(sample.records.size());
}

void BM_ImportText(benchmark::State& state) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    const ImportLayout layout = ImportColumns();
    for (auto _ : state) {
        RecordList records = ImportText(sample.text, layout);
        // An import that lost or split lines would be timed on different work, so a wrong count is
        // reported as an error and not as a speed.
        if (records.Size() != static_cast<std::int32_t>(sample.records.size()))
            state.SkipWithError("the import read a different number of records");
        benchmark::DoNotOptimize(records.Size());
        state.PauseTiming();
        { RecordList gone = std::move(records); } // freeing is not part of the import
        state.ResumeTiming();
    }
    Account(state, sample);
}

// As the import dialog runs it: told every tenth record.
void BM_ImportTextTellingProgress(benchmark::State& state) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    const ImportLayout layout = ImportColumns();
    // The callback stores its number here and DoNotOptimize uses it, so the compiler cannot drop
    // the store as dead.
    std::int64_t shown = 0;
    for (auto _ : state) {
        RecordList records = ImportText(sample.text, layout, [&](std::int64_t n) { shown = n; });
        benchmark::DoNotOptimize(shown);
        state.PauseTiming();
        { RecordList gone = std::move(records); }
        state.ResumeTiming();
    }
    Account(state, sample);
}

// Files the records one at a time in the order of the text, so the list meets the names in the
// same unsorted sequence as in the import.
void BM_InsertSortedParsed(benchmark::State& state) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        RecordList records;
        for (const ContactRecord& r : sample.records)
            records.InsertSorted(r);
        benchmark::DoNotOptimize(records.Size());
        state.PauseTiming();
        { RecordList gone = std::move(records); }
        state.ResumeTiming();
    }
    Account(state, sample);
}

// Every byte looked at once, nothing kept: what no reader of the text can beat.
void BM_ScanLineEnds(benchmark::State& state) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::size_t ends = 0;
        // Adds 0 or 1 per byte. A line closed by "\r\n" counts twice, so `ends` is not a number of
        // lines; it only makes the loop's result depend on each byte.
        for (const char c : sample.text)
            ends += static_cast<std::size_t>(c == '\r' || c == '\n');
        benchmark::DoNotOptimize(ends);
    }
    Account(state, sample);
}

// The argument is the number of records, read back as state.range(0). The variant with progress
// runs at 1,000,000 only, so its peer is the row of that size here.
BENCHMARK(BM_ImportText)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTextTellingProgress)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InsertSortedParsed)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanLineEnds)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
