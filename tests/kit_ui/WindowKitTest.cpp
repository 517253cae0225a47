/*
 * Exercises the kit's Qt layer against a live toolkit: fonts, menus, posted commands, text fields,
 * system dialogs, dropped paths and a self-fitting label. The widgets need a QApplication, which
 * must already exist because no test creates one. Modal dialogs block their caller, so those tests
 * queue a zero-delay timer first; it fires inside the dialog's own event loop, inspects the box
 * and dismisses it, and only then does the call return with the answer to compare.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "kit/ui/CommandMenus.h"
#include "kit/ui/Commands.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/FittedLabel.h"
#include "kit/ui/FontConversion.h"
#include "kit/ui/QtSystemDialogs.h"
#include "kit/ui/SystemDialogs.h"
#include "tests/support/CommandRecorder.h"

namespace brindle::ui {
namespace {

TEST(FontConversion, LogFontsBecomeQtFontsAndBack) {
    // A negative lfHeight gives the character height itself, so -20 becomes a pixel size of 20 and
    // must come back as -20. The face is not compared on the way back, since "Helv" has by then
    // been replaced by the sans serif family.
    LOGFONT helv;
    helv.lfHeight = -20;
    helv.lfWeight = 700;
    helv.lfItalic = 1;
    helv.SetFaceName("Helv");
    const QFont font = FontFromLogFont(helv);
    EXPECT_EQ(font.family(), SansSerifFamily());
    EXPECT_EQ(font.pixelSize(), 20);
    EXPECT_TRUE(font.bold());
    EXPECT_TRUE(font.italic());
    const LOGFONT back = LogFontFromFont(font);
    EXPECT_EQ(back.lfHeight, -20);
    EXPECT_EQ(back.lfWeight, 700);
    EXPECT_EQ(back.lfItalic, 1);

    // A positive height is the cell: the character is smaller.
    LOGFONT cell = helv;
    cell.lfHeight = 30;
    // How much of the cell is left for the character depends on the metrics of the font in use, so
    // only bounds can be checked: no more than the 30 given, and more than half of it.
    EXPECT_LE(FontFromLogFont(cell).pixelSize(), 30);
    EXPECT_GT(FontFromLogFont(cell).pixelSize(), 15);
}

TEST(CommandMenus, ItemsFollowTheirCommandsAndTellListeners) {
    QMenuBar bar;
    std::vector<int> sent;
    // The menu titles, the separator and the "Sub" entry carry command 0. None of them shows up in
    // what the listener hears below; only the real commands 10, 11, 20 and 30 do, submenu
    // included.
    CommandMenus menus(
        &bar,
        {{"&File", 0, 0, {{"&Open...", 10, 0, {}}, Separator(), {"&Save", 11, MenuGrayed, {}}}},
         {"&View", 0, 0, {{"&Top", 20, MenuChecked, {}}, {"Sub", 0, 0, {{"&A", 30, 0, {}}}}}}},
        [&](int command) { sent.push_back(command); });
    std::vector<std::pair<int, bool>> heard;
    // Added while 11 is still grayed, so the first four entries replay the initial states in menu
    // order, with 11 as false. The two SetCommandEnabled calls then append one entry each.
    menus.AddListener([&](int command, bool on) { heard.emplace_back(command, on); });
    EXPECT_FALSE(menus.IsEnabled(11));
    menus.SetCommandEnabled(11, true);
    menus.SetCommandEnabled(99, false); // in no menu: the listeners still hear it
    EXPECT_TRUE(menus.IsEnabled(11));
    // A listener first hears every item's state, so that it starts in step.
    EXPECT_EQ(heard,
              (std::vector<std::pair<int, bool>>{
                  {10, true}, {11, false}, {20, true}, {30, true}, {11, true}, {99, false}}));

    menus.Action(20)->trigger(); // a click never moves a check mark by itself
    EXPECT_TRUE(menus.IsChecked(20));
    menus.Action(30)->trigger();
    EXPECT_EQ(sent, (std::vector<int>{20, 30}));
    // The bar at the end closes the last pair and must not begin an empty third one.
    EXPECT_EQ(FilterPairs("Contavo Files(*.WAB)|*.wab|All Files(*.*)|*.*|").size(), 2u);
}

TEST(Commands, PostedCommandsArriveLaterAndTablesRunTheirs) {
    testing::CommandRecorder frame;
    // The command waits in the event queue, so the recorder has to stay alive until processEvents
    // hands it over.
    PostCommand(&frame, 24332);
    EXPECT_TRUE(frame.commands.empty()) << "queued, not sent";
    QApplication::processEvents();
    EXPECT_EQ(frame.commands, std::vector<int>{24332});

    CommandTable table;
    int ran = 0;
    table.On(5, [&] { ++ran; });
    EXPECT_TRUE(table.Run(5));
    // The result says whether a handler was found, which lets a caller pass an unknown command on.
    // Nothing ran for 6, so the count stays at 1.
    EXPECT_FALSE(table.Run(6));
    EXPECT_EQ(ran, 1);
}

TEST(MultiLineField, TabMovesTheFocusAndLinesEndInCrLf) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* before = new QLineEdit(&window);
    auto* notes = new MultiLineField(&window, 10);
    auto* after = new QLineEdit(&window);
    layout->addWidget(before);
    layout->addWidget(notes);
    layout->addWidget(after);
    window.show();
    // Qt reports hasFocus only for a widget in the active window; without this line the focus
    // checks would depend on the window system.
    QApplication::setActiveWindow(&window);
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    notes->setFocus();
    QTest::keyClick(notes, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());

    notes->SetText("one\r\ntwo");
    EXPECT_EQ(notes->toPlainText(), "one\ntwo");
    EXPECT_EQ(notes->Text(), "one\r\ntwo");
    notes->moveCursor(QTextCursor::End);
    // "one\ntwo" already takes 7 of the 10 characters, so only "abc" gets in. The limit counts a
    // line end as one character, although Text() gives it back as two.
    QTest::keyClicks(notes, "abcdef"); // at most 10 characters
    EXPECT_EQ(notes->toPlainText().size(), 10);
}

TEST(QtSystemDialogs, EscapeOrClosingAClosingQuestionCancels) {
    QtSystemDialogs dialogs;
    // The same Escape key must give Cancel or No depending on the button set, so each case names
    // its buttons along with the action and the answer.
    const struct {
        const char* what;
        std::function<void(QWidget*)> act;
        Buttons buttons;
        Answer expected;
    } cases[] = {
        {"escape", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); },
         Buttons::YesNoEscapeCancels, Answer::Cancel},
        {"close button", [](QWidget* box) { box->close(); }, Buttons::YesNoEscapeCancels,
         Answer::Cancel},
        {"yes",
         [](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); },
         Buttons::YesNoEscapeCancels, Answer::Yes},
        {"escape elsewhere", [](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); },
         Buttons::YesNo, Answer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Queued before the box opens, because MessageBox does not return until it is answered.
        // Capturing by reference works since the loop body is still waiting in that call when the
        // timer fires.
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            c.act(box);
        });
        EXPECT_EQ(
            dialogs.MessageBox(nullptr, "Save changes?", "Changed", c.buttons, Icon::Question),
            c.expected);
    }
}

// A pattern as the preset name ("*.dab") chooses the filter that holds it,
// whichever the index says; one that none holds is offered as its own.
TEST(FileDialogs, APatternPresetBecomesTheShownFilter) {
    QtSystemDialogs dialogs;
    const struct {
        const char* preset;
        QString shown;
    } cases[] = {
        {"*.DAB", "Notavo Files(*.DAB)"},
        {"*.xyz", "*.xyz (*.xyz)"},
        {"", "All Files(*.*)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        QString shown;
        // Starts with a text that no case expects, so a name field that was not found cannot pass
        // for an empty one.
        QString name = "unread";
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            shown = dialog->selectedNameFilter();
            // Finding the field by this object name works only with Qt's own file dialog, not with
            // a native one.
            if (auto* field = dialog->findChild<QLineEdit*>("fileNameEdit")) name = field->text();
            dialog->reject();
        });
        FileRequest request;
        request.fileName = c.preset;
        request.filter = "All Files(*.*)|*.*|Notavo Files(*.DAB)|*.dab|";
        // The index counts from 1 and so points at "All Files". The empty preset keeps that
        // choice, while "*.DAB" overrides it and matches "*.dab" whatever the case.
        request.filterIndex = 1;
        request.mustExist = true;
        EXPECT_FALSE(dialogs.OpenFile(request).has_value());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(name, ""); // never a pattern to open
    }
}

TEST(FileDialogs, EachDescriptionIsShownOnce) {
    EXPECT_EQ(QtFilterEntry("Contavo Files(*.WAB)", "*.wab"), "Contavo Files(*.WAB)");
    EXPECT_EQ(QtFilterEntry("All Files(*.*)", "*.*"), "All Files(*.*)");
    // This description does not name its patterns, so they are added in parentheses, with the
    // semicolon turned into the space Qt expects. The two above already hold theirs, compared
    // without regard to case, and stay as they are.
    EXPECT_EQ(QtFilterEntry("Text files", "*.txt;*.csv"), "Text files (*.txt *.csv)");
}

TEST(FilePaths, DroppedNamesKeepEveryByte) {
    // %E9 is a lone byte that is not valid UTF-8; decoding the path as text would lose it, and the
    // file could no longer be opened by name.
    const QUrl url = QUrl::fromEncoded("file:///tmp/Caf%E9%20list.wab");
    EXPECT_EQ(DroppedPathBytes(url), "/tmp/Caf\xE9 list.wab");
    EXPECT_EQ(DroppedPathBytes(QUrl("http://localhost/a.wab")), "");
}

TEST(MultiLineField, ReadsBackNoBreakSpacesAndLineSeparatorsAsTyped) {
    MultiLineField notes;
    // The literal is split because "b" would otherwise be read as a further hex digit of \xA0.
    notes.SetText("a\xA0"
                  "b");
    // Qt's toPlainText turns no-break spaces into ordinary ones, so Text() cannot simply rely on
    // it.
    EXPECT_EQ(notes.Text(), "a\xA0"
                            "b");
    notes.moveCursor(QTextCursor::End);
    notes.insertPlainText(QString(QChar::LineSeparator) + "c");
    EXPECT_EQ(notes.Text(), "a\xA0"
                            "b\r\nc");
}

TEST(FittedLabel, LongCountsShowWholeAndShortOnesGetTheirPlaceBack) {
    QWidget form;
    QFont font(SansSerifFamily());
    font.setPixelSize(13);
    form.setFont(font);
    auto* label = new QLabel(&form);
    const QRect home(15, 205, 125, 20);
    const struct {
        const char* text;
        bool keepsHome;
    } cases[] = {
        {"12 of 40 records", true},
        {"1000000 of 1000000 records", false},
        {"2147483647 of 2147483647 recor", false}, // the longest after the 30-character cut
        {"0 records", true}};
    // One label goes through all the cases in turn, so the last one proves that place and font
    // return after the long texts.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SetFittedText(label, c.text, home, 155);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(c.text),
                  label->contentsRect().width());
        EXPECT_GE(label->geometry().left(), 0);
        // QRect::right() is left + width - 1, so the last pixel of a form 155 wide is 154.
        EXPECT_LE(label->geometry().right(), 154);
        EXPECT_EQ(label->geometry().top(), home.top());
        EXPECT_EQ(label->geometry() == home, c.keepsHome);
        if (c.keepsHome) {
            EXPECT_EQ(label->font(), font);
        }
    }
}

} // namespace
} // namespace brindle::ui
