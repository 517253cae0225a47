// The quick reading of book make's lines takes a line only when it makes of
// it exactly the record the JSON reader makes, and leaves every other line
// to that reader.

#include <gtest/gtest.h>

#include <string>

#include "tools/brindle/BookCommands.h"
#include "tools/brindle/RecordLine.h"

namespace brindle::cli {
namespace {

// Puts each line of a table through ReadPlainRecordLine and checks whether it is taken against the
// expected answer. A line that is taken is then parsed in full by the JSON library and
// RecordFromJson, and the two records must agree. For a line that is refused, only the refusal is
// checked.
TEST(RecordLine, APlainLineGivesWhatTheJsonReaderGivesAndNoOtherIsTaken) {
    const struct {
        std::string line;
        // Whether the quick reader must take the line. False covers both good JSON that it leaves
        // alone, such as a repeated key, and lines that are wrong.
        bool plain;
    } cases[] = {
        {R"({})", true},
        {" { } \r", true},
        {R"({"First Name":"Zoé","Last Name":"Zimmermann","Company Name":"Café","Address1":"a",)"
         R"("Address2":"b","City":"Köln","State":"NRW","Zip Code":"50667","Country":"D",)"
         R"("Phone":"1","Fax":"2","Email1":"e","Email2":"","Notes":"5 € paid.\r\n“quiet”\t\/\\\"\b\f",)"
         R"("Num":1234.5,"Date":[1994,5,2],"Check Box 1":true,"Check Box 2":false})",
         true},
        {R"({ "Num" : -2.540000000000873 , "Date" : [ 0 , 0 , 0 ] })", true},
        {R"({"Num":-0,"Check Box 1":1,"Check Box 2":0})", true},
        {R"({"Num":0.0})", true},
        {R"({"Num":123456789012345678})", true},
        {R"({"Num":1e10})", true},
        {R"({"Num":2.5E-3})", true},
        {R"({"Date":[65535,12,31]})", true},
        {R"({"Date":[-0,1,2]})", true},
        // Left to the JSON reader: right, but not plain.
        {R"({"Num":1234567890123456789})", false},
        {R"({"Notes":"\u00e9"})", false},
        {R"({"Nickname":"Bo","Last Name":"Lee"})", false},
        {R"({"Last Name":"Lee","Last Name":"Kim"})", false},
        {R"({"Num":1e-400})", false},
        {"{\"La\\u0073t Name\":\"Lee\"}", false},
        // Wrong: the JSON reader says why.
        {R"({"Num":"1"})", false},
        {R"({"Num":1e400})", false},
        {R"({"Num":01})", false},
        {R"({"Num":1.})", false},
        {R"({"Num":.5})", false},
        {R"({"Date":[1,2]})", false},
        {R"({"Date":[1,2,65536]})", false},
        {R"({"Date":[1,2,3.0]})", false},
        {R"({"Check Box 1":2})", false},
        {R"({"Check Box 1":1.0})", false},
        {R"({"Check Box 1":truex})", false},
        {R"({"City":"€uro ✓"})", false},
        {"{\"City\":\"\xC3\"}", false},
        {"{\"City\":\"\xE0\x80\xAF\"}", false},
        {"{\"City\":\"\xED\xA0\x80\"}", false},
        {"{\"City\":\"a\tb\"}", false},
        {R"({"City":"a"} x)", false},
        {R"({"City":"a",})", false},
        {R"({"City":null})", false},
        {R"([])", false},
        {R"({"City":"a")", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ContactRecord quick;
        const bool taken = ReadPlainRecordLine(c.line, quick);
        EXPECT_EQ(taken, c.plain);
        // The full parse below would throw on a malformed line such as {"Num":01}, so a refused
        // line must not get that far.
        if (!taken) continue;
        std::string error;
        const auto full = RecordFromJson(nlohmann::json::parse(c.line), error);
        // Has to be fatal, since the next lines dereference `full`.
        ASSERT_TRUE(full) << error;
        EXPECT_TRUE(RecordsEqual(quick, *full));
        // The stored bytes of the number must match too, so that {"Num":-0}, for one, ends up in
        // the same form whichever reader took it.
        EXPECT_EQ(quick.num.GetBytes(), full->num.GetBytes());
    }
}

} // namespace
} // namespace brindle::cli
