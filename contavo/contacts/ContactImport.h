#pragma once
// Importing a contacts file (vCard or CSV) into a new book, in the steps a
// preview dialog takes:
//
//   ContactLayout layout = DetectLayout(bytes, fileName);   // shown, changeable
//   ContactSource source;
//   std::string error = ReadContactFile(bytes, layout, source);  // again after each change
//   source.columns[k].target = Target::City;                // the user's mapping
//   std::vector<ConvertedRecord> shown = PreviewRecords(source, 20);
//   ContactImport imported = ImportContacts(source);        // on OK
//
// Records are filed by name; of records with equal names the file's order
// is kept, so that a book written out and read back is the same book.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contavo/addressbook/RecordList.h"
#include "contavo/contacts/ContactLoss.h"
#include "contavo/contacts/ContactMapping.h"
#include "contavo/contacts/ContactSource.h"
#include "contavo/contacts/UnicodeText.h"

namespace brindle {

enum class ContactFormat { VCard, Csv };

struct ContactLayout {
    ContactFormat format = ContactFormat::VCard;
    std::string encoding = "UTF-8"; // an ICU name (see UnicodeText.h)
    char delimiter = ',';           // CSV: ',', ';' or '\t'
    bool header = true;             // CSV: the first line holds the column names
};

// The format a file name's extension says: .vcf and .vcard are vCard, .csv
// is CSV (in any case); nothing for any other name.
std::optional<ContactFormat> FormatOfName(std::string_view fileName);

// Everything as detected: the format from the name, else from the bytes (a
// file that starts with BEGIN:VCARD is vCard, any other CSV); then
// DetectCsvLayout for CSV, or the encoding alone for vCard.
ContactLayout DetectLayout(std::string_view bytes, std::string_view fileName);
// The encoding (byte-order mark; UTF-8 when valid; else Windows-1252), and
// for CSV in that encoding the delimiter and whether the first row names
// the columns: for a dialog whose user changed the format.
ContactLayout DetectLayout(std::string_view bytes, ContactFormat format);
// The delimiter and header of CSV bytes read in `encoding`, for a dialog
// whose user changed the encoding.
void DetectCsvLayout(std::string_view bytes, ContactLayout& layout);

// Reads the file as the layout says into `source` (which is emptied first;
// its eachRecord and file stay).
// An empty text on success, otherwise why the file cannot be read so.
std::string ReadContactFile(std::string_view bytes, const ContactLayout& layout,
                            ContactSource& source);

// The first `count` records (or all when fewer) as they will be filed, with
// what each loses, in file order.
std::vector<ConvertedRecord> PreviewRecords(const ContactSource& source, std::size_t count);

struct LossyRecord {
    std::size_t number = 0; // in the file, 1-based
    std::string name;       // its display name, UTF-8
    std::vector<Loss> losses;
};

struct ContactImport {
    RecordList records; // filed by name
    LossTally losses;
    // The records that lost something, in file order; at most the number
    // asked for are kept (the tally counts them all).
    std::vector<LossyRecord> lossyRecords;
    bool outOfMemory = false; // then records is empty
};

// Converts and files every record. `everyTenth` is told the number of every
// tenth record converted. Never throws for want of memory.
ContactImport ImportContacts(const ContactSource& source, std::size_t keepLossyRecords = 1000,
                             const std::function<void(std::int64_t)>& everyTenth = {});

// Reads and files in one pass, each record converted as soon as it is read,
// with the targets the reader suggests: an import without a preview, which
// holds one record of the file at a time besides the book. What it files
// and tells is what ReadContactFile and ImportContacts give. When the file
// cannot be read, `error` says why and nothing is filed.
ContactImport ImportContactFile(std::string_view bytes, const ContactLayout& layout,
                                std::string& error, std::size_t keepLossyRecords = 1000,
                                const std::function<void(std::int64_t)>& everyTenth = {});

// ImportContactFile for a vCard file read a piece at a time through `more`
// (see ReadVCardPieces): memory holds the book, the card being read and a
// piece of the file, never the whole file. What it files and tells is what
// ImportContactFile gives for the whole file's bytes in that encoding.
ContactImport ImportVCardPieces(const MoreBytes& more, const std::string& encoding,
                                std::string& error, std::size_t keepLossyRecords = 1000,
                                const std::function<void(std::int64_t)>& everyTenth = {});

// A record's loss in one line for the user: `record 3 ("Lee, Ann"): more
// e-mail addresses than Email1 and Email2: c@example.com`.
std::string LossyRecordText(const LossyRecord& record);

// The title of the book made from a file: its name with the extension
// replaced by WAB ("PEOPLE.vcf" gives "PEOPLE.WAB"; "PEOPLE" "PEOPLE.WAB").
std::string BookTitleFor(std::string_view fileName);

} // namespace brindle
