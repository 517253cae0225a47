// Writes the fuzz targets' seed corpus: a few small, valid files of each
// kind, made by the project's own writers, one folder per target.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "contavo/addressbook/BookFile.h"
#include "contavo/contacts/CsvWriter.h"
#include "contavo/contacts/VCardWriter.h"
#include "contavo/exchange/DelimitedText.h"
#include "contavo/settings/SettingsFile.h"
#include "launcher/archive/Compressor.h"
#include "launcher/archive/Packer.h"
#include "notavo/database/DatabaseFile.h"

using namespace brindle;
namespace fs = std::filesystem;

namespace {

// Creating a folder that already exists is no error, so each seed can name its folder again.
// Binary mode keeps CR LF and Ctrl-Z bytes exactly as given, and the temporary stream is flushed
// and closed when the statement ends.
void Put(const fs::path& folder, const std::string& name, const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << bytes;
}

// The two order lines differ in few characters, which gives the compressor a repeat to find. The
// line breaks also make this a multi-line note for the records and the database.
std::string Letter() {
    return "Dear Sir,\r\nthe order of 12 May arrived.\r\nthe order of 14 May did not.\r\n";
}

// Only odd k gets a city and only k == 1 a note: Records(3) holds empty, filled and empty cities,
// the years 1990 to 1992 and one multi-line note, while Records(1) has neither city nor note.
RecordList Records(int count) {
    RecordList records;
    for (int k = 0; k < count; ++k) {
        ContactRecord record = BlankRecord();
        record[LastName] = "Name" + std::to_string(k);
        record[FirstName] = "First";
        record[City] = k % 2 ? "Bath" : "";
        record[Notes] = k == 1 ? Letter() : "";
        record.year = static_cast<std::uint16_t>(1990 + k);
        record.month = 5;
        record.day = 2;
        records.Append(record);
    }
    return records;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const fs::path root = argv[1];
    for (const int count : {0, 1, 3})
        Put(root / "book", "records" + std::to_string(count) + ".wab",
            SerializeBook(Records(count), FontRecord::NoFont()).Data());

    Settings settings;
    Put(root / "settings", "defaults.set", SerializeSettings(settings).Data());
    settings.currentLabelForm = "Avery 5160";
    settings.labelUnits = 0;
    settings.delimiter = 1;
    Put(root / "settings", "chosen.set", SerializeSettings(settings).Data());

    // One database serves both seeds, so the empty one has to be written before the category and
    // items are added.
    InfoDatabase db;
    Put(root / "database", "empty.dab", SerializeDatabase(db).Data());
    Category* home = db.AddCategory("Home");
    home->keyWords.entries = {"bills", "car"};
    db.AddItem("Insurance", "Renew in May", "car bills", Date{1994, 5, 2});
    db.AddItem("Letter", Letter(), "", Date{1995, 1, 9});
    Put(root / "database", "filled.dab", SerializeDatabase(db).Data());

    PackOptions stored;
    stored.compress = false;
    stored.memberName = "README.TXT";
    PackOptions chunked;
    // The member packed with this is the letter twice, 142 bytes, so it is well over one chunk.
    chunked.chunkSize = 40;
    chunked.memberName = "LETTER.TXT";
    Put(root / "archive", "stored.arc", PackArchive(Letter(), stored).front());
    Put(root / "archive", "compressed.arc", PackArchive(Letter(), {}).front());
    Put(root / "archive", "chunks.arc", PackArchive(Letter() + Letter(), chunked).front());
    Put(root / "archive", "empty.arc", PackArchive("", stored).front());

    // The expander target reads a compressed stream, so its seeds go through Compress; the
    // compressor target does the compressing itself and gets plain text.
    Put(root / "expander", "empty", Compress(""));
    Put(root / "expander", "letter", Compress(Letter()));
    Put(root / "expander", "repeats", Compress(std::string(300, 'a') + Letter() + Letter()));
    Put(root / "compressor", "letter", Letter());
    Put(root / "compressor", "repeats",
        std::string(70, ' ') + std::string(300, 'a') + Letter() + Letter());
    Put(root / "letter", "crlf.txt", Letter());
    // Mixes LF, a lone CR and CR LF with an overlong line and text after a Ctrl-Z. The last
    // literal stands apart because the hex escape would otherwise take in the "a" and "f" of
    // "after".
    Put(root / "letter", "mixed.txt",
        "Dear <<First Name>>,\nline\rline\r\n" + std::string(300, 'x') + "\x1A" + "after");

    Put(root / "vcard", "written.vcf", WriteVCards(Records(3)));
    // The first card has bare parameters, a group prefix and a quoted-printable note continued by
    // a trailing "="; the second has no N, a quoted type list and a folded line.
    Put(root / "vcard", "version21.vcf",
        "BEGIN:VCARD\r\nVERSION:2.1\r\nN;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;"
        "J\r\n"
        "item1.ADR;WORK;PREF:;Suite 5;1 Main St;Bath;;;\r\nTEL;WORK;FAX:1\r\nTEL:2\r\n"
        "EMAIL;INTERNET:a@x\r\nEMAIL;PREF:b@x\r\nNOTE;QUOTED-PRINTABLE:a=0D=0Ab=\r\nc\r\n"
        "END:VCARD\r\nBEGIN:VCARD\r\nVERSION:4.0\r\nFN:Ann Lee\r\n"
        "TEL;VALUE=uri;TYPE=\"work,fax\":tel:+1\r\nNOTE:fold\r\n ed\\n\\,\r\nEND:VCARD\r\n");
    Put(root / "csv", "written.csv", WriteCsv(Records(3)));
    // Quoted fields hold a line break and doubled quotes: the last one reads as say "hi".
    Put(root / "csv", "mail.csv",
        "First Name,Last Name,Primary Email,Work Phone,Home Phone,Home Address,Work "
        "Address,Notes\r\n"
        "Ann,Lee,a@x,1,2,\"2 Elm\",\"1 Main\r\nSuite 5\",\"say \"\"hi\"\"\"\r\n");
    Put(root / "csv", "google.csv",
        "Name,Phone 1 - Type,Phone 1 - Value,E-mail 1 - Value\nAnn Lee,Work Fax,1,a@x ::: b@x\n");
    // A piece size byte (16, commas; 0x47: 8, tabs) and a columns byte
    // (0xE0: eight columns from Last Name on), then the text.
    ExportLayout layout;
    layout.columns = {"Last Name", "First Name", "Notes", "Num", "Date", "CheckBox1", "City"};
    Put(root / "delimited", "exported.txt",
        std::string("\x0F\xE0") + ExportText(Records(3), layout));
    // 0x61 gives 1 + 3 = 4 columns, starting at index 1 and stepping by three: First Name, Date,
    // City, Notes. The six-field first line is thus longer than the layout and "Kim" shorter.
    Put(root / "delimited", "lines.txt",
        "\x47\x61Lee\tAnn\t\t-12.5\t1/2/93\tTRUE\r\nKim\r\rx\ny\x1Az\r\n");
    return 0;
}
