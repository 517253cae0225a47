/*
 * Checks that settings survive the trip through their byte format and that the path of their file
 * is chosen as expected. Some tests serialise Settings built in memory and parse the bytes back;
 * others read prepared fixture files, compare the values and then the rewritten bytes. A byte
 * comparison alone would not notice a reader and a writer that make the same mistake, so the tests
 * also pin single values and fixed byte patterns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "contavo/settings/SettingsFile.h"
#include "kit/files/FileIo.h"

namespace brindle {
namespace {

TEST(SettingsFile, DefaultsWhenMissing) {
    const Settings settings = ReadSettings("/nonexistent/contavo.set");
    EXPECT_EQ(settings.currentLabelForm, "");
    EXPECT_TRUE(settings.labelForms.entries.empty());
    EXPECT_EQ(settings.labelForms.limit, 10);
    EXPECT_EQ(settings.labelForms.delta, 5);
    EXPECT_EQ(settings.labelFont, PrinterFont{});
    EXPECT_EQ(settings.labelUnits, 1);
    EXPECT_EQ(settings.delimiter, 0);
    EXPECT_FALSE(settings.rememberedImportFields);
    EXPECT_EQ(settings.spareObject, "");
    EXPECT_EQ(settings.placement, contavo::CmHorizontal);
}

// Units, delimiter and placement differ from the defaults, so an item lost on the way shows up as
// a changed value.
Settings Filled() {
    Settings s;
    s.currentLabelForm = "Avery 5160";
    LabelForm form;
    form.name = "Avery 5160";
    form.rows = 10;
    form.columns = 3;
    form.labelWidth = *Real48::FromDouble(2.625);
    form.labelHeight = *Real48::FromDouble(1.0);
    form.topMargin = *Real48::FromDouble(0.5);
    // Given as raw bytes, all six nonzero, so that a dropped or swapped byte shows.
    form.leftMargin = Real48(Real48::Bytes{0x82, 0xF6, 0x28, 0x5C, 0x8F, 0x22});
    s.labelForms.entries.push_back(form);
    s.labelFont.font.lfHeight = -13;
    s.labelFont.font.SetFaceName("Courier");
    s.labelFont.colour = 0x00FF00FF;
    s.labelFont.pointSize = 10;
    s.letterFont.font.lfWeight = 700;
    s.labelUnits = 0;
    s.delimiter = 1;
    s.rememberedImportFields = SortedTextCollection{};
    for (const char* name : {"Last Name", "Ignore Field", "City"})
        s.rememberedImportFields->Insert(name);
    s.placement = contavo::CmLeftVertical;
    return s;
}

TEST(SettingsFile, NineItemsInOrderSurviveARoundTrip) {
    const std::string bytes = SerializeSettings(Filled()).Data();
    // Item 1 then item 2's type, count, limit, delta, then the form's type.
    EXPECT_EQ(bytes.substr(0, 22), std::string("\x0A\x00"
                                               "Avery 5160"
                                               "\x32\x00\x01\x00\x0A\x00"
                                               "\x05\x00\xEB\x03",
                                               22));
    EXPECT_EQ(bytes.substr(bytes.size() - 4),
              std::string("\x00\x00\x9A\x00", 4)); // no spare object; left placement (154)
    const Settings back = ParseSettings(bytes);
    EXPECT_EQ(SerializeSettings(back).Data(), bytes);
    EXPECT_EQ(back.labelForms.entries.at(0).rows, 10);
    EXPECT_EQ(back.labelForms.entries.at(0).leftMargin.GetBytes()[1], 0xF6);
    EXPECT_EQ(back.labelFont.font.FaceName(), "Courier");
    EXPECT_EQ(back.labelFont.colour, 0x00FF00FFu);
    EXPECT_EQ(back.labelUnits, 0);
    EXPECT_EQ(back.delimiter, 1);
    EXPECT_EQ(back.rememberedImportFields->entries,
              (std::vector<std::string>{"City", "Ignore Field", "Last Name"}));
    EXPECT_EQ(back.placement, contavo::CmLeftVertical);
}

TEST(SettingsFile, SpareObjectIsCarriedThroughUnchanged) {
    std::string bytes = SerializeSettings(Filled()).Data();
    // 39 30 stands where a type number goes and reads as 12345; 20 bytes of text follow. Nothing
    // in them gives a length, yet the placement after them must still be read from the last two
    // bytes.
    const std::string spare("\x39\x30"
                            "unknown object bytes",
                            22);
    bytes.replace(bytes.size() - 4, 2, spare); // in place of the 0 of item 8
    const Settings read = ParseSettings(bytes);
    EXPECT_EQ(read.spareObject, spare);
    EXPECT_EQ(read.placement, contavo::CmLeftVertical);
    EXPECT_EQ(SerializeSettings(read).Data(), bytes);
}

TEST(SettingsFile, PlacementRule) {
    // 152, 153 and 154 come back as stored; the other values tried here become 152, the horizontal
    // placement.
    for (const auto& [stored, expected] :
         {std::pair{153, 153}, {154, 154}, {152, 152}, {999, 152}, {0, 152}}) {
        Settings s;
        s.placement = static_cast<std::uint16_t>(stored);
        EXPECT_EQ(ParseSettings(SerializeSettings(s).Data()).placement, expected) << stored;
    }
    // A file cut short reads zeros after the cut: horizontal, centimetres.
    const Settings cut = ParseSettings(SerializeSettings(Filled()).Data().substr(0, 30));
    EXPECT_EQ(cut.placement, contavo::CmHorizontal);
    EXPECT_EQ(cut.labelUnits, 0);
}

TEST(SettingsFile, PathBesideTheProgramOrInTheConfigFolder) {
    const std::string dir = ::testing::TempDir() + "brindle-settings-path";
    std::filesystem::create_directories(dir + "/bin.d");
    // The dot in bin.d must not be taken for the start of an extension. A real extension is
    // replaced, as .EXE is, while a name's leading dot does not begin one, so .hidden gains .set.
    EXPECT_EQ(SettingsPathFor(dir + "/bin.d/contavo"), dir + "/bin.d/contavo.set");
    EXPECT_EQ(SettingsPathFor(dir + "/bin.d/CONTAVO.EXE"), dir + "/bin.d/CONTAVO.set");
    EXPECT_EQ(SettingsPathFor(dir + "/bin.d/.hidden"), dir + "/bin.d/.hidden.set");

    // A folder the program may not write to sends the file to the configuration folder.
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // Copied before setenv runs, since changing the variable may invalidate the pointer getenv
    // returned.
    const std::string saved = old != nullptr ? old : "";
    ::setenv("XDG_CONFIG_HOME", (dir + "/config").c_str(), 1);
    // Only config is made here; SettingsPathFor has to create the brindle folder inside it.
    std::filesystem::create_directories(dir + "/config");
    const std::string path = SettingsPathFor("/nonexistent-brindle-folder/contavo");
    // EXPECT and not ASSERT, so that a failed check still reaches the lines that restore the
    // variable.
    EXPECT_EQ(path, dir + "/config/brindle/contavo.set");
    EXPECT_TRUE(std::filesystem::is_directory(dir + "/config/brindle"));
    if (old != nullptr)
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(dir);
}

// Settings files built by hand from the byte layout (tests/fixtures/make_fixtures.py).
std::string Fixture(const std::string& name) {
    return std::string(BRINDLE_FIXTURES) + "/" + name;
}

TEST(SettingsFile, HandBuiltFileWithEveryItemIsReadAndWrittenBackByteForByte) {
    const std::string path = Fixture("contavo.set");
    const Settings s = ReadSettings(path);

    // "Étiquettes 3×8" in Windows-1252; the "8" apart, not as a hex digit.
    const std::string etiquettes = "\xC9tiquettes 3\xD7"
                                   "8";
    EXPECT_EQ(s.currentLabelForm, etiquettes);
    EXPECT_EQ(s.labelForms.limit, 10);
    EXPECT_EQ(s.labelForms.delta, 5);
    // Stops the test on a wrong count, because the loop below indexes both entries.
    ASSERT_EQ(s.labelForms.entries.size(), 2u);
    // The sizes are compared as stored bytes. The first byte is the exponent plus 129, and the
    // last holds the top bits of the fraction below the sign bit: 82 first and 28 last give 2 * (1
    // + 40/128) = 2.625.
    const struct {
        std::string name;
        std::int16_t rows, columns;
        Real48::Bytes width, height, top, left;
    } forms[] = {
        {"Avery 5160",
         10,
         3,
         {0x82, 0, 0, 0, 0, 0x28},
         {0x81, 0, 0, 0, 0, 0},
         {0x80, 0, 0, 0, 0, 0},
         {0x7E, 0, 0, 0, 0, 0x40}}, // 2.625, 1, 0.5, 0.1875
        {etiquettes,
         8,
         3,
         {0x83, 0, 0, 0, 0, 0x60},
         {0x82, 0, 0, 0, 0, 0x60},
         {0x81, 0, 0, 0, 0, 0x20},
         {0x82, 0xF6, 0x28, 0x5C, 0x8F, 0x22}}, // 7, 3.5, 1.25, 2.54
    };
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const LabelForm& form = s.labelForms.entries[k];
        EXPECT_EQ(form.name, forms[k].name);
        EXPECT_EQ(form.rows, forms[k].rows);
        EXPECT_EQ(form.columns, forms[k].columns);
        EXPECT_EQ(form.labelWidth.GetBytes(), forms[k].width);
        EXPECT_EQ(form.labelHeight.GetBytes(), forms[k].height);
        EXPECT_EQ(form.topMargin.GetBytes(), forms[k].top);
        EXPECT_EQ(form.leftMargin.GetBytes(), forms[k].left);
    }
    EXPECT_EQ(s.labelForms.entries[0].labelWidth.ToDouble(), 2.625);
    EXPECT_EQ(s.labelForms.entries[1].topMargin.ToDouble(), 1.25);

    // Fields left unset keep the defaults of LOGFONT, so the comparison covers them as well.
    LOGFONT courier;
    courier.lfHeight = -11;
    courier.lfWeight = 400;
    courier.lfOutPrecision = 3;
    courier.lfClipPrecision = 2;
    courier.lfQuality = 1;
    courier.lfPitchAndFamily = 0x31;
    courier.SetFaceName("Courier New");
    EXPECT_EQ(s.labelFont, (PrinterFont{courier, 0x00FF0000, 9}));
    LOGFONT times;
    times.lfHeight = -16;
    times.lfWeight = 700;
    times.lfItalic = 1;
    times.lfPitchAndFamily = 0x12;
    times.SetFaceName("Times New Roman");
    EXPECT_EQ(s.letterFont, (PrinterFont{times, 0x00000080, 12}));

    EXPECT_EQ(s.labelUnits, 0); // centimetres
    EXPECT_EQ(s.delimiter, 1);  // tab
    ASSERT_TRUE(s.rememberedImportFields);
    EXPECT_EQ(s.rememberedImportFields->entries,
              (std::vector<std::string>{"City", "Ignore Field", "Last Name", "Zip Code"}));
    EXPECT_EQ(s.rememberedImportFields->limit, 10);
    EXPECT_EQ(s.rememberedImportFields->delta, 5);
    EXPECT_EQ(s.spareObject, "");
    EXPECT_EQ(s.placement, contavo::CmRightVertical);

    const std::string bytes = ReadWholeFile(path).data;
    // Pins the fixture's size first, so that a changed fixture is told apart from a wrong writer.
    EXPECT_EQ(bytes.size(), 284u);
    EXPECT_EQ(SerializeSettings(s).Data(), bytes);
}

TEST(SettingsFile, HandBuiltFileWithoutObjectsGivesTheDefaults) {
    const std::string path = Fixture("contavo-bare.set");
    const Settings s = ReadSettings(path);
    EXPECT_EQ(s.currentLabelForm, "");
    EXPECT_TRUE(s.labelForms.entries.empty());
    EXPECT_EQ(s.labelForms.limit, 10);
    EXPECT_EQ(s.labelForms.delta, 5);
    EXPECT_EQ(s.labelFont, PrinterFont{}); // its two meaningless bytes hold AB CD
    EXPECT_EQ(s.letterFont, PrinterFont{});
    EXPECT_EQ(s.labelUnits, 1);
    EXPECT_EQ(s.delimiter, 0);
    EXPECT_FALSE(s.rememberedImportFields);
    EXPECT_EQ(s.spareObject, "");
    EXPECT_EQ(s.placement, contavo::CmHorizontal); // 999 is no placement

    // Written back, three things legitimately differ: the empty list of
    // label forms that reading made is written as a list, the meaningless
    // bytes are written as zeros, and the placement as the horizontal one.
    std::string expected = ReadWholeFile(path).data;
    ASSERT_EQ(expected.size(), 128u);
    // Confirms that the fixture holds nonzero bytes here, or the zeroing below would prove
    // nothing.
    EXPECT_EQ(expected.substr(54, 2), "\xAB\xCD");
    EXPECT_EQ(expected.substr(126), "\xE7\x03");
    // The replacements go from the end to the start: the last one puts 8 bytes in place of 2,
    // which would shift offsets 54 and 126 by 6 if it came first.
    expected.replace(126, 2, std::string("\x98\x00", 2));
    expected.replace(54, 2, std::string(2, '\0'));
    expected.replace(2, 2, std::string("\x32\x00\x00\x00\x0A\x00\x05\x00", 8));
    EXPECT_EQ(SerializeSettings(s).Data(), expected);
}

} // namespace
} // namespace brindle
