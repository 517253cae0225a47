/*
 * Turns each drawing call into a closure that runs at once on the real canvas and is kept for
 * replay in the same order. The closures take their canvas as a parameter, so a tape can be
 * replayed on another one.
 */
#include "kit/printing/PageTape.h"

#include <string>
#include <utility>

namespace brindle {

void PageTape::Replay(PrintCanvas& canvas) const {
    for (const auto& step : steps_)
        step(canvas);
}

void TapingCanvas::Do(std::function<void(PrintCanvas&)> step) {
    // Must come before the move, which leaves `step` without its function.
    step(real_);
    tape_.steps_.push_back(std::move(step));
}

void TapingCanvas::SaveState() {
    Do([](PrintCanvas& canvas) { canvas.SaveState(); });
}

void TapingCanvas::RestoreState() {
    Do([](PrintCanvas& canvas) { canvas.RestoreState(); });
}

void TapingCanvas::SetMappingMode(MappingMode mode) {
    Do([mode](PrintCanvas& canvas) { canvas.SetMappingMode(mode); });
}

void TapingCanvas::SelectFont(const LOGFONT& font) {
    Do([font](PrintCanvas& canvas) { canvas.SelectFont(font); });
}

void TapingCanvas::DrawText(int x, int y, std::string_view text) {
    // The view may not outlive this call, so the closure owns a copy.
    Do([x, y, kept = std::string(text)](PrintCanvas& canvas) { canvas.DrawText(x, y, kept); });
}

void TapingCanvas::SetClip(const CanvasRect& rect) {
    Do([rect](PrintCanvas& canvas) { canvas.SetClip(rect); });
}

void TapingCanvas::ClearClip() {
    Do([](PrintCanvas& canvas) { canvas.ClearClip(); });
}

} // namespace brindle
