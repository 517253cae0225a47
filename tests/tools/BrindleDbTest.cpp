/*
 * Runs the db make and db show commands through RunTool, feeding JSON to make and judging the
 * resulting .dab file by what show prints, by what ReadDatabase finds in it, or by its absence
 * after a failure. Each test writes the files it needs itself, so no test depends on another
 * having run.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "kit/files/FileIo.h"
#include "notavo/database/DatabaseFile.h"
#include "tests/tools/ToolRunner.h"

namespace brindle::cli {
namespace {

using BrindleDb = ToolTest;

// Serves as input and as expected output, compared byte for byte, so its key order, spacing and
// sorted category keywords must be just what show --json prints.
constexpr const char* kExampleJson =
    R"({"categories":[{"name":"Home","keywords":["bills","car"]}],)"
    R"("items":[{"name":"Insurance","text":"Renew in May","keywords":"car bills","date":[1994,5,2]}],)"
    R"("font":{"chosen":false,"face":"","height":9336,"pointSize":0}})";

TEST_F(BrindleDb, MakeThenShowGivesTheSameObject) {
    // Key words arrive in any order and are filed in byte order.
    std::string input = kExampleJson;
    // The 13 characters of "bills","car" give way to a list that is out of order and names car
    // twice; show must still print bills, car.
    input.replace(input.find("\"bills\",\"car\""), 13, "\"car\",\"bills\",\"car\"");
    ASSERT_EQ(RunTool({"db", "make", Path("x.dab")}, input).status, 0);
    EXPECT_EQ(ReadWholeFile(Path("x.dab")).data.size(), 145u);

    const Outcome shown = RunTool({"db", "show", Path("x.dab"), "--json"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out, std::string(kExampleJson) + "\n");

    const Outcome outline = RunTool({"db", "show", Path("x.dab")});
    EXPECT_NE(outline.out.find("Home: bills, car"), std::string::npos) << outline.out;
}

TEST_F(BrindleDb, FontTextsAndMissingDates) {
    const std::string input =
        R"({"categories":[],"items":[{"name":"Caf\u00e9","text":"line\r\nnext"}],)"
        R"("font":{"chosen":true,"face":"Helv","height":-13,"pointSize":10}})";
    ASSERT_EQ(RunTool({"db", "make", Path("f.dab")}, input).status, 0);
    const DatabaseFile file = ReadDatabase(Path("f.dab"));
    ASSERT_EQ(file.status, DatabaseFile::Status::Ok);
    EXPECT_EQ(file.database.Items().entries[0]->name, "Caf\xE9");
    EXPECT_EQ(file.database.Items().entries[0]->entered, Today());
    const auto shown = nlohmann::json::parse(RunTool({"db", "show", Path("f.dab"), "--json"}).out);
    EXPECT_EQ(shown["font"], nlohmann::json::parse(
                                 R"({"chosen":true,"face":"Helv","height":-13,"pointSize":10})"));
    EXPECT_EQ(shown["items"][0]["name"], "Caf\u00e9");
}

TEST_F(BrindleDb, DamagedMissingAndInvalidInputFail) {
    // The length 8 is passed because the bytes include zeros, at which a plain C string would end.
    ASSERT_EQ(
        WriteFileAtomically(Path("bad.dab"), std::string("\x32\x00\x05\x00\x01\x00\x05\x00", 8)),
        "");
    const Outcome bad = RunTool({"db", "show", Path("bad.dab"), "--json"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.err.find("not a valid database"), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("capacity"), std::string::npos) << bad.err;
    EXPECT_EQ(bad.out, "");

    const Outcome missing = RunTool({"db", "show", Path("none.dab")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("none.dab"), std::string::npos);

    // All inputs share m.dab, so a file left behind by one would also fail the check of the next.
    for (const char* input :
         {"[]", "{\"items\":[{\"name\":\"a\"},{\"name\":\"a\"}]}", "{\"items\":[{\"name\":\"\"}]}",
          "{\"categories\":{}}", "{\"items\":[{\"name\":\"x\",\"date\":[1,2]}]}", "{",
          "{\"categories\":[{\"name\":\"\u4E2D\"}]}"}) {
        const Outcome made = RunTool({"db", "make", Path("m.dab")}, input);
        EXPECT_EQ(made.status, 1) << input;
        EXPECT_FALSE(made.err.empty());
        EXPECT_FALSE(std::filesystem::exists(Path("m.dab"))) << input;
    }
}

} // namespace
} // namespace brindle::cli
