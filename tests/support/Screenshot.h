#pragma once
// Saves what a window shows as a PNG in the build folder, for people to look at.

#include <QString>
#include <QWidget>

namespace brindle::testing {

// Returns the file written.
inline QString SaveScreenshot(QWidget* window, const QString& name) {
    const QString path = QString(BRINDLE_SCREENSHOTS) + "/" + name + ".png";
    window->grab().save(path);
    return path;
}

} // namespace brindle::testing
