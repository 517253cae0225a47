#pragma once
// A print canvas on a QPainter that is printing to a QPrinter (a printer or
// a PDF file). Logical units are turned into device dots here, so that fonts
// are made at the device's own size and text lands where the printout says.

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <vector>

#include "kit/printing/PrintCanvas.h"

class QPrinter;

namespace brindle::ui {

class QtPrintCanvas : public PrintCanvas {
public:
    // The painter must be active on `printer`.
    QtPrintCanvas(QPainter& painter, QPrinter& printer);
    // Any other device (an image): its printable size in dots and resolution.
    QtPrintCanvas(QPainter& painter, QSize printable, int dpiX, int dpiY);

    // Back to the device's mode and font, unclipped, at the start of each page.
    void Reset();

    void SaveState() override;
    void RestoreState() override;
    void SetMappingMode(MappingMode mode) override { mode_ = mode; }
    void SelectFont(const LOGFONT& font) override;
    CanvasTextMetrics TextMetrics() const override;
    void DrawText(int x, int y, std::string_view text) override;
    void SetClip(const CanvasRect& rect) override;
    void ClearClip() override;
    int PrintableWidth() const override { return width_; }
    int PrintableHeight() const override { return height_; }
    int DotsPerInchX() const override { return dpiX_; }
    int DotsPerInchY() const override { return dpiY_; }

private:
    double ToDeviceX(int x) const;
    double ToDeviceY(int y) const;
    int ToLogicalHeight(int dots) const;

    struct State {
        MappingMode mode;
        QFont font;
        bool clipping;
        QRectF clip;
    };
    QPainter& painter_;
    int width_ = 0;
    int height_ = 0;
    int dpiX_ = 0;
    int dpiY_ = 0;
    MappingMode mode_ = MappingMode::Device;
    QFont font_;
    std::vector<State> saved_;
};

// The device font for a LOGFONT whose height is given in device dots
// (negative: character height, positive: cell height, 0: 10 points).
QFont DeviceFont(const LOGFONT& font, int heightDots, int dpiY, QPaintDevice* device);

} // namespace brindle::ui
