#pragma once
// Typing into the windows' fields as a user does, for the window tests.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "kit/ui/Cp1252Fields.h"

namespace brindle::testing {

// Replaces the field's text by typing, as after selecting all of it.
inline void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}
inline void Type(ui::MultiLineField* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Types any characters, one key event each, as a keyboard would send them.
inline void TypeText(QWidget* field, const QString& text) {
    field->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

} // namespace brindle::testing
