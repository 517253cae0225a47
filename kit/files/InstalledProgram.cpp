#include "InstalledProgram.h"

namespace brindle {

namespace {

// The last part of a path, trailing slashes left aside.
std::string LastPart(std::string path) {
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string InstallProgramFolderName() {
    // The build passes the install layout's program folder (GNUInstallDirs);
    // it is "bin" unless the packager chose otherwise.
    return LastPart(BRINDLE_INSTALL_BINDIR);
}

bool IsInstalledProgram(const std::string& programPath) {
    const std::size_t slash = programPath.find_last_of('/');
    if (slash == std::string::npos) return false;
    return LastPart(programPath.substr(0, slash)) == InstallProgramFolderName();
}

} // namespace brindle
