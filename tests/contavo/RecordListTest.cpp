#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <tuple>
#include <vector>

#include "contavo/addressbook/RecordList.h"

namespace brindle {
namespace {

ContactRecord Person(const std::string& last, const std::string& first,
                     const std::string& company = "") {
    ContactRecord record = BlankRecord();
    record[LastName] = last;
    record[FirstName] = first;
    record[CompanyName] = company;
    return record;
}

std::vector<std::string> Names(const RecordList& list) {
    std::vector<std::string> names;
    list.ForEach([&](const ContactRecord& record, std::int32_t position) {
        EXPECT_EQ(position, static_cast<std::int32_t>(names.size()));
        names.push_back(DisplayName(record));
    });
    return names;
}

TEST(ContactRecord, DisplayNameKeyCharacterAndBlank) {
    EXPECT_EQ(DisplayName(Person("Lee", "")), "Lee, ");
    EXPECT_EQ(DisplayName(Person("", "Ann", "Acme")), ", Ann");
    EXPECT_EQ(DisplayName(Person("", "", "Acme")), "Acme");
    EXPECT_EQ(DisplayName(Person("", "", "")), "");
    EXPECT_EQ(KeyCharacter(Person("", "Ann", "Acme")), 'A');
    EXPECT_EQ(KeyCharacter(Person("", "Ann", "")), 0);

    const ContactRecord blank = BlankRecord();
    EXPECT_EQ(blank.num.GetBytes(), (Real48::Bytes{0x81, 0, 0, 0, 0, 0x80}));
    EXPECT_EQ(blank.num.ToDouble(), -1.0);

    ContactRecord other = Person("lee", "");
    EXPECT_FALSE(RecordsEqual(Person("Lee", ""), other));
    other[LastName] = "Lee";
    other.position = 7;
    EXPECT_TRUE(RecordsEqual(Person("Lee", ""), other));
    other.num = Real48(Real48::Bytes{0x81, 0, 0, 0, 0, 0x80});
    other.checkBox2 = true;
    EXPECT_FALSE(RecordsEqual(Person("Lee", ""), other));
    ContactRecord onAsTwo = other;
    onAsTwo.checkBox2 = 2; // any byte but 0 is a marked box
    EXPECT_TRUE(RecordsEqual(onAsTwo, other));
}

TEST(ContactRecord, NameKeyPrefixIsTheStartOfTheNameKeyForEveryByte) {
    // Every byte value, at every place of a word, in parts whose ends fall
    // anywhere, cut at lengths around the word sizes.
    std::string all;
    for (int c = 1; c < 256; ++c)
        all.push_back(static_cast<char>(c));
    for (std::size_t from = 0; from < all.size(); from += 7) {
        const std::string last = all.substr(from, 1 + from % 13);
        const std::string first = all.substr((from * 3) % all.size(), from % 11);
        for (const ContactRecord& record : {Person(last, first), Person("", "", last + first)}) {
            const std::string key = NameKey(record);
            for (const std::size_t most : {0u, 1u, 7u, 8u, 9u, 16u, 23u, 40u}) {
                std::vector<unsigned char> out(most + 1, 0xAA);
                const std::size_t length = NameKeyPrefix(NameTextsOf(record), out.data(), most);
                EXPECT_EQ(length, key.size());
                const std::size_t written = std::min(most, key.size());
                EXPECT_EQ(
                    std::string(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(written)),
                    key.substr(0, written))
                    << from << " " << most;
                EXPECT_EQ(out[written], 0xAA) << "wrote past the key's " << written << " bytes";
            }
        }
    }
}

TEST(RecordList, InsertSortedFollowsTheNameOrder) {
    RecordList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_TRUE(IsEmpty(nullptr));
    EXPECT_EQ(list.InsertSorted(Person("Adams", "Al")), 0);
    EXPECT_EQ(list.InsertSorted(Person("Brown", "Bo")), 1);
    EXPECT_EQ(list.InsertSorted(Person("Able", "Ann")), 0);
    EXPECT_EQ(list.InsertSorted(Person("Zorn", "Al")), 3);
    EXPECT_EQ(list.InsertSorted(Person("_Lee", "")), 4); // after all letters
    EXPECT_EQ(list.InsertSorted(Person("", "Ann")), 0);  // ', Ann' before letters
    EXPECT_EQ(list.InsertSorted(Person("", "", "")), 0); // empty name first
    EXPECT_EQ(list.InsertSorted(Person("Lee", "Ann")), 5);
    EXPECT_EQ(list.InsertSorted(Person("Lee", "")), 5); // 'Lee, ' before 'Lee, Ann'
    EXPECT_EQ(list.InsertSorted(Person("", "", "Acme")), 3);
    EXPECT_EQ(Names(list),
              (std::vector<std::string>{"", ", Ann", "Able, Ann", "Acme", "Adams, Al", "Brown, Bo",
                                        "Lee, ", "Lee, Ann", "Zorn, Al", "_Lee, "}));
}

TEST(RecordList, AnEqualNameGoesBeforeTheExistingOne) {
    RecordList list;
    list.InsertSorted(Person("Lee", "Ann"));
    ContactRecord upper = Person("LEE", "ANN");
    EXPECT_EQ(list.InsertSorted(upper), 0);
    EXPECT_EQ(list.GetAt(0)->texts[LastName], "LEE");
    // Accented capitals are not folded: they sort by their byte value.
    EXPECT_EQ(list.InsertSorted(Person("\xC9"
                                       "cole",
                                       "")),
              2);
    EXPECT_EQ(list.InsertSorted(Person("\xE9"
                                       "cole",
                                       "")),
              3);
}

TEST(RecordList, GetReplaceAndDeleteByPosition) {
    RecordList list;
    for (const char* name : {"Cole", "Adams", "Brown"})
        list.InsertSorted(Person(name, "X"));
    EXPECT_FALSE(RecordList().GetAt(0));
    EXPECT_FALSE(list.GetAt(3));
    EXPECT_FALSE(list.GetAt(-1));
    EXPECT_EQ(list.GetAt(2)->position, 2);

    // A record changed in place stays where it is.
    EXPECT_TRUE(list.ReplaceAt(0, Person("Zeta", "X")));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Zeta, X", "Brown, X", "Cole, X"}));
    EXPECT_FALSE(list.ReplaceAt(3, Person("Q", "")));
    // Insertion scans from the front: 'Able' stops before 'Zeta'; 'Dunn' too.
    EXPECT_EQ(list.InsertSorted(Person("Dunn", "X")), 0);
    EXPECT_EQ(list.InsertSorted(Person("Zz", "")), 4);

    EXPECT_TRUE(list.DeleteAt(0));
    EXPECT_FALSE(list.DeleteAt(4));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Zeta, X", "Brown, X", "Cole, X", "Zz, "}));
    EXPECT_EQ(list.GetAt(3)->position, 3);
    EXPECT_FALSE(RecordList().DeleteAt(0));
}

TEST(RecordList, FindLetterStart) {
    RecordList list;
    EXPECT_EQ(list.FindLetterStart('A'), -1); // the head
    for (const auto& r : {Person("adams", "Al"), Person("Baker", "B"), Person("", "Bo", "bolt"),
                          Person("Cole", "C")})
        list.Append(r);
    EXPECT_EQ(list.FindLetterStart('A'), -1); // before the first record: the head
    EXPECT_EQ(list.FindLetterStart('B'), 0);
    EXPECT_EQ(list.FindLetterStart('C'), 2);
    EXPECT_EQ(list.FindLetterStart('Q'), 3); // none: the last record
}

TEST(RecordList, CopiesAreDeep) {
    RecordList list;
    list.InsertSorted(Person("Lee", "Ann"));
    RecordList copy = list;
    copy.ReplaceAt(0, Person("Kim", ""));
    EXPECT_EQ(DisplayName(*list.GetAt(0)), "Lee, Ann");
    RecordList moved = std::move(copy);
    EXPECT_EQ(DisplayName(*moved.GetAt(0)), "Kim, ");
}

// The plain sequence that the list must behave exactly like: the scan from
// the front for the first name that is not smaller.
struct ReferenceList {
    std::vector<ContactRecord> records;
    std::int32_t InsertSorted(const ContactRecord& r) {
        std::size_t i = 0;
        while (i < records.size() && CompareNames(records[i], r) < 0)
            ++i;
        records.insert(records.begin() + static_cast<std::ptrdiff_t>(i), r);
        return static_cast<std::int32_t>(i);
    }
};

TEST(RecordList, BehavesLikeThePlainSequenceUnderRandomOperations) {
    std::mt19937 random(12345);
    const auto pick = [&](std::int32_t below) {
        return below <= 0 ? 0
                          : static_cast<std::int32_t>(random() % static_cast<std::uint32_t>(below));
    };
    const auto randomName = [&] {
        std::string name;
        const std::int32_t length = pick(4);
        for (std::int32_t k = 0; k < length; ++k)
            name.push_back("aBbC_, \xE9"[pick(8)]);
        return name;
    };
    for (int round = 0; round < 3; ++round) {
        RecordList list(round == 0 ? 512 : 8); // small blocks split and merge often
        ReferenceList reference;
        for (int step = 0; step < 3000; ++step) {
            // The last round grows the list, then shrinks it to merge blocks.
            const bool shrinking = round == 2 && step > 1500;
            const std::int32_t op = shrinking ? 6 + pick(3) : pick(10);
            const auto size = static_cast<std::int32_t>(reference.records.size());
            ContactRecord record = Person(randomName(), randomName(), randomName());
            record.year = static_cast<std::uint16_t>(step);
            if (op < 5) {
                ASSERT_EQ(list.InsertSorted(record), reference.InsertSorted(record)) << step;
            } else if (op < 6 && pick(2) == 0) {
                list.Append(record);
                reference.records.push_back(record);
            } else if (op < 6) {
                // A batch, as a book is read: the tree is brought up to date
                // once after it.
                std::int32_t left = 1 + pick(20);
                list.AppendEach([&](RecordView& view) {
                    if (left-- == 0) return false;
                    reference.records.push_back(record);
                    record = Person(randomName(), randomName(), randomName());
                    record.year = static_cast<std::uint16_t>(step);
                    view = RecordView::Of(reference.records.back());
                    return true;
                });
            } else if (op < 8) {
                const std::int32_t at = pick(size);
                ASSERT_EQ(list.DeleteAt(at), size > 0);
                if (size > 0) reference.records.erase(reference.records.begin() + at);
            } else {
                const std::int32_t at = pick(size);
                ASSERT_EQ(list.ReplaceAt(at, record), size > 0);
                if (size > 0) reference.records[static_cast<std::size_t>(at)] = record;
            }
            ASSERT_EQ(list.Size(), static_cast<std::int32_t>(reference.records.size()));
            if (step % 250 == 0 || step > 2990) {
                for (std::size_t k = 0; k < reference.records.size(); ++k) {
                    const auto got = list.GetAt(static_cast<std::int32_t>(k));
                    ASSERT_TRUE(got);
                    ASSERT_TRUE(RecordsEqual(*got, reference.records[k])) << step << " " << k;
                }
            }
        }
    }
}

TEST(RecordList, NamesThatShareTheirFirst23BytesStillSortByTheRest) {
    // Keys of 22 to 30 bytes around the 23 that the list compares without
    // looking at the records; each row must land between its neighbours
    // whatever order they are inserted in.
    const std::string p = "Rodriguez-Sanchez, Eli"; // 22 bytes: a prefix of the others
    const std::vector<std::string> ordered = {p,
                                              p + "z",
                                              p + "za",
                                              p + "za\x01",
                                              p + "zaAeth",
                                              p + "zabeth",
                                              "rodriguez-sanchez, elizabetha",
                                              p + "zabet~",
                                              p + "zab~"};
    std::vector<std::size_t> order(ordered.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(order.begin(), order.end(), random);
        RecordList list;
        for (std::size_t k : order) {
            const std::string& name = ordered[k];
            const std::size_t comma = name.find(", ");
            list.InsertSorted(Person(name.substr(0, comma), name.substr(comma + 2)));
        }
        std::vector<std::string> expected = ordered;
        EXPECT_EQ(Names(list), expected);
    }
}

// Bulk filing must give exactly what filing one after the other gives, on an
// empty list (where it sorts once) and on a list that is not in name order.
TEST(RecordList, InsertAllSortedGivesTheOrderOfRepeatedInsertSorted) {
    std::mt19937 random(99);
    const auto randomName = [&](std::size_t longest) {
        std::string name;
        const std::size_t length = random() % (longest + 1);
        for (std::size_t k = 0; k < length; ++k)
            name.push_back("aAbB, _\xE9"[random() % 8]);
        return name;
    };
    const struct {
        std::size_t records;
        std::size_t longest;  // name bytes
        std::size_t existing; // records already in the list, in file order
    } cases[] = {{0, 3, 0}, {1, 3, 0}, {2000, 2, 0}, {2000, 12, 0}, {300, 3, 40}, {3000, 20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.records) + " " + std::to_string(c.longest));
        RecordList bulk(8), single(8), filed(8);
        for (std::size_t k = 0; k < c.existing; ++k) {
            const ContactRecord r = Person(randomName(c.longest), randomName(c.longest));
            bulk.Append(r);
            single.Append(r);
            filed.Append(r);
        }
        std::vector<ContactRecord> records;
        for (std::size_t k = 0; k < c.records; ++k) {
            records.push_back(Person(randomName(c.longest), randomName(c.longest)));
            records.back().year = static_cast<std::uint16_t>(k); // tells equal names apart
        }
        for (const ContactRecord& r : records)
            single.InsertSorted(r);
        ASSERT_TRUE(bulk.InsertAllSorted(records));
        {
            // Filing as records come, the last of equal names first.
            RecordList::BulkFiling filing(filed,
                                          RecordList::BulkFiling::EqualNames::LastAddedFirst);
            for (const ContactRecord& r : records)
                filing.Add(RecordView::Of(r));
            filing.Finish();
        }
        ASSERT_EQ(bulk.Size(), single.Size());
        ASSERT_EQ(filed.Size(), single.Size());
        for (std::int32_t p = 0; p < single.Size(); ++p) {
            ASSERT_TRUE(RecordsEqual(*bulk.GetAt(p), *single.GetAt(p))) << p;
            ASSERT_TRUE(RecordsEqual(*filed.GetAt(p), *single.GetAt(p))) << p;
        }
        // The bulk-built list goes on like any other.
        const ContactRecord later = Person(randomName(c.longest), "later");
        EXPECT_EQ(bulk.InsertSorted(later), single.InsertSorted(later));
        EXPECT_TRUE(bulk.DeleteAt(0) == single.DeleteAt(0));
        EXPECT_EQ(Names(bulk), Names(single));
    }
}

// Every way a record comes out of the list gives back exactly what went in:
// each text byte for byte (empty ones, zero bytes, one longer than a file
// can hold), Num's six bytes, the date and the boxes' bytes.
TEST(RecordList, RecordsComeBackBitForBit) {
    ContactRecord full = BlankRecord();
    for (int f = 0; f < TextFieldCount; ++f)
        full[static_cast<Field>(f)] =
            f % 3 == 0 ? "" : std::string(static_cast<std::size_t>(f), static_cast<char>('a' + f));
    full[Notes] = std::string("zero\0inside\r\n", 14) + std::string(70000, 'n');
    full[Phone] = "\xFF\x80\x01";
    full.num = Real48(Real48::Bytes{0, 9, 8, 7, 6, 5}); // a zero with junk bytes
    full.year = 65535, full.month = 13, full.day = 0;
    full.checkBox1 = 2, full.checkBox2 = 255;
    const auto same = [&](const ContactRecord& r) {
        EXPECT_EQ(r.texts, full.texts);
        EXPECT_EQ(r.num.GetBytes(), full.num.GetBytes());
        EXPECT_EQ(std::tie(r.year, r.month, r.day, r.checkBox1, r.checkBox2),
                  std::tie(full.year, full.month, full.day, full.checkBox1, full.checkBox2));
    };
    RecordList list;
    list.InsertSorted(Person("Zed", ""));
    EXPECT_EQ(list.InsertSorted(full), 0);
    same(*list.At(0));
    same(*list.GetAt(0));
    EXPECT_EQ(list.GetAt(0)->position, 0);
    list.ForEach([&](const ContactRecord& r, std::int32_t p) {
        if (p == 0) same(r);
    });
    const RecordList copy = list;
    same(*copy.At(0));
    ASSERT_TRUE(list.ReplaceAt(1, full));
    same(*list.At(1));
    EXPECT_EQ(list.DisplayNameAt(1), DisplayName(full));
    EXPECT_EQ(list.KeyCharacterAt(1), KeyCharacter(full));
    EXPECT_EQ(list.DisplayNameAt(2), "");
    EXPECT_FALSE(list.At(2));
}

// A record keeps the ends of its texts in two bytes each while they all end
// within 65,535 bytes, in four beyond: either side of that line, and texts
// placed after a long one, every way in and out gives the record back whole.
TEST(RecordList, RecordsEitherSideOfSixtyFourKilobytesComeBackWhole) {
    for (const std::size_t total : {65534u, 65535u, 65536u, 65537u, 140000u}) {
        SCOPED_TRACE(total);
        ContactRecord record = Person("Last", "First", "Co");
        record[Email2] = "e@x";
        record[Notes] = "\r\nend";
        record[Address1] = std::string(total - 19, 'a'); // the texts after it end beyond
        std::size_t sum = 0;
        for (const std::string& text : record.texts)
            sum += text.size();
        ASSERT_EQ(sum, total);
        RecordList list(4), filed(4);
        ASSERT_EQ(list.InsertSorted(Person("Zed", "")), 0);
        ASSERT_EQ(list.InsertSorted(record), 0);
        {
            RecordList::BulkFiling filing(filed);
            filing.Add(Person("Aa", ""));
            filing.Add(record);
            filing.Finish();
        }
        const RecordList copy = list;
        for (const ContactRecord& back :
             {*list.At(0), *copy.At(0), *filed.At(1), *list.CopiesAt({0}).At(0)})
            EXPECT_TRUE(RecordsEqual(back, record));
        list.ForEachView([&](const RecordView& view, std::int32_t p) {
            if (p == 0) {
                EXPECT_EQ(view.texts[Email2], "e@x");
            }
        });
        EXPECT_EQ(list.DisplayNameAt(0), DisplayName(record));
    }
}

TEST(RecordList, RecordsOfEverySizeOutliveTheRecordsAroundThem) {
    // Small records share the list's storage with others, large ones get
    // their own; freeing either kind in any order must leave the rest whole,
    // and a list emptied and filled again must hold exactly the new records.
    const std::size_t sizes[] = {0, 1, 300, 5000, 20000, 65535, 40, 70000, 2, 9000};
    std::mt19937 random(77);
    RecordList list(8);
    std::vector<ContactRecord> reference;
    for (int round = 0; round < 2; ++round) {
        for (int n = 0; n < 200; ++n) {
            ContactRecord record = Person("N" + std::to_string(n), std::to_string(round));
            record[Notes] = std::string(sizes[n % 10], static_cast<char>('a' + n % 26));
            list.Append(record);
            reference.push_back(record);
        }
        while (reference.size() > (round == 0 ? 0u : 50u)) {
            const auto at = static_cast<std::int32_t>(random() % reference.size());
            if (random() % 3 == 0) { // the record it replaces is freed too
                ContactRecord changed = reference[static_cast<std::size_t>(at)];
                changed[Notes] = std::string(sizes[random() % 10], 'r');
                ASSERT_TRUE(list.ReplaceAt(at, changed));
                reference[static_cast<std::size_t>(at)] = changed;
            } else {
                ASSERT_TRUE(list.DeleteAt(at));
                reference.erase(reference.begin() + at);
            }
        }
        ASSERT_EQ(list.Size(), static_cast<std::int32_t>(reference.size()));
        for (std::size_t k = 0; k < reference.size(); ++k)
            ASSERT_TRUE(RecordsEqual(*list.At(static_cast<std::int32_t>(k)), reference[k])) << k;
    }
    const RecordList copy = list;
    list = RecordList();
    ASSERT_EQ(copy.Size(), 50);
    for (std::size_t k = 0; k < reference.size(); ++k)
        EXPECT_TRUE(RecordsEqual(*copy.At(static_cast<std::int32_t>(k)), reference[k])) << k;
}

TEST(RecordList, NameOrderIsToldAcrossAnEmptiedBlock) {
    // Records appended fill blocks of seven here; the middle block emptied
    // leaves "A" after "M" with nothing between to compare.
    RecordList list(8);
    for (const char* name : {"M", "X", "A"})
        for (int n = 0; n < 7; ++n)
            list.Append(Person(name, ""));
    list.DeleteAll({7, 8, 9, 10, 11, 12, 13});
    ASSERT_EQ(list.Size(), 14);
    EXPECT_FALSE(list.InNameOrder());
    RecordList pasted = list.CopiesAt({0});
    EXPECT_FALSE(list.MergeSorted(pasted, {}));
}

TEST(RecordList, ListsThatHoldTheSameRecordsOutliveAndOutchangeEachOther) {
    // A copy, most of a list taken at positions and a paste hold the
    // records they take rather than copying them: each list must read and
    // change as if it had copies, in whatever order the lists go, a list
    // may hold one record twice (pasted twice), and a list may be pasted
    // into itself. The sanitizers see a record freed while held or leaked.
    std::vector<ContactRecord> people;
    for (int n = 0; n < 300; ++n) {
        ContactRecord record = Person(std::string(1, "ABC"[n % 3]) + std::to_string(n % 7), "");
        record[Notes] = std::string(static_cast<std::size_t>(n % 5) * 4000, 'x');
        record.year = static_cast<std::uint16_t>(n);
        people.push_back(record);
    }
    const auto contents = [](const RecordList& list) {
        std::vector<std::uint16_t> years;
        list.ForEach([&](const ContactRecord& r, std::int32_t) { years.push_back(r.year); });
        return years;
    };
    const auto filedOneByOne = [](RecordList list, const RecordList& from) {
        from.ForEach([&](const ContactRecord& r, std::int32_t) { list.InsertSorted(r); });
        return list;
    };
    auto source = std::make_unique<RecordList>(8);
    for (const ContactRecord& record : people)
        source->InsertSorted(record);
    const std::vector<std::uint16_t> all = contents(*source);
    std::vector<std::int32_t> most;
    for (std::int32_t k = 0; k < 300; ++k)
        if (k % 5 != 0) most.push_back(k);

    RecordList copy = *source;
    RecordList taken = source->CopiesAt(most);
    RecordList few = source->CopiesAt({3, 200});
    RecordList twice(8);
    for (int round = 0; round < 2; ++round)
        ASSERT_TRUE(twice.MergeSorted(*source, {}));
    RecordList self = copy;
    ASSERT_TRUE(self.MergeSorted(self, {}));
    EXPECT_EQ(contents(self), contents(filedOneByOne(copy, copy)));
    EXPECT_EQ(contents(twice),
              contents(filedOneByOne(filedOneByOne(RecordList(), *source), *source)));

    source->ReplaceAt(0, Person("Changed", ""));
    source->DeleteAt(1);
    EXPECT_EQ(contents(copy), all);
    source.reset();

    EXPECT_EQ(contents(copy), all);
    ASSERT_EQ(taken.Size(), static_cast<std::int32_t>(most.size()));
    for (std::size_t k = 0; k < most.size(); ++k)
        EXPECT_EQ(taken.At(static_cast<std::int32_t>(k))->year,
                  all[static_cast<std::size_t>(most[k])]);
    EXPECT_EQ(contents(few), (std::vector<std::uint16_t>{all[3], all[200]}));
    ASSERT_EQ(twice.Size(), 600);
    // Each record is held twice: deleting one leaves the other whole.
    const ContactRecord first = *twice.At(0);
    const auto held = [&] {
        const std::vector<std::uint16_t> years = contents(twice);
        return std::count(years.begin(), years.end(), first.year);
    };
    EXPECT_EQ(held(), 2);
    twice.DeleteAt(0);
    EXPECT_EQ(held(), 1);
    twice.ForEach([&](const ContactRecord& r, std::int32_t) {
        if (r.year == first.year) {
            EXPECT_TRUE(RecordsEqual(r, first));
        }
    });
    for (std::int32_t k = twice.Size() - 1; k >= 0; k -= 2)
        twice.DeleteAt(k);
    copy = RecordList();
    EXPECT_EQ(taken.At(0)->year, all[static_cast<std::size_t>(most[0])]);
    EXPECT_EQ(twice.Size(), 299);
    EXPECT_EQ(self.Size(), 600);
}

TEST(RecordList, ManyNamesFiledAtOnePlaceKeepTheirOrder) {
    // Ascending names between two others all land in the same small region:
    // its blocks split again and again while the rest of the list stays as
    // it is, and the room made for the splits must not grow with each time.
    RecordList list(4);
    list.InsertSorted(Person("Aa", ""));
    constexpr int After = 1000;
    for (int n = 0; n < After; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "Z%05d", n);
        list.InsertSorted(Person(name, ""));
    }
    constexpr int Count = 20000;
    for (int n = 0; n < Count; ++n) {
        char name[8];
        std::snprintf(name, sizeof name, "M%05d", n);
        ASSERT_EQ(list.InsertSorted(Person(name, "")), n + 1) << n;
    }
    ASSERT_EQ(list.Size(), 1 + After + Count);
    EXPECT_EQ(list.DisplayNameAt(Count), "M19999, ");
    EXPECT_EQ(list.DisplayNameAt(Count + 1), "Z00000, ");
    EXPECT_EQ(list.DisplayNameAt(Count + After), "Z00999, ");
}

} // namespace
} // namespace brindle
