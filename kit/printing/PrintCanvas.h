#pragma once
// What a printout draws on: a printer page, a PDF page, or a recording for
// tests. Coordinates are logical units of the current mapping mode.

#include <string_view>

#include "kit/format/LogFont.h"

namespace brindle {

enum class MappingMode {
    // Printer dots, y growing downwards from the top of the printable area.
    Device,
    // Hundredths of an inch from the top-left of the printable area; y grows
    // upwards, so everything on the page has y <= 0.
    LoEnglish,
};

struct CanvasTextMetrics {
    int height = 0;          // ascent plus descent, logical units
    int externalLeading = 0; // the gap the font asks for between lines
};

// A rectangle in logical units: its top-left corner, and its size counted
// rightwards and down the page whatever the mapping mode.
struct CanvasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // SaveState/RestoreState bracket a page's changes of mapping mode, font
    // and clip.
    virtual void SaveState() = 0;
    virtual void RestoreState() = 0;
    virtual void SetMappingMode(MappingMode mode) = 0;
    // Makes a font from `font` and selects it. lfHeight is in the current
    // logical units: negative for the character height, positive for the
    // cell height; 0 (or an empty LOGFONT) gives the device's default font,
    // 10 points.
    virtual void SelectFont(const LOGFONT& font) = 0;
    // The selected font's metrics, as the device reports them.
    virtual CanvasTextMetrics TextMetrics() const = 0;
    // Windows-1252 text in one piece (no wrapping, tabs not expanded), its
    // top-left corner at (x, y).
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    // What is drawn from now on shows only inside `rect` (in the units of the
    // current mode), until ClearClip or the RestoreState of an earlier SaveState.
    virtual void SetClip(const CanvasRect& rect) = 0;
    virtual void ClearClip() = 0;

    // The printable area in device units, and the device's resolution.
    virtual int PrintableWidth() const = 0;
    virtual int PrintableHeight() const = 0;
    virtual int DotsPerInchX() const = 0;
    virtual int DotsPerInchY() const = 0;
};

} // namespace brindle
