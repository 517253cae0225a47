#pragma once
// Drives a dialog that runs modally: the steps run once it shows, and a
// dialog the steps left open is closed so that the test goes on.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace brindle::testing {

template <typename Dialog> void WhenShown(std::function<void(Dialog*)> steps) {
    QTimer::singleShot(0, [steps] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = dynamic_cast<Dialog*>(modal);
        if (dialog == nullptr) {
            if (modal != nullptr) modal->close();
            FAIL() << "the expected dialog did not show";
        }
        steps(dialog);
        if (dialog->isVisible()) dialog->reject();
    });
}

} // namespace brindle::testing
