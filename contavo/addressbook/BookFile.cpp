#include "BookFile.h"

#include <new>

#include "kit/files/FileIo.h"
#include "kit/files/FileReplacement.h"

namespace brindle {

ContactRecord ReadRecordEntry(ByteReader& in) {
    RecordView view;
    ReadRecordView(in, view);
    ContactRecord record = BlankRecord();
    view.CopyTo(record);
    return record;
}

namespace {

constexpr std::size_t FixedFieldBytes = 14; // Num, the date, the two boxes

// Reads the entry at the start of `data` when it lies wholly inside it and
// returns its length; 0 otherwise, leaving the careful reading, with its
// exact place of failure, to the caller. Reading a big book is mostly this.
std::size_t ReadWholeEntry(std::string_view data, RecordView& record) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(data[at]); };
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(byte(at) | byte(at + 1) << 8);
    };
    std::size_t at = 0;
    for (std::string_view& text : record.texts) {
        if (data.size() - at < 2) return 0;
        const std::size_t length = u16(at);
        if (data.size() - at - 2 < length) return 0;
        text = data.substr(at + 2, length);
        at += 2 + length;
    }
    if (data.size() - at < FixedFieldBytes) return 0;
    Real48::Bytes num{};
    for (std::size_t k = 0; k < num.size(); ++k)
        num[k] = byte(at + k);
    record.num = Real48(num);
    record.year = u16(at + 6);
    record.month = u16(at + 8);
    record.day = u16(at + 10);
    record.checkBox1 = byte(at + 12);
    record.checkBox2 = byte(at + 13);
    return at + FixedFieldBytes;
}

} // namespace

void ReadRecordView(ByteReader& in, RecordView& record) {
    if (const std::size_t length = ReadWholeEntry(in.Unread(), record); length > 0) {
        in.BytesView(length);
        return;
    }
    for (std::string_view& text : record.texts)
        text = in.CountedTextView();
    record.num = ReadReal48(in);
    record.year = in.U16();
    record.month = in.U16();
    record.day = in.U16();
    record.checkBox1 = in.U8();
    record.checkBox2 = in.U8();
}

void WriteRecordEntry(ByteWriter& out, const ContactRecord& record) {
    WriteRecordEntry(out, RecordView::Of(record));
}

void WriteRecordEntry(ByteWriter& out, const RecordView& record) {
    for (const std::string_view text : record.texts)
        out.CountedText(text);
    WriteReal48(out, record.num);
    out.U16(record.year);
    out.U16(record.month);
    out.U16(record.day);
    out.U8(record.checkBox1);
    out.U8(record.checkBox2);
}

std::string HeaderDamage(std::size_t fileSize) {
    return "the file is " + std::to_string(fileSize) + (fileSize == 1 ? " byte" : " bytes") +
           " long, shorter than the " + std::to_string(BookHeaderSize) + "-byte font header";
}

std::string EntryDamage(std::size_t entry, std::size_t offset) {
    return "record entry " + std::to_string(entry) + " at byte " + std::to_string(offset) +
           " runs past the end of the file";
}

namespace {

// Makes no text: there may be no memory for one.
void OutOfMemory(BookContent& book, std::size_t offset) {
    book.status = BookContent::Status::Damaged;
    book.outOfMemory = true;
    book.offset = offset;
    book.error.clear();
}

} // namespace

BookContent ParseBook(std::string_view data) {
    BookContent book;
    std::size_t start = 0; // of the entry being read
    try {
        if (data.size() < BookHeaderSize) {
            book.status = BookContent::Status::Damaged;
            book.error = HeaderDamage(data.size());
            return book;
        }
        ByteReader in(data);
        book.font = ReadFontRecord(in);
        // The texts are filed straight from the file's bytes, not copied into
        // strings first: reading a big book is mostly this loop.
        book.records.AppendEach([&](RecordView& record) {
            if (in.AtEnd()) return false;
            start = in.Offset();
            ReadRecordView(in, record);
            return in.Ok();
        });
        if (!in.Ok()) {
            book.status = BookContent::Status::Damaged;
            book.offset = start;
            book.error = EntryDamage(static_cast<std::size_t>(book.records.Size()) + 1, start);
        }
    } catch (const std::bad_alloc&) {
        // The records filed before stay in the list, which is whole.
        OutOfMemory(book, start);
    }
    return book;
}

BookContent ReadBook(const std::string& path) {
    try {
        const FileContent file = ReadWholeFile(path);
        if (file.ok) return ParseBook(file.data);
        BookContent book;
        book.status = file.missing ? BookContent::Status::Missing : BookContent::Status::CannotRead;
        book.error = file.error;
        return book;
    } catch (const std::bad_alloc&) {
        BookContent book;
        OutOfMemory(book, 0);
        return book;
    }
}

ByteWriter SerializeBook(const RecordList& records, const FontRecord& font) {
    ByteWriter out;
    WriteFontRecord(out, font);
    records.ForEachView([&](const RecordView& record, std::int32_t position) {
        if (!out.Ok()) return;
        WriteRecordEntry(out, record);
        if (!out.Ok()) out.PrefixError("record " + std::to_string(position + 1) + ": ");
    });
    return out;
}

std::string WriteBook(const std::string& path, const RecordList& records, const FontRecord& font) {
    // A text too long for the file is told before the file is touched.
    std::string tooLong;
    records.ForEachView([&](const RecordView& record, std::int32_t position) {
        if (!tooLong.empty()) return;
        for (const std::string_view text : record.texts) {
            if (text.size() <= 0xFFFF) continue;
            ByteWriter entry;
            WriteRecordEntry(entry, record);
            tooLong = "cannot write \"" + path + "\": record " + std::to_string(position + 1) +
                      ": " + entry.Error();
            return;
        }
    });
    if (!tooLong.empty()) return tooLong;
    // The file is passed on 64 KB at a time rather than built whole: a big
    // book is not held twice.
    constexpr std::size_t passOn = std::size_t{1} << 16;
    FileReplacement file(path);
    if (!file.Error().empty()) return file.Error();
    ByteWriter out;
    WriteFontRecord(out, font);
    std::string error;
    records.ForEachView([&](const RecordView& record, std::int32_t) {
        if (!error.empty()) return;
        WriteRecordEntry(out, record);
        if (out.Data().size() < passOn) return;
        error = file.Write(out.Data());
        out.Clear();
    });
    if (error.empty()) error = file.Write(out.Data());
    return error.empty() ? file.Commit() : error;
}

} // namespace brindle
