// notavo: the information manager. The whole command line is the path of one
// database to open.

#include <QApplication>

#include <string>

#include "kit/files/FileIo.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/ProgramStart.h"
#include "kit/ui/QtSystemDialogs.h"
#include "notavo/app/NotavoFrame.h"
#include "resources/icons/IconResources.h"
#include "resources/notavo/NotavoResources.h"

int main(int argc, char** argv) {
    const brindle::ui::ProgramInfo program{
        "notavo",
        "usage: notavo [FILE.dab]\n"
        "Opens the database FILE.dab, or a new untitled database.\n",
        "0.1.0"};
    // A status returned here ends the program before a QApplication is built and before any window
    // exists.
    if (const auto status = brindle::ui::HandleStartOptions(argc, argv, program)) return *status;
    QApplication app(argc, argv);
    // QApplication has by now taken its own options, such as -style, out of argc and argv, so they
    // do not end up in the path.
    const std::string commandLine = brindle::ui::CommandLinePath(argc, argv);

    QApplication::setApplicationName("Nodrex-Data");
    QApplication::setApplicationVersion(program.version);
    QApplication::setWindowIcon(
        brindle::resources::ApplicationIcon(brindle::resources::IconOwner::Notavo));
    QApplication::setDesktopFileName("notavo");
    InitNotavoResources();
    // Declared before the frame, which takes it by reference. Locals are destroyed in reverse
    // order, so it outlives the frame.
    brindle::ui::QtSystemDialogs dialogs;
    brindle::notavo::NotavoFrame frame(dialogs, brindle::SettingsPathFor(brindle::ui::PathBytes(
                                                    QApplication::applicationFilePath())));
    frame.show();
    // A message about a file that cannot be opened has the frame as its parent, and the frame is
    // shown by now.
    frame.SetUp(commandLine);
    return QApplication::exec();
}
