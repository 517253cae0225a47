/*
 * Lays out, draws and runs a bar of bitmap buttons. The constructor turns the definition into
 * items, measures them and places them; RenderClient paints them into an image that paintEvent
 * copies inside the border. Mouse events go to the item found at the press, kept in tracked_ until
 * the release; a button redraws itself through its owner and posts its command to the frame. Items
 * use client coordinates, one pixel in from the widget's own.
 */
#include "Toolbar.h"

#include <QMouseEvent>
#include <QPainter>

#include "kit/ui/Commands.h"
#include "kit/ui/PrivateMessage.h"

namespace brindle::ui {

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kGray = qRgb(128, 128, 128);
const QRgb kFace = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);

// Drops points outside the image, because QImage::setPixel must not be given one; outlines may
// therefore run past the edge.
void Pixel(QImage& image, int x, int y, QRgb colour) {
    if (x >= 0 && y >= 0 && x < image.width() && y < image.height()) image.setPixel(x, y, colour);
}

// A line as the platform draws it: from its start up to, not including, its end.
void Line(QImage& image, QPoint from, QPoint to, QRgb colour) {
    // The step is -1, 0 or 1 on each axis, so a line must be horizontal, vertical or at 45
    // degrees; from (0,0) to (3,1) the loop would step past the end point without meeting it.
    const int dx = (to.x() > from.x()) - (to.x() < from.x());
    const int dy = (to.y() > from.y()) - (to.y() < from.y());
    for (QPoint p = from; p != to; p += QPoint(dx, dy))
        Pixel(image, p.x(), p.y(), colour);
}

// Each piece leaves out its end and the next one starts there, so only the last point of the list
// is left out.
void Polyline(QImage& image, std::initializer_list<QPoint> points, QRgb colour) {
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous != nullptr) Line(image, *previous, point, colour);
        previous = &point;
    }
}

} // namespace

ToolButton::ToolButton(Toolbar& owner, QImage bitmap, int command, int x, int y)
    : ToolItem(owner), bitmap_(std::move(bitmap)), command_(command) {
    SetPosition(x, y);
}

void ToolButton::SetPosition(int left, int top) {
    left_ = left;
    top_ = top;
    // The 4 leaves 2 pixels on each side: a 20-pixel bitmap makes a 24-pixel button. For HitTest
    // right_ and bottom_ lie just outside, yet Paint puts the black outline on them, so a button
    // placed at right_ shares that column.
    right_ = left + bitmap_.width() + 4;
    bottom_ = top + bitmap_.height() + 4;
}

bool ToolButton::HitTest(QPoint p) const {
    return left_ <= p.x() && p.x() < right_ && top_ <= p.y() && p.y() < bottom_;
}

void ToolButton::Paint(QImage& client) const {
    const int l = left_, t = top_, r = right_, b = bottom_;
    // Black outline over columns l..r and rows t..b, light gray inside.
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x)
            Pixel(client, x, y, (x == l || x == r || y == t || y == b) ? kBlack : kFace);
    int offset = 2;
    if (!pressed_) {
        Polyline(client, {{l + 1, b - 1}, {l + 1, t + 1}, {r - 1, t + 1}}, kWhite);
        Polyline(client, {{r - 1, t + 1}, {r - 1, b - 1}, {l + 1, b - 1}}, kGray);
    } else {
        Polyline(client, {{l + 1, b - 1}, {l + 1, t + 1}, {r, t + 1}}, kGray);
        offset = 3;
    }
    const QImage& pattern = Toolbar::GrayingPattern();
    for (int y = 0; y < bitmap_.height(); ++y) {
        for (int x = 0; x < bitmap_.width(); ++x) {
            const int cx = l + offset + x, cy = t + offset + y;
            if (cx < 0 || cy < 0 || cx >= client.width() || cy >= client.height()) continue;
            const QRgb source = bitmap_.pixel(x, y);
            if (enabled_) {
                client.setPixel(cx, cy, source);
            } else {
                // destination AND (pattern OR source), the brush aligned to the client origin
                const QRgb pat = pattern.pixel(cx % 8, cy % 8);
                // On the 192 face a black source pixel gives 192 where the pattern is white and
                // 192 & 128 = 128 where it is gray; a white source pixel leaves 192 in both.
                client.setPixel(cx, cy, (client.pixel(cx, cy) & (pat | source)) | 0xFF000000u);
            }
        }
    }
}

void ToolButton::MouseDown(QPoint p) {
    // Cleared first because Press returns early on a button already marked pressed.
    pressed_ = false;
    tracking_ = true;
    if (HitTest(p)) Press();
}

void ToolButton::MouseMove(QPoint p) {
    if (HitTest(p))
        Press();
    else
        Release();
}

// Letting go outside the button posts nothing; the true result tells the toolbar to drop its
// tracked item.
bool ToolButton::MouseUp(QObject* frame, QPoint p) {
    if (HitTest(p)) {
        Release();
        if (enabled_) PostCommand(frame, command_);
    }
    tracking_ = false;
    return true;
}

void ToolButton::Press() {
    if (pressed_ || !enabled_) return;
    pressed_ = true;
    owner_.RepaintButton(*this);
}

void ToolButton::Release() {
    if (!pressed_) return;
    pressed_ = false;
    owner_.RepaintButton(*this);
}

const QImage& Toolbar::GrayingPattern() {
    static const QImage pattern = [] {
        QImage image(8, 8, QImage::Format_RGB32);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                image.setPixel(x, y, (x + y) % 2 == 0 ? kWhite : kGray);
        return image;
    }();
    return pattern;
}

Toolbar::Toolbar(QWidget* parent, QObject* frame,
                 const std::optional<std::vector<ToolbarEntry>>& definition, BitmapLookup bitmaps,
                 ToolbarOrientation orientation)
    : QWidget(parent), frame_(frame), bitmaps_(std::move(bitmaps)), orientation_(orientation) {
    setObjectName("OWLToolbar");
    setGeometry(-1, -1, 5, 5);
    if (!definition) {
        status_ = -4; // an invalid child window: no items
        return;
    }
    std::vector<ItemSize> sizes;
    for (const ToolbarEntry& entry : *definition) {
        // Items are made at 0, 0 because the layout needs all sizes first; places[k] then belongs
        // to items_[k].
        items_.push_back(CreateTool(0, 0, entry.command, entry.bitmap));
        sizes.push_back({items_.back()->Width(), items_.back()->Height()});
    }
    const ToolbarItemsLayout layout = LayoutToolbarItems(orientation_, sizes);
    for (std::size_t k = 0; k < items_.size(); ++k)
        items_[k]->SetPosition(layout.places[k].x, layout.places[k].y);
    resize(layout.width, layout.height);
}

std::unique_ptr<ToolItem> Toolbar::CreateTool(int x, int y, int command, int bitmap) {
    // For a separator the command number serves as the size of the gap.
    if (bitmap == 0) return std::make_unique<ToolSeparator>(*this, command);
    QImage image = bitmaps_ ? bitmaps_(bitmap) : QImage();
    if (image.isNull()) { // a bitmap that cannot be had leaves a blank button
        image = QImage(20, 20, QImage::Format_RGB32);
        image.fill(kFace);
    }
    return std::make_unique<ToolButton>(*this, std::move(image), command, x, y);
}

void Toolbar::SetOrientation(ToolbarOrientation orientation) {
    orientation_ = orientation;
    Relayout();
}

void Toolbar::Relayout() {
    std::vector<ItemSize> sizes;
    for (const auto& item : items_)
        sizes.push_back({item->Width(), item->Height()});
    const ToolbarItemsLayout layout = LayoutToolbarItems(orientation_, sizes);
    for (std::size_t k = 0; k < items_.size(); ++k)
        items_[k]->SetPosition(layout.places[k].x, layout.places[k].y);
    // Puts the bar back at -1, -1, whatever place a layout message gave it.
    setGeometry(-1, -1, layout.width, layout.height);
}

void Toolbar::EnableCommand(int command, bool enabled) {
    for (const auto& item : items_) {
        auto* button = dynamic_cast<ToolButton*>(item.get());
        if (button == nullptr || !button->HasCommand(command)) continue;
        if (button->Enabled() != enabled) {
            button->SetEnabled(enabled);
            ++repaintRequests_;
            // Shifts the bounds past the border and takes in the outline at right_ and bottom_: a
            // button from 0 to 24 covers widget columns 1 to 25. update waits for the event loop,
            // while RepaintButton draws at once.
            update(button->Bounds().translated(1, 1).adjusted(0, 0, 1, 1));
        }
        return;
    }
}

QImage Toolbar::RenderClient() const {
    QImage client(std::max(1, width() - 2), std::max(1, height() - 2), QImage::Format_RGB32);
    client.fill(kFace);
    Line(client, {0, 0}, {width() + 1, 0}, kWhite); // the light top edge
    for (const auto& item : items_)
        item->Paint(client);
    return client;
}

void Toolbar::RepaintButton(const ToolButton& button) {
    ++repaintRequests_;
    repaint(button.Bounds().translated(1, 1).adjusted(0, 0, 1, 1));
}

void Toolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(1, 1, RenderClient());
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, width() - 1, height() - 1); // the 1-pixel border
}

bool Toolbar::event(QEvent* event) {
    if (event->type() == PrivateMessage::EventType()) {
        auto* message = static_cast<PrivateMessage*>(event);
        if (message->message != wm_ToolbarLayout) return false;
        // lParam points at the sender's rectangle, which is read here and overwritten below, so it
        // has to outlive this call.
        auto* free = static_cast<Rect*>(message->lParam);
        // QRect::right() is left + width - 1, so the edges are summed to get exclusive ones.
        const QRect g = geometry();
        const ToolbarPlacement placement = PlaceToolbar(
            orientation_, Rect{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()},
            *free, message->wParam != 0);
        if (placement.moveTo) {
            const Rect& n = *placement.moveTo;
            setGeometry(n.left, n.top, n.Width(), n.Height());
            update();
        }
        *free = placement.free;
        return true;
    }
    return QWidget::event(event);
}

QPoint Toolbar::Client(const QMouseEvent* event) {
    return event->position().toPoint() - QPoint(1, 1);
}

void Toolbar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = Client(event);
    // tracked_ borrows from items_, which is filled only in the constructor, so the pointer stays
    // valid. Separators never pass HitTest and are not tracked.
    tracked_ = nullptr;
    for (const auto& item : items_) {
        if (item->HitTest(p)) {
            tracked_ = item.get();
            break;
        }
    }
    if (tracked_ != nullptr) tracked_->MouseDown(p);
}

void Toolbar::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt delivers the second press of a quick pair as a double click; without this a fast second
    // click would be lost.
    mousePressEvent(event);
}

void Toolbar::mouseMoveEvent(QMouseEvent* event) {
    if (tracked_ != nullptr) tracked_->MouseMove(Client(event));
}

void Toolbar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || tracked_ == nullptr) return;
    if (tracked_->MouseUp(frame_, Client(event))) tracked_ = nullptr;
}

} // namespace brindle::ui
