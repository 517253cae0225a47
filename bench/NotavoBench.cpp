// A database at its limits: " -Show All-" filling the item list with 16,380
// names and the key word list with 16,380 key words in a real window, on Qt's
// offscreen platform, beside the lower bound of merely copying those names;
// and a text search over 16,380 items of 2,000 characters each, beside a
// plain case-sensitive find over the same texts.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdlib>
#include <random>

#include "kit/ui/QtSystemDialogs.h"
#include "notavo/app/InfoWindow.h"
#include "notavo/app/NotavoFrame.h"
#include "notavo/manager/Searches.h"

namespace {

using namespace brindle;

constexpr std::int64_t kLimit = 16380;

std::string RandomText(std::mt19937& random, std::size_t length) {
    std::string text(length, ' ');
    for (char& c : text)
        c = static_cast<char>(random() % 5 == 0 ? ' ' : 'a' + static_cast<int>(random() % 26));
    return text;
}

// Every category holds one key word; every item has a text of `textLength`.
InfoDatabase FullDatabase(std::size_t textLength) {
    InfoDatabase db;
    std::mt19937 random(7);
    for (std::int64_t k = 0; k < kLimit; ++k) {
        Category* category = db.AddCategory("Category " + std::to_string(random() % 1000000));
        InfoDatabase::InsertKeyWord(*category, "word" + std::to_string(random() % 1000000));
        db.AddItem("Item " + std::to_string(k), RandomText(random, textLength), "word",
                   {1994, 5, 2});
    }
    return db;
}

void BM_ShowAllAtTheLimit(benchmark::State& state) {
    ui::QtSystemDialogs dialogs; // never shown: nothing here asks
    notavo::NotavoFrame frame(dialogs, "/dev/null/notavo.set");
    NotavoDocument document;
    document.database = FullDatabase(20);
    frame.show();
    auto* window = new notavo::InfoWindow(frame, std::move(document));
    window->show();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        window->Browser().Items().Clear();
        window->Browser().KeyWords().Clear();
        QApplication::processEvents();
        state.ResumeTiming();
        window->Browser().SelectCategory(0);
        QApplication::processEvents(); // the list views lay out and paint
    }
    state.SetItemsProcessed(state.iterations() * 2 * kLimit);
}

// The lower bound: the names and key words copied, neither sorted nor shown.
void BM_CopyNamesLowerBound(benchmark::State& state) {
    const InfoDatabase db = FullDatabase(20);
    for (auto _ : state) {
        std::vector<std::string> names;
        std::vector<std::string> words;
        for (const auto& item : db.Items().entries)
            names.push_back(item->name);
        for (const auto& category : db.Categories().entries)
            words.insert(words.end(), category->keyWords.entries.begin(),
                         category->keyWords.entries.end());
        benchmark::DoNotOptimize(names.data());
        benchmark::DoNotOptimize(words.data());
    }
    state.SetItemsProcessed(state.iterations() * 2 * kLimit);
}

// A reply that occurs in no item: every text is read to its end.
void BM_TextSearchAtTheLimit(benchmark::State& state) {
    const InfoDatabase db = FullDatabase(2000);
    for (auto _ : state) {
        const std::vector<std::string> found = SearchByText(db, "QUARTZ");
        benchmark::DoNotOptimize(found.data());
    }
    state.SetBytesProcessed(state.iterations() * kLimit * 2000);
}

// The peer: the standard library's case-sensitive find over the same texts.
void BM_PlainFindPeer(benchmark::State& state) {
    const InfoDatabase db = FullDatabase(2000);
    for (auto _ : state) {
        std::vector<std::string> found;
        for (const auto& item : db.Items().entries)
            if (item->name.find("quartz") != std::string::npos ||
                item->keyWords.find("quartz") != std::string::npos ||
                item->text.find("quartz") != std::string::npos)
                found.push_back(item->name);
        benchmark::DoNotOptimize(found.data());
    }
    state.SetBytesProcessed(state.iterations() * kLimit * 2000);
}

BENCHMARK(BM_ShowAllAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyNamesLowerBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextSearchAtTheLimit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainFindPeer)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
