#pragma once
// File names as the system spells them. The model keeps paths as the bytes
// the system uses, which need not be valid UTF-8; these convert at the edge.

#include <QString>
#include <QUrl>

#include <string>

namespace brindle::ui {

// The bytes of a path a dialog returned.
std::string PathBytes(const QString& path);
// A path for showing in a caption or a message.
QString PathText(const std::string& bytes);
// The bytes of a dropped local file's path, taken from the URL's own
// percent-encoding so that no byte is lost; empty for other URLs.
std::string DroppedPathBytes(const QUrl& url);
// The absolute folder a path lies in.
QString AbsoluteFolderOf(const std::string& path);

} // namespace brindle::ui
