#pragma once
// The 50-byte Windows logical-font record and the font record that both
// applications store with their documents.

#include <array>
#include <cstdint>
#include <string>

#include "kit/format/ByteStream.h"

namespace brindle {

// lfHeight value meaning "no font chosen"; the rest of the LOGFONT is then
// without meaning and written as zeros.
inline constexpr std::int16_t NoFontMarker = 9336;

struct LOGFONT {
    std::int16_t lfHeight = 0;
    std::int16_t lfWidth = 0;
    std::int16_t lfEscapement = 0;
    std::int16_t lfOrientation = 0;
    std::int16_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    std::array<char, 32> lfFaceName{}; // zero-terminated in a well-formed file

    static constexpr std::size_t Size = 50;

    // The face name up to its first zero byte (or all 32 bytes).
    std::string FaceName() const;
    // Stores up to 31 bytes of the name and zero-fills the rest.
    void SetFaceName(const std::string& name);

    friend bool operator==(const LOGFONT&, const LOGFONT&) = default;
};

// The face the programs draw their own windows in: "Helv", weight 400, of
// the given height.
LOGFONT HelvLogFont(std::int16_t height);

LOGFONT ReadLogFont(ByteReader& in);
void WriteLogFont(ByteWriter& out, const LOGFONT& font);

struct FontRecord {
    LOGFONT font;
    std::uint16_t chosen = 0; // non-zero once a font has been chosen
    std::uint16_t colour = 0; // low 16 bits of the font dialog's colour
    std::int16_t pointSize = 0;

    // The record of a document for which no font has been chosen.
    static FontRecord NoFont();
    bool HasFont() const { return font.lfHeight != NoFontMarker; }

    friend bool operator==(const FontRecord&, const FontRecord&) = default;
};

FontRecord ReadFontRecord(ByteReader& in);
// A record without a font is written as the marker and 48 zero bytes.
void WriteFontRecord(ByteWriter& out, const FontRecord& record);

} // namespace brindle
