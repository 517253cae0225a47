/*
 * Checks the byte form of a database from both directions: SerializeDatabase against bytes typed
 * by hand, and ParseDatabase on those bytes, on damaged ones and on files on disk. Example() is
 * the shared sample, and several tests poke at fixed offsets inside it, so a change to its texts
 * moves those offsets too. The rule behind the tests is that a file is either refused with a
 * reason, or understood so fully that writing it back gives the same bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "kit/files/FileIo.h"
#include "notavo/database/DatabaseFile.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

// Takes ints so that values above 0x7F can be listed without a narrowing error; each is cut to one
// byte. The length comes from the list, so zero bytes stay in the string, where a plain literal
// would end at the first one.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (const int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

// The worked example: one category Home (bills, car), one item Insurance.
std::string Example() {
    // Numbers take two bytes, low byte first. The list header is type 0x32, count 1, capacity 10
    // and growth step 5; the category begins at offset 8 with type 0xE9 3 (1001) and the length 4
    // of its name.
    std::string file = Bytes({0x32, 0, 1, 0, 0x0A, 0, 5, 0, 0xE9, 3, 4, 0}) + "Home" +
                       Bytes({0x45, 0, 2, 0, 0x0A, 0, 5, 0, 5, 0}) + "bills" + Bytes({3, 0}) +
                       "car" + Bytes({0, 0x32, 0, 1, 0, 0x0A, 0, 5, 0, 0xEA, 3, 9, 0}) +
                       "Insurance" + Bytes({0x0C, 0}) + "Renew in May" + Bytes({9, 0}) +
                       "car bills" + Bytes({0xCA, 7, 5, 0, 2, 0, 0x78, 0x24});
    // The font record starts at offset 89 with 0x78 0x24, and its other 54 bytes are zero when no
    // font is set. That gives 89 + 2 + 54 = 145 bytes in all.
    file.append(48 + 6, '\0');
    return file;
}

TEST(DatabaseFile, WorkedExampleInBothDirections) {
    InfoDatabase db;
    Category* home = db.AddCategory("Home");
    // Inserted in the opposite order to the file, so the match below also shows that the set sorts
    // its words.
    InfoDatabase::InsertKeyWord(*home, "car");
    InfoDatabase::InsertKeyWord(*home, "bills");
    db.AddItem("Insurance", "Renew in May", "car bills", {1994, 5, 2});
    const std::string written = SerializeDatabase(db).Data();
    EXPECT_EQ(written.size(), 145u);
    EXPECT_EQ(written, Example());

    const DatabaseFile read = ParseDatabase(Example());
    ASSERT_EQ(read.status, DatabaseFile::Status::Ok) << read.error;
    ASSERT_EQ(read.database.Categories().entries.size(), 1u);
    EXPECT_EQ(read.database.Categories().entries[0]->keyWords.entries,
              (std::vector<std::string>{"bills", "car"}));
    const InfoItem& item = *read.database.Items().entries.at(0);
    EXPECT_EQ(item.text, "Renew in May");
    EXPECT_EQ(item.entered, (Date{1994, 5, 2}));
    EXPECT_FALSE(read.database.font.HasFont());
}

TEST(DatabaseFile, EmptyDatabaseAndEmptyTexts) {
    InfoDatabase db;
    // Two list headers of 8 bytes each, then the font record of 2 + 54 bytes: 72 in all. An empty
    // list still stores its capacity and step.
    std::string expected =
        Bytes({0x32, 0, 0, 0, 0x0A, 0, 5, 0, 0x32, 0, 0, 0, 0x0A, 0, 5, 0, 0x78, 0x24});
    expected.append(54, '\0');
    EXPECT_EQ(SerializeDatabase(db).Data(), expected);
    EXPECT_EQ(expected.size(), 72u);

    db.AddCategory("Abc");
    db.AddItem("x", "", "", {2000, 1, 1});
    const std::string two = SerializeDatabase(db).Data();
    // The category adds its type, a name length, three letters and an empty set (an 8 byte header
    // and the flag). The item adds its type, 2 + 1 bytes for the name, two bare lengths for the
    // empty texts and 6 bytes of date.
    EXPECT_EQ(two.size(), 72u + (2 + 2 + 3 + 9) + (2 + 3 + 2 + 2 + 6));
}

TEST(DatabaseFile, CapacityAndGrowthStepSurviveSaves) {
    InfoDatabase db;
    std::vector<const InfoItem*> items;
    // The eleventh item does not fit into the first capacity of 10, so the step of 5 raises it to
    // 15.
    for (int k = 0; k < 12; ++k)
        items.push_back(db.AddItem("i" + std::to_string(k), "", "", {}));
    for (int k = 0; k < 5; ++k)
        db.RemoveItem(items[static_cast<std::size_t>(k)]);
    const std::string once = SerializeDatabase(db).Data();
    // The empty category list fills the first 8 bytes, so the item list header starts at 8. It
    // holds 12 - 5 = 7 items but keeps the capacity of 15.
    EXPECT_EQ(once.substr(8, 8), Bytes({0x32, 0, 7, 0, 15, 0, 5, 0}));
    const DatabaseFile read = ParseDatabase(once);
    ASSERT_EQ(read.status, DatabaseFile::Status::Ok) << read.error;
    EXPECT_EQ(read.database.Items().limit, 15);
    EXPECT_EQ(SerializeDatabase(read.database).Data(), once);

    // A list stored by another program with an odd capacity and step keeps them.
    std::string odd = Example();
    // These are the low bytes of the category list's capacity and growth step; their high bytes
    // are already zero.
    odd[4] = 3, odd[6] = 7;
    EXPECT_EQ(SerializeDatabase(ParseDatabase(odd).database).Data(), odd);
}

TEST(DatabaseFile, MalformedFilesAreRefusedWithReasonAndOffset) {
    const std::string good = Example();
    // Overwrites bytes in a copy without changing its length, so the offsets after the change
    // still hold.
    const auto with = [&](std::size_t at, std::initializer_list<int> bytes) {
        std::string bad = good;
        bad.replace(at, bytes.size(), Bytes(bytes));
        return bad;
    };
    // The reason is only a fragment of the expected error. The offset is where the refused value
    // starts, not where the data ran out: cut at 52, the item's name is reported at its length
    // prefix at 47. Where two checks could fire, the data leaves one: the count 0x407D (16509)
    // comes with a capacity of 0x7F7F, so that it breaks the 16380 limit and not the capacity.
    const struct {
        std::string name;
        std::string data;
        std::string reason;
        std::size_t offset;
    } cases[] = {
        {"empty file", "", "ends inside the category list", 0},
        {"not a list", with(0, {0x33, 0}), "type number 51", 0},
        {"negative count", with(2, {0xFF, 0xFF}), "negative count", 2},
        {"count above capacity", with(2, {11, 0}), "more than its capacity", 2},
        {"count above 16380", with(2, {0x7D, 0x40}).replace(4, 2, Bytes({0x7F, 0x7F})), "16380", 2},
        {"wrong category type", with(8, {0xEA, 3}), "type number 1002", 8},
        {"wrong set type", with(16, {0x32, 0}), "key word set", 16},
        {"key words out of order", with(26, {'d'}), "ascending", 31},
        {"duplicates flag", with(36, {1}), "duplicates flag 1", 36},
        {"wrong item type", with(45, {0xE9, 3}), "type number 1001", 45},
        {"cut inside a text", good.substr(0, 52), "item 1's name", 47},
        {"cut inside the font", good.substr(0, 100), "font record", 89},
        {"left over", good + "x", "1 bytes are left over", 145},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DatabaseFile file = ParseDatabase(c.data);
        EXPECT_EQ(file.status, DatabaseFile::Status::NotADatabase);
        EXPECT_NE(file.error.find(c.reason), std::string::npos) << file.error;
        EXPECT_EQ(file.offset, c.offset) << file.error;
        // The cases from offset 45 on fail after a whole category has been read, and even then
        // none of it may reach the caller.
        EXPECT_TRUE(file.database.Categories().entries.empty());
    }
}

TEST(DatabaseFile, DamagedFilesNeverCrashAndAreNeverHalfUnderstood) {
    InfoDatabase db;
    // Covers an empty name and words in mixed case, so that the damage below can hit zero lengths
    // and the sort order as well as plain text.
    for (const char* name : {"Home", "Work", ""}) {
        Category* c = db.AddCategory(name);
        for (const char* word : {"car", "bills", "Tax", "a"})
            InfoDatabase::InsertKeyWord(*c, word);
    }
    for (int k = 0; k < 4; ++k)
        db.AddItem("item" + std::to_string(k), "text\r\nmore", "car a", {1994, 5, 2});
    db.font.font.lfHeight = -13;
    db.font.font.SetFaceName("Helv");
    db.font.chosen = 1;
    const std::string good = SerializeDatabase(db).Data();

    // Stops one byte short of the full size, since the whole file is valid. No shorter piece may
    // pass, because the font record ends the file.
    for (std::size_t length = 0; length < good.size(); ++length)
        ASSERT_EQ(ParseDatabase(good.substr(0, length)).status, DatabaseFile::Status::NotADatabase)
            << length;

    // A file that is accepted must be understood completely: written back, it
    // gives the same bytes.
    std::mt19937 random(7);
    // The generator has a fixed seed, so each run tries the same changes and a failure can be
    // repeated.
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (int trial = 0; trial < 6; ++trial) {
            std::string changed = good;
            // The random byte can equal the one it replaces; the file is then still good and must
            // pass the round trip.
            changed[at] = static_cast<char>(random() & 0xFF);
            const DatabaseFile file = ParseDatabase(changed);
            if (file.status == DatabaseFile::Status::Ok)
                ASSERT_EQ(SerializeDatabase(file.database).Data(), changed) << at;
            else
                ASSERT_FALSE(file.error.empty());
        }
    }
}

TEST(DatabaseFile, FilesOnDisk) {
    const testing::TestFolder folder;
    const std::string path = folder.Path("info.dab");

    // Nothing has been written to the folder yet, so this is the missing file case, which has a
    // status of its own.
    EXPECT_EQ(ReadDatabase(path).status, DatabaseFile::Status::CannotOpen);
    ASSERT_EQ(WriteFileAtomically(path, "junk"), "");
    const DatabaseFile junk = ReadDatabase(path);
    EXPECT_EQ(junk.status, DatabaseFile::Status::NotADatabase);
    EXPECT_NE(junk.error.find("info.dab"), std::string::npos);

    ASSERT_EQ(WriteFileAtomically(path, Example()), "");
    DatabaseFile file = ReadDatabase(path);
    ASSERT_EQ(file.status, DatabaseFile::Status::Ok);
    ASSERT_EQ(WriteDatabase(path, file.database), "");
    EXPECT_EQ(ReadWholeFile(path).data, Example());

    // A text's length is stored in two bytes, which reach 65535 at most, so a name of 70000 bytes
    // cannot be written.
    file.database.AddItem(std::string(70000, 'x'), "", "", {});
    EXPECT_NE(WriteDatabase(path, file.database), "");
    EXPECT_EQ(ReadWholeFile(path).data, Example()); // a failed write keeps the old file
}

// A database built by hand from the byte layout (tests/fixtures/make_fixtures.py).
TEST(DatabaseFile, HandBuiltFileIsReadWholeAndWrittenBackByteForByte) {
    const std::string path = std::string(BRINDLE_FIXTURES) + "/database.dab";
    const DatabaseFile file = ReadDatabase(path);
    ASSERT_EQ(file.status, DatabaseFile::Status::Ok) << file.error;
    const InfoDatabase& db = file.database;

    // The second category has capacity 12 and step 4 instead of the usual 10 and 5, so a reader
    // that filled in the defaults would fail here.
    const struct {
        std::string name;
        std::vector<std::string> keyWords;
        std::int16_t limit, delta;
    } categories[] = {
        {"Home", {"Car", "bills", "car"}, 10, 5},   // upper case sorts first
        {"B\xFCro", {"Steuer", "\xC4mter"}, 12, 4}, // 0xC4 after every ASCII letter
        {"Misc", {}, 10, 5},
    };
    // The loop below indexes three entries, so a wrong count has to end the test here.
    ASSERT_EQ(db.Categories().entries.size(), 3u);
    EXPECT_EQ(db.Categories().limit, 10);
    EXPECT_EQ(db.Categories().delta, 5);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Category& category = *db.Categories().entries[k];
        EXPECT_EQ(category.name, categories[k].name);
        EXPECT_EQ(category.keyWords.entries, categories[k].keyWords);
        EXPECT_EQ(category.keyWords.limit, categories[k].limit);
        EXPECT_EQ(category.keyWords.delta, categories[k].delta);
        EXPECT_EQ(category.keyWords.duplicates, 0);
    }

    // The two opening lines take 23 + 11 bytes and each of the 14 receipt lines takes 21, so 34 +
    // 294 = 328 = 0x148. A length above 255 shows that both bytes of the prefix are used.
    std::string receipts = "Forms from the \xC4mter.\r\nReceipts:\r\n";
    for (int n = 1; n <= 14; ++n)
        receipts +=
            std::string("- receipt ") + (n < 10 ? "0" : "") + std::to_string(n) + ", filed\r\n";
    ASSERT_EQ(receipts.size(), 0x148u); // its length prefix is 48 01
    const struct {
        std::string name, text, keyWords;
        Date entered;
    } items[] = {
        {"Insurance", "Renew in May.\r\nPremium: 120 \x80.", "car bills", {1994, 5, 2}},
        {"Lamp", "", "", {1999, 12, 31}},
        {"Tax return 1995", receipts, "Steuer \xC4mter", {1996, 3, 15}},
    };
    ASSERT_EQ(db.Items().entries.size(), 3u);
    // Three items would fit into 10, so the 15 can only come from the file.
    EXPECT_EQ(db.Items().limit, 15);
    EXPECT_EQ(db.Items().delta, 5);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const InfoItem& item = *db.Items().entries[k];
        EXPECT_EQ(item.name, items[k].name);
        EXPECT_EQ(item.text, items[k].text);
        EXPECT_EQ(item.keyWords, items[k].keyWords);
        EXPECT_EQ(item.entered, items[k].entered);
    }

    // MS Sans Serif, 12 pixels, chosen (1), green 0x80, 9 points.
    LOGFONT font;
    // A negative lfHeight gives the height of the characters, not of the cell. At 96 dots per
    // inch, 12 pixels are 9 points, the size stored in the record.
    font.lfHeight = -12;
    font.lfWeight = 400;
    font.lfPitchAndFamily = 0x22;
    font.SetFaceName("MS Sans Serif");
    EXPECT_EQ(db.font, (FontRecord{font, 1, 0x8000, 9}));
    EXPECT_TRUE(db.font.HasFont());

    const std::string bytes = ReadWholeFile(path).data;
    EXPECT_EQ(bytes.size(), 604u);
    // Comparing the whole file also covers bytes that none of the checks above look at.
    EXPECT_EQ(SerializeDatabase(db).Data(), bytes);
}

} // namespace
} // namespace brindle
