/*
 * Runs a mouse drag of one list item and the messages that carry out its result. A press starts
 * the drag and fetches the clip rectangle through wm_DndQueryDragClip, moves shift an inverted
 * outline, and the release either sends this list wm_DndMoveItem or offers the item to a sibling
 * with wm_DndDrop. The source is told to remove its row only after the sibling accepts. The mouse
 * handlers and the painting share the drag flags and rectangles, and EndDrag resets the flags
 * before a result is sent.
 */
#include "DndListBox.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "kit/ui/PrivateMessage.h"
#include "kit/uimodel/DndList.h"

namespace brindle::ui {

namespace {

// Carries two numbers in the pointer-sized parameter itself; ParamPair turns it back into the
// pair, and it is not an address.
void* PairParam(int low, int high) {
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(DndPair(low, high)));
}
unsigned long ParamPair(void* lParam) {
    return static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(lParam));
}

} // namespace

DndListBox::DndListBox(QWidget* dialog, bool moveItems)
    : QListWidget(dialog), moveItems_(moveItems) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setUniformItemSizes(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

std::vector<std::string> DndListBox::Texts() const {
    std::vector<std::string> texts;
    for (int k = 0; k < count(); ++k)
        texts.push_back(item(k)->text().toStdString());
    return texts;
}

int DndListBox::Selected() const {
    const QListWidgetItem* current = currentItem();
    return current != nullptr && current->isSelected() ? currentRow() : -1;
}

void DndListBox::TakeRow(int row) {
    if (row < 0 || row >= count()) return;
    delete takeItem(row);
    // takeItem can make a neighbouring row current; clearing the highlight makes Selected() return
    // -1.
    clearSelection();
}

int DndListBox::ItemAtY(int y) const {
    const int height = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
    // The row at the viewport's top corner is the first one visible; indexAt gives -1 where no
    // item lies, which counts as row 0.
    const int first = count() > 0 ? std::max(0, indexAt(QPoint(1, 1)).row()) : 0;
    return DndItemAtY(y, height, first);
}

void DndListBox::SelectByPrefix(const QString& text, int after) {
    const int row = DndSelectByPrefix(Texts(), text.toStdString(), after);
    if (row >= 0) setCurrentRow(row);
}

std::intptr_t DndListBox::Send(QWidget* list, unsigned message, std::uintptr_t wParam,
                               void* lParam) {
    PrivateMessage event(message, wParam, lParam);
    // sendEvent returns only after the receiver has handled the event, so it can live on the stack
    // and its result can be read next.
    QApplication::sendEvent(list, &event);
    return event.result;
}

bool DndListBox::event(QEvent* event) {
    if (event->type() == PrivateMessage::EventType()) {
        auto* message = static_cast<PrivateMessage*>(event);
        message->result = Message(message->message, message->wParam, message->lParam);
        return true;
    }
    return QListWidget::event(event);
}

std::intptr_t DndListBox::Message(unsigned message, std::uintptr_t wParam, void* lParam) {
    switch (message) {
    case wm_DndMoveItem:
        MoveItem(DndPairLow(ParamPair(lParam)), DndPairHigh(ParamPair(lParam)));
        return 0;
    case wm_DndDrop: {
        auto* source = dynamic_cast<DndListBox*>(reinterpret_cast<QObject*>(wParam));
        return source != nullptr &&
                       Drop(source, DndPairLow(ParamPair(lParam)), DndPairHigh(ParamPair(lParam)))
                   ? 1
                   : 0;
    }
    case wm_DndGetClipRect:
        *static_cast<QRect*>(lParam) = dragClip_;
        return 0;
    case wm_DndSetClipRect:
        dragClip_ = *static_cast<QRect*>(lParam);
        clipSetByMessage_ = true;
        return 0;
    case wm_DndRemoveItem:
        RemoveItem(static_cast<int>(wParam));
        return 0;
    case wm_DndSetSelectAfterRemove:
        selectAfterRemove_ = (wParam & 0xFF) != 0;
        return 0;
    case wm_DndQueryDragClip:
        // The dialog may have moved since the list was set up: unless a
        // clip was set on purpose, it is the dialog's client area as it is now.
        if (!clipSetByMessage_) dragClip_ = DialogClip();
        *static_cast<QRect*>(lParam) = dragClip_;
        return 0;
    default:
        return 0;
    }
}

QRect DndListBox::DialogClip() const {
    QWidget* dialog = parentWidget();
    if (dialog == nullptr) return {};
    return QRect(dialog->mapToGlobal(QPoint(0, 0)), dialog->size());
}

void DndListBox::ConfinePointer(const QPoint& global) const {
    if (dragClip_.isEmpty() || dragClip_.contains(global)) return;
    QCursor::setPos(std::clamp(global.x(), dragClip_.left(), dragClip_.right()),
                    std::clamp(global.y(), dragClip_.top(), dragClip_.bottom()));
}

void DndListBox::mousePressEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->button() == Qt::LeftButton && !dragging_) {
        lastPoint_ = p;
        const int i = ItemAtY(p.y());
        // A press below the last item gives a row past the end and starts no drag. In an empty
        // list the limit is -1, so row 0 fails too.
        if (i <= count() - 1) {
            setCurrentRow(i);
            itemRect_ = visualItemRect(item(i));
            dragRect_ = itemRect_;
            if (dragRect_.contains(p)) {
                dragging_ = true;
                QRect clip;
                Send(this, wm_DndQueryDragClip, static_cast<std::uintptr_t>(i), &clip);
                dragClip_ = clip;
                // With the mouse grabbed, moves and the release still arrive here when the pointer
                // is over another list.
                viewport()->grabMouse();
                outlineDrawn_ = false;
            }
        }
    }
    QListWidget::mousePressEvent(event);
}

void DndListBox::mouseMoveEvent(QMouseEvent* event) {
    // Never handed on: the standard list would drag its selection along.
    if (!dragging_) return;
    ConfinePointer(event->globalPosition().toPoint());
    const QPoint p = event->position().toPoint();
    const QRect old = dragRect_;
    outlineDrawn_ = true;
    // Shifting by the step since the last point keeps the grip on the item: from (10, 20) to (13,
    // 26) the outline moves 3 right and 6 down.
    dragRect_.translate(p - lastPoint_);
    lastPoint_ = p;
    viewport()->update(old.adjusted(-1, -1, 1, 1));
    viewport()->update(dragRect_.adjusted(-1, -1, 1, 1));
}

void DndListBox::EndDrag() {
    viewport()->releaseMouse();
    viewport()->update(dragRect_.adjusted(-1, -1, 1, 1));
    dragging_ = false;
    outlineDrawn_ = false;
}

void DndListBox::mouseReleaseEvent(QMouseEvent* event) {
    if (dragging_) {
        // Read before EndDrag clears it: a press released without a move is a plain click and
        // sends nothing.
        const bool moved = outlineDrawn_;
        const QPoint p = event->position().toPoint();
        const QPoint global = event->globalPosition().toPoint();
        EndDrag();
        if (moved) {
            if (viewport()->rect().contains(p)) {
                if (!itemRect_.contains(p) && count() > 1) {
                    int t = ItemAtY(p.y());
                    if (t > count()) t = -1;
                    Send(this, wm_DndMoveItem, 0, PairParam(currentRow(), t));
                }
            } else {
                QWidget* dialog = parentWidget();
                QWidget* target =
                    dialog != nullptr ? dialog->childAt(dialog->mapFromGlobal(global)) : nullptr;
                // childAt finds the innermost widget, for a list its viewport, so the climb goes
                // up to the dialog's direct child, which can be the list.
                while (target != nullptr && target->parentWidget() != dialog)
                    target = target->parentWidget();
                auto* list = dynamic_cast<DndListBox*>(target);
                if (list == nullptr || list == this ||
                    list->ClassName().compare("DndListBox", Qt::CaseInsensitive) != 0) {
                    Beep();
                } else {
                    const int s = currentRow();
                    // The pointer goes out as QObject* because Message casts the number back to
                    // QObject* before its dynamic_cast. A refused drop leaves this list as it was.
                    if (Send(list, wm_DndDrop,
                             reinterpret_cast<std::uintptr_t>(static_cast<QObject*>(this)),
                             PairParam(s, global.y())) != 0)
                        Send(this, wm_DndRemoveItem, static_cast<std::uintptr_t>(s), nullptr);
                }
            }
        }
    }
    QListWidget::mouseReleaseEvent(event);
}

void DndListBox::MoveItem(int from, int to) {
    if (from < 0 || from >= count()) return;
    const QString text = item(from)->text();
    delete takeItem(from);
    viewport()->repaint();
    // The row is already taken out, so count() is one less here than when the move was asked for.
    insertItem(DndMoveInsertRow(from, to, count()), text);
    SelectByPrefix(text, 0);
}

bool DndListBox::Drop(DndListBox* source, int sourceIndex, int screenY) {
    if (sourceIndex < 0 || sourceIndex >= source->count()) return false;
    // ItemAtY expects viewport coordinates, so the viewport's offset within the list is taken off.
    const int y = mapFromGlobal(QPoint(0, screenY)).y() - viewport()->y();
    int t = ItemAtY(y);
    // -1 means append. Dropped past four items, the new row is 4 and the search below starts after
    // 5 - 2 = 3; inserted at row 2, it starts after 1.
    if (t > count() - 1) t = -1;
    const QString text = source->item(sourceIndex)->text();
    insertItem(t == -1 ? count() : t, text);
    // Either way the search starts at the inserted item.
    SelectByPrefix(text, t == -1 ? count() - 2 : t - 1);
    return true;
}

void DndListBox::RemoveItem(int index) {
    // A list built without moveItems keeps its row, so the drop has copied the item.
    if (!moveItems_ || index < 0 || index >= count()) return;
    TakeRow(index);
    // Removing row 4 of five leaves four rows, so row 3 is selected; removing row 1 selects the
    // item that moved up into row 1.
    if (count() > 0 && selectAfterRemove_) setCurrentRow(index >= count() ? count() - 1 : index);
}

void DndListBox::Beep() {
    ++beeps_;
    QApplication::beep();
}

bool DndListBox::viewportEvent(QEvent* event) {
    // The list paints itself first, since the outline inverts the pixels already there.
    const bool handled = QListWidget::viewportEvent(event);
    if (event->type() == QEvent::Paint && outlineDrawn_) {
        // The outline inverts the pixels along its edge and leaves the inside:
        // drawn with the inverse of pen XOR screen, as the old drag outline was.
        QPainter painter(viewport());
        painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel beyond the given width and height, so the shrunken
        // rectangle keeps the outline inside dragRect_.
        painter.drawRect(dragRect_.adjusted(0, 0, -1, -1));
    }
    return handled;
}

} // namespace brindle::ui
