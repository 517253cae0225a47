#include "kit/printing/PrintJob.h"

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

bool InRange(const PrintRange& range, int page) {
    if (range.kind != PrintRange::Kind::Pages) return true;
    return page >= range.fromPage && (range.toPage == 0 || page <= range.toPage);
}

} // namespace

JobEnd RunPrintout(Printout& printout, PageSink& sink, const PrintRange& range, int maxPages) {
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

} // namespace brindle
