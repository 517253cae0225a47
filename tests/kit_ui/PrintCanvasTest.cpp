#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "kit/ui/QtPrintCanvas.h"

namespace brindle::ui {
namespace {

// The bounding box of the dark pixels of an image.
QRect Inked(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
}

QImage Page(int dpi) {
    QImage image(8 * dpi, 4 * dpi, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254 + 0.5));
    return image;
}

TEST(QtPrintCanvas, HundredthsOfAnInchLandWhereTheySay) {
    for (const int dpi : {100, 300}) {
        QImage image = Page(dpi);
        {
            QPainter painter(&image);
            QtPrintCanvas canvas(painter, image.size(), dpi, dpi);
            canvas.SetMappingMode(MappingMode::LoEnglish);
            LOGFONT font;
            font.lfHeight = -50; // half an inch
            canvas.SelectFont(font);
            const CanvasTextMetrics metrics = canvas.TextMetrics();
            EXPECT_GE(metrics.height, 50);
            EXPECT_LE(metrics.height, 75);
            canvas.DrawText(200, -100, "I");
        }
        const QRect ink = Inked(image);
        ASSERT_FALSE(ink.isNull());
        // The glyph starts a little right of and below its cell's corner.
        const double scale = dpi / 100.0;
        EXPECT_NEAR(ink.left(), 200 * scale, 10 * scale) << dpi;
        EXPECT_NEAR(ink.top(), 100 * scale, 25 * scale) << dpi;
        EXPECT_LT(ink.bottom(), (100 + 75) * scale) << dpi;
    }
}

TEST(QtPrintCanvas, DeviceUnitsAndTheDefaultFont) {
    QImage image = Page(300);
    QPainter painter(&image);
    QtPrintCanvas canvas(painter, image.size(), 300, 300);
    EXPECT_EQ(canvas.PrintableHeight(), 1200);
    // Ten points at 300 dots per inch: a 41-dot character height.
    canvas.SelectFont(LOGFONT{});
    const int standard = canvas.TextMetrics().height;
    EXPECT_GE(standard, 41);
    EXPECT_LE(standard, 60);
    canvas.SaveState();
    LOGFONT big;
    big.lfHeight = -100;
    canvas.SelectFont(big);
    EXPECT_GE(canvas.TextMetrics().height, 100);
    canvas.RestoreState();
    EXPECT_EQ(canvas.TextMetrics().height, standard);
    // A positive height asks for the whole cell.
    LOGFONT cell;
    cell.lfHeight = 100;
    canvas.SelectFont(cell);
    EXPECT_NEAR(canvas.TextMetrics().height, 100, 3);
}

TEST(QtPrintCanvas, ATabIsDrawnInPlaceNotMovedToATabStop) {
    // Letters are drawn as one piece: a tab takes one blank's room, so the
    // text after it stays where the line puts it.
    int right[2] = {};
    const char* lines[2] = {"I\tI", "I I"};
    for (int i = 0; i < 2; ++i) {
        QImage image = Page(100);
        {
            QPainter painter(&image);
            QtPrintCanvas canvas(painter, image.size(), 100, 100);
            LOGFONT font;
            font.lfHeight = -40;
            canvas.SelectFont(font);
            canvas.DrawText(10, 10, lines[i]);
        }
        right[i] = Inked(image).right();
    }
    EXPECT_GT(right[1], 10);
    EXPECT_EQ(right[0], right[1]);
}

TEST(QtPrintCanvas, AClipCutsTextAtItsEdgesUntilTheStateIsRestored) {
    // The same half-inch-square clip one inch in from the corner, in each mode.
    struct Case {
        MappingMode mode;
        CanvasRect clip;
        int x, y;
    };
    const int dpi = 100;
    const Case cases[] = {
        {MappingMode::LoEnglish, {100, -100, 50, 50}, 100, -100},
        {MappingMode::Device, {100, 100, 50, 50}, 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        QImage image = Page(dpi);
        {
            QPainter painter(&image);
            QtPrintCanvas canvas(painter, image.size(), dpi, dpi);
            canvas.SetMappingMode(c.mode);
            LOGFONT font;
            font.lfHeight = -40; // taller and far wider than the clip
            canvas.SelectFont(font);
            canvas.SaveState();
            canvas.SetClip(c.clip);
            canvas.DrawText(c.x, c.y, "WWWWWWWW");
            canvas.DrawText(c.x, c.mode == MappingMode::LoEnglish ? c.y - 40 : c.y + 40,
                            "WWWWWWWW");
            canvas.RestoreState();
        }
        const QRect ink = Inked(image);
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.left(), 100);
        EXPECT_GE(ink.top(), 100);
        EXPECT_LT(ink.right(), 150);
        EXPECT_LT(ink.bottom(), 150);
        EXPECT_GE(ink.right(), 140); // the text does reach the clip's edges
        EXPECT_GE(ink.bottom(), 140);
    }
    // Restored: nothing cuts what is drawn next.
    QImage image = Page(dpi);
    {
        QPainter painter(&image);
        QtPrintCanvas canvas(painter, image.size(), dpi, dpi);
        canvas.SaveState();
        canvas.SetClip({0, 0, 10, 10});
        canvas.RestoreState();
        canvas.DrawText(100, 100, "WWWWWWWW");
    }
    EXPECT_GT(Inked(image).width(), 100);
}

} // namespace
} // namespace brindle::ui
