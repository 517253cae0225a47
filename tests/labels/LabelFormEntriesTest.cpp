/*
 * Follows a label form from the texts typed in its dialog to the stored record and back.
 * FormFromEntries reads the texts, the settings bytes carry the form, and EntriesForForm makes
 * texts again. Measures are kept in inches as six-byte reals whatever unit is shown, so the
 * centimetre flag matters only where text is read or made. The later tests cover switching units
 * in the open dialog, keeping untouched measures exact, and the checks on names and sizes.
 */
#include <gtest/gtest.h>

#include <string>

#include "contavo/labels/LabelFormEntries.h"
#include "contavo/labels/LabelFormProblem.h"
#include "contavo/labels/LabelSetupList.h"

namespace brindle {
namespace {

using Bytes = Real48::Bytes;

// The initialiser is positional and must follow the LabelEntry order: name, rows, columns, width,
// height, left, top.
LabelFormEntries Entries(const std::string& rows, const std::string& columns,
                         const std::string& width, const std::string& height = "1",
                         const std::string& left = "0", const std::string& top = "0") {
    return {"Sheet", rows, columns, width, height, left, top};
}

// The form as the settings file keeps it, read back.
LabelForm ThroughSettingsBytes(const LabelForm& form, Bytes& widthBytes) {
    ByteWriter out;
    WriteLabelForm(out, form);
    const std::string& data = out.Data();
    // type, counted name, rows, columns, then the width
    const std::size_t width = 2 + 2 + form.name.size() + 4;
    // For a form named "Sheet" the width begins at 2 + 2 + 5 + 4 = 13. A change to the fields
    // ahead of it in the record must change this sum too; at() throws if the data ends early.
    for (std::size_t k = 0; k < widthBytes.size(); ++k)
        widthBytes[k] = static_cast<std::uint8_t>(data.at(width + k));
    ByteReader in(data);
    // ReadLabelFormBody starts after the type code, so the code has to be taken off the reader
    // first.
    EXPECT_EQ(in.U16(), TypeLabelForm);
    return ReadLabelFormBody(in);
}

TEST(LabelFormEntries, MeasuresAreStoredAsSixByteRealsAndShownAgain) {
    struct Case {
        std::string entered;
        Bytes stored;
        std::string shown;
    };
    // Text that is not wholly a number gives 0 instead of its leading part: "1,5" is not read as
    // 1. Spaces around a number are accepted. Shown measures have two decimals and are padded on
    // the left to ten characters.
    const Case cases[] = {
        {"1", {0x81, 0, 0, 0, 0, 0}, "      1.00"},
        {"2.54", {0x82, 0xF6, 0x28, 0x5C, 0x8F, 0x22}, "      2.54"},
        {" 100 ", {0x87, 0, 0, 0, 0, 0x48}, "    100.00"},
        {"", {0, 0, 0, 0, 0, 0}, "      0.00"},
        {"wide", {0, 0, 0, 0, 0, 0}, "      0.00"},
        {"1,5", {0, 0, 0, 0, 0, 0}, "      0.00"},
        {"1e300", {0, 0, 0, 0, 0, 0}, "      0.00"}, // more than the file can hold
    };
    for (const Case& c : cases) {
        Bytes bytes{};
        const LabelForm back =
            ThroughSettingsBytes(FormFromEntries(Entries("3", "10", c.entered), false), bytes);
        EXPECT_EQ(bytes, c.stored) << c.entered;
        EXPECT_EQ(EntriesForForm(back, false)[LabelEntryWidth], c.shown) << c.entered;
    }
}

TEST(LabelFormEntries, UnsetValuesAreStoredAsMinusOneAndShownEmpty) {
    Bytes bytes{};
    const LabelForm back = ThroughSettingsBytes(NewLabelForm(), bytes);
    // These are the bytes of 1 with the top bit of the last byte set, which is the sign.
    EXPECT_EQ(bytes, (Bytes{0x81, 0, 0, 0, 0, 0x80}));
    const LabelFormEntries shown = EntriesForForm(back, true);
    EXPECT_EQ(shown[LabelEntryName], "New Form");
    // Relies on the name being the only field ahead of the rows, so that the loop reaches every
    // count and measure.
    for (std::size_t field = LabelEntryRows; field < LabelFormFieldCount; ++field)
        EXPECT_EQ(shown[field], "") << field;
}

TEST(LabelFormEntries, CentimetresAreStoredAsInches) {
    // Dividing by 2.54 gives 1, 2 and -1 inches. The top margin is chosen to land exactly on -1,
    // the value that also stands for "not set", which is why it comes back empty further down.
    LabelFormEntries entries = Entries("3", "10", "2.54", "5.08", "0", "-2.54");
    const LabelForm form = FormFromEntries(entries, true);
    EXPECT_EQ(form.labelWidth.GetBytes(), (Bytes{0x81, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form.labelHeight.ToDouble(), 2.0);
    EXPECT_EQ(form.topMargin.ToDouble(), -1.0);
    const LabelFormEntries inCm = EntriesForForm(form, true);
    EXPECT_EQ(inCm[LabelEntryWidth], "      2.54");
    EXPECT_EQ(inCm[LabelEntryHeight], "      5.08");
    EXPECT_EQ(inCm[LabelEntryLeft], "      0.00");
    EXPECT_EQ(inCm[LabelEntryTop], "") << "-1.0 inches reads as not set";
    EXPECT_EQ(EntriesForForm(form, false)[LabelEntryWidth], "      1.00");
}

TEST(LabelFormEntries, CountsAndNamesAreReadAsTyped) {
    struct Case {
        std::string typed;
        std::int16_t stored;
    };
    // Counts must be whole numbers that fit in 16 bits. "70000" becomes 0 and not the 4464 that
    // cutting it to 16 bits would leave, and only one sign is allowed. "-1" is accepted, but then
    // reads as not set and is shown empty.
    const Case cases[] = {{"10", 10}, {" 3 ", 3}, {"+7", 7},    {"-1", -1}, {"", 0},
                          {"2.5", 0}, {"x", 0},   {"70000", 0}, {"+-2", 0}};
    for (const Case& c : cases) {
        const LabelForm form = FormFromEntries(Entries(c.typed, c.typed, "1"), false);
        EXPECT_EQ(form.rows, c.stored) << c.typed;
        EXPECT_EQ(form.columns, c.stored) << c.typed;
        EXPECT_EQ(EntriesForForm(form, false)[LabelEntryRows],
                  c.stored == -1 ? "" : std::to_string(c.stored));
    }
    LabelFormEntries entries = Entries("1", "1", "1");
    entries[LabelEntryName] = std::string(300, 'n');
    // A longer name is cut to its first 254 characters, not refused.
    EXPECT_EQ(FormFromEntries(entries, false).name, std::string(254, 'n'));
    entries[LabelEntryName] = "";
    EXPECT_EQ(FormFromEntries(entries, false).name, "");
}

TEST(LabelFormEntries, ConvertingAMeasureText) {
    struct Case {
        std::string text;
        bool toCentimetres;
        std::string converted;
    };
    // The results carry two decimals but no padding, unlike the texts from EntriesForForm. Padded
    // input is still accepted, since the dialog may hold either kind. Unreadable text counts as 0
    // in both directions.
    const Case cases[] = {
        {"1", true, "2.54"},
        {"      1.00", true, "2.54"},
        {"2.54", false, "1.00"},
        {"-1", true, "-2.54"},
        {"1000", true, "2540.00"},
        {"", true, "0.00"},
        {"abc", false, "0.00"},
        // Only the first 29 characters are read: "1" of "12".
        {std::string(28, ' ') + "12", true, "2.54"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertMeasureText(c.text, c.toCentimetres), c.converted) << c.text;
}

TEST(LabelFormEntries, SwitchingUnitsConvertsTheMeasuresOnce) {
    LabelFormEntries entries = Entries("3", "10", "1", "", "0.5", "x");
    std::uint8_t units = UnitsInches;
    SwitchUnits(entries, units, true);
    EXPECT_EQ(units, UnitsCentimetres);
    const LabelFormEntries once = entries;
    // Only the four measures change; rows and columns are counts and keep their text. The empty
    // height and the "x" are read as 0 and rewritten as "0.00".
    EXPECT_EQ(once, Entries("3", "10", "2.54", "0.00", "1.27", "0.00"));
    // The units already match, so nothing may happen; converting again would turn 2.54 into 6.45.
    SwitchUnits(entries, units, true);
    EXPECT_EQ(entries, once);
    SwitchUnits(entries, units, false);
    EXPECT_EQ(units, UnitsInches);
    EXPECT_EQ(entries, Entries("3", "10", "1.00", "0.00", "0.50", "0.00"));

    std::uint8_t odd = 7; // anything but inches counts as centimetres
    // The 7 already means centimetres, so asking for centimetres neither rewrites the byte nor
    // converts the measures.
    SwitchUnits(entries, odd, true);
    EXPECT_EQ(odd, 7);
    EXPECT_EQ(entries[LabelEntryWidth], "1.00");
}

TEST(LabelFormEntries, MeasuresLeftAsShownKeepTheirStoredValue) {
    // An Avery 5160 sheet: 2.625 inches wide, 3/16 inch from the left.
    const LabelForm opened =
        FormFromEntries(Entries("10", "3", "2.625", "1", "0.1875", "0.5"), false);
    // Two decimals cannot hold these measures: 0.1875 is shown as 0.19, and reading that back
    // would shift the margin a little at each save. Passing the opened form lets FormFromEntries
    // keep the stored value wherever the text is still the one shown. Both units are tried because
    // the rounding differs between them.
    for (const bool centimetres : {false, true}) {
        LabelFormEntries entries = EntriesForForm(opened, centimetres);
        entries[LabelEntryRows] = "9";
        const LabelForm saved = FormFromEntries(entries, centimetres, opened);
        EXPECT_EQ(saved.rows, 9);
        EXPECT_EQ(saved.labelWidth.GetBytes(), opened.labelWidth.GetBytes()) << centimetres;
        EXPECT_EQ(saved.labelHeight.GetBytes(), opened.labelHeight.GetBytes()) << centimetres;
        EXPECT_EQ(saved.leftMargin.GetBytes(), opened.leftMargin.GetBytes()) << centimetres;
        EXPECT_EQ(saved.topMargin.GetBytes(), opened.topMargin.GetBytes()) << centimetres;
    }
    // A measure typed anew is taken as typed, even as the text it replaced.
    LabelFormEntries entries = EntriesForForm(opened, false);
    entries[LabelEntryWidth] = "2.70";
    entries[LabelEntryLeft] = "0";
    const LabelForm retyped = FormFromEntries(entries, false, opened);
    EXPECT_EQ(retyped.labelWidth.GetBytes(), Real48::FromDouble(2.7)->GetBytes());
    EXPECT_EQ(retyped.leftMargin.ToDouble(), 0.0);
    // Measures never set and left empty are stored as 0.
    const LabelForm fresh =
        FormFromEntries(EntriesForForm(NewLabelForm(), false), false, NewLabelForm());
    // The empty texts are just as they were shown, yet the stored -1 is not kept here: the rule
    // for untouched measures does not extend to unset ones.
    EXPECT_EQ(fresh.labelWidth.ToDouble(), 0.0);
    EXPECT_EQ(fresh.topMargin.ToDouble(), 0.0);
}

TEST(LabelFormEntries, ANameMayOnlyBeKeptOrBeNew) {
    LabelFormList forms;
    for (const char* name : {"Avery", "Wide"}) {
        LabelForm form;
        form.name = name;
        forms.entries.push_back(form);
    }
    struct Case {
        std::string name;
        std::string atOpening;
        bool taken;
    };
    // A form may keep the name it was opened with, so "Avery" opened as "Avery" is free, while
    // renaming it to "Wide" collides with the other form. An empty second name stands for a form
    // with no earlier name. Case counts: "avery" does not clash with "Avery".
    const Case cases[] = {
        {"Avery", "", true},       {"Avery", "Avery", false}, {"Wide", "Avery", true},
        {"Other", "Avery", false}, {"avery", "", false},      {"New Form", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelFormNameTaken(forms, c.name, c.atOpening), c.taken)
            << c.name << " / " << c.atOpening;
}

TEST(LabelFormProblem, AFormMustHoldAtLeastOneLabel) {
    struct Case {
        LabelFormEntries entries;
        std::string problem;
        LabelFormField field;
    };
    // Margins may be negative, and any width above 0 will do. "256" fits the 16-bit field but not
    // the allowed range, and an empty count is read as 0 and refused. In the first two rows the
    // field is only a filler, since it is compared only when a fault is found.
    const Case cases[] = {
        {Entries("1", "1", "0.01"), "", LabelEntryName},
        {Entries("255", "255", "1", "1", "-3", "-3"), "", LabelEntryName},
        {Entries("0", "3", "1"), "Rows must be from 1 to 255", LabelEntryRows},
        {Entries("256", "3", "1"), "Rows must be from 1 to 255", LabelEntryRows},
        {Entries("", "3", "1"), "Rows must be from 1 to 255", LabelEntryRows},
        {Entries("3", "-2", "1"), "Columns must be from 1 to 255", LabelEntryColumns},
        {Entries("3", "256", "1"), "Columns must be from 1 to 255", LabelEntryColumns},
        {Entries("3", "3", "0"), "Width must be more than 0", LabelEntryWidth},
        {Entries("3", "3", "-1"), "Width must be more than 0", LabelEntryWidth},
        {Entries("3", "3", "1", ""), "Height must be more than 0", LabelEntryHeight},
    };
    for (const Case& c : cases) {
        const LabelForm form = FormFromEntries(c.entries, false);
        EXPECT_EQ(LabelFormProblem(form), c.problem) << c.entries[LabelEntryRows];
        const auto fault = FindLabelFormFault(form);
        // The message and the fault must agree: a fault exists exactly when the text is not empty,
        // so the dialog can show the one and go to the field of the other.
        EXPECT_EQ(fault.has_value(), !c.problem.empty());
        if (fault) {
            EXPECT_EQ(fault->field, c.field) << c.problem;
        }
    }
    EXPECT_EQ(LabelFormProblem(NotChosenLabelForm()), "Rows must be from 1 to 255");
}

} // namespace
} // namespace brindle
