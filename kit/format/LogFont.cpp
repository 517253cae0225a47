/*
 * Moves fonts between memory and their fixed file layout, field by field and in the same order
 * both ways. A LOGFONT takes five 16-bit numbers, eight single bytes and a 32-byte name; a font
 * record adds three more 16-bit numbers. The marker in lfHeight alone tells whether a record has a
 * font.
 */
#include "LogFont.h"

#include <algorithm>

namespace brindle {

std::string LOGFONT::FaceName() const {
    const auto end = std::find(lfFaceName.begin(), lfFaceName.end(), '\0');
    return std::string(lfFaceName.begin(), end);
}

void LOGFONT::SetFaceName(const std::string& name) {
    // Cleared first so that nothing of a longer former name remains: all 32 bytes are written to
    // the file and compared. Copying at most 31 keeps the last one zero.
    lfFaceName.fill('\0');
    std::copy_n(name.begin(), std::min<std::size_t>(name.size(), lfFaceName.size() - 1),
                lfFaceName.begin());
}

LOGFONT HelvLogFont(std::int16_t height) {
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = 400;
    font.SetFaceName("Helv");
    return font;
}

LOGFONT ReadLogFont(ByteReader& in) {
    LOGFONT f;
    f.lfHeight = in.I16();
    f.lfWidth = in.I16();
    f.lfEscapement = in.I16();
    f.lfOrientation = in.I16();
    f.lfWeight = in.I16();
    f.lfItalic = in.U8();
    f.lfUnderline = in.U8();
    f.lfStrikeOut = in.U8();
    f.lfCharSet = in.U8();
    f.lfOutPrecision = in.U8();
    f.lfClipPrecision = in.U8();
    f.lfQuality = in.U8();
    f.lfPitchAndFamily = in.U8();
    // Bytes gives exactly 32 bytes or, on a failed read, none; the copy then fits, or leaves the
    // name all zeros.
    const std::string face = in.Bytes(f.lfFaceName.size());
    std::copy(face.begin(), face.end(), f.lfFaceName.begin());
    return f;
}

void WriteLogFont(ByteWriter& out, const LOGFONT& f) {
    out.I16(f.lfHeight);
    out.I16(f.lfWidth);
    out.I16(f.lfEscapement);
    out.I16(f.lfOrientation);
    out.I16(f.lfWeight);
    out.U8(f.lfItalic);
    out.U8(f.lfUnderline);
    out.U8(f.lfStrikeOut);
    out.U8(f.lfCharSet);
    out.U8(f.lfOutPrecision);
    out.U8(f.lfClipPrecision);
    out.U8(f.lfQuality);
    out.U8(f.lfPitchAndFamily);
    out.Bytes(std::string_view(f.lfFaceName.data(), f.lfFaceName.size()));
}

FontRecord FontRecord::NoFont() {
    FontRecord record;
    record.font.lfHeight = NoFontMarker;
    return record;
}

FontRecord ReadFontRecord(ByteReader& in) {
    FontRecord record;
    record.font = ReadLogFont(in);
    record.chosen = in.U16();
    record.colour = in.U16();
    record.pointSize = in.I16();
    return record;
}

void WriteFontRecord(ByteWriter& out, const FontRecord& record) {
    if (record.HasFont()) {
        WriteLogFont(out, record.font);
    } else {
        // A fresh LOGFONT, so that values left in the record's other font fields do not reach the
        // file. The three numbers after it are still written as they stand.
        LOGFONT blank;
        blank.lfHeight = NoFontMarker;
        WriteLogFont(out, blank);
    }
    out.U16(record.chosen);
    out.U16(record.colour);
    out.I16(record.pointSize);
}

} // namespace brindle
