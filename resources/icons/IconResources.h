#pragma once
// The programs' icons: each program's icon resource 100, drawn as pixel rows
// in 32 x 32 and 16 x 16 and 16 colours, is its window and application icon
// and, written out as PNG files at build time, its icon on the desktop.

#include <QIcon>
#include <QImage>

#include <array>

namespace brindle::resources {

enum class IconOwner { Contavo, Notavo };

// The icon that stands for the program itself.
constexpr int kApplicationIconNumber = 100;

// The sizes the desktop gets: the two drawings, and 48 from the larger.
constexpr std::array<int, 3> kDesktopIconSizes = {16, 32, 48};

// Icon `number` of that program as drawn in `size` pixels (16 or 32), with
// transparent surroundings; a null image for any other number or size.
QImage IconResource(IconOwner owner, int number, int size);

// The application icon in any of kDesktopIconSizes; a null image otherwise.
QImage ApplicationIconImage(IconOwner owner, int size);

// The application icon in all of kDesktopIconSizes, for the window system.
// Needs a QGuiApplication.
QIcon ApplicationIcon(IconOwner owner);

// The name the icon is installed under in the icon theme, which the
// program's desktop file names: "contavo", "notavo".
const char* IconThemeName(IconOwner owner);

} // namespace brindle::resources
