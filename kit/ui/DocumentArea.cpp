/*
 * Places document windows, lines up minimised ones and passes edit commands to the focused field.
 * The functions keep no state of their own and read positions and sizes from the area on each
 * call.
 */
#include "DocumentArea.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include <algorithm>

namespace brindle::ui {

void ShowNewDocument(QMdiArea* area, QMdiSubWindow* window, QPoint corner) {
    area->addSubWindow(window);
    const auto taken = [&](const QPoint& p) {
        const QList<QMdiSubWindow*> windows = area->subWindowList();
        return std::any_of(windows.begin(), windows.end(), [&](QMdiSubWindow* other) {
            return other != window && !other->isMinimized() && other->pos() == p;
        });
    };
    // Each step is 25 pixels both ways until no other unminimised window has that exact position.
    // With windows at (0, 0) and (25, 25), a start at (0, 0) ends at (50, 50).
    while (taken(corner))
        corner += QPoint(25, 25);
    window->move(corner);
    window->show();
    area->setActiveSubWindow(window);
}

void ArrangeIcons(QMdiArea* area) {
    const int areaWidth = area->viewport()->width();
    const int bottom = area->viewport()->height();
    int x = 0;
    int row = 0;
    for (QMdiSubWindow* window : area->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized()) continue;
        const QSize size = window->size();
        // With 150-pixel icons in a 400-pixel area the third would end at 450, so it starts a new
        // row. The test on x keeps an icon wider than the area from leaving an empty row below it.
        if (x > 0 && x + size.width() > areaWidth) {
            x = 0;
            ++row;
        }
        window->move(x, bottom - (row + 1) * size.height());
        x += size.width();
    }
}

void EditFocusedField(QWidget* focus, EditAction action) {
    // qobject_cast gives null for null, so having no focus, or a focus in another kind of widget,
    // does nothing.
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        switch (action) {
        case EditAction::Cut:
            line->cut();
            break;
        case EditAction::Copy:
            line->copy();
            break;
        case EditAction::Paste:
            line->paste();
            break;
        case EditAction::Delete:
            line->del();
            break;
        case EditAction::Clear:
            line->clear();
            break;
        case EditAction::Undo:
            line->undo();
            break;
        }
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(focus)) {
        switch (action) {
        case EditAction::Cut:
            text->cut();
            break;
        case EditAction::Copy:
            text->copy();
            break;
        case EditAction::Paste:
            text->paste();
            break;
        case EditAction::Delete: {
            // The cursor is a copy, but its edits go to the document itself.
            QTextCursor cursor = text->textCursor();
            if (cursor.hasSelection())
                cursor.removeSelectedText();
            else
                cursor.deleteChar();
            break;
        }
        case EditAction::Clear:
            text->clear();
            break;
        case EditAction::Undo:
            text->undo();
            break;
        }
    }
}

} // namespace brindle::ui
