/*
 * Turns the bytes of a database file into an InfoDatabase and back. Reading runs front to back
 * through the categories with their key word sets, the items and the font; the first mismatch
 * stores a reason and an offset, and false travels up through the callers. ParseDatabase then
 * empties the database, so no half-read content is handed out. Writing produces the parts in the
 * same order, and WriteDatabase passes the result to the atomic file write.
 */
#include "DatabaseFile.h"

#include "kit/files/FileIo.h"

namespace brindle {

namespace {

// Reads the layout strictly; the first departure stops it with a reason.
class Parser {
public:
    explicit Parser(std::string_view data) : in_(data) {}

    bool Failed() const { return !reason_.empty(); }
    const std::string& Reason() const { return reason_; }
    std::size_t Offset() const { return offset_; }

    bool Database(InfoDatabase& db) {
        std::int16_t count = 0;
        // One count variable serves both lists, since each loop is over before the next header
        // overwrites it. Messages number the entries from 1, hence k + 1.
        if (!ListHeader("the category list", count, db.MutableCategories())) return false;
        for (int k = 0; k < count; ++k)
            if (!CategoryRecord(db, k + 1)) return false;
        if (!ListHeader("the item list", count, db.MutableItems())) return false;
        for (int k = 0; k < count; ++k)
            if (!ItemRecord(db, k + 1)) return false;
        // Noted before the read, so that a file cut short inside the font is reported at the start
        // of that record.
        const std::size_t fontAt = in_.Offset();
        db.font = ReadFontRecord(in_);
        if (!in_.Ok()) return Fail("the file ends inside the font record", fontAt);
        // The font record ends the layout, so even one further byte makes the file invalid.
        if (!in_.AtEnd())
            return Fail(std::to_string(in_.Remaining()) +
                            " bytes are left over after the font record",
                        in_.Offset());
        return true;
    }

private:
    // The result is false in every case, which lets a caller record the failure and leave in one
    // statement.
    bool Fail(std::string reason, std::size_t offset) {
        reason_ = std::move(reason);
        offset_ = offset;
        return false;
    }

    // For reads that ran out of bytes. The offset is the reader's own note of where it failed.
    bool Ended(const std::string& what) {
        return Fail("the file ends inside " + what, in_.FailOffset());
    }

    bool TypeNumber(std::uint16_t expected, const std::string& what) {
        const std::size_t at = in_.Offset();
        const std::uint16_t type = in_.U16();
        // Tested before the comparison, because a number read past the end of the data means
        // nothing.
        if (!in_.Ok()) return Ended(what);
        if (type != expected)
            return Fail("type number " + std::to_string(type) + " where " + what + " (type " +
                            std::to_string(expected) + ") should begin",
                        at);
        return true;
    }

    bool Header(const std::string& what, CollectionHeader& header) {
        const std::size_t at = in_.Offset();
        header = ReadCollectionHeader(in_);
        if (!in_.Ok()) return Ended(what);
        // Comes first so that the cast to size_t further down sees only zero or more.
        if (header.count < 0) return Fail(what + " has a negative count", at);
        // Both upper limits are tested before a caller reserves memory or loops by the count, so a
        // damaged header cannot cause a huge allocation. A count of 12 with a limit of 10 is
        // refused here.
        if (header.count > header.limit)
            return Fail(what + " holds " + std::to_string(header.count) +
                            " entries, more than its capacity of " + std::to_string(header.limit),
                        at);
        if (static_cast<std::size_t>(header.count) > MaxCollectionSize)
            return Fail(what + " holds " + std::to_string(header.count) +
                            " entries, more than the 16380 a list can hold",
                        at);
        return true;
    }

    // Reads the type number and header in front of a list and leaves the caller to read `count`
    // records. The stored capacity is handed to the list so that a later save can write it again.
    template <typename T>
    bool ListHeader(const std::string& what, std::int16_t& count, OrderedList<T>& list) {
        CollectionHeader header;
        if (!TypeNumber(TypeObjectCollection, what) || !Header(what, header)) return false;
        list.SetCapacityFrom(header);
        list.entries.reserve(static_cast<std::size_t>(header.count));
        count = header.count;
        return true;
    }

    bool Text(std::string& text, const std::string& what) {
        text = in_.CountedText();
        return in_.Ok() || Ended(what);
    }

    // The category is built on its own and joins the database only after its last field has been
    // accepted. On an early return the unique_ptr frees it.
    bool CategoryRecord(InfoDatabase& db, int number) {
        const std::string what = "category " + std::to_string(number);
        auto category = std::make_unique<Category>();
        if (!TypeNumber(TypeCategoryRecord, what) || !Text(category->name, what + "'s name"))
            return false;
        const std::string words = what + "'s key word set";
        CollectionHeader header;
        if (!TypeNumber(TypeSortedTextCollection, words) || !Header(words, header)) return false;
        SortedTextCollection& set = category->keyWords;
        set.SetCapacityFrom(header);
        set.entries.reserve(static_cast<std::size_t>(header.count));
        for (int k = 0; k < header.count; ++k) {
            const std::size_t at = in_.Offset();
            std::string word;
            if (!Text(word, words)) return false;
            // Each word must be greater than the one before, which rules out repeats too: after
            // "beta", both "alpha" and "beta" are refused. InfoDatabase::HasKeyWord needs this
            // order for its binary search.
            if (!set.entries.empty() && !(set.entries.back() < word))
                return Fail(words + " is not in ascending order without repeats at key word " +
                                std::to_string(k + 1),
                            at);
            set.entries.push_back(std::move(word));
        }
        // The flag is stored behind the words, not in the header, so it can only be tested after
        // the loop. Any value but 0 would permit repeats, which the loop has just refused.
        const std::size_t flagAt = in_.Offset();
        set.duplicates = in_.U8();
        if (!in_.Ok()) return Ended(words);
        if (set.duplicates != 0)
            return Fail(words + " has the duplicates flag " + std::to_string(set.duplicates) +
                            " instead of 0",
                        flagAt);
        db.MutableCategories().entries.push_back(std::move(category));
        return true;
    }

    bool ItemRecord(InfoDatabase& db, int number) {
        const std::string what = "item " + std::to_string(number);
        auto item = std::make_unique<InfoItem>();
        if (!TypeNumber(TypeItemRecord, what) || !Text(item->name, what + "'s name") ||
            !Text(item->text, what + "'s text") || !Text(item->keyWords, what + "'s key words"))
            return false;
        // The three numbers are read before a single test, which relies on the reader remembering
        // an earlier failure.
        item->entered.year = in_.U16();
        item->entered.month = in_.U16();
        item->entered.day = in_.U16();
        if (!in_.Ok()) return Ended(what + "'s date");
        db.MutableItems().entries.push_back(std::move(item));
        return true;
    }

    ByteReader in_;
    std::string reason_;
    std::size_t offset_ = 0;
};

// The counterpart of ListHeader: the type number first, then the header, with the entries left to
// the caller.
template <typename T> void WriteListHeader(ByteWriter& out, const OrderedList<T>& list) {
    out.U16(TypeObjectCollection);
    WriteCollectionHeader(out, list.HeaderToWrite());
}

} // namespace

DatabaseFile ParseDatabase(std::string_view data) {
    DatabaseFile file;
    Parser parser(data);
    if (!parser.Database(file.database)) {
        file.status = DatabaseFile::Status::NotADatabase;
        file.error = parser.Reason() + " (offset " + std::to_string(parser.Offset()) + ")";
        file.offset = parser.Offset();
        // Drops the entries read before the failure. Callers must go by the status, since an empty
        // database is also a valid one.
        file.database = InfoDatabase();
    }
    return file;
}

DatabaseFile ReadDatabase(const std::string& path) {
    const FileContent content = ReadWholeFile(path);
    // The missing flag is passed on because NotavoFrame::OpenDatabase treats the two cases
    // differently: a path with nothing there opens as a new database, while an unreadable file
    // opens no window.
    if (!content.ok) {
        DatabaseFile file;
        file.status = DatabaseFile::Status::CannotOpen;
        file.error = content.error;
        file.missing = content.missing;
        return file;
    }
    DatabaseFile file = ParseDatabase(content.data);
    // ParseDatabase sees only bytes, so the path is put in front of its reason here.
    if (file.status != DatabaseFile::Status::Ok)
        file.error = "\"" + path + "\" is not a valid database: " + file.error;
    return file;
}

ByteWriter SerializeDatabase(const InfoDatabase& db) {
    ByteWriter out;
    const auto& categories = db.Categories();
    const auto& items = db.Items();
    // Tested before any byte is written. The reader refuses lists above the limit, so a file with
    // such a list could not be opened again.
    if (categories.TooLargeToStore() || items.TooLargeToStore()) {
        out.Fail("a list of more than 16380 entries cannot be stored");
        return out;
    }
    WriteListHeader(out, categories);
    for (const auto& category : categories.entries) {
        out.U16(TypeCategoryRecord);
        out.CountedText(category->name);
        WriteSortedTextCollection(out, category->keyWords);
    }
    WriteListHeader(out, items);
    for (const auto& item : items.entries) {
        out.U16(TypeItemRecord);
        out.CountedText(item->name);
        out.CountedText(item->text);
        out.CountedText(item->keyWords);
        out.U16(item->entered.year);
        out.U16(item->entered.month);
        out.U16(item->entered.day);
    }
    WriteFontRecord(out, db.font);
    return out;
}

std::string WriteDatabase(const std::string& path, const InfoDatabase& database) {
    return WriteFileAtomically(path, SerializeDatabase(database));
}

} // namespace brindle
