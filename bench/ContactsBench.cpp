// Importing 100,000 contacts as vCard and as CSV, next to importing the same
// records from the suite's own delimited text (the import dialog's format)
// in the same run: reading today's formats, fitting their texts to the
// book and filing the records should cost at most twice what the old
// import costs. BM_SideBySide gives the ratios, for the one pass the tool
// makes and for the window's two steps (the file read for the preview, then
// filed on OK). Writing both formats is measured too.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <unistd.h>
#include <utility>

#include "bench/BookData.h"
#include "bench/Measure.h"
#include "bench/ToolRun.h"
#include "contavo/contacts/ContactExport.h"
#include "contavo/contacts/ContactImport.h"
#include "contavo/exchange/DelimitedText.h"
#include "kit/files/FileIo.h"

namespace {

using namespace brindle;

// All 18 fields; the old format has no quoting, so the notes are kept to one line.
const std::vector<std::string>& Columns() {
    static const std::vector<std::string> columns = {
        "First Name", "Last Name", "Company Name", "Address1", "Address2",    "City",
        "State",      "Zip Code",  "Country",      "Phone",    "Fax",         "Email1",
        "Email2",     "Notes",     "Num",          "Date",     "Check Box 1", "Check Box 2"};
    return columns;
}

struct Sample {
    RecordList book;
    std::string delimited;
    std::string vcards;
    std::string csv;
};

const Sample& SampleOf(std::size_t count) {
    static std::map<std::size_t, Sample> cache;
    Sample& sample = cache[count];
    if (sample.book.Size() > 0) return sample;
    for (ContactRecord& record : bench::RealisticRecords(count)) {
        std::string& notes = record[Notes];
        for (char& c : notes)
            if (c == '\r' || c == '\n') c = ' ';
        sample.book.InsertSorted(record);
    }
    ExportLayout layout;
    layout.columns = Columns();
    layout.checkBox1 = "Check Box 1";
    layout.checkBox2 = "Check Box 2";
    sample.delimited = ExportText(sample.book, layout);
    sample.vcards = WriteContacts(sample.book, ContactFormat::VCard);
    sample.csv = WriteContacts(sample.book, ContactFormat::Csv);
    return sample;
}

void Account(benchmark::State& state, std::size_t records, std::size_t bytes) {
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// The milliseconds each import took in all, per iteration and as ratios.
void Compare(benchmark::State& state, double book, double vcard, double csv) {
    const auto n = static_cast<double>(state.iterations());
    state.counters["book_ms"] = book / n;
    state.counters["vcard_ms"] = vcard / n;
    state.counters["csv_ms"] = csv / n;
    state.counters["vcard/book"] = vcard / book;
    state.counters["csv/book"] = csv / book;
}

// The suite's own import of the same records: its reader and InsertSorted.
void BM_BookImportDelimited(benchmark::State& state) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    ImportLayout layout;
    layout.columns = Columns();
    for (auto _ : state) {
        RecordList records = ImportText(sample.delimited, layout);
        if (records.Size() != sample.book.Size()) state.SkipWithError("records went missing");
        state.PauseTiming();
        { RecordList gone = std::move(records); } // freeing is not part of the import
        state.ResumeTiming();
    }
    Account(state, static_cast<std::size_t>(sample.book.Size()), sample.delimited.size());
}

// The tool's import: read, converted and filed in one pass.
void ImportContactsOf(benchmark::State& state, const std::string& bytes, const char* name) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string error;
        ContactImport imported = ImportContactFile(bytes, DetectLayout(bytes, name), error);
        if (!error.empty()) state.SkipWithError("the file did not read");
        if (imported.records.Size() != sample.book.Size() || !imported.losses.Empty())
            state.SkipWithError("the records did not come back whole");
        state.PauseTiming();
        { ContactImport gone = std::move(imported); }
        state.ResumeTiming();
    }
    Account(state, static_cast<std::size_t>(sample.book.Size()), bytes.size());
}

void BM_ImportVCards(benchmark::State& state) {
    ImportContactsOf(state, SampleOf(static_cast<std::size_t>(state.range(0))).vcards, "x.vcf");
}

void BM_ImportCsv(benchmark::State& state) {
    ImportContactsOf(state, SampleOf(static_cast<std::size_t>(state.range(0))).csv, "x.csv");
}

// The imports in turn within each iteration, each timed by the processor
// time it took: the ratios are the figures to read.
void BM_SideBySide(benchmark::State& state) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    ImportLayout layout;
    layout.columns = Columns();
    // Per format: the one pass; and the window's reading, then filing.
    double book = 0, vcard = 0, csv = 0, vcardRead = 0, vcardFile = 0, csvRead = 0, csvFile = 0;
    const auto timed = [](auto&& work) {
        const double start = bench::ThreadMilliseconds();
        work();
        return bench::ThreadMilliseconds() - start;
    };
    const auto onePass = [&](const std::string& bytes, const char* name, double& total) {
        ContactImport imported;
        total += timed([&] {
            std::string error;
            imported = ImportContactFile(bytes, DetectLayout(bytes, name), error);
        });
        return imported;
    };
    const auto inTwoSteps = [&](const std::string& bytes, const char* name, double& read,
                                double& filed) {
        ContactSource source;
        read += timed([&] { ReadContactFile(bytes, DetectLayout(bytes, name), source); });
        ContactImport imported;
        filed += timed([&] { imported = ImportContacts(source); });
        return imported;
    };
    for (auto _ : state) {
        RecordList old;
        book += timed([&] { old = ImportText(sample.delimited, layout); });
        ContactImport fromVCards = onePass(sample.vcards, "x.vcf", vcard);
        ContactImport fromCsv = onePass(sample.csv, "x.csv", csv);
        ContactImport windowVCards = inTwoSteps(sample.vcards, "x.vcf", vcardRead, vcardFile);
        ContactImport windowCsv = inTwoSteps(sample.csv, "x.csv", csvRead, csvFile);
        for (const ContactImport* imported : {&fromVCards, &fromCsv, &windowVCards, &windowCsv})
            if (imported->records.Size() != old.Size())
                state.SkipWithError("the imports read different numbers of records");
        state.PauseTiming();
        {
            RecordList gone = std::move(old);
            ContactImport a = std::move(fromVCards), b = std::move(fromCsv),
                          c = std::move(windowVCards), d = std::move(windowCsv);
        }
        state.ResumeTiming();
    }
    Compare(state, book, vcard, csv);
    // The window: what the preview waits for, then what OK waits for.
    state.counters["window_vcard_read/book"] = vcardRead / book;
    state.counters["window_vcard_file/book"] = vcardFile / book;
    state.counters["window_csv_read/book"] = csvRead / book;
    state.counters["window_csv_file/book"] = csvFile / book;
}

// The commands themselves, in the same run: brindle book import of the
// delimited text beside book import-contacts of the vCards and of the CSV
// file, each writing its book; the processor time each program took.
void BM_ToolSideBySide(benchmark::State& state) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    char folder[] = "/tmp/brindle-contacts-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string base = folder;
    std::string fields;
    for (const std::string& column : Columns())
        fields += (fields.empty() ? "" : ",") + column;
    for (const auto& [name, bytes] :
         {std::pair{"people.txt", &sample.delimited}, std::pair{"people.vcf", &sample.vcards},
          std::pair{"people.csv", &sample.csv}})
        if (!WriteFileAtomically(base + "/" + name, *bytes).empty())
            state.SkipWithError("the files could not be written");
    double book = 0, vcard = 0, csv = 0;
    const auto run = [&](const std::vector<std::string>& args) {
        const bench::ToolRun ran = bench::RunTool(args);
        if (!ran.ok) state.SkipWithError("a command failed");
        return ran.cpuSeconds * 1e3;
    };
    for (auto _ : state) {
        book += run({"book", "import", base + "/people.txt", base + "/a.wab", "--fields", fields});
        vcard += run({"book", "import-contacts", base + "/people.vcf", base + "/b.wab"});
        csv += run({"book", "import-contacts", base + "/people.csv", base + "/c.wab"});
    }
    std::filesystem::remove_all(base);
    Compare(state, book, vcard, csv);
}

void BM_ExportVCards(benchmark::State& state) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteContacts(sample.book, ContactFormat::VCard).size());
    Account(state, static_cast<std::size_t>(sample.book.Size()), sample.vcards.size());
}

void BM_ExportCsv(benchmark::State& state) {
    const Sample& sample = SampleOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteContacts(sample.book, ContactFormat::Csv).size());
    Account(state, static_cast<std::size_t>(sample.book.Size()), sample.csv.size());
}

BENCHMARK(BM_BookImportDelimited)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportVCards)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsv)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SideBySide)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToolSideBySide)->Arg(100000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportVCards)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportCsv)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
