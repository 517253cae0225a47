/*
 * Moves an item's text into a larger window and back: a right press runs the callback that leads
 * to ShowFor(), and closeEvent() writes the result to the source field. Between these two moments
 * the fields are independent, so typing in one does not show in the other.
 */
#include "ItemView.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace brindle::notavo {

ItemTextEdit::ItemTextEdit(QWidget* parent, std::function<void(ItemTextEdit*)> onRightClick)
    : ui::MultiLineField(parent), onRightClick_(std::move(onRightClick)) {}

void ItemTextEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton && onRightClick_) onRightClick_(this);
    ui::MultiLineField::mousePressEvent(event);
}

ItemViewWindow::ItemViewWindow(QWidget* frame) : QWidget(frame, Qt::Window) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Item View");
    setGeometry(20, 35, 400, 275);
    // It takes as much text as the item text field can hold, so that nothing
    // typed here is cut when it goes back.
    field_ = new ui::MultiLineField(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field_);
    setFocusProxy(field_);
}

void ItemViewWindow::ShowFor(ItemTextEdit* source) {
    source_ = source;
    field_->SetText(source->Text());
    show();
    raise();
    activateWindow();
    field_->setFocus();
}

void ItemViewWindow::closeEvent(QCloseEvent* event) {
    // This does not pass through InfoWindow::PutField(), so a text altered here counts as typed by
    // the user and reaches the database only through Add or Change.
    if (source_ != nullptr) source_->SetText(field_->Text());
    source_ = nullptr;
    QWidget::closeEvent(event);
}

void ItemViewWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    field_->setFocus();
}

} // namespace brindle::notavo
