// "Label Form Characteristics" driven as a user would, inside "Label Setup".

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "contavo/labels/ui/LabelFormDialog.h"
#include "contavo/labels/ui/LabelSetupDialog.h"
#include "kit/ui/Cp1252Fields.h"
#include "tests/support/LabelSheets.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/Typing.h"

namespace brindle::contavo {
namespace {

using testing::WhenShown;

// Holds an open "Label Setup" over empty settings. Tests open the form dialog through its New and
// Change buttons and then look at the settings, which both dialogs work on.
class LabelFormDialogTest : public ::testing::Test {
protected:
    LabelFormDialogTest() { setup_.show(); }

    static void Type(LabelFormDialog* dialog, LabelFormField field, const QString& text) {
        testing::Type(dialog->Field(field), text);
    }
    // Types the texts into consecutive fields from the rows on: rows, columns, width, height,
    // left, top. The name is left alone. There must be no more than six texts, because the running
    // index is cast to a field without a check.
    static void Fill(LabelFormDialog* dialog, std::initializer_list<const char*> texts) {
        std::size_t field = LabelEntryRows;
        for (const char* text : texts)
            Type(dialog, static_cast<LabelFormField>(field++), text);
    }
    static QString Shown(LabelFormDialog* dialog, LabelFormField field) {
        return dialog->Field(field)->text();
    }
    // Reads the fixture's own setup_; tests that build a second setup dialog must read that one's
    // list themselves.
    QStringList Listed() const {
        QStringList names;
        for (int row = 0; row < setup_.List()->count(); ++row)
            names.append(setup_.List()->item(row)->text());
        return names;
    }

    // The order of these members matters: setup_ is given dialogs_ and settings_, so they must be
    // constructed before it and destroyed after it.
    testing::ScriptedDialogs dialogs_;
    Settings settings_;
    // The empty current name means that no form is selected on opening.
    LabelSetupDialog setup_{nullptr, dialogs_, settings_, ""};
};

TEST_F(LabelFormDialogTest, ANewFormIsFilledInAndAppended) {
    // The steps are registered before the click that opens the dialog, because the click comes
    // back when the dialog has closed.
    WhenShown<LabelFormDialog>([](LabelFormDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Label Form Characteristics");
        EXPECT_EQ(Shown(dialog, LabelEntryName), "New Form");
        // The numbers of a new form are shown as empty fields, not as the -1 a blank form holds.
        for (std::size_t field = LabelEntryRows; field < LabelFormFieldCount; ++field)
            EXPECT_EQ(Shown(dialog, static_cast<LabelFormField>(field)), "") << field;
        EXPECT_TRUE(dialog->InchesButton()->isChecked());
        Type(dialog, LabelEntryName, "Avery 5160");
        Fill(dialog, {"10", "3", "2.625", "1", "0.19", "0.5"});
        testing::SaveScreenshot(dialog, "contavo-label-form");
        dialog->OkButton()->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    setup_.NewButton()->click();
    EXPECT_EQ(Listed(), QStringList{"Avery 5160"});
    ASSERT_EQ(settings_.labelForms.entries.size(), 1u);
    const LabelForm& form = settings_.labelForms.entries[0];
    EXPECT_EQ(form.rows, 10);
    EXPECT_EQ(form.columns, 3);
    EXPECT_EQ(form.labelWidth.ToDouble(), 2.625);
    // 2.625 and 0.5 have exact binary values and can be compared as doubles. 0.19 has none, so it
    // is compared with the Real48 made from the same double.
    EXPECT_EQ(form.leftMargin, *Real48::FromDouble(0.19));
    EXPECT_EQ(form.topMargin.ToDouble(), 0.5);

    // Cancel adds nothing.
    WhenShown<LabelFormDialog>([](LabelFormDialog* dialog) {
        Fill(dialog, {"1", "1", "1", "1", "0", "0"});
        dialog->CancelButton()->click();
    });
    setup_.NewButton()->click();
    EXPECT_EQ(settings_.labelForms.entries.size(), 1u);
}

TEST_F(LabelFormDialogTest, ASecondNewFormCannotTakeAUsedName) {
    WhenShown<LabelFormDialog>([](LabelFormDialog* dialog) {
        // The name is not typed, so the form is saved under the proposed "New Form". The two empty
        // margins are accepted and read as 0.
        Fill(dialog, {"1", "1", "4", "6", "", ""});
        dialog->OkButton()->click();
    });
    setup_.NewButton()->click();
    ASSERT_EQ(Listed(), QStringList{"New Form"});
    EXPECT_EQ(settings_.labelForms.entries[0].topMargin.ToDouble(), 0.0); // left empty

    WhenShown<LabelFormDialog>([this](LabelFormDialog* dialog) {
        Fill(dialog, {"2", "2", "4", "3", "", ""});
        // The message has to be expected before OK is clicked, since the click itself brings it
        // up.
        dialogs_.ExpectMessage("Label form name already used. Please use another name", "Message");
        dialog->OkButton()->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Shown(dialog, LabelEntryRows), "2"); // what was typed stays
        Type(dialog, LabelEntryName, "Postcards");
        dialog->OkButton()->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    setup_.NewButton()->click();
    EXPECT_EQ(Listed(), (QStringList{"New Form", "Postcards"}));
    // Confirms that the expected message really came up; the checks inside the steps would not
    // show that alone.
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(LabelFormDialogTest, AFormKeepsItsNameOrMovesToTheEndWhenRenamed) {
    for (const char* name : {"A", "B"}) {
        settings_.labelForms.entries.push_back(testing::Sheet(name, 3, 3, 1.0, 1.0));
    }
    // The fixture's setup_ was made with no forms and no current name, so these tests build their
    // own dialog once the settings are filled.
    LabelSetupDialog setup(nullptr, dialogs_, settings_, "A");
    setup.show();
    WhenShown<LabelFormDialog>([](LabelFormDialog* dialog) {
        EXPECT_EQ(Shown(dialog, LabelEntryName), "A");
        // Stored measures are shown with two decimals, padded on the left to ten characters: six
        // blanks and "1.00".
        EXPECT_EQ(Shown(dialog, LabelEntryWidth), "      1.00");
        Type(dialog, LabelEntryRows, "4");
        dialog->OkButton()->click(); // its own name is no duplicate
        EXPECT_FALSE(dialog->isVisible());
    });
    setup.ChangeButton()->click();
    EXPECT_EQ(settings_.labelForms.entries[0].rows, 4);

    WhenShown<LabelFormDialog>([this](LabelFormDialog* dialog) {
        // The name of another form is refused on a change just as on a new form. The dialog stays
        // open, so the second try with "C" runs in the same steps.
        Type(dialog, LabelEntryName, "B");
        dialogs_.ExpectMessage("Label form name already used. Please use another name", "Message");
        dialog->OkButton()->click();
        Type(dialog, LabelEntryName, "C");
        dialog->OkButton()->click();
    });
    setup.ChangeButton()->click();
    // The rename takes "A" out of the names and adds "C" behind "B", so the row moves from 0 to 1
    // while the form stays at index 0 in the settings.
    EXPECT_EQ(setup.List()->item(1)->text(), "C");
    EXPECT_TRUE(setup.List()->item(1)->isSelected());
    EXPECT_EQ(settings_.labelForms.entries[0].name, "C");
}

TEST_F(LabelFormDialogTest, MeasuresLeftAsShownKeepTheirStoredValue) {
    const LabelForm form = testing::Sheet("Avery 5160", 10, 3, 2.625, 1.0, 0.1875, 0.5);
    settings_.labelForms.entries.push_back(form);
    settings_.labelUnits = UnitsCentimetres;
    LabelSetupDialog setup(nullptr, dialogs_, settings_, "Avery 5160");
    setup.show();
    WhenShown<LabelFormDialog>([](LabelFormDialog* dialog) {
        // 2.625 inches are 6.6675 cm, shown rounded as 6.67.
        EXPECT_EQ(Shown(dialog, LabelEntryWidth), "      6.67");
        Type(dialog, LabelEntryRows, "9");
        dialog->OkButton()->click();
    });
    setup.ChangeButton()->click();
    const LabelForm& saved = settings_.labelForms.entries[0];
    EXPECT_EQ(saved.rows, 9);
    // Reading 6.67 cm back would give about 2.626 inches. A field whose text was not touched must
    // therefore hand back the stored value, or each OK could shift the labels a little.
    EXPECT_EQ(saved.labelWidth, form.labelWidth);
    EXPECT_EQ(saved.leftMargin, form.leftMargin);
    EXPECT_EQ(saved.topMargin, form.topMargin);
}

TEST_F(LabelFormDialogTest, UnitsConvertTheMeasuresAtOnceAndStayChosenAfterCancel) {
    WhenShown<LabelFormDialog>([this](LabelFormDialog* dialog) {
        // The height is left empty and the top margin gets a text that is no number. Both count as
        // 0 when the units change and come out as "0.00".
        Fill(dialog, {"1", "1", "1", "", "0.5", "x"});
        dialog->CmButton()->click();
        // The unit reaches the settings on the click and does not wait for OK, which is why it
        // outlives Cancel.
        EXPECT_EQ(settings_.labelUnits, UnitsCentimetres);
        EXPECT_EQ(Shown(dialog, LabelEntryWidth), "2.54");
        EXPECT_EQ(Shown(dialog, LabelEntryHeight), "0.00");
        EXPECT_EQ(Shown(dialog, LabelEntryLeft), "1.27");
        EXPECT_EQ(Shown(dialog, LabelEntryTop), "0.00");
        // A click on the unit already in use must not convert again; doing so would turn 2.54 into
        // 6.45.
        dialog->CmButton()->click();
        EXPECT_EQ(Shown(dialog, LabelEntryWidth), "2.54");
        dialog->CancelButton()->click();
    });
    setup_.NewButton()->click();
    EXPECT_EQ(settings_.labelUnits, UnitsCentimetres);
    EXPECT_TRUE(settings_.labelForms.entries.empty());

    // In centimetres, 2.54 is stored as one inch and shown again as 2.54.
    WhenShown<LabelFormDialog>([](LabelFormDialog* dialog) {
        EXPECT_TRUE(dialog->CmButton()->isChecked());
        Fill(dialog, {"1", "1", "2.54", "5.08", "0", "0"});
        dialog->OkButton()->click();
    });
    setup_.NewButton()->click();
    ASSERT_EQ(settings_.labelForms.entries.size(), 1u);
    EXPECT_EQ(settings_.labelForms.entries[0].labelWidth.ToDouble(), 1.0);
    // A new form does not become the selected one, so the row has to be picked before Change has a
    // form to open.
    setup_.List()->setCurrentRow(0);
    WhenShown<LabelFormDialog>([](LabelFormDialog* dialog) {
        EXPECT_EQ(Shown(dialog, LabelEntryWidth), "      2.54");
        dialog->InchesButton()->click();
        // A converted text is written without the padding that the stored value had when the
        // dialog opened.
        EXPECT_EQ(Shown(dialog, LabelEntryWidth), "1.00");
        EXPECT_EQ(Shown(dialog, LabelEntryHeight), "2.00");
    });
    setup_.ChangeButton()->click();
    EXPECT_EQ(settings_.labelUnits, UnitsInches);
}

TEST_F(LabelFormDialogTest, AFormThatCannotHoldALabelIsRefusedNamingTheField) {
    struct Case {
        std::initializer_list<const char*> numbers;
        QString message;
        LabelFormField field;
    };
    // The row counts 0 and 256 lie just outside the range at either end. An empty count is refused
    // like 0, and a negative measure like a zero one.
    const Case cases[] = {
        {{"0", "3", "1", "1", "0", "0"}, "Rows must be from 1 to 255", LabelEntryRows},
        {{"256", "3", "1", "1", "0", "0"}, "Rows must be from 1 to 255", LabelEntryRows},
        {{"3", "", "1", "1", "0", "0"}, "Columns must be from 1 to 255", LabelEntryColumns},
        {{"3", "3", "0", "1", "0", "0"}, "Width must be more than 0", LabelEntryWidth},
        {{"3", "3", "1", "-1", "0", "0"}, "Height must be more than 0", LabelEntryHeight},
    };
    for (const Case& c : cases) {
        WhenShown<LabelFormDialog>([&](LabelFormDialog* dialog) {
            Fill(dialog, c.numbers);
            dialogs_.ExpectMessage(c.message, "Message");
            dialog->OkButton()->click();
            EXPECT_TRUE(dialog->isVisible()) << c.message.toStdString();
            // The focus goes to the field at fault, so the user can correct it right away.
            EXPECT_EQ(dialog->focusWidget(), dialog->Field(c.field));
        });
        setup_.NewButton()->click();
    }
    EXPECT_TRUE(settings_.labelForms.entries.empty());
    EXPECT_TRUE(dialogs_.Done());
}

// The widgets Tab visits, in order.
std::vector<QWidget*> TabOrder(QWidget* dialog) {
    std::vector<QWidget*> order;
    // The focus chain is a ring. The walk starts behind the dialog itself and ends when it comes
    // round to it again.
    for (QWidget* w = dialog->nextInFocusChain(); w != dialog; w = w->nextInFocusChain()) {
        // The chain also holds widgets that Tab passes over, such as labels, so they are sorted
        // out by their focus policy.
        if ((w->focusPolicy() & Qt::TabFocus) != 0) order.push_back(w);
    }
    return order;
}

TEST_F(LabelFormDialogTest, TabVisitsTheControlsInReadingOrder) {
    EXPECT_EQ(TabOrder(&setup_),
              (std::vector<QWidget*>{setup_.List(), setup_.NewButton(), setup_.ChangeButton(),
                                     setup_.DeleteButton(), setup_.SheetButton(),
                                     setup_.FontButton(), setup_.OkButton()}));
    // The dialog is built directly and not shown: the order can be read from the focus chain
    // without running it.
    LabelFormDialog dialog(&setup_, dialogs_, settings_.labelForms, NewLabelForm(),
                           settings_.labelUnits);
    // The fields are expected in the order of their enum values, then the two unit buttons, then
    // OK and Cancel. A field inserted in the enum must therefore also sit at that place in the tab
    // order.
    std::vector<QWidget*> expected;
    for (std::size_t field = 0; field < LabelFormFieldCount; ++field)
        expected.push_back(dialog.Field(static_cast<LabelFormField>(field)));
    for (QWidget* button : std::initializer_list<QWidget*>{
             dialog.InchesButton(), dialog.CmButton(), dialog.OkButton(), dialog.CancelButton()})
        expected.push_back(button);
    EXPECT_EQ(TabOrder(&dialog), expected);
}

} // namespace
} // namespace brindle::contavo
