/*
 * Gives each test a shown ContavoFrame joined to scripted dialogs, a recording print service and a
 * folder of its own that holds contavo.set. SetUp builds the frame and TearDown destroys it, so no
 * window passes from one test to the next. Tests script the answers first, then send commands
 * through the frame and read back its books, the recorded prompts and jobs, or the files in the
 * folder.
 */
#pragma once
// A Contavo main window on the offscreen platform, its settings file in a
// folder of the test's own, and its prompts answered by a script.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <memory>

#include "contavo/addressbook/BookFile.h"
#include "contavo/app/BookWindow.h"
#include "contavo/app/ContavoFrame.h"
#include "contavo/app/NameListModel.h"
#include "tests/support/RecordingPrintService.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolder.h"
#include "tests/support/Typing.h"

namespace brindle::contavo {

using testing::Type;
using testing::TypeText;

class ContavoTest : public ::testing::Test {
protected:
    void SetUp() override { frame_ = MakeFrame(); }
    void TearDown() override { frame_.reset(); }

    // A second frame made here shares the dialogs, the print service and the settings path with
    // frame_, so a test can imitate two running programs.
    std::unique_ptr<ContavoFrame> MakeFrame() {
        auto frame = std::make_unique<ContavoFrame>(dialogs_, Path("contavo.set"), &printing_);
        frame->show();
        return frame;
    }
    std::string Path(const std::string& name) const { return folder_.Path(name); }
    BookWindow* Active() const { return frame_->ActiveBook(); }

    // Fills the form's names and presses Add.
    static void Add(BookWindow* book, const QString& last, const QString& first = "") {
        Type(book->Field(FormLastName), last);
        Type(book->Field(FormFirstName), first);
        book->AddButton()->click();
    }
    static std::vector<std::string> ListedNames(BookWindow* book) {
        std::vector<std::string> names;
        for (int row = 0; row < book->Names().Count(); ++row)
            names.push_back(book->Names().Name(row));
        return names;
    }
    // The old selection is cleared first, so an empty list of rows leaves nothing selected.
    static void Select(BookWindow* book, std::initializer_list<int> rows) {
        auto* selection = book->NameList()->selectionModel();
        selection->clearSelection();
        for (const int row : rows)
            selection->select(book->Names().index(row), QItemSelectionModel::Select);
    }
    // A book file written with the given last names, in this order.
    std::string WriteBookFile(const std::string& name,
                              std::initializer_list<const char*> lastNames) {
        RecordList records;
        for (const char* last : lastNames) {
            ContactRecord r = BlankRecord();
            r[LastName] = last;
            records.Append(r);
        }
        EXPECT_EQ(WriteBook(Path(name), records, FontRecord::NoFont()), "");
        return Path(name);
    }

    // These three are declared before frame_ and so outlive it: members are destroyed in reverse
    // order, and the frame was built with dialogs_ and the address of printing_.
    testing::ScriptedDialogs dialogs_;
    testing::RecordingPrintService printing_;
    testing::TestFolder folder_;
    std::unique_ptr<ContavoFrame> frame_;
};

} // namespace brindle::contavo
