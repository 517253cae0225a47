#pragma once
// Whole-file reading and the safe way of replacing a file: the new content goes
// to a temporary file in the same folder, which is renamed over the target only
// once it is complete, so that a failed or interrupted save leaves the old file.

#include <string>
#include <string_view>

#include "kit/format/ByteStream.h"

namespace brindle {

struct FileContent {
    bool ok = false;
    std::string data;
    std::string error; // readable reason when !ok
};

FileContent ReadWholeFile(const std::string& path);

// Returns an empty text on success, otherwise a readable reason.
std::string WriteFileAtomically(const std::string& path, std::string_view data);

// Writes what a ByteWriter built, or tells why it could not build it.
std::string WriteFileAtomically(const std::string& path, const ByteWriter& content);

// Where a program keeps its settings file: beside the program, named after it
// with its extension replaced by "set" ("contavo" gets "contavo.set"), when
// that folder is writable; otherwise in $XDG_CONFIG_HOME/brindle/ (default
// ~/.config/brindle/), which is made when missing.
std::string SettingsPathFor(const std::string& programPath);

} // namespace brindle
