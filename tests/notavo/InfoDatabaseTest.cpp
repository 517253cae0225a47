/*
 * Checks the database in memory: lookups by name, the order of key words and the growth of the
 * lists. The database itself accepts categories with equal names, and its lookups then answer with
 * the first. A list's capacity is tracked as a value of its own, apart from the number of entries,
 * because it is saved with the file.
 */
#include <gtest/gtest.h>

#include "notavo/database/InfoDatabase.h"

namespace brindle {
namespace {

TEST(InfoDatabase, NewDatabaseAndLookupsTakeTheFirstExactMatch) {
    InfoDatabase db;
    EXPECT_EQ(db.Categories().limit, 10);
    EXPECT_EQ(db.Items().delta, 5);
    EXPECT_FALSE(db.font.HasFont());
    EXPECT_EQ(db.font.chosen, 0);

    Category* first = db.AddCategory("Home");
    Category* second = db.AddCategory("Home");
    db.AddCategory("home");
    EXPECT_EQ(db.FindCategory("Home"), first);
    EXPECT_EQ(db.FindCategory("HOME"), nullptr);
    // Removal goes by the entry and not by its name: the second call fails although another Home
    // is still there.
    EXPECT_TRUE(db.RemoveCategory(first));
    EXPECT_FALSE(db.RemoveCategory(first));
    EXPECT_EQ(db.FindCategory("Home"), second);
    InfoDatabase::RenameCategory(*second, "Work");
    EXPECT_EQ(db.Categories().entries.front()->name, "Work");

    // Taken before the add, which stamps the item with the current day when no date is given.
    const Date today = Today();
    InfoItem* item = db.AddItem("Insurance", "Renew in May", "car bills");
    EXPECT_EQ(item->entered, today);
    EXPECT_EQ(db.AddItem("Old", "", "", {1994, 5, 2})->entered, (Date{1994, 5, 2}));
    EXPECT_EQ(db.FindItem("Insurance"), item);
    EXPECT_TRUE(db.RemoveItem(item));
    EXPECT_EQ(db.FindItem("Insurance"), nullptr);
}

TEST(InfoDatabase, KeyWordsInByteOrderWithoutExactRepeats) {
    InfoDatabase db;
    Category& c = *db.AddCategory("Things");
    // A repeat is no error: inserting "car" again returns true and leaves the set as it was. Six
    // inserts give four words, with upper case first because its byte values are lower.
    for (const char* word : {"car", "apple", "Zebra", "Car", "car", "apple"})
        EXPECT_TRUE(InfoDatabase::InsertKeyWord(c, word));
    EXPECT_EQ(InfoDatabase::KeyWordsOf(c),
              (std::vector<std::string>{"Car", "Zebra", "apple", "car"}));
    EXPECT_TRUE(InfoDatabase::HasKeyWord(c, "Car"));
    EXPECT_FALSE(InfoDatabase::HasKeyWord(c, "CAR"));
    EXPECT_TRUE(InfoDatabase::RemoveKeyWord(c, "Car"));
    EXPECT_FALSE(InfoDatabase::RemoveKeyWord(c, "Car"));
    EXPECT_EQ(InfoDatabase::KeyWordsOf(c).size(), 3u);
}

TEST(InfoDatabase, CapacityGrowsByItsStepNeverShrinksAndStopsAt16380) {
    InfoDatabase db;
    std::vector<InfoItem*> items;
    // Ten items fit at first; the eleventh raises the capacity to 15, which also holds the
    // twelfth.
    for (int k = 0; k < 12; ++k)
        items.push_back(db.AddItem("i" + std::to_string(k), "", ""));
    EXPECT_EQ(db.Items().limit, 15);
    for (int k = 0; k < 5; ++k)
        db.RemoveItem(items[static_cast<std::size_t>(k)]);
    EXPECT_EQ(db.Items().entries.size(), 7u);
    EXPECT_EQ(db.Items().limit, 15);

    // Equal names are accepted, so one name is enough to fill the list up to its limit.
    for (std::size_t k = db.Categories().entries.size(); k < MaxCollectionSize; ++k)
        ASSERT_NE(db.AddCategory("c"), nullptr);
    // From 10 in steps of 5 the capacity meets 16380 exactly, after 3274 steps. The next add is
    // refused with a null pointer and leaves the list unchanged.
    EXPECT_EQ(db.Categories().limit, 16380);
    EXPECT_EQ(db.AddCategory("one too many"), nullptr);
    EXPECT_EQ(db.Categories().entries.size(), MaxCollectionSize);
}

} // namespace
} // namespace brindle
