#pragma once
// One open address book: its records, file, title, untitled number, changed
// flag and window font.

#include <cstdint>
#include <string>

#include "contavo/addressbook/RecordList.h"
#include "kit/files/FileIdentity.h"
#include "kit/format/LogFont.h"

namespace brindle {

struct AddressBook {
    RecordList records;
    // The file's path and title in the platform's own encoding (not file
    // content): the path is empty while the book has no file.
    std::string path;
    std::string title;
    // The file as it was when the book was read from it or last saved to it.
    FileIdentity file;
    std::uint16_t untitledNumber = 1;
    bool changed = false;
    FontRecord windowFont = FontRecord::NoFont();

    // The title, or "Untitled #" and the number cut to 13 characters.
    std::string Caption() const {
        return title.empty() ? ("Untitled #" + std::to_string(untitledNumber)).substr(0, 13)
                             : title;
    }
    // The question asked before closing a changed book.
    std::string SaveQuestion() const {
        return "Save changes to file \"" +
               (path.empty() ? "Untitled #" + std::to_string(untitledNumber) : path) + "?\"";
    }
};

} // namespace brindle
