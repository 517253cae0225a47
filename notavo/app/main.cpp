// notavo: the information manager. The whole command line is the path of one
// database to open.

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "kit/format/FileIo.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/QtSystemDialogs.h"
#include "notavo/app/NotavoFrame.h"
#include "resources/icons/IconResources.h"
#include "resources/notavo/NotavoResources.h"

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
        std::printf("usage: notavo [FILE.dab]\n"
                    "Opens the database FILE.dab, or a new untitled database.\n");
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("notavo (Brindle) %s\n", kVersion);
        return 0;
    }
    if (!DisplayAvailable()) {
        std::fprintf(stderr,
                     "notavo: no display: notavo is a desktop program and needs a graphical "
                     "session (DISPLAY or WAYLAND_DISPLAY is not set).\n");
        return 1;
    }
    // Qt takes its own options (-style, -platform, ...) out of the arguments;
    // the rest is the database's path, its words joined by blanks so that an
    // unquoted path with blanks still opens. The bytes stay as given.
    QApplication app(argc, argv);
    std::string commandLine;
    for (int k = 1; k < argc; ++k)
        commandLine += (k > 1 ? " " : "") + std::string(argv[k]);

    QApplication::setApplicationName("Nodrex-Data");
    QApplication::setApplicationVersion(kVersion);
    QApplication::setWindowIcon(
        brindle::resources::ApplicationIcon(brindle::resources::IconOwner::Notavo));
    QApplication::setDesktopFileName("notavo");
    InitNotavoResources();
    brindle::ui::QtSystemDialogs dialogs;
    brindle::notavo::NotavoFrame frame(dialogs, brindle::SettingsPathFor(brindle::ui::PathBytes(
                                                    QApplication::applicationFilePath())));
    frame.show();
    frame.SetUp(commandLine);
    return QApplication::exec();
}
