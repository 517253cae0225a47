#pragma once
// The toolbar (object name "OWLToolbar"): a strip of 24 x 24 bitmap buttons
// in groups, along the top, left or right edge of a frame. A click posts the
// button's command to the frame, as the menu item of that number would. The
// application hands over the parsed definition and the button bitmaps.

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "kit/uimodel/ToolbarLayout.h"

namespace brindle::ui {

class Toolbar;

class ToolItem {
public:
    explicit ToolItem(Toolbar& owner) : owner_(owner) {}
    virtual ~ToolItem() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool HitTest(QPoint) const { return false; }
    virtual void Paint(QImage&) const {}
    virtual void MouseDown(QPoint) {}
    virtual void MouseMove(QPoint) {}
    virtual bool MouseUp(QObject* /*frame*/, QPoint) { return false; }
    virtual bool HasCommand(int) const { return false; }
    virtual void SetEnabled(bool) {}
    virtual void SetPosition(int, int) {}

protected:
    Toolbar& owner_;
};

// An empty gap of the bar's background.
class ToolSeparator : public ToolItem {
public:
    ToolSeparator(Toolbar& owner, int size) : ToolItem(owner), size_(size) {}
    int Width() const override { return size_; }
    int Height() const override { return size_; }

private:
    int size_;
};

class ToolButton : public ToolItem {
public:
    ToolButton(Toolbar& owner, QImage bitmap, int command, int x, int y);
    int Width() const override { return right_ - left_; }
    int Height() const override { return bottom_ - top_; }
    bool HitTest(QPoint p) const override;
    void Paint(QImage& client) const override;
    void MouseDown(QPoint p) override;
    void MouseMove(QPoint p) override;
    bool MouseUp(QObject* frame, QPoint p) override;
    bool HasCommand(int command) const override { return command == command_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void SetPosition(int left, int top) override;

    bool Enabled() const { return enabled_; }
    bool Pressed() const { return pressed_; }
    bool Tracking() const { return tracking_; }
    int Command() const { return command_; }
    // Left, top, right, bottom in the bar's client coordinates.
    QRect Bounds() const { return QRect(QPoint(left_, top_), QPoint(right_ - 1, bottom_ - 1)); }

private:
    void Press();
    void Release();

    QImage bitmap_;
    int command_;
    bool tracking_ = false;
    bool pressed_ = false;
    bool enabled_ = true;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

class Toolbar : public QWidget {
public:
    // The button bitmap of a number; a null image when there is none.
    using BitmapLookup = std::function<QImage(int bitmap)>;

    // `frame` receives the posted commands; the bar is a child of `parent`
    // (the frame's client area). Status is -4 when there is no definition
    // (the resource is missing or cut short).
    Toolbar(QWidget* parent, QObject* frame,
            const std::optional<std::vector<ToolbarEntry>>& definition, BitmapLookup bitmaps,
            ToolbarOrientation orientation);

    int Status() const { return status_; }
    ToolbarOrientation GetOrientation() const { return orientation_; }
    void SetOrientation(ToolbarOrientation orientation);
    // The first button with the command takes the state; redrawn only on a change.
    void EnableCommand(int command, bool enabled);
    const std::vector<std::unique_ptr<ToolItem>>& Items() const { return items_; }

    // The client area as painted (inside the 1-pixel border).
    QImage RenderClient() const;
    // Draws one button at once, while it is tracked.
    void RepaintButton(const ToolButton& button);
    // Counts repaints asked for, so that callers can see that nothing changed.
    int RepaintRequests() const { return repaintRequests_; }

    // The 8 x 8 brush that grays a disabled button's image: white where x + y
    // is even, dark gray where it is odd.
    static const QImage& GrayingPattern();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<ToolItem> CreateTool(int x, int y, int command, int bitmap);
    void Relayout();
    static QPoint Client(const QMouseEvent* event);

    QObject* frame_;
    BitmapLookup bitmaps_;
    ToolbarOrientation orientation_;
    int status_ = 0;
    std::vector<std::unique_ptr<ToolItem>> items_;
    ToolItem* tracked_ = nullptr;
    int repaintRequests_ = 0;
};

} // namespace brindle::ui
