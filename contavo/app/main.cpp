// contavo: the contact manager. The whole command line is the path of one
// address book to open.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "contavo/app/ContavoFrame.h"
#include "kit/format/FileIo.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/QtSystemDialogs.h"
#include "resources/contavo/ContavoResources.h"
#include "resources/icons/IconResources.h"

namespace {

constexpr const char* kVersion = "0.1.0";

bool DisplayAvailable() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::printf("usage: contavo [FILE.wab]\n"
                    "Opens the address book FILE.wab, or a new untitled book.\n");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("contavo (Brindle) %s\n", kVersion);
        return 0;
    }
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
                     "contavo: no display: contavo is a desktop program and needs a graphical "
                     "session (DISPLAY or WAYLAND_DISPLAY is not set).\n");
        return 1;
    }
    // Qt takes its own options (-style, -platform, ...) out of the arguments;
    // the rest is the book's path, its words joined by blanks so that an
    // unquoted path with blanks still opens. The bytes stay as given.
    QApplication app(argc, argv);
    std::string commandLine;
    for (int k = 1; k < argc; ++k)
        commandLine += (k > 1 ? " " : "") + std::string(argv[k]);

    QApplication::setApplicationName("ContavoApp");
    QApplication::setApplicationVersion(kVersion);
    QApplication::setWindowIcon(
        brindle::resources::ApplicationIcon(brindle::resources::IconOwner::Contavo));
    QApplication::setDesktopFileName("contavo");
    InitContavoResources();
    brindle::ui::QtSystemDialogs dialogs;
    brindle::contavo::ContavoFrame frame(dialogs, brindle::SettingsPathFor(brindle::ui::PathBytes(
                                                      QApplication::applicationFilePath())));
    frame.show();
    frame.SetUp(commandLine);
    return QApplication::exec();
}
