#include "IconResources.h"

#include <QPixmap>

#include "resources/icons/IconArt.h"
#include "resources/pixelart/PixelArt.h"

namespace brindle::resources {

QImage IconResource(IconOwner owner, int number, int size) {
    if (number != kApplicationIconNumber) return {};
    const bool contavo = owner == IconOwner::Contavo;
    if (size == 32)
        return FromPixelRows(contavo ? kContavoIcon32 : kNotavoIcon32, 32, qRgba(0, 0, 0, 0));
    if (size == 16)
        return FromPixelRows(contavo ? kContavoIcon16 : kNotavoIcon16, 16, qRgba(0, 0, 0, 0));
    return {};
}

QImage ApplicationIconImage(IconOwner owner, int size) {
    if (size == 16 || size == 32) return IconResource(owner, kApplicationIconNumber, size);
    // Desktops show 48 pixels in their menus; half as large again, the
    // larger drawing keeps its detail where the smaller one would turn coarse.
    if (size == 48)
        return IconResource(owner, kApplicationIconNumber, 32)
            .scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {};
}

QIcon ApplicationIcon(IconOwner owner) {
    QIcon icon;
    for (const int size : kDesktopIconSizes)
        icon.addPixmap(QPixmap::fromImage(ApplicationIconImage(owner, size)));
    return icon;
}

const char* IconThemeName(IconOwner owner) {
    return owner == IconOwner::Contavo ? "contavo" : "notavo";
}

} // namespace brindle::resources
