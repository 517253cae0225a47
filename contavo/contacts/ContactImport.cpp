#include "ContactImport.h"

#include <algorithm>
#include <new>
#include <utility>

#include "contavo/contacts/CsvReader.h"
#include "contavo/contacts/CsvRows.h"
#include "contavo/contacts/UnicodeText.h"
#include "contavo/contacts/VCardReader.h"
#include "kit/text/Cp1252.h"

namespace brindle {

namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string_view BaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

bool LooksLikeVCard(std::string_view bytes) {
    const DetectedEncoding encoding = DetectEncoding(bytes);
    std::string text;
    if (IsAsciiCompatible(encoding.name)) {
        text = std::string(bytes.substr(encoding.bomLength, 64));
    } else {
        TextDecoder decoder;
        decoder.Decode(bytes.substr(encoding.bomLength, 256), encoding.name, text);
    }
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start != std::string::npos && LowerCase(text.substr(start, 11)) == "begin:vcard";
}

} // namespace

std::optional<ContactFormat> FormatOfName(std::string_view fileName) {
    const std::string_view name = BaseName(fileName);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string extension = LowerCase(name.substr(dot + 1));
    if (extension == "vcf" || extension == "vcard") return ContactFormat::VCard;
    if (extension == "csv") return ContactFormat::Csv;
    return std::nullopt;
}

void DetectCsvLayout(std::string_view bytes, ContactLayout& layout) {
    bytes.remove_prefix(BomLength(bytes, layout.encoding));
    // The first lines are enough to tell.
    std::string head;
    TextDecoder decoder;
    if (!decoder.Decode(bytes.substr(0, 64 * 1024), layout.encoding, head)) return;
    layout.delimiter = DetectDelimiter(head);
    layout.header = FirstRowNamesColumns(head, layout.delimiter);
}

ContactLayout DetectLayout(std::string_view bytes, ContactFormat format) {
    ContactLayout layout;
    layout.format = format;
    layout.encoding = DetectEncoding(bytes).name;
    if (format == ContactFormat::Csv) DetectCsvLayout(bytes, layout);
    return layout;
}

ContactLayout DetectLayout(std::string_view bytes, std::string_view fileName) {
    const ContactFormat format = FormatOfName(fileName).value_or(
        LooksLikeVCard(bytes) ? ContactFormat::VCard : ContactFormat::Csv);
    return DetectLayout(bytes, format);
}

std::string ReadContactFile(std::string_view bytes, const ContactLayout& layout,
                            ContactSource& source) {
    source.columns.clear();
    source.records.clear();
    source.values.clear();
    source.texts.clear();
    if (!IsKnownEncoding(layout.encoding)) return "the encoding " + layout.encoding + " is unknown";
    if (layout.format == ContactFormat::VCard) return ReadVCards(bytes, layout.encoding, source);
    return ReadCsv(bytes, layout.encoding, layout.delimiter, layout.header, source);
}

std::vector<ConvertedRecord> PreviewRecords(const ContactSource& source, std::size_t count) {
    RecordConverter converter(source);
    std::vector<ConvertedRecord> shown;
    for (std::size_t k = 0; k < std::min(count, source.records.size()); ++k)
        shown.push_back(converter.Convert(k));
    return shown;
}

namespace {

// Converts and files the records of a source one by one, in file order.
class Importer {
public:
    Importer(const ContactSource& source, std::size_t keepLossyRecords,
             const std::function<void(std::int64_t)>& everyTenth)
        : converter_(source), filing_(imported_.records), keep_(keepLossyRecords),
          everyTenth_(everyTenth) {}

    void File(std::size_t index) {
        // Filed from views of the source's texts, which stay while it is.
        converter_.Convert(index, converted_, view_);
        if (!converted_.losses.empty()) {
            // The texts that are views of the source's, for the name told.
            for (std::size_t f = 0; f < view_.texts.size(); ++f)
                if (view_.texts[f].data() != converted_.record.texts[f].data())
                    converted_.record.texts[f].assign(view_.texts[f]);
            imported_.losses.Add(converted_.losses);
            if (imported_.lossyRecords.size() < keep_)
                imported_.lossyRecords.push_back({converted_.number,
                                                  Utf8FromCp1252(DisplayName(converted_.record)),
                                                  std::move(converted_.losses)});
        }
        filing_.Add(view_);
        if (++filed_ % 10 == 0 && everyTenth_) everyTenth_(filed_);
    }

    ContactImport Finish() {
        filing_.Finish();
        return std::move(imported_);
    }

private:
    ContactImport imported_;
    RecordConverter converter_;
    RecordList::BulkFiling filing_;
    ConvertedRecord converted_;
    RecordView view_;
    std::size_t keep_;
    const std::function<void(std::int64_t)>& everyTenth_;
    std::int64_t filed_ = 0;
};

ContactImport OutOfMemory() {
    ContactImport imported;
    imported.outOfMemory = true;
    return imported;
}

} // namespace

ContactImport ImportContacts(const ContactSource& source, std::size_t keepLossyRecords,
                             const std::function<void(std::int64_t)>& everyTenth) {
    try {
        Importer importer(source, keepLossyRecords, everyTenth);
        for (std::size_t k = 0; k < source.records.size(); ++k)
            importer.File(k);
        return importer.Finish();
    } catch (const std::bad_alloc&) {
        return OutOfMemory();
    }
}

namespace {

// Files each record as soon as `read` has read it into the source, the one
// record the source then holds.
ContactImport ImportAsRead(const std::function<std::string(ContactSource&)>& read,
                           std::string& error, std::size_t keepLossyRecords,
                           const std::function<void(std::int64_t)>& everyTenth) {
    try {
        ContactSource source;
        Importer importer(source, keepLossyRecords, everyTenth);
        source.eachRecord = [&](const ContactSource&) { importer.File(0); };
        error = read(source);
        if (!error.empty()) return {};
        source.Finish();
        return importer.Finish();
    } catch (const std::bad_alloc&) {
        error.clear();
        return OutOfMemory();
    }
}

} // namespace

ContactImport ImportContactFile(std::string_view bytes, const ContactLayout& layout,
                                std::string& error, std::size_t keepLossyRecords,
                                const std::function<void(std::int64_t)>& everyTenth) {
    return ImportAsRead(
        [&](ContactSource& source) {
            source.file = bytes;
            return ReadContactFile(bytes, layout, source);
        },
        error, keepLossyRecords, everyTenth);
}

ContactImport ImportVCardPieces(const MoreBytes& more, const std::string& encoding,
                                std::string& error, std::size_t keepLossyRecords,
                                const std::function<void(std::int64_t)>& everyTenth) {
    return ImportAsRead(
        [&](ContactSource& source) { return ReadVCardPieces(more, encoding, source); }, error,
        keepLossyRecords, everyTenth);
}

std::string LossyRecordText(const LossyRecord& record) {
    std::string text = "record " + std::to_string(record.number) + " (\"" + record.name + "\")";
    const char* separator = ": ";
    for (const Loss& loss : record.losses) {
        text += separator + LossDescription(loss);
        separator = "; ";
    }
    return text;
}

std::string BookTitleFor(std::string_view fileName) {
    const std::string_view name = BaseName(fileName);
    const std::size_t dot = name.rfind('.');
    return std::string(
               name.substr(0, dot == std::string_view::npos || dot == 0 ? name.size() : dot)) +
           ".WAB";
}

} // namespace brindle
