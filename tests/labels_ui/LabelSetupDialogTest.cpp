// "Label Setup" as the frame's Label setup command runs it.

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "contavo/labels/LabelFormEntries.h"
#include "contavo/labels/ui/LabelFormDialog.h"
#include "contavo/labels/ui/LabelSetupDialog.h"
#include "contavo/labels/ui/LabelSheetDialog.h"
#include "kit/ui/Cp1252Fields.h"
#include "tests/contavo_app/ContavoFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/Screenshot.h"

namespace brindle::contavo {
namespace {

using testing::WhenShown;

// The margins keep their defaults; the row count tells the forms apart in the tests.
LabelForm Form(const std::string& name, std::int16_t rows) {
    LabelForm form;
    form.name = name;
    form.rows = rows;
    form.columns = 3;
    form.labelWidth = *Real48::FromDouble(2.625);
    form.labelHeight = *Real48::FromDouble(1.0);
    return form;
}

// Runs the dialog through the frame's command, so each test covers the whole way from the settings
// file to the form the frame works with.
class LabelSetupTest : public ContavoTest {
protected:
    // A settings file with three forms, the second one chosen last time.
    void SetUp() override {
        Settings settings;
        settings.currentLabelForm = "Avery 5160";
        settings.labelForms.entries = {Form("Address", 7), Form("Avery 5160", 10),
                                       Form("Shipping", 5)};
        settings.labelFont.font.SetFaceName("Courier New");
        // An empty text means the file was written. It must exist before the frame starts, which
        // takes the forms and the last name from it. If writing fails, the test body is not run.
        ASSERT_EQ(WriteSettings(Path("contavo.set"), settings), "");
        ContavoTest::SetUp();
        frame_->SetUp("");
    }
    static QStringList Listed(LabelSetupDialog* dialog) {
        QStringList names;
        for (int row = 0; row < dialog->List()->count(); ++row)
            names.append(dialog->List()->item(row)->text());
        return names;
    }
    // This is a reference into the frame. A test that needs the earlier form after another run of
    // the dialog has to copy it, and a reference kept from before is dead once the frame is
    // replaced.
    LabelForm& Current() { return frame_->CurrentLabelForm(); }
    Settings& ProgramSettings() { return frame_->ProgramSettings(); }
};

TEST_F(LabelSetupTest, OpensOnTheFormChosenLastTimeAndOkChoosesIt) {
    // Starting the program brings back the name but not the form: nothing counts as chosen until
    // the dialog is closed with OK.
    EXPECT_FALSE(IsLabelFormChosen(Current()));
    EXPECT_EQ(Current().name, "Avery 5160");
    WhenShown<LabelSetupDialog>([](LabelSetupDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Label Setup");
        EXPECT_EQ(Listed(dialog), (QStringList{"Address", "Avery 5160", "Shipping"}));
        EXPECT_EQ(dialog->List()->selectedItems().size(), 1);
        EXPECT_TRUE(dialog->List()->item(1)->isSelected());
        EXPECT_EQ(dialog->FontName()->text(), "Courier New");
        testing::SaveScreenshot(dialog, "contavo-label-setup");
        dialog->OkButton()->click();
    });
    // The command returns after the dialog has closed, so the results can be checked right below.
    // The steps must be registered first.
    frame_->Dispatch(CmLabelSetup);
    EXPECT_TRUE(IsLabelFormChosen(Current()));
    EXPECT_EQ(Current().rows, 10);
    EXPECT_EQ(ProgramSettings().currentLabelForm, "Avery 5160");

    // Another form, chosen with the keyboard.
    WhenShown<LabelSetupDialog>([](LabelSetupDialog* dialog) {
        dialog->List()->setFocus();
        // Opening must also make the selected row the current one: Down then goes from row 1 to
        // row 2, and Return in the list does the same as OK.
        QTest::keyClick(dialog->List(), Qt::Key_Down);
        QTest::keyClick(dialog->List(), Qt::Key_Return);
        EXPECT_FALSE(dialog->isVisible());
    });
    frame_->Dispatch(CmLabelSetup);
    EXPECT_EQ(Current().name, "Shipping");
    EXPECT_EQ(Current().rows, 5);
}

TEST_F(LabelSetupTest, OkWithNothingSelectedChoosesNoForm) {
    WhenShown<LabelSetupDialog>([](LabelSetupDialog* dialog) {
        // Clearing the selection leaves the list's current item in place, so this holds OK to the
        // selection and not to the current row.
        dialog->List()->clearSelection();
        dialog->OkButton()->click();
    });
    frame_->Dispatch(CmLabelSetup);
    EXPECT_FALSE(IsLabelFormChosen(Current()));
    EXPECT_EQ(Current().name, "-1");
    // The settings take the name "-1" as well, so the earlier choice is not brought back by the
    // next start.
    EXPECT_EQ(ProgramSettings().currentLabelForm, "-1");
}

TEST_F(LabelSetupTest, EscapeChoosesNothingButKeepsWhatWasDone) {
    // A first run with OK gives the frame a chosen form, so that the Escape below has something to
    // leave unchanged.
    WhenShown<LabelSetupDialog>([](LabelSetupDialog* dialog) { dialog->OkButton()->click(); });
    frame_->Dispatch(CmLabelSetup);
    // A copy is needed here, as Current() would show the later state.
    const LabelForm chosen = Current();

    WhenShown<LabelSetupDialog>([](LabelSetupDialog* dialog) {
        dialog->DeleteButton()->click(); // the chosen form, without asking
        EXPECT_EQ(Listed(dialog), (QStringList{"Address", "Shipping"}));
        EXPECT_TRUE(dialog->List()->selectedItems().isEmpty());
        dialog->DeleteButton()->click(); // nothing selected: nothing deleted
        // With a row selected again, it is Escape that keeps the old choice and not an empty
        // selection.
        dialog->List()->setCurrentRow(0);
        QTest::keyClick(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    });
    frame_->Dispatch(CmLabelSetup);
    // The delete went straight to the settings, and Escape does not take it back.
    EXPECT_EQ(ProgramSettings().labelForms.entries.size(), 2u);
    // The frame still has its own copy of the form, although the form is gone from the list; the
    // last name stays in the settings too.
    EXPECT_EQ(Current().name, chosen.name);
    EXPECT_EQ(Current().rows, chosen.rows);
    EXPECT_EQ(ProgramSettings().currentLabelForm, "Avery 5160");
}

TEST_F(LabelSetupTest, ChooseFontSetsTheLabelFontAndShowsItsName) {
    // The size in tenths is 125 on purpose, a value that is no whole number of points.
    ui::FontChoice choice;
    choice.font.lfHeight = -16;
    choice.font.SetFaceName("DejaVu Serif");
    choice.colour = 0x00FF0000;
    choice.sizeTenths = 125;
    WhenShown<LabelSetupDialog>([&](LabelSetupDialog* dialog) {
        // The two answers are given in the order of the clicks: first a cancelled font dialog,
        // then the choice.
        dialogs_.ExpectFont(std::nullopt); // cancelled: nothing changes
        dialog->FontButton()->click();
        EXPECT_EQ(dialog->FontName()->text(), "Courier New");
        dialogs_.ExpectFont(choice);
        dialog->FontButton()->click();
        EXPECT_EQ(dialog->FontName()->text(), "DejaVu Serif");
    });
    frame_->Dispatch(CmLabelSetup);
    const PrinterFont& font = ProgramSettings().labelFont;
    EXPECT_EQ(font.font, choice.font);
    EXPECT_EQ(font.colour, 0x00FF0000u);
    // 125 tenths become 12 whole points; the half point is dropped, not rounded up.
    EXPECT_EQ(font.pointSize, 12);
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(LabelSetupTest, ACommonSheetMakesANewFormChosenAtOnce) {
    WhenShown<LabelSetupDialog>([](LabelSetupDialog* dialog) {
        const int before = dialog->List()->count();
        // Cancel adds nothing.
        WhenShown<LabelSheetDialog>([](LabelSheetDialog* sheets) {
            EXPECT_GE(sheets->List()->count(), 20);
            sheets->reject();
        });
        dialog->SheetButton()->click();
        EXPECT_EQ(dialog->List()->count(), before);

        WhenShown<LabelSheetDialog>([](LabelSheetDialog* sheets) {
            // The sheet list shows the paper behind the name, so the exact match needs the whole
            // text.
            const auto found = sheets->List()->findItems("Avery 5160 (Letter)", Qt::MatchExactly);
            // Stops these steps before found[0] is read from an empty result.
            ASSERT_EQ(found.size(), 1);
            sheets->List()->setCurrentItem(found[0]);
            sheets->OkButton()->click();
        });
        dialog->SheetButton()->click();
        ASSERT_EQ(dialog->List()->count(), before + 1);
        // The user's own "Avery 5160" stays; the sheet's form is a new one.
        EXPECT_EQ(dialog->List()->currentItem()->text(), "Avery 5160 (2)");
        // The new row is already the current one, and OK takes it without a click in the list.
        dialog->OkButton()->click();
    });
    frame_->Dispatch(CmLabelSetup);
    const LabelForm chosen = Current();
    EXPECT_EQ(chosen.name, "Avery 5160 (2)");
    EXPECT_EQ(std::make_tuple(chosen.rows, chosen.columns), std::make_tuple(10, 3));
    // The width tells the two forms apart: 2.75 comes from the sheet, while the user's own form
    // has 2.625. These measures have exact binary values, so they can be compared directly.
    EXPECT_EQ(chosen.labelWidth.ToDouble(), 2.75);
    EXPECT_EQ(chosen.labelHeight.ToDouble(), 1.0);
    EXPECT_EQ(chosen.leftMargin.ToDouble(), 0.1875);
    EXPECT_EQ(chosen.topMargin.ToDouble(), 0.5);
    EXPECT_EQ(ProgramSettings().labelForms.entries.back().name, "Avery 5160 (2)");
    // The user's form keeps its place at index 1 and its width; the new one was added at the end.
    EXPECT_EQ(ProgramSettings().labelForms.entries[1].labelWidth.ToDouble(), 2.625);
}

TEST_F(LabelSetupTest, ANewFormCanBeChosenAtOnce) {
    WhenShown<LabelSetupDialog>([](LabelSetupDialog* dialog) {
        WhenShown<LabelFormDialog>([](LabelFormDialog* form) {
            // One text for each field in the order of the enum: name, rows, columns, width,
            // height, left, top. The loop runs to LabelFormFieldCount, so a new field needs a text
            // here as well.
            const char* texts[] = {"Name tags", "4", "2", "3.5", "2", "0.25", "0.5"};
            for (std::size_t field = 0; field < LabelFormFieldCount; ++field) {
                form->Field(static_cast<LabelFormField>(field))->setText(texts[field]);
            }
            form->OkButton()->click();
        });
        dialog->NewButton()->click();
        EXPECT_EQ(dialog->List()->count(), 4);
        // A form made with New is listed but not selected, unlike one made from a sheet, so its
        // row is picked before OK.
        dialog->List()->setCurrentRow(3);
        dialog->OkButton()->click();
    });
    frame_->Dispatch(CmLabelSetup);
    EXPECT_EQ(Current().name, "Name tags");
    EXPECT_EQ(Current().columns, 2);
    EXPECT_EQ(Current().labelWidth.ToDouble(), 3.5);

    // The next run starts with no form chosen, but with this one selected.
    frame_->close();
    // The old frame must be closed first, since the new one starts from the settings it leaves
    // behind.
    frame_ = MakeFrame();
    frame_->SetUp("");
    EXPECT_FALSE(IsLabelFormChosen(Current()));
    WhenShown<LabelSetupDialog>([](LabelSetupDialog* dialog) {
        ASSERT_EQ(dialog->List()->count(), 4);
        EXPECT_TRUE(dialog->List()->item(3)->isSelected());
        dialog->OkButton()->click();
    });
    frame_->Dispatch(CmLabelSetup);
    // Confirming the selected row is enough to get the whole form back, with the 4 rows typed in
    // the earlier run.
    EXPECT_EQ(Current().rows, 4);
}

} // namespace
} // namespace brindle::contavo
