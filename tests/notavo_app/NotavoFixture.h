/*
 * Shared ground for the window and frame tests, which run it under the names Window and Frame. It
 * builds a visible, active frame before each test and offers helpers that type, click and press as
 * a user would, read lists back and write a sample database. A test still has to call the frame's
 * own SetUp or open a database before a document window exists.
 */
#pragma once
// A Notavo main window on the offscreen platform, its settings file in a
// folder of the test's own, and its prompts answered by a script.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "kit/ui/Cp1252Fields.h"
#include "notavo/app/InfoWindow.h"
#include "notavo/app/NotavoFrame.h"
#include "notavo/database/DatabaseFile.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFolder.h"
#include "tests/support/Typing.h"

namespace brindle::notavo {

using testing::Type;

class NotavoTest : public ::testing::Test {
protected:
    // Runs before each test. It is not the frame's SetUp, which takes the command line's path and
    // is called by the tests themselves.
    void SetUp() override { frame_ = MakeFrame(); }
    void TearDown() override { frame_.reset(); }

    // Each frame made here uses the same settings file and the same script. A test can thus start
    // the program again, or run two at once.
    std::unique_ptr<NotavoFrame> MakeFrame() {
        auto frame = std::make_unique<NotavoFrame>(dialogs_, Path("notavo.set"));
        frame->show();
        // Accelerators and the focus work in the active window only.
        frame->activateWindow();
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        return frame;
    }
    std::string Path(const std::string& name) const { return folder_.Path(name); }
    // Null when no database window is open; tests that cannot be sure assert on it first.
    InfoWindow* Active() const { return frame_->ActiveWindow(); }

    static void Press(InfoWindow* window, InfoWindow::Button button) {
        window->ButtonOf(button)->click();
    }
    // Reads the model, not the screen, so rows scrolled out of sight are included.
    static std::vector<std::string> Rows(QListView* list) {
        std::vector<std::string> rows;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            rows.push_back(list->model()->index(row, 0).data().toString().toStdString());
        return rows;
    }
    // Clicks the first row showing the text, as the user would.
    static void Click(QListView* list, const QString& text, Qt::KeyboardModifiers modifiers = {}) {
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (index.data().toString() != text) continue;
            // The row must be in view first: visualRect gives a place in the viewport, and a click
            // outside it would miss.
            list->scrollTo(index);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers,
                              list->visualRect(index).center());
            return;
        }
        // Marks the test as failed but lets it run on, with nothing clicked.
        ADD_FAILURE() << text.toStdString() << " is not listed";
    }
    static void AddCategory(InfoWindow* w, const QString& name) {
        Type(w->Field(InfoField::Category), name);
        Press(w, InfoWindow::CategoryAdd);
    }
    // The word goes to the window's current category, so a category has to be clicked first.
    static void AddKeyWord(InfoWindow* w, const QString& word) {
        Type(w->Field(InfoField::KeyWord), word);
        Press(w, InfoWindow::KeyWordAdd);
    }
    static void AddItem(InfoWindow* w, const QString& name, const QString& text,
                        const QString& keyWords) {
        Type(w->Field(InfoField::ItemName), name);
        Type(w->ItemTextField(), text);
        Type(w->ItemKeyWordsField(), keyWords);
        Press(w, InfoWindow::ItemAdd);
    }
    // Home: bills, car; Work: car. Items Insurance and Lamp, dated 2 and 3 May 1994.
    std::string WriteSample(const std::string& name) {
        InfoDatabase db;
        Category* home = db.AddCategory("Home");
        InfoDatabase::InsertKeyWord(*home, "bills");
        InfoDatabase::InsertKeyWord(*home, "car");
        InfoDatabase::InsertKeyWord(*db.AddCategory("Work"), "car");
        db.AddItem("Insurance", "Renew in May", "Carpet, Bills", {1994, 5, 2});
        db.AddItem("Lamp", "New bulb", "desk", {1994, 5, 3});
        EXPECT_EQ(WriteDatabase(Path(name), db), "");
        return Path(name);
    }

    // The frame is declared last and so destroyed first: it is given dialogs_ and works with files
    // in folder_, and both must outlive it.
    testing::ScriptedDialogs dialogs_;
    testing::TestFolder folder_;
    std::unique_ptr<NotavoFrame> frame_;
};

} // namespace brindle::notavo
