#pragma once
// A canvas that keeps every text drawn, with its page, position, mapping mode
// and font, so that printouts are checked by reading their pages. Its metrics
// are fixed and simple: a font's text height is |lfHeight| logical units of
// the mode it was selected in, told in the units of the current mode (the
// default font: 10 points), with no external leading unless set.

#include <optional>
#include <string>
#include <vector>

#include "kit/printing/PrintJob.h"

namespace brindle {

struct DrawnText {
    int page = 0; // 1-based, counted across every job printed on the canvas
    int x = 0;
    int y = 0;
    MappingMode mode = MappingMode::Device;
    LOGFONT font;   // as selected, lfHeight in logical units
    int height = 0; // the reported text height
    std::string text;
    std::optional<CanvasRect> clip; // as set, in the units of its mode
};

class RecordingCanvas : public PrintCanvas, public PageSink {
public:
    // Letter paper at 300 dots per inch, the whole page printable.
    int dpiX = 300;
    int dpiY = 300;
    int width = 2550;
    int height = 3300;
    int externalLeading = 0;

    std::vector<DrawnText> texts;
    int pages = 0; // pages begun
    int fontsSelected = 0;

    // The texts of one page, in drawing order.
    std::vector<DrawnText> Page(int page) const;

    void SaveState() override;
    void RestoreState() override;
    void SetMappingMode(MappingMode mode) override { mode_ = mode; }
    void SelectFont(const LOGFONT& font) override;
    CanvasTextMetrics TextMetrics() const override;
    void DrawText(int x, int y, std::string_view text) override;
    void SetClip(const CanvasRect& rect) override { clip_ = rect; }
    void ClearClip() override { clip_.reset(); }
    int PrintableWidth() const override { return width; }
    int PrintableHeight() const override { return height; }
    int DotsPerInchX() const override { return dpiX; }
    int DotsPerInchY() const override { return dpiY; }

    bool BeginPage(int page) override;
    PrintCanvas& Canvas() override { return *this; }
    bool EndPage(int) override { return true; }

private:
    struct State {
        MappingMode mode;
        LOGFONT font;
        MappingMode fontMode;
        std::optional<CanvasRect> clip;
    };
    MappingMode mode_ = MappingMode::Device;
    LOGFONT font_;
    MappingMode fontMode_ = MappingMode::Device;
    std::optional<CanvasRect> clip_;
    std::vector<State> saved_;
    int page_ = 0;
};

} // namespace brindle
