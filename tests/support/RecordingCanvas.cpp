/*
 * Draws nothing: each text is stored with the page, mapping mode, font, reported height and clip
 * in force when it was drawn. Those settings, apart from the page, are saved and restored as a
 * stack, and every new page sets them back to their defaults.
 */
#include "tests/support/RecordingCanvas.h"

#include <cmath>
#include <cstdlib>

namespace brindle {

std::vector<DrawnText> RecordingCanvas::Page(int page) const {
    std::vector<DrawnText> result;
    for (const DrawnText& text : texts)
        if (text.page == page) result.push_back(text);
    return result;
}

void RecordingCanvas::SaveState() {
    saved_.push_back({mode_, font_, fontMode_, clip_});
}

// A restore without a matching save changes nothing.
void RecordingCanvas::RestoreState() {
    if (saved_.empty()) return;
    mode_ = saved_.back().mode;
    font_ = saved_.back().font;
    fontMode_ = saved_.back().fontMode;
    clip_ = saved_.back().clip;
    saved_.pop_back();
}

void RecordingCanvas::SelectFont(const LOGFONT& font) {
    font_ = font;
    fontMode_ = mode_;
    ++fontsSelected;
}

CanvasTextMetrics RecordingCanvas::TextMetrics() const {
    int h = std::abs(static_cast<int>(font_.lfHeight));
    if (h == 0)
        return {mode_ == MappingMode::LoEnglish ? 1000 / 72 : dpiY * 10 / 72, externalLeading};
    // The height is in units of the mode the font was selected in, so a later change of mode
    // converts it; LoEnglish has 100 units to the inch. At 300 dots per inch a 50-dot font is told
    // as lround(50 * 100 / 300) = 17 units.
    if (fontMode_ == MappingMode::Device && mode_ == MappingMode::LoEnglish)
        h = static_cast<int>(std::lround(h * 100.0 / dpiY));
    else if (fontMode_ == MappingMode::LoEnglish && mode_ == MappingMode::Device)
        h = static_cast<int>(std::lround(h * dpiY / 100.0));
    return {h, externalLeading};
}

void RecordingCanvas::DrawText(int x, int y, std::string_view text) {
    texts.push_back({page_, x, y, mode_, font_, TextMetrics().height, std::string(text), clip_});
}

bool RecordingCanvas::BeginPage(int) {
    // Pages are numbered across jobs, so that each job's pages stay apart.
    page_ = ++pages;
    mode_ = MappingMode::Device;
    font_ = LOGFONT{};
    fontMode_ = MappingMode::Device;
    clip_.reset();
    saved_.clear();
    return true;
}

} // namespace brindle
