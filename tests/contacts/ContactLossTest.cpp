// What a book cannot hold of another program's texts: characters outside
// Windows-1252, texts over 65,535 bytes, further e-mail addresses; each
// record's losses and the lines that count them.

#include <gtest/gtest.h>

#include "contavo/contacts/Cp1252Fit.h"
#include "tests/contacts/ContactTesting.h"

namespace brindle {
namespace {

using testing::Lines;
using testing::LossTexts;

// Checks what is reported when a text does not fit a book, from a single text up to a whole
// import. Cp1252Fitter is first tried on its own, then ReadVCard shows the losses listed with each
// record. LossTally is fed handmade losses to check how they add up. The last test takes a CSV
// file through DetectLayout, ReadContactFile and ImportContacts, whose result holds both the
// counts and a list of lossy records.
TEST(Cp1252Fit, KeepsWhatTheCodePageHasAndTransliteratesOnlyTheRest) {
    const struct {
        const char* what;
        std::string utf8;
        std::string cp1252;
        bool transliterated;
        bool replaced;
    } cases[] = {
        {"é ß € and the undefined bytes' C1 controls stay", "\xC3\xA9\xC3\x9F\xE2\x82\xAC\xC2\x81",
         "\xE9\xDF\x80\x81", false, false},
        {"a decomposed é is the é the code page has", "e\xCC\x81", "\xE9", false, false},
        {"Cyrillic", "\xD0\x94\xD0\xBC\xD0\xB8\xD1\x82\xD1\x80\xD0\xB8\xD0\xB9 Zo\xC3\xAB",
         "Dmitrij Zo\xEB", true, false},
        {"Greek beside Latin-1", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1 caf\xC3\xA9",
         "Athena caf\xE9", true, false},
        {"Han characters read as words", "\xE5\xBC\xA0\xE4\xBC\x9F", "zhang wei", true, false},
        {"an emoji has no Latin form", "Ann \xF0\x9F\x98\x80!", "Ann ?!", false, true},
        {"malformed UTF-8 is no character",
         "a\xFF"
         "b",
         "a?b", false, true},
    };
    Cp1252Fitter fitter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FittedText fitted = fitter.Fit(c.utf8);
        EXPECT_EQ(fitted.text, c.cp1252);
        EXPECT_EQ(fitted.transliterated, c.transliterated);
        EXPECT_EQ(fitted.replaced, c.replaced);
        EXPECT_FALSE(fitted.cut);
    }
}

TEST(Cp1252Fit, CutsAtTheLengthABookHoldsAndDropsZeroCharacters) {
    Cp1252Fitter fitter;
    const FittedText exact = fitter.Fit(std::string(MostTextBytes, 'x'));
    EXPECT_EQ(exact.text.size(), MostTextBytes);
    EXPECT_FALSE(exact.cut);
    // Two UTF-8 bytes each, one in the book: 40,000 é fit, 70,000 do not.
    std::string accents;
    // In UTF-8 these make 80,000 bytes, above the limit, but only 40,000 in Windows-1252. A fitter
    // that measured its input and not its output would cut them.
    for (int k = 0; k < 40000; ++k)
        accents += "\xC3\xA9";
    EXPECT_FALSE(fitter.Fit(accents).cut);
    // Doubled, the text comes to 80,000 bytes in the book, so 14,465 are dropped and 65,535
    // remain.
    const FittedText longer = fitter.Fit(accents + accents);
    EXPECT_TRUE(longer.cut);
    EXPECT_EQ(longer.text, std::string(MostTextBytes, '\xE9'));
    // The length must be given: built from the literal alone, the string would end at the zero and
    // hold just "a".
    const FittedText zero = fitter.Fit(std::string("a\0b", 3));
    EXPECT_EQ(zero.text, "ab");
    EXPECT_TRUE(zero.zeroDropped);
}

TEST(ContactLoss, EachRecordTellsWhatItLost) {
    // The first card loses by its Cyrillic name and its third e-mail address, the second by a long
    // note and an emoji. The third loses nothing, which shows that losses do not run on into the
    // next record.
    const std::string file =
        Lines({"BEGIN:VCARD", "VERSION:3.0",
               "N:\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2;Ann;;;", "EMAIL:a@x.example",
               "EMAIL:b@x.example", "EMAIL:c@x.example", "END:VCARD"}) +
        Lines({"BEGIN:VCARD", "VERSION:3.0", "N:Lee;Bo;;;", "NOTE:" + std::string(70000, 'n'),
               "ORG:Fun \xF0\x9F\x8E\x89", "END:VCARD"}) +
        Lines({"BEGIN:VCARD", "VERSION:3.0", "N:Roe;Cy;;;", "END:VCARD"});
    const auto records = testing::ReadVCard(file);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].record[LastName], "Petrov");
    EXPECT_EQ(LossTexts(records[0]),
              (std::vector<std::string>{
                  "characters transliterated: Last Name \"\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE"
                  "\xD0\xB2\" as \"Petrov\"",
                  "more e-mail addresses than Email1 and Email2: c@x.example"}));
    EXPECT_EQ(records[1].record[Notes].size(), MostTextBytes);
    // Company Name is reported before Notes although the card has NOTE before ORG. The entry
    // quotes just the emoji, not the "Fun" in front of it.
    EXPECT_EQ(LossTexts(records[1]),
              (std::vector<std::string>{"characters with no Latin form written as ?: Company Name "
                                        "\"\xF0\x9F\x8E\x89\" as \"?\"",
                                        "Notes cut to 65,535 characters"}));
    EXPECT_TRUE(records[2].losses.empty());
}

TEST(ContactLoss, TheSummaryCountsRecordsPerKindOnce) {
    LossTally tally;
    EXPECT_TRUE(tally.Lines().empty());
    const Loss transliterated{LossKind::Transliterated, Target::FirstName, ""};
    const Loss transliteratedToo{LossKind::Transliterated, Target::Notes, ""};
    const Loss email{LossKind::FurtherEmail, Target::Email2, ""};
    const Loss notesCut{LossKind::Cut, Target::Notes, ""};
    const Loss cityCut{LossKind::Cut, Target::City, ""};
    tally.Add({transliterated, transliteratedToo}); // one record, one count
    tally.Add({transliterated, notesCut});
    tally.Add({transliterated});
    tally.Add({});
    for (int k = 0; k < 12; ++k)
        tally.Add({email});
    tally.Add({cityCut});
    // Three records with transliterations, twelve with e-mail losses and one with a cut City make
    // 16. The second record stands in two summary lines but counts here once.
    EXPECT_EQ(tally.RecordsWithLoss(), 16);
    // Cuts are counted apart for each field, transliterations together whatever the field. The
    // lines do not follow the order of the calls: City was added last yet comes before Notes.
    EXPECT_EQ(tally.Lines(),
              (std::vector<std::string>{
                  "3 records: characters transliterated", "1 record: City cut to 65,535 characters",
                  "1 record: Notes cut to 65,535 characters",
                  "12 records: more e-mail addresses than Email1 and Email2"}));
}

TEST(ContactLoss, TheImportCountsAllAndKeepsTheFirstRecordsThatLost) {
    std::string file = "Last Name,Primary Email,Secondary Email,Work Phone,Home Phone\r\n";
    for (int k = 0; k < 30; ++k)
        file += "N" + std::to_string(k) + ",a@x,b@x,1,2\r\n";
    file += "Zoe,,,3,\r\n";
    ContactSource source;
    ASSERT_EQ(ReadContactFile(file, DetectLayout(file, "x.csv"), source), "");
    // Not one of the 31 records has an Email1 column: a second e-mail column
    // fills Email2, so the numbers are what is lost.
    const ContactImport imported = ImportContacts(source, 2);
    EXPECT_EQ(imported.records.Size(), 31);
    EXPECT_EQ(imported.losses.Lines(),
              (std::vector<std::string>{"30 records: more phone numbers than Phone"}));
    // The 2 passed to ImportContacts limits this list and not the tally, which still counted 30
    // records.
    ASSERT_EQ(imported.lossyRecords.size(), 2u);
    // Records are numbered from 1, so N1, the second row, is record 2. Work Phone took the Phone
    // field, which leaves the Home Phone, 2, as the loss.
    EXPECT_EQ(LossyRecordText(imported.lossyRecords[1]),
              "record 2 (\"N1, \"): more phone numbers than Phone: 2");
}

} // namespace
} // namespace brindle
