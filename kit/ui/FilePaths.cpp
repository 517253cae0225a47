/*
 * Converts paths between Qt's text and the system's bytes, and resolves folders.
 */
#include "FilePaths.h"

#include <QByteArray>
#include <QFile>

#include <filesystem>

namespace brindle::ui {

std::string PathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString PathText(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

std::string DroppedPathBytes(const QUrl& url) {
    if (!url.isLocalFile()) return {};
    // "%E9" becomes the single byte E9, which a detour through QString could not keep, being
    // invalid UTF-8.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

QString AbsoluteFolderOf(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(std::filesystem::path(path), error);
    // An unresolvable path gives an empty folder.
    if (error) return {};
    return PathText(absolute.parent_path().string());
}

} // namespace brindle::ui
