/*
 * Walks a printout's pages in order and sends those in the range to a sink, while the others run
 * on a canvas that swallows their text. For several copies a second sink stands between the loop
 * and the real one, taping each page as it is drawn. The tapes are replayed after each page or,
 * when collated, once the loop is done, so the printout itself runs only once.
 */
#include "kit/printing/PrintJob.h"

#include <optional>
#include <vector>

#include "kit/printing/PageTape.h"

namespace brindle {

namespace {

// Answers like the real canvas but draws nothing.
class SkippedPage : public PrintCanvas {
public:
    explicit SkippedPage(PrintCanvas& real) : real_(real) {}
    void SaveState() override { real_.SaveState(); }
    void RestoreState() override { real_.RestoreState(); }
    void SetMappingMode(MappingMode mode) override { real_.SetMappingMode(mode); }
    void SelectFont(const LOGFONT& font) override { real_.SelectFont(font); }
    CanvasTextMetrics TextMetrics() const override { return real_.TextMetrics(); }
    // Only text is dropped. Fonts, modes and saved states still reach the real canvas, because the
    // metrics a printout reads back depend on them.
    void DrawText(int, int, std::string_view) override {}
    void SetClip(const CanvasRect& rect) override { real_.SetClip(rect); }
    void ClearClip() override { real_.ClearClip(); }
    int PrintableWidth() const override { return real_.PrintableWidth(); }
    int PrintableHeight() const override { return real_.PrintableHeight(); }
    int DotsPerInchX() const override { return real_.DotsPerInchX(); }
    int DotsPerInchY() const override { return real_.DotsPerInchY(); }

private:
    PrintCanvas& real_;
};

// Passes each page on while keeping it; an uncollated job repeats the page at
// once, a collated one keeps every page for the copies after the first.
class CopyingSink : public PageSink {
public:
    CopyingSink(PageSink& real, Copies copies) : real_(real), copies_(copies) {}

    // The loop's page number is ignored: `shown_` counts copies too, so two pages in three copies
    // reach the real sink as 1 to 6.
    bool BeginPage(int) override {
        // Also drops the steps that skipped pages before the range left on the tape, which would
        // otherwise be replayed with this page.
        tape_.Clear();
        return real_.BeginPage(++shown_);
    }
    PrintCanvas& Canvas() override {
        // Made once and kept, so the real sink must hand out the same canvas for the whole job.
        if (!taping_) taping_.emplace(real_.Canvas(), tape_);
        return *taping_;
    }
    bool EndPage(int) override {
        if (!real_.EndPage(shown_)) return false;
        if (copies_.collate) {
            kept_.push_back(tape_);
            return true;
        }
        // Starts at 2 because the first copy was drawn while taping.
        for (int copy = 2; copy <= copies_.count; ++copy)
            if (!Replay(tape_)) return false;
        return true;
    }
    // The collated copies after the first.
    bool Finish() {
        if (!copies_.collate) return true;
        for (int copy = 2; copy <= copies_.count; ++copy)
            for (const PageTape& page : kept_)
                if (!Replay(page)) return false;
        return true;
    }

private:
    bool Replay(const PageTape& page) {
        if (!real_.BeginPage(++shown_)) return false;
        // Draws on the real canvas, not the taping one, which would add steps to the tape being
        // replayed.
        page.Replay(real_.Canvas());
        return real_.EndPage(shown_);
    }

    PageSink& real_;
    Copies copies_;
    PageTape tape_;
    std::optional<TapingCanvas> taping_;
    std::vector<PageTape> kept_;
    int shown_ = 0;
};

bool InRange(const PrintRange& range, int page) {
    if (range.kind != PrintRange::Kind::Pages) return true;
    return page >= range.fromPage && (range.toPage == 0 || page <= range.toPage);
}

} // namespace

JobEnd RunPrintout(Printout& printout, PageSink& sink, const PrintRange& range, int maxPages) {
    // Counts only pages that reach the sink: a range of 3 to 4 arrives there as pages 1 and 2.
    int shown = 0;
    for (int page = 1; page <= maxPages && (page == 1 || printout.HasPage(page)); ++page) {
        if (range.kind == PrintRange::Kind::Pages && range.toPage != 0 && page > range.toPage)
            break;
        if (!InRange(range, page)) {
            // Stateful printouts must still walk the pages before the range;
            // the metrics come from the sink's canvas without starting a page.
            SkippedPage skipped(sink.Canvas());
            printout.PrintPage(page, skipped);
            continue;
        }
        if (!sink.BeginPage(++shown)) return JobEnd::Stopped;
        printout.PrintPage(page, sink.Canvas());
        if (!sink.EndPage(shown)) return JobEnd::Stopped;
    }
    return JobEnd::Done;
}

JobEnd RunPrintout(Printout& printout, PageSink& sink, const PrintRange& range, Copies copies) {
    // Three arguments pick the overload with the default page limit, so a single copy is not
    // taped.
    if (copies.count <= 1) return RunPrintout(printout, sink, range);
    CopyingSink copying(sink, copies);
    if (RunPrintout(printout, copying, range) != JobEnd::Done) return JobEnd::Stopped;
    return copying.Finish() ? JobEnd::Done : JobEnd::Stopped;
}

} // namespace brindle
