/*
 * Prints labels from an open book to a recording printer and checks which records arrive, where on
 * the sheet and in what font. CmLabelPrint raises two dialogs in turn, one for the records and one
 * for the label form, and the tests arm their answers before dispatching the command. Results are
 * read from printing_: jobs and previews describe the runs, and the canvas holds the drawn texts
 * page by page. Refused or cancelled runs are told apart by whether a job was recorded at all.
 */
#include <QListWidget>
#include <QMdiArea>
#include <QSpinBox>

#include "contavo/labels/ui/LabelSetupDialog.h"
#include "contavo/labels/ui/PrintLabelsDialog.h"
#include "tests/contavo_app/ContavoFixture.h"
#include "tests/support/LabelSheets.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/Screenshot.h"

namespace brindle::contavo {
namespace {

using testing::WhenShown;

// Sets up one numbered book and one known form, so that a label's text tells which record it came
// from and its position can be worked out from the form's measures.
class LabelPrinting : public ContavoTest {
protected:
    // A book of `count` records R01, R02, ... open in a window, and a
    // 3-column, 10-row label form named "Avery".
    BookWindow* OpenNumbered(int count) {
        RecordList records;
        for (int i = 1; i <= count; ++i) {
            ContactRecord record = BlankRecord();
            // The zero keeps the names in the same order as text and as numbers up to 99: R02
            // sorts before R10.
            record[LastName] = (i < 10 ? "R0" : "R") + std::to_string(i);
            records.Append(record);
        }
        // WriteBook returns an error text, empty when the file was written.
        EXPECT_EQ(WriteBook(Path("b.wab"), records, FontRecord::NoFont()), "");
        frame_->SetUp(Path("b.wab"));
        // Replaces the whole list, so Avery is the only form and sits at entry 0, where a later
        // test copies it from.
        frame_->ProgramSettings().labelForms.entries = {
            testing::Sheet("Avery", 10, 3, 2.75, 1.0, 0.25, 0.5)};
        return Active();
    }
    // Answers "Print Labels with..." with a button, then "Label Setup" by
    // choosing the form (or none) and OK.
    static void Answer(RecordChoice choice, const QString& form = "Avery") {
        // The second answer is armed inside the first, before the click that leads on to the form
        // dialog. Both lambdas capture by value because Answer has returned by the time they run.
        WhenShown<PrintLabelsDialog>([choice, form](PrintLabelsDialog* dialog) {
            WhenShown<LabelSetupDialog>([form](LabelSetupDialog* setup) {
                // Qt keeps the selection and the current item apart, so both are cleared. A name
                // that matches no item then really leaves no form chosen.
                setup->List()->clearSelection();
                setup->List()->setCurrentRow(-1);
                for (QListWidgetItem* item : setup->List()->findItems(form, Qt::MatchExactly))
                    setup->List()->setCurrentItem(item);
                setup->OkButton()->click();
            });
            dialog->Button(choice)->click();
        });
    }
    std::vector<std::string> Printed(int page) const {
        std::vector<std::string> texts;
        for (const DrawnText& text : printing_.canvas.Page(page))
            texts.push_back(text.text);
        return texts;
    }
};

TEST_F(LabelPrinting, AllRecordsFillTheSheetColumnByColumn) {
    OpenNumbered(35);
    Answer(RecordChoice::All);
    frame_->Dispatch(CmLabelPrint);
    ASSERT_EQ(printing_.jobs.size(), 1u);
    EXPECT_EQ(printing_.jobs[0].title, "b.wab");
    EXPECT_FALSE(printing_.jobs[0].wantedDialog);
    // A sheet has 3 times 10, or 30 cells, so 35 records need a second page with 5 labels on it.
    EXPECT_EQ(printing_.jobs[0].pages, 2);
    const auto first = printing_.canvas.Page(1);
    ASSERT_EQ(first.size(), 30u);
    // The leading space is the separator after an empty first name.
    EXPECT_EQ(first[10].text, " R11");
    // Cells 0 to 9 fill the first column, so index 10 is the top of the second. Measures are drawn
    // times 100: x is the left margin 25 plus one column step of 275, and y is the top margin 50,
    // negative because it counts downward from the top.
    EXPECT_EQ(std::make_pair(first[10].x, first[10].y), std::make_pair(25 + 275, -50));
    EXPECT_EQ(Printed(2), (std::vector<std::string>{" R31", " R32", " R33", " R34", " R35"}));
    EXPECT_EQ(frame_->CurrentLabelForm().name, "Avery");
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(LabelPrinting, CurrentRecordPrintsTheFormAsItStands) {
    BookWindow* book = OpenNumbered(3);
    Select(book, {1});
    // Row 1 is R02. This loads it into the form, so it has to come before the typing, which would
    // otherwise be overwritten.
    book->OnSelectionChanged();
    Type(book->Field(FormFirstName), "Ann");
    Type(book->Field(FormCity), "Boston");
    Answer(RecordChoice::Current);
    frame_->Dispatch(CmLabelPrint);
    ASSERT_EQ(printing_.jobs.size(), 1u);
    // Mixes typed and stored values: Ann and Boston from the fields, R02 from the record. The
    // separators after the city stay even though nothing follows them, while wholly empty lines
    // are dropped.
    EXPECT_EQ(Printed(1), (std::vector<std::string>{"Ann R02", "Boston,  "}));
    EXPECT_TRUE(book->Book().changed == false); // printing saves nothing
}

TEST_F(LabelPrinting, SelectedRecordsInTheBooksOrder) {
    BookWindow* book = OpenNumbered(5);
    Select(book, {3, 0});
    Answer(RecordChoice::Selected);
    frame_->Dispatch(CmLabelPrint);
    // Rows were picked as 3, then 0, but print as 0, then 3.
    EXPECT_EQ(Printed(1), (std::vector<std::string>{" R01", " R04"}));
}

TEST_F(LabelPrinting, RefusalsPrintNothing) {
    BookWindow* book = OpenNumbered(3);
    frame_->NewBookWindow(); // an empty book asks nothing more
    dialogs_.ExpectMessage("Nothing to print", "Message");
    frame_->Dispatch(CmLabelPrint);

    // The new empty book took over as the active window, so the numbered one has to be brought
    // back first.
    frame_->MdiArea()->setActiveSubWindow(book);
    ASSERT_EQ(Active(), book);
    Select(book, {});
    dialogs_.ExpectMessage("Nothing to print", "Message");
    WhenShown<PrintLabelsDialog>(
        [](PrintLabelsDialog* dialog) { dialog->Button(RecordChoice::Selected)->click(); });
    frame_->Dispatch(CmLabelPrint);

    dialogs_.ExpectMessage("No label form was chosen", "Message");
    Answer(RecordChoice::All, "");
    frame_->Dispatch(CmLabelPrint);

    // Escape on "Print Labels with...": no choice, no job.
    WhenShown<PrintLabelsDialog>([](PrintLabelsDialog* dialog) {
        testing::SaveScreenshot(dialog, "contavo-print-labels-with");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    frame_->Dispatch(CmLabelPrint);

    // A copy of a form that prints, so the zero rows are the only thing wrong with it.
    LabelForm broken = frame_->ProgramSettings().labelForms.entries[0];
    broken.name = "Broken";
    broken.rows = 0;
    frame_->ProgramSettings().labelForms.entries.push_back(broken);
    dialogs_.ExpectMessageStartingWith("This label form cannot be printed: ", "Message");
    Answer(RecordChoice::All, "Broken");
    frame_->Dispatch(CmLabelPrint);

    // Covers all five attempts above: empty book, empty selection, no form, Escape and the broken
    // form.
    EXPECT_TRUE(printing_.jobs.empty());
    EXPECT_TRUE(dialogs_.Done());
}

TEST_F(LabelPrinting, TheLabelFontPrintsAtThePointsItsDialogShowed) {
    OpenNumbered(2);
    // Chosen as 12 points on a 96-dot-per-inch screen: 16 pixels high there.
    PrinterFont& font = frame_->ProgramSettings().labelFont;
    font.font.lfHeight = -16;
    font.font.SetFaceName("Courier");
    font.pointSize = 12;
    Answer(RecordChoice::All);
    frame_->Dispatch(CmLabelPrint);
    const std::vector<DrawnText> texts = printing_.canvas.Page(1);
    ASSERT_EQ(texts.size(), 2u);
    for (const DrawnText& text : texts) {
        // Worked out from pointSize, not from the screen height: 12 * 300 / 72 = 50, where the
        // stored 16 pixels would print at about a third of the size. A negative lfHeight gives the
        // em height instead of the cell height.
        EXPECT_EQ(text.font.lfHeight, -50); // an em of 12 points at 300 dots per inch
        EXPECT_EQ(text.font.FaceName(), "Courier");
    }
    EXPECT_EQ(font.font.lfHeight, -16); // the setting keeps its bytes
}

TEST_F(LabelPrinting, StartAtLabelLeavesTheCellsBeforeItEmpty) {
    OpenNumbered(2);
    // Label 12 of the 3-by-10 sheet is the second cell of its second column.
    WhenShown<PrintLabelsDialog>([](PrintLabelsDialog* dialog) {
        ASSERT_NE(dialog->StartField(), nullptr);
        EXPECT_EQ(dialog->StartField()->value(), 1);
        dialog->StartField()->setValue(12);
        WhenShown<LabelSetupDialog>([](LabelSetupDialog* setup) {
            setup->List()->setCurrentItem(setup->List()->findItems("Avery", Qt::MatchExactly)[0]);
            setup->OkButton()->click();
        });
        dialog->Button(RecordChoice::All)->click();
    });
    frame_->Dispatch(CmLabelPrint);
    const std::vector<DrawnText> texts = printing_.canvas.Page(1);
    ASSERT_EQ(texts.size(), 2u);
    // Labels count from 1, so 12 is index 11: column 11 / 10 = 1 and row 11 % 10 = 1. That gives
    // one column step across and one row step of 100 down, and the next record goes one row
    // further.
    EXPECT_EQ(std::make_tuple(texts[0].text, texts[0].x, texts[0].y),
              std::make_tuple(std::string(" R01"), 25 + 275, -(50 + 100)));
    EXPECT_EQ(std::make_tuple(texts[1].text, texts[1].x, texts[1].y),
              std::make_tuple(std::string(" R02"), 25 + 275, -(50 + 200)));

    // Mail merge asks the same question without the start.
    WhenShown<PrintLabelsDialog>([](PrintLabelsDialog* dialog) {
        EXPECT_EQ(dialog->StartField(), nullptr);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    frame_->Dispatch(CmMailMerge);
    // Still the one job from the label run: Escape ended the merge before it printed.
    EXPECT_EQ(printing_.jobs.size(), 1u);
}

TEST_F(LabelPrinting, AFormThatPutsNoLabelOnThePaperIsRefused) {
    OpenNumbered(3);
    frame_->ProgramSettings().labelForms.entries.push_back(
        testing::Sheet("Off", 10, 3, 2.75, 1.0, 1000, 0.5));
    Answer(RecordChoice::All, "Off");
    frame_->Dispatch(CmLabelPrint);
    // Zero rows are refused before a job exists, but a left margin of 1000 only fails against the
    // paper, so here a job is recorded with its refusal and no page drawn.
    ASSERT_EQ(printing_.jobs.size(), 1u);
    EXPECT_EQ(printing_.jobs[0].refusal, "This label form does not fit on the paper");
    EXPECT_EQ(printing_.canvas.pages, 0);
}

TEST_F(LabelPrinting, PrintPreviewShowsTheLabelsAPrintWouldPrint) {
    OpenNumbered(35);
    // The preview asks for the records as printing does, from its menu.
    WhenShown<PrintLabelsDialog>([](PrintLabelsDialog* dialog) {
        EXPECT_EQ(dialog->PreviewButton()->text(), "Print Preview");
        WhenShown<LabelSetupDialog>([](LabelSetupDialog* setup) {
            setup->List()->setCurrentItem(setup->List()->findItems("Avery", Qt::MatchExactly)[0]);
            setup->OkButton()->click();
        });
        dialog->PreviewAction(RecordChoice::All)->trigger();
    });
    frame_->Dispatch(CmLabelPrint);
    EXPECT_TRUE(printing_.jobs.empty());
    ASSERT_EQ(printing_.previews.size(), 1u);
    EXPECT_EQ(printing_.previews[0].title, "b.wab");
    EXPECT_EQ(printing_.previews[0].pages, 2);
    // Taken before the real print, so the count of 30 checked at the end is what the preview drew
    // by itself.
    const std::vector<DrawnText> previewed = printing_.LastPreviewPage(1);

    Answer(RecordChoice::All);
    frame_->Dispatch(CmLabelPrint);
    ASSERT_EQ(printing_.jobs.size(), 1u);
    ASSERT_EQ(printing_.jobs[0].pages, 2);
    for (int page = 1; page <= 2; ++page) {
        const std::vector<DrawnText> printed = printing_.LastJobPage(page);
        const std::vector<DrawnText> shown = printing_.LastPreviewPage(page);
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(printed.size(), shown.size());
        for (std::size_t i = 0; i < printed.size(); ++i)
            EXPECT_EQ(std::tie(printed[i].text, printed[i].x, printed[i].y),
                      std::tie(shown[i].text, shown[i].x, shown[i].y));
    }
    EXPECT_EQ(previewed.size(), 30u);
}

} // namespace
} // namespace brindle::contavo
