// Address books: any bytes are read without harm, and a book that reads
// whole writes back to bytes that read as the same records and font.

#include <cstdint>
#include <string_view>

#include "contavo/addressbook/BookFile.h"
#include "tests/fuzz/FuzzCheck.h"

using namespace brindle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const BookContent book = ParseBook({reinterpret_cast<const char*>(data), size});
    if (book.status != BookContent::Status::Ok) return 0;
    const ByteWriter written = SerializeBook(book.records, book.font);
    fuzz::Check(written.Ok(), "an accepted book can be written");
    const BookContent again = ParseBook(written.Data());
    fuzz::Check(again.status == BookContent::Status::Ok, "a written book reads whole");
    const ByteWriter rewritten = SerializeBook(again.records, again.font);
    fuzz::Check(rewritten.Data() == written.Data(), "a written book reads as the same book");
    return 0;
}
