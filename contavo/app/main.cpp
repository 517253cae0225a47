// contavo: the contact manager. The whole command line is the path of one
// address book to open.

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

#include <string>

#include "contavo/app/ContavoFrame.h"
#include "kit/files/FileIo.h"
#include "kit/ui/BusyCursor.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/ProgramStart.h"
#include "kit/ui/QtSystemDialogs.h"
#include "resources/contavo/ContavoResources.h"
#include "resources/icons/IconResources.h"

int main(int argc, char** argv) {
    const brindle::ui::ProgramInfo program{
        "contavo",
        "usage: contavo [FILE.wab]\n"
        "Opens the address book FILE.wab, or a new untitled book.\n",
        "0.1.0"};
    if (const auto status = brindle::ui::HandleStartOptions(argc, argv, program)) return *status;
    QApplication app(argc, argv);
    const std::string commandLine = brindle::ui::CommandLinePath(argc, argv);

    QApplication::setApplicationName("ContavoApp");
    QApplication::setApplicationVersion(program.version);
    QApplication::setWindowIcon(
        brindle::resources::ApplicationIcon(brindle::resources::IconOwner::Contavo));
    QApplication::setDesktopFileName("contavo");
    InitContavoResources();
    brindle::ui::QtSystemDialogs dialogs;
    brindle::contavo::ContavoFrame frame(dialogs, brindle::SettingsPathFor(brindle::ui::PathBytes(
                                                      QApplication::applicationFilePath())));
    frame.show();
    if (!commandLine.empty()) {
        // A big book takes a moment to read: the frame is painted first,
        // under the busy cursor (which OpenBookFile keeps while it reads),
        // rather than standing blank until the book is in.
        const brindle::ui::BusyCursor busy;
        QElapsedTimer waited;
        waited.start();
        while (frame.windowHandle() != nullptr && !frame.windowHandle()->isExposed() &&
               waited.elapsed() < 1000)
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    frame.SetUp(commandLine);
    return QApplication::exec();
}
