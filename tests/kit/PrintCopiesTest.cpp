// Copies made by the job itself, for a device that cannot make them: each
// copy of a page is drawn exactly as the first was, though the printout only
// ran once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/RecordingCanvas.h"

namespace brindle {
namespace {

// Three pages, each in its own mode, font and clip; a stateful printout
// that cannot be asked for a page twice.
class ThreePages : public Printout {
public:
    std::string Title() const override { return "three"; }
    bool HasPage(int) const override { return next_ <= 3; }
    void PrintPage(int, PrintCanvas& canvas) override {
        const int page = next_++;
        canvas.SaveState();
        canvas.SetMappingMode(page == 2 ? MappingMode::LoEnglish : MappingMode::Device);
        LOGFONT font;
        font.lfHeight = static_cast<std::int16_t>(-10 * page);
        canvas.SelectFont(font);
        canvas.SetClip({page, -page, 100, 100});
        canvas.DrawText(page * 10, -page * 10, "p" + std::to_string(page));
        canvas.RestoreState();
        canvas.DrawText(0, 0, "after");
    }

private:
    int next_ = 1;
};

struct Page {
    std::string text;
    int x, y;
    MappingMode mode;
    int fontHeight;
    int clipX;
    std::string after;
    bool operator==(const Page&) const = default;
};

std::vector<Page> Pages(const RecordingCanvas& canvas) {
    std::vector<Page> pages;
    for (int page = 1; page <= canvas.pages; ++page) {
        const std::vector<DrawnText> texts = canvas.Page(page);
        if (texts.size() != 2 || !texts[0].clip) return {};
        pages.push_back({texts[0].text, texts[0].x, texts[0].y, texts[0].mode,
                         texts[0].font.lfHeight, texts[0].clip->x, texts[1].text});
    }
    return pages;
}

TEST(PrintCopies, EachCopyIsDrawnAsTheFirst) {
    const Page p1{"p1", 10, -10, MappingMode::Device, -10, 1, "after"};
    const Page p2{"p2", 20, -20, MappingMode::LoEnglish, -20, 2, "after"};
    const Page p3{"p3", 30, -30, MappingMode::Device, -30, 3, "after"};
    PrintRange fromTwo;
    fromTwo.kind = PrintRange::Kind::Pages;
    fromTwo.fromPage = 2;
    const struct {
        Copies copies;
        PrintRange range;
        std::vector<Page> pages;
    } cases[] = {
        {{1, false}, {}, {p1, p2, p3}},
        {{1, true}, {}, {p1, p2, p3}},
        {{2, true}, {}, {p1, p2, p3, p1, p2, p3}},
        {{2, false}, {}, {p1, p1, p2, p2, p3, p3}},
        {{3, false}, fromTwo, {p2, p2, p2, p3, p3, p3}},
        {{2, true}, fromTwo, {p2, p3, p2, p3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.copies.count) + (c.copies.collate ? " collated" : ""));
        ThreePages printout;
        RecordingCanvas canvas;
        EXPECT_EQ(RunPrintout(printout, canvas, c.range, c.copies), JobEnd::Done);
        EXPECT_EQ(Pages(canvas), c.pages);
    }
}

// A device that fails at its `failAt`th page.
class FailingSink : public RecordingCanvas {
public:
    explicit FailingSink(int failAt) : failAt_(failAt) {}
    bool BeginPage(int page) override {
        RecordingCanvas::BeginPage(page);
        return pages < failAt_;
    }

private:
    int failAt_;
};

TEST(PrintCopies, AFailedPageStopsTheCopiesToo) {
    for (const bool collate : {false, true}) {
        ThreePages printout;
        FailingSink sink(4);
        EXPECT_EQ(RunPrintout(printout, sink, {}, Copies{2, collate}), JobEnd::Stopped);
        EXPECT_EQ(sink.pages, 4);
    }
}

} // namespace
} // namespace brindle
