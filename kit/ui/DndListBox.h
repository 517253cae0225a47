#pragma once
// DndListBox: a single-selection list of plain texts whose items the user
// drags with the mouse, within the list to move an item, and onto another
// DndListBox of the same dialog to hand it over. The lists of a dialog work
// together only through the private messages of PrivateMessage.h, each sent
// synchronously; the receiving list does the work.

#include <QListWidget>
#include <QRect>

#include <string>
#include <vector>

namespace brindle::ui {

class DndListBox : public QListWidget {
public:
    // `moveItems`: an item another list accepted is taken out of this one.
    DndListBox(QWidget* dialog, bool moveItems);

    // How a list recognises a sibling that takes drops.
    virtual QString ClassName() const { return "DndListBox"; }

    std::vector<std::string> Texts() const; // as UTF-8
    // The selected row, or -1: the current row counts only while it is
    // highlighted (Ctrl+click takes the highlight and leaves the row current).
    int Selected() const;
    // Takes a row out and leaves nothing selected, as a list box does;
    // the standard list would select the next row instead.
    void TakeRow(int row);
    bool Dragging() const { return dragging_; }
    bool OutlineDrawn() const { return outlineDrawn_; }
    // How often a drop found no list to take it.
    int Beeps() const { return beeps_; }

    // The row at y (viewport coordinates), possibly beyond the last item.
    int ItemAtY(int y) const;
    // Selects the first item that begins with `text` (case folded for a-z),
    // searching after `after`; -1 searches from the start.
    void SelectByPrefix(const QString& text, int after);

    // Sends a private message to a list and returns its result.
    static std::intptr_t Send(QWidget* list, unsigned message, std::uintptr_t wParam, void* lParam);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    std::intptr_t Message(unsigned message, std::uintptr_t wParam, void* lParam);
    void MoveItem(int from, int to);
    bool Drop(DndListBox* source, int sourceIndex, int screenY);
    void RemoveItem(int index);
    QRect DialogClip() const;
    void ConfinePointer(const QPoint& global) const;
    void EndDrag();
    void Beep();

    bool moveItems_;
    bool selectAfterRemove_ = false;
    QRect dragClip_; // screen coordinates
    bool clipSetByMessage_ = false;
    bool dragging_ = false;
    bool outlineDrawn_ = false;
    QRect itemRect_; // the dragged item's rectangle when the drag began
    QRect dragRect_; // where the outline is drawn now
    QPoint lastPoint_;
    int beeps_ = 0;
};

} // namespace brindle::ui
