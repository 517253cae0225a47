/*
 * Makes a list of filled-in contact records from a count and a seed. One generator feeds every
 * choice, mostly through two small helpers that pick an index or write digits, so adding or
 * removing a draw changes the values that follow it. Each record starts blank and gets its name
 * first, because the e-mail addresses are built from it. The records come out in the order they
 * were made, not sorted by name; a caller that needs them sorted must file them so.
 */
#pragma once
// Deterministic address book records shaped like real ones: common surnames
// repeat often (many share their first eight name bytes), most records carry
// an address, a phone and an e-mail address; about 170 bytes each in a file.

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "contavo/addressbook/ContactRecord.h"

namespace brindle::bench {

inline std::vector<ContactRecord> RealisticRecords(std::size_t count, unsigned seed = 1) {
    // The order matters: names near the front are drawn far more often than those near the end.
    static const std::array<const char*, 40> surnames = {
        "Smith",    "Johnson",   "Williams", "Brown",     "Jones",   "Garcia",   "Miller",
        "Davis",    "Rodriguez", "Martinez", "Hernandez", "Lopez",   "Gonzalez", "Wilson",
        "Anderson", "Thomas",    "Taylor",   "Moore",     "Jackson", "Martin",   "Lee",
        "Perez",    "Thompson",  "White",    "Harris",    "Sanchez", "Clark",    "Ramirez",
        "Lewis",    "Robinson",  "Walker",   "Young",     "Allen",   "King",     "Wright",
        "Scott",    "Torres",    "Nguyen",   "Hill",      "Flores"};
    static const std::array<const char*, 32> firstNames = {
        "James",   "Mary",      "Robert",  "Patricia", "John",    "Jennifer", "Michael", "Linda",
        "David",   "Elizabeth", "William", "Barbara",  "Richard", "Susan",    "Joseph",  "Jessica",
        "Thomas",  "Sarah",     "Charles", "Karen",    "Daniel",  "Nancy",    "Matthew", "Lisa",
        "Anthony", "Betty",     "Mark",    "Margaret", "Donald",  "Sandra",   "Steven",  "Ashley"};
    static const std::array<const char*, 16> streets = {
        "Main St",     "Oak Ave",  "Maple Dr",  "Cedar Ln",      "Pine St",   "Elm St",
        "Lake Rd",     "Hill Rd",  "Park Ave",  "Washington St", "Church St", "Mill Rd",
        "Sunset Blvd", "River Rd", "Spring St", "Highland Ave"};
    static const std::array<std::array<const char*, 2>, 12> cities = {{{"Springfield", "IL"},
                                                                       {"Portland", "OR"},
                                                                       {"Madison", "WI"},
                                                                       {"Franklin", "TN"},
                                                                       {"Georgetown", "TX"},
                                                                       {"Clinton", "IA"},
                                                                       {"Salem", "MA"},
                                                                       {"Fairview", "NJ"},
                                                                       {"Greenville", "SC"},
                                                                       {"Bristol", "CT"},
                                                                       {"Dover", "DE"},
                                                                       {"Auburn", "AL"}}};
    static const std::array<const char*, 8> companies = {
        "Acme Corp",           "Globex",       "Initech",          "Umbrella Inc", "Hooli",
        "Vandelay Industries", "Stark Supply", "Wayne Enterprises"};
    // Must keep 16 entries, the number the surname loop picks from, and lowercase first letters,
    // which the capitalizing step relies on.
    static const char* syllables[] = {"an", "ber", "co", "dal", "el",  "fin", "gar", "ho",
                                      "is", "jo",  "ka", "lee", "mor", "ne",  "os",  "pa"};
    std::mt19937 random(seed);
    // n must not be zero, since it is the divisor; the result is 0 to n - 1.
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    // Returns text, so leading zeros stay and a ZIP code such as 00412 keeps its five characters.
    const auto digits = [&](int n) {
        std::string d;
        for (int k = 0; k < n; ++k)
            d += static_cast<char>('0' + random() % 10);
        return d;
    };
    std::vector<ContactRecord> records;
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A fresh blank record each time keeps optional fields, such as Fax or Notes, from
        // carrying over from the previous record.
        ContactRecord r = BlankRecord();
        // Two in three surnames from the common list, skewed to its head.
        if (random() % 3 != 0) {
            // The smaller of two picks favours low indexes: with 40 names the first comes up 79
            // times in 1600, the last once in 1600.
            const std::size_t a = pick(surnames.size()), b = pick(surnames.size());
            r[LastName] = surnames[a < b ? a : b];
        } else {
            std::string w;
            // The syllable count is drawn once, 2 to 4, giving names of 4 to 12 letters, such as
            // "mor" and "ne" for Morne.
            for (std::size_t k = 0, n = 2 + pick(3); k < n; ++k)
                w += syllables[pick(16)];
            // At least two syllables were added, so there is a first letter to capitalize.
            w[0] = static_cast<char>(w[0] - 'a' + 'A');
            r[LastName] = w;
        }
        r[FirstName] = firstNames[pick(firstNames.size())];
        if (random() % 2 == 0) r[CompanyName] = companies[pick(companies.size())];
        r[Address1] = std::to_string(1 + random() % 9999) + " " + streets[pick(streets.size())];
        if (random() % 10 == 0) r[Address2] = "Apt " + std::to_string(1 + random() % 400);
        // City and state are taken as one pair so that they match; the ZIP code below is random
        // and unrelated to them.
        const auto& city = cities[pick(cities.size())];
        r[City] = city[0];
        r[State] = city[1];
        r[ZipCode] = digits(5);
        r[Country] = "USA";
        r[Phone] = "(" + digits(3) + ") " + digits(3) + "-" + digits(4);
        // The digits are drawn only when a fax is given, so this choice also shifts the draws for
        // the fields after it.
        if (random() % 3 == 0) r[Fax] = "(" + digits(3) + ") " + digits(3) + "-" + digits(4);
        r[Email1] = r[FirstName] + "." + r[LastName] + "@example.com";
        if (random() % 5 == 0) r[Email2] = r[FirstName] + digits(2) + "@mail.example.org";
        // About one record in four gets a note, and it spans two lines; a format without quoting
        // needs the line break replaced first.
        if (random() % 4 == 0)
            r[Notes] = "Met at the conference.\r\nCall after " + digits(1) + " pm.";
        r.year = static_cast<std::uint16_t>(1990 + random() % 10);
        r.month = static_cast<std::uint16_t>(1 + random() % 12);
        // Stopping at 28 keeps the date valid in every month, February included.
        r.day = static_cast<std::uint16_t>(1 + random() % 28);
        r.checkBox1 = static_cast<std::uint8_t>(random() % 2);
        // The record can be moved out because the next turn makes its own.
        records.push_back(std::move(r));
    }
    return records;
}

} // namespace brindle::bench
