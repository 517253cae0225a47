/*
 * Turns a printout's logical coordinates, heights and clips into device dots before they reach the
 * painter, which gets no transform of its own here. The mapping mode decides each conversion: dots
 * pass unchanged in Device mode, while LoEnglish counts hundredths of an inch with y growing
 * upwards. The font is converted once, when selected, so the mode has to be set before the font.
 */
#include "kit/ui/QtPrintCanvas.h"

#include <QPrinter>

#include <cmath>
#include <cstdlib>

#include "kit/text/Cp1252.h"
#include "kit/ui/FontConversion.h"

namespace brindle::ui {

QFont DeviceFont(const LOGFONT& lf, int heightDots, int dpiY, QPaintDevice* device) {
    QFont font = FontFromLogFont(lf);
    if (lf.FaceName().empty()) font.setFamily(SansSerifFamily());
    int pixels = std::abs(heightDots);
    // No height given: 10 points in dots, for example 83 at 600 dpi.
    if (pixels == 0) pixels = std::max(1, dpiY * 10 / 72);
    font.setPixelSize(pixels);
    if (heightDots > 0) {
        // A cell height: the size whose line height matches it on this device.
        const int cell = QFontMetrics(font, device).height();
        // Scales by the ratio of wanted to measured height: for 100 wanted and 125 measured, the
        // size becomes 100 * 100 / 125 = 80.
        if (cell > heightDots && heightDots > 1)
            font.setPixelSize(
                std::max(1, static_cast<int>(std::lround(heightDots * double(heightDots) / cell))));
    }
    return font;
}

QtPrintCanvas::QtPrintCanvas(QPainter& painter, QPrinter& printer)
    : QtPrintCanvas(painter, printer.pageLayout().paintRectPixels(printer.resolution()).size(),
                    printer.logicalDpiX(), printer.logicalDpiY()) {}

QtPrintCanvas::QtPrintCanvas(QPainter& painter, QSize printable, int dpiX, int dpiY)
    : painter_(painter), width_(printable.width()), height_(printable.height()), dpiX_(dpiX),
      dpiY_(dpiY) {
    Reset();
}

void QtPrintCanvas::Reset() {
    mode_ = MappingMode::Device;
    // States saved on one page can't be restored on the next.
    saved_.clear();
    font_ = DeviceFont(LOGFONT{}, 0, dpiY_, painter_.device());
    painter_.setFont(font_);
    painter_.setClipping(false);
}

void QtPrintCanvas::SaveState() {
    // The clips set by this class are rectangles, so the bounding rectangle holds them whole.
    saved_.push_back({mode_, font_, painter_.hasClipping(), painter_.clipBoundingRect()});
}

void QtPrintCanvas::RestoreState() {
    if (saved_.empty()) return;
    mode_ = saved_.back().mode;
    font_ = saved_.back().font;
    // The saved clip and font are already in device dots, so neither is converted again for the
    // restored mode.
    if (saved_.back().clipping)
        painter_.setClipRect(saved_.back().clip);
    else
        painter_.setClipping(false);
    saved_.pop_back();
    painter_.setFont(font_);
}

void QtPrintCanvas::SelectFont(const LOGFONT& font) {
    // The height is in logical units of the current mode.
    long dots = font.lfHeight;
    // The sign survives, and with it the choice of character or cell height: -17 at 600 dpi gives
    // -102 dots.
    if (mode_ == MappingMode::LoEnglish) dots = std::lround(font.lfHeight * dpiY_ / 100.0);
    font_ = DeviceFont(font, static_cast<int>(dots), dpiY_, painter_.device());
    painter_.setFont(font_);
}

int QtPrintCanvas::ToLogicalHeight(int dots) const {
    if (mode_ == MappingMode::Device) return dots;
    return static_cast<int>(std::lround(dots * 100.0 / dpiY_));
}

// Heights are positive in both modes, so a LoEnglish caller moves down a line by subtracting them
// from y.
CanvasTextMetrics QtPrintCanvas::TextMetrics() const {
    const QFontMetrics metrics(font_, painter_.device());
    return {ToLogicalHeight(metrics.height()), ToLogicalHeight(metrics.leading())};
}

double QtPrintCanvas::ToDeviceX(int x) const {
    return mode_ == MappingMode::LoEnglish ? x * dpiX_ / 100.0 : x;
}

double QtPrintCanvas::ToDeviceY(int y) const {
    return mode_ == MappingMode::LoEnglish ? -y * dpiY_ / 100.0 : y;
}

void QtPrintCanvas::SetClip(const CanvasRect& rect) {
    // Device y grows downwards in both modes once converted.
    const QPointF topLeft(ToDeviceX(rect.x), ToDeviceY(rect.y));
    // In LoEnglish the bottom edge has the smaller y: at 600 dpi, y -100 with height 50 covers
    // dots 600 to 900.
    const QPointF bottomRight(ToDeviceX(rect.x + rect.width),
                              mode_ == MappingMode::LoEnglish ? ToDeviceY(rect.y - rect.height)
                                                              : ToDeviceY(rect.y + rect.height));
    painter_.setClipRect(QRectF(topLeft, bottomRight));
}

void QtPrintCanvas::ClearClip() {
    painter_.setClipping(false);
}

void QtPrintCanvas::DrawText(int x, int y, std::string_view text) {
    const QFontMetrics metrics(font_, painter_.device());
    // A line is drawn as one piece: Qt would move the text after a tab to
    // its next tab stop, where the printer's own text output does not.
    QString shown = QString::fromStdString(Utf8FromCp1252(text));
    shown.replace(QChar(u'\t'), QChar(u' '));
    // Here y is the top of the line, but Qt draws from the baseline, hence the added ascent.
    painter_.drawText(QPointF(ToDeviceX(x), ToDeviceY(y) + metrics.ascent()), shown);
}

} // namespace brindle::ui
