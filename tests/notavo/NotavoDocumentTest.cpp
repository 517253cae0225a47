/*
 * Checks the texts a NotavoDocument makes from its path, title and untitled number, and the
 * two-byte file shared by ReadPlacement and WritePlacement. The placement tests use real files in
 * a test folder: bytes are put there by hand and read, then WritePlacement's output is compared
 * byte for byte.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "notavo/manager/NotavoDocument.h"
#include "notavo/settings/PlacementFile.h"
#include "tests/support/TestFolder.h"

namespace brindle {
namespace {

TEST(NotavoDocument, CaptionAndSaveQuestion) {
    NotavoDocument doc;
    doc.untitledNumber = 3;
    EXPECT_EQ(doc.Caption(), "Untitled #3");
    EXPECT_EQ(doc.SaveQuestion(), "Save changes to file \"Untitled #3?\"");
    doc.path = "/home/me/HOME.DAB";
    doc.title = "HOME.DAB";
    EXPECT_EQ(doc.Caption(), "HOME.DAB");
    EXPECT_EQ(doc.SaveQuestion(), "Save changes to file \"/home/me/HOME.DAB?\"");
    // A long path is cut so that the question keeps its end.
    doc.path = "/" + std::string(300, 'd') + "/x.dab";
    // Uncut, the question would take 331 characters: 22 up to the opening quote, 307 of path and 2
    // at the end. It comes back with 232, so 208 characters of path are left, the slash and 207
    // d's.
    const std::string question = doc.SaveQuestion();
    EXPECT_EQ(question.size(), 232u);
    EXPECT_EQ(question.substr(0, 23), "Save changes to file \"/");
    EXPECT_EQ(question.substr(228), "dd?\"");
}

TEST(PlacementFile, OnlyTheTwoVerticalPlacementsAreTakenFromIt) {
    testing::TestFolder folder;
    const std::string path = folder.Path("notavo.set");
    EXPECT_EQ(ReadPlacement(path), PlacementHorizontal); // missing
    // The strings are given their lengths because a literal would otherwise end at its first zero
    // byte. The low byte comes first and both bytes count: 7D 01 is not 7D 00.
    const struct {
        std::string bytes;
        std::uint16_t placement;
    } cases[] = {
        {std::string("\x7D\x00", 2), PlacementRight},
        {std::string("\x7C\x00", 2), PlacementLeft},
        {std::string("\x7E\x00", 2), PlacementHorizontal},
        {std::string("\x7D", 1), PlacementHorizontal},
        {std::string("\x98\x00", 2), PlacementHorizontal}, // Contavo's left placement
        {std::string("\x7D\x01", 2), PlacementHorizontal},
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before ReadPlacement opens it.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(ReadPlacement(path), c.placement) << c.bytes.size();
    }
    // An empty result means that the write succeeded.
    EXPECT_EQ(WritePlacement(path, PlacementLeft), "");
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(written, std::string("\x7C\x00", 2));
    EXPECT_EQ(ReadPlacement(path), PlacementLeft);
}

// A placement file built by hand (tests/fixtures/make_fixtures.py): 7D 00.
TEST(PlacementFile, HandBuiltFileIsReadAndWrittenAlike) {
    const std::string fixture = std::string(BRINDLE_FIXTURES) + "/notavo.set";
    EXPECT_EQ(ReadPlacement(fixture), PlacementRight);
    testing::TestFolder folder;
    const std::string path = folder.Path("notavo.set");
    ASSERT_EQ(WritePlacement(path, PlacementRight), "");
    std::ifstream written(path, std::ios::binary), handMade(fixture, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), {}),
              std::string(std::istreambuf_iterator<char>(handMade), {}));
}

} // namespace
} // namespace brindle
