/*
 * Follows the program icons from their drawings to the files a desktop reads. The letter rows are
 * checked first, then the images IconResource gives for 16 and 32 pixels, then the 48 pixel image
 * of ApplicationIconImage, and last the PNG files written by the program named in
 * BRINDLE_ICON_PNG. Most expectations hold for both owners in kOwners, and Coverage gives a
 * measure of the picture that does not depend on its size.
 */
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <cstring>
#include <string>

#include "resources/icons/IconArt.h"
#include "resources/icons/IconResources.h"
#include "resources/pixelart/PixelArt.h"
#include "tests/support/TestFolder.h"

namespace brindle::resources {
namespace {

// The tests loop over this list, so an owner missing from it goes unchecked by those loops.
constexpr IconOwner kOwners[] = {IconOwner::Contavo, IconOwner::Notavo};

// How much of the square the picture covers, from 0 (nothing) to 1 (all).
double Coverage(const QImage& image) {
    // Half-transparent pixels count by their share: 512 opaque pixels in a 32 by 32 image give 512
    // / 1024 = 0.5. The image must not be null, as that would divide zero by zero.
    double alpha = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            alpha += qAlpha(image.pixel(x, y)) / 255.0;
    return alpha / (image.width() * image.height());
}

TEST(IconArt, EveryRowHoldsOnePaletteLetterOrTransparentDotAPixel) {
    const struct {
        const char* name;
        const char* const* rows;
        int size;
    } drawings[] = {{"Contavo 32", kContavoIcon32, 32},
                    {"Contavo 16", kContavoIcon16, 16},
                    {"Notavo 32", kNotavoIcon32, 32},
                    {"Notavo 16", kNotavoIcon16, 16}};
    for (const auto& drawing : drawings)
        for (int y = 0; y < drawing.size; ++y) {
            const char* row = drawing.rows[y];
            // The length is settled before the columns are read, so that row[x] stays inside the
            // string. A wrong length ends the whole test.
            ASSERT_EQ(std::strlen(row), static_cast<std::size_t>(drawing.size))
                << drawing.name << " row " << y;
            for (int x = 0; x < drawing.size; ++x)
                EXPECT_TRUE(row[x] == '.' || IsPaletteLetter(row[x]))
                    << drawing.name << " row " << y << " column " << x << ": " << row[x];
        }
}

TEST(IconResource, ApplicationIconIsResource100In16And32PixelsOf16Colours) {
    for (const IconOwner owner : kOwners)
        for (const int size : {16, 32}) {
            const QImage icon = IconResource(owner, kApplicationIconNumber, size);
            ASSERT_EQ(icon.size(), QSize(size, size)) << IconThemeName(owner);
            EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << IconThemeName(owner) << " " << size;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb pixel = icon.pixel(x, y);
                    // A fully transparent pixel shows no colour, so it need not match the palette.
                    // The others must equal a palette colour in full, alpha included.
                    if (qAlpha(pixel) == 0) continue;
                    bool inPalette = false;
                    for (const char letter : std::string("krGonptgsRLyBmcw"))
                        inPalette = inPalette || PaletteColour(letter) == pixel;
                    EXPECT_TRUE(inPalette) << IconThemeName(owner) << " " << x << "," << y;
                }
            // A picture, not a blank or a filled square.
            EXPECT_GT(Coverage(icon), 0.3);
            // For opaque pixels in a 16 by 16 icon, the two bounds allow 77 to 243 of the 256.
            EXPECT_LT(Coverage(icon), 0.95);
        }
    EXPECT_NE(IconResource(IconOwner::Contavo, kApplicationIconNumber, 32),
              IconResource(IconOwner::Notavo, kApplicationIconNumber, 32));
    EXPECT_NE(IconResource(IconOwner::Contavo, kApplicationIconNumber, 16),
              IconResource(IconOwner::Notavo, kApplicationIconNumber, 16));
}

TEST(IconResource, OtherNumbersAndSizesHaveNone) {
    for (const IconOwner owner : kOwners) {
        EXPECT_TRUE(IconResource(owner, 101, 32).isNull());
        EXPECT_TRUE(IconResource(owner, 0, 16).isNull());
        EXPECT_TRUE(IconResource(owner, kApplicationIconNumber, 48).isNull());
        // Sizes are not made up on request: 48 is offered by ApplicationIconImage, as the next
        // test shows, but 24 is not.
        EXPECT_TRUE(ApplicationIconImage(owner, 24).isNull());
    }
}

TEST(ApplicationIconImage, FortyEightPixelsIsTheLargerDrawingHalfAsLargeAgain) {
    for (const IconOwner owner : kOwners) {
        const QImage large = ApplicationIconImage(owner, 48);
        const QImage drawn = IconResource(owner, kApplicationIconNumber, 32);
        ASSERT_EQ(large.size(), QSize(48, 48));
        EXPECT_EQ(qAlpha(large.pixel(0, 0)), 0);
        // Scaling keeps the covered share about the same. A 32 pixel drawing with a share of 0.5,
        // merely placed in a 48 pixel square, would fall to 0.5 * 1024 / 2304, about 0.22.
        EXPECT_NEAR(Coverage(large), Coverage(drawn), 0.05) << IconThemeName(owner);
    }
}

TEST(IconPngFiles, HoldExactlyTheIconsInTheIconThemesLayout) {
    testing::TestFolder folder;
    // Leak detection is turned off for the run, so that a leak report from the address sanitizer
    // cannot change the exit status checked below.
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 '") + BRINDLE_ICON_PNG +
                                "' '" + folder.Path("hicolor") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const IconOwner owner : kOwners)
        for (const int size : kDesktopIconSizes) {
            const std::string path =
                folder.Path("hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                            "/apps/" + IconThemeName(owner) + ".png");
            QImage written(QString::fromStdString(path));
            ASSERT_FALSE(written.isNull()) << path;
            // Images in different pixel formats do not compare equal, and the PNG reader chooses
            // its own, so both sides are brought to one format first.
            EXPECT_EQ(written.convertToFormat(QImage::Format_ARGB32),
                      ApplicationIconImage(owner, size).convertToFormat(QImage::Format_ARGB32))
                << path;
        }
}

} // namespace
} // namespace brindle::resources
