// Filling an address book window's name list with 100,000 names (the Show
// menu's "All Items" after another filter), and pasting 85,716 records into
// a book of 100,002 beside the peer of opening those records in a window of
// their own, on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>

#include "bench/BenchData.h"
#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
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

void BM_PasteIntoLongList(benchmark::State& state) {
    ui::QtSystemDialogs dialogs;
    contavo::ContavoFrame frame(dialogs, "/dev/null/contavo.set");
    frame.show();
    const RecordList book = RandomRecords(100002, 7);
    frame.specialList = RandomRecords(state.range(0), 8);
    for (auto _ : state) {
        state.PauseTiming();
        RecordList copy = book;
        contavo::BookWindow* window = frame.NewBookWindow(std::move(copy));
        QApplication::processEvents();
        state.ResumeTiming();
        frame.Dispatch(contavo::CmSpecialPaste);
        QApplication::processEvents();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The peer: the same records made into a window of their own, as Find does.
void BM_OpenAsNewWindow(benchmark::State& state) {
    ui::QtSystemDialogs dialogs;
    contavo::ContavoFrame frame(dialogs, "/dev/null/contavo.set");
    frame.show();
    const RecordList records = RandomRecords(state.range(0), 8);
    for (auto _ : state) {
        state.PauseTiming();
        RecordList copy = records;
        state.ResumeTiming();
        contavo::BookWindow* window = frame.NewBookWindow(std::move(copy));
        QApplication::processEvents();
        state.PauseTiming();
        delete window;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_PasteIntoLongList)->Arg(85716)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenAsNewWindow)->Arg(85716)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
