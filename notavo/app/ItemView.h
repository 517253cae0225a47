#pragma once
// The item text field of a database window, and the larger "Item View"
// window a right click in it opens. There is one Item View window per frame;
// it edits a copy of one field's text and hands the text back to that field
// when it closes, unless the field's window has closed first.

#include <QPointer>
#include <QWidget>

#include <functional>

#include "kit/ui/Cp1252Fields.h"

namespace brindle::notavo {

class ItemTextEdit : public ui::MultiLineField {
public:
    // `onRightClick` opens the Item View window on this field.
    ItemTextEdit(QWidget* parent, std::function<void(ItemTextEdit*)> onRightClick);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::function<void(ItemTextEdit*)> onRightClick_;
};

class ItemViewWindow : public QWidget {
public:
    explicit ItemViewWindow(QWidget* frame);

    // Shows a copy of the field's text and makes the field its source; what
    // was typed for an earlier source is dropped.
    void ShowFor(ItemTextEdit* source);
    // The field the text goes back to, or nullptr.
    ItemTextEdit* Source() const { return source_; }
    // The source's window is closing: the text goes nowhere.
    void ForgetSource() { source_ = nullptr; }
    ui::MultiLineField* Field() const { return field_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    ui::MultiLineField* field_;
    QPointer<ItemTextEdit> source_;
};

} // namespace brindle::notavo
