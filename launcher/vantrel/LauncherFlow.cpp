/*
 * Expands an installer and its library from archives beside the launcher into a private temporary
 * folder, runs the installer and cleans up after it. RunLauncher goes through these steps in order
 * and asks for a quit request after each expansion. Workspace gathers the paths as they come into
 * being, so one Remove call fits every early exit. RunLauncher returns 0 in all cases; failures
 * reach the user only through showError.
 */
#include "LauncherFlow.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <spawn.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "launcher/archive/ErrorTexts.h"
#include "launcher/archive/ExtractArchive.h"

extern char** environ;

namespace brindle {

namespace {

// Follows links and accepts anything but a folder. It only chooses between two error messages.
bool IsPlainFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// The first snprintf only measures. The string gets one more byte for the terminating zero, which
// the resize then drops. The pattern must hold exactly one %s.
std::string Format(const char* pattern, const std::string& text) {
    const int size = std::snprintf(nullptr, 0, pattern, text.c_str());
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::snprintf(out.data(), out.size(), pattern, text.c_str());
    out.resize(static_cast<std::size_t>(size));
    return out;
}

std::string StartFailureText(int code) {
    char text[80];
    std::snprintf(text, sizeof text, "Unable to start installer.  DOS error #%d.", code);
    return text;
}

// The private folder of one run and the two files expanded into it.
struct Workspace {
    std::string folder;
    std::string installer;
    std::string library;

    // The files go first because rmdir removes only an empty folder. Paths not set yet are
    // skipped, so this can be called at any stage.
    void Remove() const {
        if (!library.empty()) ::unlink(library.c_str());
        if (!installer.empty()) ::unlink(installer.c_str());
        if (!folder.empty()) ::rmdir(folder.c_str());
    }
};

// Waits for the installer without blocking; false when a quit request came.
bool WaitFor(pid_t child, const LauncherPlatform& platform) {
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        // An error other than EINTR, such as no such child, counts as finished; otherwise the loop
        // would go on polling for a process it can never collect.
        if (done == child || (done < 0 && errno != EINTR)) return true;
        if (platform.quitRequested && platform.quitRequested()) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(platform.pollMilliseconds));
    }
}

} // namespace

std::string FileNamePart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Without a slash in the path the result is the bare name, relative to the current folder.
std::string WithFileName(const std::string& path, const std::string& name) {
    return path.substr(0, path.size() - FileNamePart(path).size()) + name;
}

// Cuts at the first dot of the file name, not the last, and ignores dots in folder names:
// "/opt/a.b/SETUP.X.EXE" gives "/opt/a.b/SETUP.INF".
std::string ScriptPathFor(const std::string& launcherPath) {
    const std::size_t nameStart = launcherPath.size() - FileNamePart(launcherPath).size();
    const std::size_t dot = launcherPath.find('.', nameStart);
    return (dot == std::string::npos ? launcherPath : launcherPath.substr(0, dot)) + ".INF";
}

std::string FindBeside(const std::string& launcherPath, const std::string& name) {
    const std::string exact = WithFileName(launcherPath, name);
    struct stat info {};
    // lstat does not follow links, so even a dangling link with the exact name is taken before any
    // other spelling is looked for.
    if (::lstat(exact.c_str(), &info) == 0) return exact;
    const std::string folder = WithFileName(launcherPath, ".");
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return exact;
    std::vector<std::string> matches;
    while (const dirent* entry = ::readdir(dir))
        if (::strcasecmp(entry->d_name, name.c_str()) == 0) matches.emplace_back(entry->d_name);
    ::closedir(dir);
    // "install.bin" is found for "INSTALL.BIN", but if "Install.bin" is there too the choice is
    // ambiguous, and the exact path is returned, as it is when nothing matches.
    return matches.size() == 1 ? WithFileName(launcherPath, matches.front()) : exact;
}

int RunLauncher(const std::string& launcherPath, const LauncherPlatform& platform) {
    RegisterArchiveErrorTexts();
    const auto show = [&](const std::string& text) {
        if (platform.showError) platform.showError(text);
    };
    const auto quit = [&] { return platform.quitRequested && platform.quitRequested(); };
    // A quit request stops a long expansion at its next block; until the
    // installer runs, quitting cleans up and starts nothing.
    const ExtractionCallback untilQuit = [&](char*, std::uint16_t, const ArchiveHeader&,
                                             std::uint16_t, std::uint32_t) { return !quit(); };

    // A private folder: nobody else can plant a file or link where the
    // installer and its library are expanded.
    Workspace work;
    std::string folderTemplate = platform.temporaryFolder + "/vantrel.XXXXXX";
    if (::mkdtemp(folderTemplate.data()) == nullptr) {
        show(StartFailureText(errno));
        return 0;
    }
    work.folder = folderTemplate;
    std::string installerTemplate = work.folder + "/INSXXXXXX";
    const int fd = ::mkstemp(installerTemplate.data());
    if (fd < 0) {
        // errno is read before Remove, whose own calls could change it.
        show(StartFailureText(errno));
        work.Remove();
        return 0;
    }
    ::close(fd);
    work.installer = installerTemplate;

    const std::string archivePath = FindBeside(launcherPath, "INSTALL.BIN");
    const std::int16_t result = ExtractArchive(archivePath, work.installer, untilQuit, 0);
    // Tested before the result, because a quit makes the callback refuse and the extraction fail,
    // which would otherwise show an error. This relies on quitRequested still answering true when
    // asked again.
    if (quit()) {
        work.Remove();
        return 0;
    }
    if (result != 0) {
        work.Remove();
        show(IsPlainFile(archivePath) ? StartFailureText(result)
                                      : Format("Unable to access file \"%s\".", archivePath));
        return 0;
    }

    // A missing or damaged library does not stop the installer.
    work.library = WithFileName(work.installer, "QUARL3D.DLL");
    // The result is ignored on purpose. The path was stored beforehand, so Remove also takes a
    // partly written library.
    ExtractArchive(FindBeside(launcherPath, "QUARL3D.BIN"), work.library, untilQuit, 0);
    if (quit()) {
        work.Remove();
        return 0;
    }

    const std::string scriptArgument = "/I:" + ScriptPathFor(launcherPath);
    struct stat info {};
    // mkstemp creates the file without execute permission, so the owner's read and execute bits
    // are added to whatever mode it has now.
    if (::stat(work.installer.c_str(), &info) == 0)
        ::chmod(work.installer.c_str(), (info.st_mode | S_IRUSR | S_IXUSR) & 07777);
    std::vector<char*> argv = {work.installer.data(), const_cast<char*>(scriptArgument.c_str()),
                               nullptr};
    pid_t child = 0;
    // posix_spawn returns the error number itself, so any value but 0 means that no child was
    // started.
    if (::posix_spawn(&child, work.installer.c_str(), nullptr, nullptr, argv.data(), environ) !=
        0) {
        work.Remove(); // no message for an installer that cannot start
        return 0;
    }
    // After a quit request the installer may still be running from this folder, so the files are
    // left in place.
    if (WaitFor(child, platform)) work.Remove();
    return 0;
}

} // namespace brindle
