#pragma once
// The install launcher: expands the installer and its library from the
// archives beside the launcher into a private temporary folder, runs the
// installer with the script's path, waits for it and cleans up.

#include <functional>
#include <string>

namespace brindle {

// The file-name part of a path: what follows its last '/'.
std::string FileNamePart(const std::string& path);
// The path with its file-name part replaced.
std::string WithFileName(const std::string& path, const std::string& name);
// The path with its extension replaced by ".INF", from the first '.' of the
// file-name part; a name without '.' gets ".INF" appended.
std::string ScriptPathFor(const std::string& launcherPath);
// `name` in the launcher's folder; when no file has exactly that name, the
// one file whose name matches it in any letter case, if there is exactly one.
std::string FindBeside(const std::string& launcherPath, const std::string& name);

struct LauncherPlatform {
    // Shows an error message (caption "Quarlset", stop icon, OK).
    std::function<void(const std::string& text)> showError;
    // True once a quit request (a signal) has arrived. Before the installer
    // starts, a quit removes what was expanded and starts nothing; while it
    // runs, the launcher stops waiting and leaves the files.
    std::function<bool()> quitRequested;
    // Folder for the private temporary folder.
    std::string temporaryFolder = "/tmp";
    // Time between two looks at the running installer.
    int pollMilliseconds = 50;
};

// Runs the whole flow; the exit status is always 0.
int RunLauncher(const std::string& launcherPath, const LauncherPlatform& platform);

} // namespace brindle
