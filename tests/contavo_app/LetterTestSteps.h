#pragma once
// Steps the form letter and mail merge tests share: answering the dialogs
// the windows run modally, and choosing files in the scripted dialogs.

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <functional>

#include "kit/ui/SystemDialogs.h"

namespace brindle::contavo {

// Runs `steps` on the dialog once the command shows it; a dialog still open
// afterwards is left with Escape.
template <typename Dialog> void WhileModal(std::function<void(Dialog*)> steps) {
    QTimer::singleShot(0, [steps] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        steps(dialog);
        if (dialog->isVisible()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
}

inline ui::FileChoice ChosenFile(const std::string& path) {
    const QString full = QString::fromStdString(path);
    return {full, full.section('/', -1), 1};
}

} // namespace brindle::contavo
