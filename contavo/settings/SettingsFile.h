#pragma once
// Contavo's program-wide choices kept between runs, in a file of nine items.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "contavo/commands/ContavoCommands.h"
#include "contavo/labels/LabelForm.h"
#include "kit/format/LogFont.h"
#include "kit/format/TypedObject.h"

namespace brindle {

// A printing font as the settings file keeps it: the LOGFONT, two bytes
// without meaning, a 32-bit colour and the point size.
struct PrinterFont {
    LOGFONT font;
    std::uint32_t colour = 0;
    std::int16_t pointSize = 0;
    friend bool operator==(const PrinterFont&, const PrinterFont&) = default;
};

struct Settings {
    std::string currentLabelForm;                               // item 1
    LabelFormList labelForms;                                   // item 2
    PrinterFont labelFont;                                      // item 3
    PrinterFont letterFont;                                     // item 4
    std::uint8_t labelUnits = 1;                                // item 5: 1 inches, 0 cm
    std::uint8_t delimiter = 0;                                 // item 6: 0 comma, 1 tab
    std::optional<SortedTextCollection> rememberedImportFields; // item 7
    std::string spareObject; // item 8: an object found there, bytes from its type on
    std::uint16_t placement = contavo::CmHorizontal; // item 9: the placement command
};

// Reads the nine items in order; reads after a failure deliver zeros, and a
// placement other than the three commands counts as horizontal. Item 8 is
// never written by Contavo: an object found there cannot be understood, so
// the bytes from its type number up to the last two of the file (the
// placement) are carried through unchanged.
Settings ParseSettings(std::string_view data);

// Missing or unreadable: every item keeps its default.
Settings ReadSettings(const std::string& path);

ByteWriter SerializeSettings(const Settings& settings);
// Returns an empty text on success, otherwise the reason.
std::string WriteSettings(const std::string& path, const Settings& settings);

} // namespace brindle
