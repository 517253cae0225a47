/*
 * Converts Settings to and from a flat run of bytes and moves those bytes to and from disk. Items
 * are found by position alone, so ParseSettings and SerializeSettings must handle the same items
 * in the same order and widths. WriteSettings builds the bytes in memory before the file is
 * replaced.
 */
#include "SettingsFile.h"

#include "kit/files/FileIo.h"

namespace brindle {

namespace {

PrinterFont ReadPrinterFont(ByteReader& in) {
    PrinterFont font;
    font.font = ReadLogFont(in);
    in.U16(); // two bytes without meaning
    font.colour = in.U32();
    font.pointSize = in.I16();
    return font;
}

void WritePrinterFont(ByteWriter& out, const PrinterFont& font) {
    WriteLogFont(out, font.font);
    // Keeps the colour where ReadPrinterFont looks for it; what these two bytes held when read is
    // not carried over.
    out.U16(0);
    out.U32(font.colour);
    out.I16(font.pointSize);
}

} // namespace

Settings ParseSettings(std::string_view data) {
    Settings settings;
    ByteReader in(data);
    settings.currentLabelForm = in.CountedText();

    const std::uint16_t formsType = in.U16();
    if (formsType == TypeObjectCollection) {
        settings.labelForms = ReadLabelFormListBody(in);
    } else if (formsType != TypeNone) {
        // The zeros read from here on replace the defaults: labelUnits ends as 0, not its initial
        // 1.
        in.MarkFailed(); // an object of another type cannot be measured or skipped
    }

    settings.labelFont = ReadPrinterFont(in);
    settings.letterFont = ReadPrinterFont(in);
    settings.labelUnits = in.U8();
    settings.delimiter = in.U8();

    const std::uint16_t fieldsType = in.U16();
    if (fieldsType == TypeSortedTextCollection) {
        settings.rememberedImportFields = ReadSortedTextCollectionBody(in);
    } else if (fieldsType != TypeNone) {
        in.MarkFailed();
    }

    const std::size_t spareStart = in.Offset();
    if (in.U16() != TypeNone) {
        // Leaves the last two bytes for the placement when there is room for them after the type
        // number. With spareStart 100 and 120 bytes of data, end is 118: 18 bytes are kept, and 16
        // are skipped below because U16 has already consumed the type.
        const std::size_t end = data.size() >= spareStart + 4 ? data.size() - 2 : data.size();
        settings.spareObject.assign(data.substr(spareStart, end - spareStart));
        in.Bytes(end - spareStart - 2);
    }

    const std::uint16_t placement = in.U16();
    const bool vertical =
        placement == contavo::CmRightVertical || placement == contavo::CmLeftVertical;
    settings.placement = vertical ? placement : std::uint16_t{contavo::CmHorizontal};
    return settings;
}

Settings ReadSettings(const std::string& path) {
    const FileContent file = ReadWholeFile(path);
    return file.ok ? ParseSettings(file.data) : Settings{};
}

ByteWriter SerializeSettings(const Settings& settings) {
    ByteWriter out;
    out.CountedText(settings.currentLabelForm);
    WriteLabelFormList(out, settings.labelForms);
    WritePrinterFont(out, settings.labelFont);
    WritePrinterFont(out, settings.letterFont);
    out.U8(settings.labelUnits);
    out.U8(settings.delimiter);
    // An absent collection and an empty one stay distinct: only the absent one is written as
    // TypeNone.
    if (settings.rememberedImportFields) {
        WriteSortedTextCollection(out, *settings.rememberedImportFields);
    } else {
        out.U16(TypeNone);
    }
    if (settings.spareObject.empty()) {
        out.U16(TypeNone);
    } else {
        // The kept bytes begin with the object's own type number, so none is written before them.
        out.Bytes(settings.spareObject);
    }
    out.U16(settings.placement);
    return out;
}

std::string WriteSettings(const std::string& path, const Settings& settings) {
    return WriteFileAtomically(path, SerializeSettings(settings));
}

} // namespace brindle
