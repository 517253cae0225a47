#pragma once
// The window of one database: the categories, the key words and the items
// in three lists, each with its Delete button, field, and Add and Change
// buttons, and the fields of one item on the right. Every rule of the lists
// lives in the window's InfoBrowser; the window hands it what the user did
// and shows what it returns.

#include <array>
#include <map>

#include "kit/ui/DocumentFile.h"
#include "kit/ui/DocumentWindow.h"
#include "notavo/manager/InfoBrowser.h"
#include "notavo/manager/NotavoDocument.h"

class QLineEdit;
class QListView;
class QPushButton;

namespace brindle::ui {
class MultiLineField;
}

namespace brindle::notavo {

class NotavoFrame;
class ItemTextEdit;
class TextListModel;

class InfoWindow : public ui::DocumentWindow {
public:
    enum Button {
        CategoryAdd,
        CategoryChange,
        CategoryDelete,
        KeyWordAdd,
        KeyWordChange,
        KeyWordDelete,
        ItemAdd,
        ItemChange,
        ItemDelete,
        ButtonCount
    };

    InfoWindow(NotavoFrame& frame, NotavoDocument document);
    ~InfoWindow() override;

    const NotavoDocument& Document() const { return document_; }
    InfoBrowser& Browser() { return browser_; }
    QListView* CategoryList() const { return categoryList_; }
    QListView* KeyWordList() const { return keyWordList_; }
    QListView* ItemList() const { return itemList_; }
    QLineEdit* Field(InfoField field) const;
    ui::MultiLineField* ItemTextField() const;
    ui::MultiLineField* ItemKeyWordsField() const { return itemKeyWords_; }
    QPushButton* ButtonOf(Button button) const {
        return buttons_[static_cast<std::size_t>(button)];
    }

    bool Save() { return file_.Save(); }
    bool SaveAs() { return file_.SaveAs(); }
    void SelectWindowFont();
    void SearchByText();
    void SearchByDate();

    void Activated() override;
    void Deactivated() override;
    // Whether the window may close: asks to save a changed database.
    bool CanClose() override;
    std::uint16_t UntitledNumber() const override { return document_.untitledNumber; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void SetUpCommands();
    void ApplyWindowFont();
    // Shows the outcome's message, fills its fields, moves the focus.
    void Apply(const Outcome& outcome);
    void PutField(InfoField field, const std::string& text);
    // The item fields as typed; a field the user did not touch gives the
    // text it was given, byte for byte.
    ItemFields ReadItemFields() const;
    std::string ReadField(InfoField field) const;
    void OnSelected(QListView* list, Outcome (InfoBrowser::*select)(int));
    // How the database's file is written and named.
    ui::DocumentFile::Hooks FileHooks();

    NotavoFrame& frame_;
    NotavoDocument document_;
    ui::DocumentFile file_;
    InfoBrowser browser_;

    QListView* categoryList_ = nullptr;
    QListView* keyWordList_ = nullptr;
    QListView* itemList_ = nullptr;
    TextListModel* categoryModel_ = nullptr;
    TextListModel* keyWordModel_ = nullptr;
    TextListModel* itemModel_ = nullptr;
    QLineEdit* categoryField_ = nullptr;
    QLineEdit* keyWordField_ = nullptr;
    QLineEdit* itemName_ = nullptr;
    ItemTextEdit* itemText_ = nullptr;
    ui::MultiLineField* itemKeyWords_ = nullptr;
    std::array<QPushButton*, ButtonCount> buttons_{};
    // What each field was last given and what it then read.
    struct Given {
        std::string stored;
        std::string shown;
    };
    std::map<InfoField, Given> given_;
    // The row that was selected when the mouse was last pressed in a list.
    int selectedAtPress_ = -1;
};

} // namespace brindle::notavo
