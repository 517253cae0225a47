/*
 * Builds toolbars and a status line from fixed input, then checks their layout, drawing and
 * clicks. A toolbar gets its entries from a parsed definition and its images from a lookup.
 * Synthetic mouse events go straight to the bar, and the commands that result are posted to a
 * recording frame, so a test must run the event loop before it reads them. Drawing is checked
 * pixel by pixel on the images that the widgets render. The status line is given its time and
 * memory figure by the test, which keeps its output independent of the clock.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QTest>

#include "kit/ui/Commands.h"
#include "kit/ui/PrivateMessage.h"
#include "kit/ui/StatusLine.h"
#include "kit/ui/Toolbar.h"
#include "resources/toolbar/ToolbarResources.h"
#include "tests/support/CommandRecorder.h"

namespace brindle::ui {
namespace {

// qRgb sets full alpha, so these equal what QImage::pixel returns only for opaque pixels.
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGray = qRgb(128, 128, 128);
const QRgb kFace = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);

using Frame = testing::CommandRecorder;

// The shipped button bitmaps, as the applications hand them to their bars.
const Toolbar::BitmapLookup kBitmaps = resources::ToolbarBitmap;

// Packs the words low byte first, as the parser reads them: 501 (0x01F5) becomes F5 01. The first
// word is the number of entries, and each button then takes a bitmap number and a command.
std::optional<std::vector<ToolbarEntry>> Definition(std::initializer_list<std::uint16_t> words) {
    std::string bytes;
    for (const std::uint16_t w : words) {
        bytes.push_back(static_cast<char>(w & 0xFF));
        bytes.push_back(static_cast<char>(w >> 8));
    }
    return ParseToolbarDefinition(bytes);
}

// Mouse events at toolbar client points (the border is one pixel).
void Mouse(Toolbar& bar, QEvent::Type type, QPoint client,
           Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at = client + QPoint(1, 1);
    QMouseEvent event(type, at, bar.mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    // sendEvent returns after the bar has handled the event, so a button's state can be checked at
    // once.
    QApplication::sendEvent(&bar, &event);
}

TEST(Toolbar, ShippedDefinitionAndMissingOne) {
    Frame frame;
    Toolbar bar(&frame, &frame, resources::ToolbarDefinition({500, {}}), kBitmaps, ToolbarTop);
    EXPECT_EQ(bar.objectName(), "OWLToolbar");
    EXPECT_EQ(bar.Status(), 0);
    ASSERT_EQ(bar.Items().size(), 11u);
    EXPECT_EQ(bar.height(), 32);
    Toolbar notavo(&frame, &frame, resources::ToolbarDefinition({0, "ids_Toolbar"}), kBitmaps,
                   ToolbarTop);
    EXPECT_EQ(notavo.Items().size(), 11u);
    Toolbar missing(&frame, &frame, resources::ToolbarDefinition({0, "nothing"}), kBitmaps,
                    ToolbarTop);
    EXPECT_EQ(missing.Status(), -4);
    EXPECT_TRUE(missing.Items().empty());
    EXPECT_EQ(missing.size(), QSize(5, 5));
    // The count promises two entries but the words end after the first. The bar takes none of them
    // and reports the same status as for a missing definition.
    Toolbar cut(&frame, &frame, Definition({2, 501, 301}), kBitmaps, ToolbarTop);
    EXPECT_EQ(cut.Status(), -4);
    EXPECT_TRUE(cut.Items().empty());
    Toolbar empty(&frame, &frame, Definition({0}), kBitmaps, ToolbarTop);
    EXPECT_EQ(empty.height(), 13);

    bar.SetOrientation(ToolbarLeft);
    EXPECT_EQ(bar.width(), 32);
    EXPECT_EQ(bar.pos(), QPoint(-1, -1));
    // Item 1 is a gap. The first button's outline ends at 26 and the gap reaches from there to 34,
    // now measured downwards.
    EXPECT_EQ(dynamic_cast<ToolButton&>(*bar.Items()[2]).Bounds().topLeft(), QPoint(2, 34));
}

TEST(Toolbar, ButtonsAreDrawnAsTheyStand) {
    Frame frame;
    Toolbar bar(&frame, &frame, resources::ToolbarDefinition({500, {}}), kBitmaps, ToolbarTop);
    bar.resize(240, 32);
    QImage client = bar.RenderClient();
    EXPECT_EQ(client.pixel(30, 0), kWhite); // the light top edge
    // The About button at 2, 2 .. 26, 26.
    EXPECT_EQ(client.pixel(2, 2), kBlack);
    EXPECT_EQ(client.pixel(26, 14), kBlack); // shared with the gap's side
    // The corners tell which edge wins: white runs down the left side to row 25, while along the
    // top it stops at column 24 and leaves column 25 to the gray.
    EXPECT_EQ(client.pixel(3, 3), kWhite);
    EXPECT_EQ(client.pixel(3, 25), kWhite);
    EXPECT_EQ(client.pixel(24, 3), kWhite);
    EXPECT_EQ(client.pixel(25, 3), kGray);
    EXPECT_EQ(client.pixel(25, 25), kGray);
    EXPECT_EQ(client.pixel(4, 25), kGray);
    EXPECT_EQ(client.pixel(4, 4), kFace); // the bitmap's own background at offset 2

    // Pressed: gray on the top left, no white, the image one pixel lower.
    Mouse(bar, QEvent::MouseButtonPress, {10, 10});
    client = bar.RenderClient();
    EXPECT_EQ(client.pixel(3, 3), kGray);
    // Gray here belongs to the top edge, which runs the full width; further down the same column
    // the gray is gone.
    EXPECT_EQ(client.pixel(25, 3), kGray);
    EXPECT_EQ(client.pixel(3, 20), kGray);
    EXPECT_EQ(client.pixel(25, 20), kFace); // no gray on the right when pressed
    Mouse(bar, QEvent::MouseButtonRelease, {10, 10});

    // Disabled: destination AND (pattern OR source) over the About image,
    // whose circle is dark blue (0, 0, 128): gray where x + y is odd.
    bar.EnableCommand(301, false);
    client = bar.RenderClient();
    const QImage bitmap = resources::ToolbarBitmap(501);
    ASSERT_EQ(bitmap.pixel(7, 1), qRgb(0, 0, 128));
    // The button's corner, the bitmap's offset in it, then the bitmap's pixel (7, 1): client point
    // 11, 5. The sum 16 is even, so the face colour is expected; the right neighbour's 17 is odd,
    // so gray.
    const int x = 2 + 2 + 7, y = 2 + 2 + 1;
    EXPECT_EQ(client.pixel(x, y), (x + y) % 2 == 0 ? kFace : kGray);
    EXPECT_EQ(client.pixel(x + 1, y), (x + 1 + y) % 2 == 0 ? kFace : kGray);
    EXPECT_EQ(client.pixel(2, 2), kBlack); // the outline is not grayed
    bar.grab().save(QString(BRINDLE_SCREENSHOTS) + "/toolbar-about-disabled.png");
}

TEST(Toolbar, ClicksPostTheirCommandOnce) {
    Frame frame;
    Toolbar bar(&frame, &frame, resources::ToolbarDefinition({500, {}}), kBitmaps, ToolbarTop);
    // A gap, and below the buttons: nothing is tracked.
    Mouse(bar, QEvent::MouseButtonPress, {30, 10});
    Mouse(bar, QEvent::MouseButtonRelease, {30, 10});
    Mouse(bar, QEvent::MouseButtonPress, {10, 28});
    Mouse(bar, QEvent::MouseButtonRelease, {10, 28});
    // A command posted by mistake would still be queued, and the check below would miss it.
    QApplication::processEvents();
    EXPECT_TRUE(frame.commands.empty());

    // Press Open, move off (it pops up), back on (down again), release.
    auto& open = dynamic_cast<ToolButton&>(*bar.Items()[2]);
    Mouse(bar, QEvent::MouseButtonPress, {40, 10});
    EXPECT_TRUE(open.Pressed());
    Mouse(bar, QEvent::MouseMove, {100, 10});
    EXPECT_FALSE(open.Pressed());
    // Tracking lasts while the button is up, which lets the move back press it again.
    EXPECT_TRUE(open.Tracking());
    Mouse(bar, QEvent::MouseMove, {45, 12});
    EXPECT_TRUE(open.Pressed());
    Mouse(bar, QEvent::MouseButtonRelease, {45, 12});
    EXPECT_TRUE(frame.commands.empty()) << "posted, not sent";
    QApplication::processEvents();
    EXPECT_EQ(frame.commands, std::vector<int>{24332});

    // Released off the button, or the right button: nothing.
    Mouse(bar, QEvent::MouseButtonPress, {40, 10});
    Mouse(bar, QEvent::MouseButtonRelease, {150, 10});
    Mouse(bar, QEvent::MouseButtonPress, {40, 10}, Qt::RightButton);
    Mouse(bar, QEvent::MouseButtonRelease, {40, 10}, Qt::RightButton);
    // A disabled button neither goes down nor posts.
    bar.EnableCommand(24332, false);
    Mouse(bar, QEvent::MouseButtonPress, {40, 10});
    EXPECT_FALSE(open.Pressed());
    Mouse(bar, QEvent::MouseButtonRelease, {40, 10});
    QApplication::processEvents();
    // Still only the entry from the first click, so none of the three attempts above added one.
    EXPECT_EQ(frame.commands, std::vector<int>{24332});
}

TEST(Toolbar, EnableCommandTakesTheFirstButtonAndRepaintsOnlyOnAChange) {
    Frame frame;
    Toolbar bar(&frame, &frame, Definition({2, 501, 7, 502, 7}), kBitmaps, ToolbarTop);
    auto& first = dynamic_cast<ToolButton&>(*bar.Items()[0]);
    auto& second = dynamic_cast<ToolButton&>(*bar.Items()[1]);
    // Counted from here, so that requests made while the bar was built don't matter.
    const int before = bar.RepaintRequests();
    bar.EnableCommand(7, true); // already enabled
    EXPECT_EQ(bar.RepaintRequests(), before);
    bar.EnableCommand(7, false);
    EXPECT_EQ(bar.RepaintRequests(), before + 1);
    EXPECT_FALSE(first.Enabled());
    EXPECT_TRUE(second.Enabled());
    bar.EnableCommand(99, false); // on no button
    // This definition has no gap, so the second button starts at 26 and 30 falls on it.
    Mouse(bar, QEvent::MouseButtonPress, {30, 10});
    Mouse(bar, QEvent::MouseButtonRelease, {30, 10});
    QApplication::processEvents();
    EXPECT_EQ(frame.commands, std::vector<int>{7}) << "the second button posts the same command";
}

TEST(Toolbar, LayoutRequestPlacesTheBarAndShrinksTheFreeArea) {
    Frame frame;
    frame.resize(600, 400);
    Toolbar bar(&frame, &frame, resources::ToolbarDefinition({500, {}}), kBitmaps, ToolbarTop);
    Rect free{0, 0, 600, 380};
    // The message carries a pointer to the rectangle, and the bar writes the remaining area back
    // through it.
    PrivateMessage message(wm_ToolbarLayout, 1, &free);
    QApplication::sendEvent(&bar, &message);
    EXPECT_EQ(free, (Rect{0, 31, 600, 380}));
    // One pixel of border lies outside the frame on the left, top and right: 600 + 2 wide, and 32
    // - 1 = 31 is where the free area now starts.
    EXPECT_EQ(bar.geometry(), QRect(-1, -1, 602, 32));
}

TEST(StatusLine, DrawsTimeDateTextAndMemoryWithItsLines) {
    QWidget frame;
    std::string text = "In Change Record Mode.";
    // The line asks for its text through this reference, so a change to the string shows at the
    // next UpdateStatus.
    StatusLine line(&frame, [&] { return text; });
    EXPECT_EQ(line.objectName(), "TurboStatusLine");
    line.setGeometry(-1, 380, 602, 400);
    line.UpdateStatus(QDateTime(QDate(2000, 1, 1), QTime(13, 7, 0)), 2047999);
    const QFontMetrics metrics(line.font());
    // Measured in the line's own font, so the expected columns hold whichever font the machine
    // supplies.
    const int x = metrics.horizontalAdvance(" 1:07:00") + metrics.horizontalAdvance(" 1/01/00");
    const auto lines = line.SeparatorLines();
    EXPECT_EQ(lines[0], metrics.horizontalAdvance(" 1:07:00") + 10);
    EXPECT_EQ(lines[1], x + 20);
    EXPECT_EQ(lines[2], x + 400);
    const QImage& drawn = line.LastDrawing();
    for (const int column : lines) {
        EXPECT_EQ(drawn.pixel(column, 0), kBlack);
        EXPECT_EQ(drawn.pixel(column, 19), kBlack);
    }
    // The memory text and nothing but blanks between the lines.
    bool inked = false;
    for (int y = 0; y < 18 && !inked; ++y)
        for (int c = x + 405; c < x + 405 + 20; ++c)
            inked = inked || drawn.pixel(c, y) != kWhite;
    EXPECT_TRUE(inked);
    text.clear();
    line.UpdateStatus(QDateTime(QDate(2000, 1, 1), QTime(13, 7, 0)), 2047999);
    // Stays 5 pixels inside the separators at x + 20 and x + 400, whose black would fail the
    // check.
    for (int y = 0; y < 18; ++y)
        for (int c = x + 25; c < x + 395; ++c)
            ASSERT_EQ(line.LastDrawing().pixel(c, y), kWhite);
}

} // namespace
} // namespace brindle::ui
