#pragma once
// What both programs' frames do with the windows of their documents' area.

#include <QPoint>

class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace brindle::ui {

// Adds a new document window at `corner`, moved down and right until no
// other window sits exactly there, shows it and makes it active.
void ShowNewDocument(QMdiArea* area, QMdiSubWindow* window, QPoint corner);

// Minimised windows line up in rows along the bottom of the area.
void ArrangeIcons(QMdiArea* area);

// The standard edit commands, acting on the entry field that has the focus.
enum class EditAction { Cut, Copy, Paste, Delete, Clear, Undo };
void EditFocusedField(QWidget* focus, EditAction action);

} // namespace brindle::ui
