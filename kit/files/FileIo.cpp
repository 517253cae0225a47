#include "FileIo.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "kit/files/FileChunks.h"
#include "kit/files/FileKind.h"
#include "kit/files/FileReplacement.h"
#include "kit/files/InstalledProgram.h"

namespace brindle {

FileContent ReadWholeFile(const std::string& path) {
    FileContent content;
    FileChunks file(path);
    // Room for the whole file and one byte more, so that the read which
    // finds the end does not make the text grow to twice the file's size.
    if (file.Ok()) content.data.reserve(file.SizeHint() + 1);
    for (;;) {
        const std::size_t room = content.data.capacity() - content.data.size();
        if (file.ReadMore(content.data, room > 0 ? room : std::size_t{1} << 16) == 0) break;
    }
    if (!file.Ok()) {
        content.missing = file.Missing();
        content.error = file.Error();
        content.data.clear();
        return content;
    }
    content.ok = true;
    return content;
}

std::string WriteFileAtomically(const std::string& path, std::string_view data) {
    FileReplacement replacement(path);
    if (const std::string error = replacement.Write(data); !error.empty()) return error;
    return replacement.Commit();
}

std::string WriteFileAtomically(const std::string& path, const ByteWriter& content) {
    if (!content.Ok()) return "cannot write \"" + path + "\": " + content.Error();
    return WriteFileAtomically(path, std::string_view(content.Data()));
}

std::string SettingsPathFor(const std::string& programPath) {
    const std::size_t slash = programPath.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = programPath.find_last_of('.');
    const std::string beside = (dot == std::string::npos || dot <= nameStart)
                                   ? programPath + ".set"
                                   : programPath.substr(0, dot + 1) + "set";
    const std::string folder = slash == std::string::npos ? "." : programPath.substr(0, slash + 1);
    // An installed program never writes into the install (InstalledProgram.h).
    if (!IsInstalledProgram(programPath) && ::access(folder.c_str(), W_OK) == 0) return beside;

    std::string config;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/') {
        config = xdg;
    } else if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        config = std::string(home) + "/.config";
    } else {
        // Without a home the user has no folder of their own; the root of the
        // file system is no place for it, so the settings are not kept.
        std::fprintf(stderr, "%s: HOME is not set: the settings are not kept\n",
                     programPath.substr(nameStart).c_str());
        return {};
    }
    ::mkdir(config.c_str(), 0700);
    config += "/brindle";
    ::mkdir(config.c_str(), 0700);
    return config + "/" + beside.substr(nameStart);
}

} // namespace brindle
