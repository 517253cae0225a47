#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

#include "kit/ui/DndListBox.h"
#include "kit/ui/PrivateMessage.h"
#include "kit/uimodel/DndList.h"

namespace brindle::ui {
namespace {

// A dialog with two lists side by side and a button below them.
class TwoLists : public ::testing::Test {
protected:
    void SetUp() override {
        dialog_.resize(400, 300);
        left_ = new DndListBox(&dialog_, true);
        left_->setGeometry(10, 10, 150, 200);
        right_ = new DndListBox(&dialog_, true);
        right_->setGeometry(200, 10, 150, 200);
        button_ = new QPushButton("OK", &dialog_);
        button_->setGeometry(10, 240, 80, 30);
        for (const char* name : {"A", "B", "C"})
            left_->addItem(name);
        for (const char* name : {"X", "Y"})
            right_->addItem(name);
        dialog_.show();
    }

    static void Mouse(QWidget* list, QEvent::Type type, QPoint local, Qt::MouseButtons buttons) {
        QWidget* viewport = static_cast<DndListBox*>(list)->viewport();
        QMouseEvent event(type, local, viewport->mapToGlobal(local),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }
    // Presses on a row of the list, moves, and releases at a point given in
    // the list's viewport coordinates.
    static void Drag(DndListBox* list, int row, QPoint release) {
        const QPoint start = list->visualItemRect(list->item(row)).center();
        Mouse(list, QEvent::MouseButtonPress, start, Qt::LeftButton);
        Mouse(list, QEvent::MouseMove, (start + release) / 2, Qt::LeftButton);
        Mouse(list, QEvent::MouseMove, release, Qt::LeftButton);
        Mouse(list, QEvent::MouseButtonRelease, release, Qt::NoButton);
    }
    QPoint RowPoint(DndListBox* list, int row) const {
        return list->visualItemRect(list->item(row)).center();
    }
    // A point of another widget in `list`'s viewport coordinates.
    QPoint Over(DndListBox* list, QWidget* other, QPoint local) const {
        return list->viewport()->mapFromGlobal(other->mapToGlobal(local));
    }

    QWidget dialog_;
    DndListBox* left_ = nullptr;
    DndListBox* right_ = nullptr;
    QPushButton* button_ = nullptr;
};

std::vector<std::string> V(std::initializer_list<const char*> items) {
    return {items.begin(), items.end()};
}

TEST_F(TwoLists, DraggingWithinAListMovesTheItem) {
    Drag(left_, 0, RowPoint(left_, 2)); // A over C's row: inserted at to - 1
    EXPECT_EQ(left_->Texts(), V({"B", "A", "C"}));
    EXPECT_EQ(left_->currentRow(), 1);
    EXPECT_FALSE(left_->Dragging());
    EXPECT_FALSE(left_->OutlineDrawn());

    Drag(left_, 0, QPoint(20, 180)); // below the last item: to the end
    EXPECT_EQ(left_->Texts(), V({"A", "C", "B"}));

    Drag(left_, 1, RowPoint(left_, 1) + QPoint(3, 1)); // released over its own rectangle
    EXPECT_EQ(left_->Texts(), V({"A", "C", "B"}));

    // A click without a move selects and changes nothing; a click below the
    // last item starts no drag.
    Mouse(left_, QEvent::MouseButtonPress, RowPoint(left_, 2), Qt::LeftButton);
    EXPECT_TRUE(left_->Dragging());
    Mouse(left_, QEvent::MouseButtonRelease, RowPoint(left_, 2), Qt::NoButton);
    EXPECT_EQ(left_->Texts(), V({"A", "C", "B"}));
    EXPECT_EQ(left_->currentRow(), 2);
    Mouse(left_, QEvent::MouseButtonPress, QPoint(20, 180), Qt::LeftButton);
    EXPECT_FALSE(left_->Dragging());
    Mouse(left_, QEvent::MouseButtonRelease, QPoint(20, 180), Qt::NoButton);
}

TEST_F(TwoLists, DroppingOnTheOtherListHandsTheItemOver) {
    Drag(left_, 0, Over(left_, right_->viewport(), RowPoint(right_, 1)));
    EXPECT_EQ(right_->Texts(), V({"X", "A", "Y"}));
    EXPECT_EQ(right_->currentRow(), 1);
    EXPECT_EQ(left_->Texts(), V({"B", "C"}));

    Drag(left_, 1, Over(left_, right_->viewport(), QPoint(20, 180))); // below its last item
    EXPECT_EQ(right_->Texts(), V({"X", "A", "Y", "C"}));
    EXPECT_EQ(right_->currentRow(), 3);

    // A button, the dialog itself: a beep and nothing changes.
    Drag(left_, 0, Over(left_, button_, QPoint(10, 10)));
    Drag(left_, 0, Over(left_, &dialog_, QPoint(380, 280)));
    EXPECT_EQ(left_->Beeps(), 2);
    EXPECT_EQ(left_->Texts(), V({"B"}));

    // A list of one item does not move it within itself.
    Drag(left_, 0, QPoint(20, 180));
    EXPECT_EQ(left_->Texts(), V({"B"}));
}

TEST_F(TwoLists, MessagesDoTheWorkOfTheReceivingList) {
    const auto pair = [](int a, int b) {
        return reinterpret_cast<void*>(static_cast<std::uintptr_t>(DndPair(a, b)));
    };
    DndListBox::Send(left_, wm_DndMoveItem, 0, pair(2, 0));
    EXPECT_EQ(left_->Texts(), V({"C", "A", "B"}));
    DndListBox::Send(left_, wm_DndMoveItem, 0, pair(0, -1));
    EXPECT_EQ(left_->Texts(), V({"A", "B", "C"}));

    const int screenY = right_->viewport()->mapToGlobal(RowPoint(right_, 0)).y();
    EXPECT_EQ(DndListBox::Send(right_, wm_DndDrop,
                               reinterpret_cast<std::uintptr_t>(static_cast<QObject*>(left_)),
                               pair(2, screenY)),
              1);
    EXPECT_EQ(right_->Texts(), V({"C", "X", "Y"}));

    DndListBox::Send(left_, wm_DndSetSelectAfterRemove, 1, nullptr);
    DndListBox::Send(left_, wm_DndRemoveItem, 2, nullptr);
    EXPECT_EQ(left_->Texts(), V({"A", "B"}));
    EXPECT_EQ(left_->currentRow(), 1); // the last item, as none follows

    DndListBox keeper(&dialog_, false); // made without MoveItems: keeps its items
    keeper.addItem("K");
    DndListBox::Send(&keeper, wm_DndRemoveItem, 0, nullptr);
    EXPECT_EQ(keeper.count(), 1);

    QRect clip(1, 2, 30, 40);
    DndListBox::Send(left_, wm_DndSetClipRect, 0, &clip);
    QRect back;
    DndListBox::Send(left_, wm_DndGetClipRect, 0, &back);
    EXPECT_EQ(back, clip);
}

TEST(DndList, RowsMovesAndPrefixes) {
    EXPECT_EQ(DndItemAtY(35, 16, 2), 4);
    EXPECT_EQ(DndMoveInsertRow(0, 2, 2), 1);
    EXPECT_EQ(DndMoveInsertRow(2, 0, 2), 0);
    EXPECT_EQ(DndMoveInsertRow(1, -1, 2), 2);
    const std::vector<std::string> items = {"Ignore Field", "City", "ignore field", "Last Name"};
    EXPECT_EQ(DndSelectByPrefix(items, "ignore", -1), 0);
    EXPECT_EQ(DndSelectByPrefix(items, "IGNORE", 0), 2);
    EXPECT_EQ(DndSelectByPrefix(items, "Ignore", 2), 0); // wraps round
    EXPECT_EQ(DndSelectByPrefix(items, "Zip", -1), -1);
    EXPECT_EQ(DndPairLow(DndPair(-1, 700)), -1);
    EXPECT_EQ(DndPairHigh(DndPair(-1, 700)), 700);
}

} // namespace
} // namespace brindle::ui
