#pragma once
// A page's drawing kept so that it can be drawn again: the copies of a job,
// and a preview that asks for its pages more than once. A printout moves on
// as it prints, so it cannot simply be asked for the same page twice.

#include <functional>
#include <vector>

#include "kit/printing/PrintCanvas.h"

namespace brindle {

class PageTape {
public:
    // Draws the kept page on `canvas`, which must be at the start of a page
    // of the device the page was drawn for.
    void Replay(PrintCanvas& canvas) const;
    void Clear() { steps_.clear(); }

private:
    friend class TapingCanvas;
    std::vector<std::function<void(PrintCanvas&)>> steps_;
};

// Draws on a real canvas and keeps every step on a tape; the fonts and their
// metrics are the real canvas's.
class TapingCanvas : public PrintCanvas {
public:
    TapingCanvas(PrintCanvas& real, PageTape& tape) : real_(real), tape_(tape) {}

    void SaveState() override;
    void RestoreState() override;
    void SetMappingMode(MappingMode mode) override;
    void SelectFont(const LOGFONT& font) override;
    CanvasTextMetrics TextMetrics() const override { return real_.TextMetrics(); }
    void DrawText(int x, int y, std::string_view text) override;
    void SetClip(const CanvasRect& rect) override;
    void ClearClip() override;
    int PrintableWidth() const override { return real_.PrintableWidth(); }
    int PrintableHeight() const override { return real_.PrintableHeight(); }
    int DotsPerInchX() const override { return real_.DotsPerInchX(); }
    int DotsPerInchY() const override { return real_.DotsPerInchY(); }

private:
    // Does `step` on the real canvas and keeps it.
    void Do(std::function<void(PrintCanvas&)> step);

    PrintCanvas& real_;
    PageTape& tape_;
};

} // namespace brindle
