#pragma once
// Whole-file reading and the safe way of replacing a file: the new content goes
// to a temporary file beside the real target (symbolic links followed), which
// is renamed over it only once it is complete, so that a failed or
// interrupted save leaves the old file. Files the user may not write are
// refused (see FileReplacement.h).

#include <string>
#include <string_view>

#include "kit/format/ByteStream.h"

namespace brindle {

struct FileContent {
    bool ok = false;
    bool missing = false; // !ok because nothing exists at the path
    std::string data;
    std::string error; // readable reason when !ok
};

// Reads a regular file; a folder, device, pipe or socket is refused with the
// reason rather than read.
FileContent ReadWholeFile(const std::string& path);

// Returns an empty text on success, otherwise a readable reason.
std::string WriteFileAtomically(const std::string& path, std::string_view data);

// Writes what a ByteWriter built, or tells why it could not build it.
std::string WriteFileAtomically(const std::string& path, const ByteWriter& content);

// Where a program keeps its settings file: beside the program, named after it
// with its extension replaced by "set" ("contavo" gets "contavo.set"), when
// that folder is writable; otherwise in $XDG_CONFIG_HOME/brindle/ (default
// ~/.config/brindle/), which is made when missing. Empty, with a word on
// standard error, when that folder has no place either (no HOME): the
// settings are then neither read nor written.
std::string SettingsPathFor(const std::string& programPath);

} // namespace brindle
