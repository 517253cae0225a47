// Filling an address book window's name list with 100,000 names (the Show
// menu's "All Items" after another filter); cutting, deleting and pasting
// 85,716 records beside the peer of opening those records in a window of
// their own; on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListView>
#include <QPushButton>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "bench/BenchData.h"
#include "bench/BookData.h"
#include "bench/Measure.h"
#include "bench/ToolRun.h"
#include "contavo/addressbook/BookFile.h"
#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/app/NameListModel.h"
#include "kit/files/FileIo.h"
#include "kit/ui/QtSystemDialogs.h"

namespace {

using namespace brindle;

void BM_FillNameList(benchmark::State& state) {
    ui::QtSystemDialogs dialogs; // never shown: nothing here asks
    contavo::ContavoFrame frame(dialogs, "/dev/null/contavo.set");
    AddressBook book;
    std::mt19937 random(5);
    for (std::int64_t k = 0; k < state.range(0); ++k) {
        ContactRecord r = BlankRecord();
        r[LastName] = "Name" + std::to_string(random() % 1000000);
        r[FirstName] = "First";
        book.records.Append(r);
    }
    auto* window = new contavo::BookWindow(frame, std::move(book));
    window->show();
    for (auto _ : state) {
        state.PauseTiming();
        window->ShowFilter({LetterFilter::NumbersSymbols, 'A'});
        QApplication::processEvents();
        state.ResumeTiming();
        window->ShowFilter({LetterFilter::AllItems, 'A'});
        QApplication::processEvents(); // the list view lays out and paints
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_FillNameList)->Arg(100000)->Unit(benchmark::kMillisecond);

RecordList RandomRecords(std::int64_t count, unsigned seed) {
    RecordList records;
    std::mt19937 random(seed);
    for (std::int64_t k = 0; k < count; ++k) {
        ContactRecord r = BlankRecord();
        r[LastName] = "Name" + std::to_string(random() % 1000000);
        records.InsertSorted(r);
    }
    return records;
}

// A copy of the list whose records are its own and lie in list order, as
// those of a book read from its file do. (A copy of a list holds the same
// records as the list, wherever they lie.)
RecordList LaidOutCopy(const RecordList& list) {
    RecordList copy;
    RecordList::BulkFiling filing(copy);
    list.ForEachView([&](const RecordView& record, std::int32_t) { filing.Add(record); });
    filing.Finish();
    return copy;
}

// Special List Cut of every record of a window, Delete of all of them, and
// Special List Paste of them into a book (85,716 into 100,002, and 500,000
// into 500,000: a million, all the name list holds), each beside its peer:
// the same records opened as a window of their own, as Find opens its
// matches. All in each iteration; cut/open, delete/open and paste/open are
// the figures to read.
void BM_ManyRowsBesideOpening(benchmark::State& state) {
    ui::QtSystemDialogs dialogs;
    contavo::ContavoFrame frame(dialogs, "/dev/null/contavo.set");
    frame.show();
    const RecordList book = RandomRecords(state.range(1), 7);
    const RecordList records = RandomRecords(state.range(0), 8);
    double open = 0, cut = 0, erase = 0, paste = 0;
    const auto timed = [](auto&& work) {
        const double start = bench::ThreadMilliseconds();
        work();
        QApplication::processEvents();
        return bench::ThreadMilliseconds() - start;
    };
    for (auto _ : state) {
        RecordList own = LaidOutCopy(records);
        contavo::BookWindow* window = nullptr;
        open += timed([&] { window = frame.NewBookWindow(std::move(own)); });
        window->NameList()->selectAll();
        cut += timed([&] { frame.Dispatch(contavo::CmSpecialCut); });
        if (window->Run().Total() != 0 || frame.specialList.Size() != state.range(0))
            state.SkipWithError("not cut");
        delete window;

        own = LaidOutCopy(records);
        window = frame.NewBookWindow(std::move(own));
        QApplication::processEvents();
        window->NameList()->selectAll();
        erase += timed([&] { window->DeleteButton()->click(); });
        if (window->Run().Total() != 0) state.SkipWithError("not deleted");
        delete window;

        RecordList copy = LaidOutCopy(book);
        window = frame.NewBookWindow(std::move(copy));
        QApplication::processEvents();
        paste += timed([&] { frame.Dispatch(contavo::CmSpecialPaste); });
        if (window->Run().Total() != state.range(1) + state.range(0))
            state.SkipWithError("not pasted");
        delete window;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = open / n;
    state.counters["cut/open"] = cut / open;
    state.counters["delete/open"] = erase / open;
    state.counters["paste/open"] = paste / open;
}

// Contavo opening a book of realistic records, the name list shown, beside
// `brindle book show` printing the same book as its table, in the same run
// (wall clock, both). Also what the window holds per record beyond the
// record list the book is read into: the name list asks the list for each
// name it draws and keeps none of its own.
void BM_OpenBesideShow(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    char folder[] = "/tmp/brindle-open-XXXXXX";
    if (::mkdtemp(folder) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(folder) + "/BOOK.WAB";
    {
        RecordList records;
        records.InsertAllSorted(bench::RealisticRecords(count));
        if (!WriteFileAtomically(path, SerializeBook(records, FontRecord::NoFont())).empty()) {
            state.SkipWithError("the book could not be written");
            return;
        }
    }
    const auto held = [] { return static_cast<double>(bench::HeapInUse()); };
    // The record list alone, as the window reads it.
    double listBytes = 0;
    {
        const double before = held();
        const BookContent content = ReadBook(path);
        listBytes = held() - before;
    }
    ui::QtSystemDialogs dialogs;
    contavo::ContavoFrame frame(dialogs, "/dev/null/contavo.set");
    frame.show();
    using Clock = std::chrono::steady_clock;
    double open = 0, show = 0, windowBytes = 0;
    for (auto _ : state) {
        const double before = held();
        auto start = Clock::now();
        contavo::BookWindow* window = frame.OpenBookFile(path, "BOOK.WAB");
        QApplication::processEvents(); // the list laid out and drawn
        open += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        windowBytes += held() - before;
        if (window == nullptr || window->Names().Count() != static_cast<int>(count))
            state.SkipWithError("the book did not open whole");
        delete window;

        const bench::ToolRun run = bench::RunTool({"book", "show", path});
        if (!run.ok) state.SkipWithError("brindle book show failed");
        show += run.seconds * 1e3;
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = open / n;
    state.counters["show_ms"] = show / n;
    state.counters["open/show"] = open / show;
    state.counters["bytes_per_record_beyond_list"] =
        (windowBytes / n - listBytes) / static_cast<double>(count);
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_OpenBesideShow)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK(BM_ManyRowsBesideOpening)
    ->Args({85716, 100002})
    ->Args({500000, 500000})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
