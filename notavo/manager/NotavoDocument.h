#pragma once
// One open database as its window keeps it: the content, the file it came
// from, the number an untitled window shows, and the changed mark.

#include <cstdint>
#include <string>

#include "kit/files/FileIdentity.h"
#include "notavo/database/InfoDatabase.h"

namespace brindle {

struct NotavoDocument {
    InfoDatabase database;
    std::string path;  // empty until the database has a file
    std::string title; // what the caption shows; empty for a new database
    // The file as it was when the database was read from it or last saved.
    FileIdentity file;
    std::uint16_t untitledNumber = 1;
    bool changed = false;

    // The title, or "Untitled #" and the number.
    std::string Caption() const;
    // "Save changes to file "PATH?"", the path cut so that the text before
    // the question mark holds at most 230 characters.
    std::string SaveQuestion() const;
};

} // namespace brindle
