#pragma once
// Whether a program runs as installed: from the program folder of an install
// prefix ("bin", as in /usr/bin, /usr/local/bin or PREFIX/bin), rather than
// from the build tree or a folder of its own that the user copied it into.
// An installed program keeps its settings in the user's configuration
// folder even when it could write beside itself: an install folder is
// shared by everyone and belongs to the package manager.

#include <string>

namespace brindle {

// The name of the folder that holds the programs of an install.
std::string InstallProgramFolderName();

// True when the folder holding `programPath` has that name.
bool IsInstalledProgram(const std::string& programPath);

} // namespace brindle
