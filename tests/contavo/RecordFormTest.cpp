#include <gtest/gtest.h>

#include "contavo/addressbook/RecordForm.h"
#include "kit/format/Date.h"

namespace brindle {
namespace {

ContactRecord Zorn() {
    ContactRecord zorn = BlankRecord();
    zorn[LastName] = "Zorn";
    zorn[Notes] = "one\rtwo"; // a lone CR that an entry field would not keep
    zorn.num = Real48(Real48::Bytes{0x82, 0xF7, 0x28, 0x5C, 0x8F, 0x22}); // 2.54 and a little more
    zorn.year = 1995, zorn.month = 12, zorn.day = 31;
    zorn.checkBox1 = 2; // another program's "on"
    return zorn;
}

TEST(RecordForm, FieldsTheUserLeftAloneKeepTheStoredValues) {
    RecordForm form;
    const ContactRecord zorn = Zorn();
    FormFields echo = RecordForm::FieldsOf(zorn);
    EXPECT_EQ(echo.num, "      2.54");
    EXPECT_EQ(echo.date, "12/31/1995");
    echo.texts[Notes] = "one\r\ntwo"; // what the field reads back
    form.Shown(zorn, echo);

    // Only the phone changed: Num, Date, the notes and the box byte stay.
    FormFields edited = echo;
    edited.texts[Phone] = "555";
    const ContactRecord read = form.Read(edited);
    EXPECT_EQ(read.num.GetBytes(), zorn.num.GetBytes());
    EXPECT_EQ((Date{read.year, read.month, read.day}), (Date{1995, 12, 31}));
    EXPECT_EQ(read[Notes], "one\rtwo");
    EXPECT_EQ(read.checkBox1, 2);
    EXPECT_EQ(read[Phone], "555");
    EXPECT_TRUE(RecordsEqual(form.Read(echo), zorn));
}

TEST(RecordForm, ChangedFieldsAreReadWhole) {
    RecordForm form;
    form.Shown(Zorn(), RecordForm::FieldsOf(Zorn()));
    const struct {
        const char* num;
        const char* date;
        bool box1;
        double value;
        Date expected;
        std::uint8_t byte1;
    } cases[] = {
        {"2.54", "2/30/2023", true, 2.54, {2023, 2, 30}, 2}, // a four-digit year is read in full
        {"      2.54", "12/25/1994", false, 0, {1994, 12, 25}, 0}, // untouched Num keeps its bits
        {"", "", true, 0, {0, 0, 0}, 2},                           // empty Num gives 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.date);
        FormFields fields = RecordForm::FieldsOf(Zorn());
        fields.num = c.num;
        fields.date = c.date;
        fields.box1 = c.box1;
        const ContactRecord read = form.Read(fields);
        if (fields.num == "      2.54")
            EXPECT_EQ(read.num.GetBytes(), Zorn().num.GetBytes());
        else
            EXPECT_EQ(read.num.ToDouble(), Real48::FromDouble(c.value)->ToDouble());
        EXPECT_EQ((Date{read.year, read.month, read.day}), c.expected);
        EXPECT_EQ(read.checkBox1, c.byte1);
    }

    // Once forgotten (a cleared form, a new record), every field is converted.
    form.Forget();
    const ContactRecord fresh = form.Read(RecordForm::FieldsOf(Zorn()));
    EXPECT_EQ(fresh.num.ToDouble(), Real48::FromDouble(2.54)->ToDouble());
    EXPECT_NE(fresh.num.GetBytes(), Zorn().num.GetBytes());
    EXPECT_EQ(fresh.checkBox1, 1);
}

} // namespace
} // namespace brindle
