// Filling an address book window's name list with 100,000 names (the Show
// menu's "All Items" after another filter), on Qt's offscreen platform.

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

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
