// brindle_icon_png OUTPUT: writes both programs' application icons as
// OUTPUT/SIZExSIZE/apps/NAME.png, the layout of an icon theme, for every
// size the desktop gets. Run by the build, so that no image file needs to be
// kept beside the pixel rows they are drawn from.

#include <QDir>
#include <QString>

#include <cstdio>

#include "resources/icons/IconResources.h"

int main(int argc, char** argv) {
    using namespace brindle::resources;
    if (argc != 2) {
        std::fprintf(stderr, "usage: brindle_icon_png OUTPUT\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    for (const IconOwner owner : {IconOwner::Contavo, IconOwner::Notavo}) {
        for (const int size : kDesktopIconSizes) {
            const QString folder = QString("%1/%2x%2/apps").arg(output).arg(size);
            const QString path = folder + "/" + IconThemeName(owner) + ".png";
            if (!QDir().mkpath(folder) || !ApplicationIconImage(owner, size).save(path, "PNG")) {
                std::fprintf(stderr, "brindle_icon_png: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
