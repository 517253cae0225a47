/*
 * Lays out a database window's controls and connects them to its InfoBrowser. A list selection or
 * a button click calls one browser method, and Apply() turns the Outcome that comes back into a
 * message, field texts, a focus move and the document's changed flag. Outcome texts go into the
 * fields through PutField() and come out through ReadField(), which share given_ so that an
 * untouched field returns its stored bytes. BuildControls() has to run before whatever uses the
 * control pointers, which are null until then.
 */
#include "InfoWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>

#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/FilePaths.h"
#include "kit/ui/FontConversion.h"
#include "notavo/app/ItemView.h"
#include "notavo/app/NotavoFrame.h"
#include "notavo/app/TextListModel.h"

namespace brindle::notavo {

// FileHooks() runs while the members are being initialised and reads frame_ and document_, so the
// class must go on declaring both before file_. browser_ is built on the same database that the
// write hook saves.
InfoWindow::InfoWindow(NotavoFrame& frame, NotavoDocument document)
    : DocumentWindow(frame), frame_(frame), document_(std::move(document)),
      file_(frame.Dialogs(), this, document_.path, document_.file, FileHooks()),
      browser_(document_.database) {
    document_.untitledNumber = frame_.NextUntitledNumber();
    frame_.DocumentOpened();
    setWindowTitle(ui::PathText(document_.Caption()));
    BuildControls();
    SetUpCommands();
    ApplyWindowFont();
}

InfoWindow::~InfoWindow() = default;

void InfoWindow::BuildControls() {
    // The controls keep their places. A window made smaller than the right
    // and bottom edges of the last of them (Tile in a small frame) scrolls
    // its form rather than pushing the frame past the screen.
    auto* form = new QWidget;
    // The size follows from the outermost controls: the right column ends at 290 + 180 = 470 and
    // the Change buttons end at 285 + 30 = 315. Moving a control past these edges means raising
    // the minimum too, or the scroller could not reach it.
    form->setMinimumSize(470, 315);
    auto* scroller = new QScrollArea;
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setWidget(form);
    setWidget(scroller);
    form->setFont(ui::FontFromLogFont(HelvLogFont(10)));

    const auto label = [&](const char* text, int x, int y, int w) {
        auto* l = new QLabel(text, form);
        l->setGeometry(x, y, w, 30);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    };
    const auto list = [&](int x) {
        auto* view = new QListView(form);
        view->setGeometry(x, 35, 80, 130);
        view->setUniformItemSizes(true);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return view;
    };
    const auto field = [&](int x) {
        auto* f = new ui::Cp1252LineEdit(form);
        f->setGeometry(x, 215, 80, 30);
        return f;
    };
    const auto button = [&](Button which, const char* text, int x, int y) {
        auto* b = new QPushButton(text, form);
        b->setGeometry(x, y, 80, 30);
        b->setAutoDefault(false);
        buttons_[static_cast<std::size_t>(which)] = b;
    };

    // In the order of the keyboard's Tab, column by column.
    label("Categories:", 20, 10, 80);
    categoryList_ = list(20);
    categoryField_ = field(20);
    button(CategoryAdd, "Add", 20, 250);
    button(CategoryChange, "Change", 20, 285);
    button(CategoryDelete, "Delete", 20, 180);
    label("Key Words:", 110, 10, 80);
    keyWordList_ = list(110);
    keyWordField_ = field(110);
    button(KeyWordAdd, "Add", 110, 250);
    button(KeyWordChange, "Change", 110, 285);
    button(KeyWordDelete, "Delete", 110, 180);
    label("Items:", 200, 10, 80);
    itemList_ = list(200);
    label("Item View:", 290, 10, 180);
    itemText_ = new ItemTextEdit(form, [this](ItemTextEdit* f) { frame_.OpenItemView(f); });
    itemText_->setGeometry(290, 35, 180, 130);
    button(ItemDelete, "Delete", 200, 180);
    button(ItemAdd, "Add", 200, 250);
    button(ItemChange, "Change", 200, 285);
    label("Key Words:", 290, 180, 180);
    itemKeyWords_ = new ui::MultiLineField(form);
    itemKeyWords_->setGeometry(290, 215, 180, 95);
    itemName_ = field(200);

    // A view has no selection model until it is given a model, and a new model brings a new
    // selection model, so the models come before watch() connects to them.
    categoryModel_ = new TextListModel(browser_.Categories(), categoryList_);
    keyWordModel_ = new TextListModel(browser_.KeyWords(), keyWordList_);
    itemModel_ = new TextListModel(browser_.Items(), itemList_);
    // A choice must reach the browser once. With row 2 selected, a press on row 4 changes the
    // selection and OnSelected() selects 4; the pressed signal then compares 4 with the remembered
    // 2 and does nothing. A press on row 2 changes no selection, so the pressed handler selects 2
    // again.
    const auto watch = [this](QListView* view, Outcome (InfoBrowser::*select)(int)) {
        connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, view, select] { OnSelected(view, select); });
        // Choosing the entry that is already selected chooses it again, so
        // that a category can become current again after Category Add.
        view->viewport()->installEventFilter(this);
        // A Ctrl+click that took the selection away is not a choice.
        connect(view, &QAbstractItemView::pressed, this,
                [this, view, select](const QModelIndex& index) {
                    if (index.row() == selectedAtPress_ &&
                        view->selectionModel()->isSelected(index))
                        Apply((browser_.*select)(index.row()));
                });
    };
    watch(categoryList_, &InfoBrowser::SelectCategory);
    watch(keyWordList_, &InfoBrowser::SelectKeyWord);
    watch(itemList_, &InfoBrowser::SelectItem);

    const auto onClick = [this](Button which, std::function<Outcome()> command) {
        connect(ButtonOf(which), &QPushButton::clicked, this,
                [this, command] { Apply(command()); });
    };
    onClick(CategoryAdd, [this] { return browser_.AddCategory(ReadField(InfoField::Category)); });
    onClick(CategoryChange,
            [this] { return browser_.ChangeCategory(ReadField(InfoField::Category)); });
    onClick(CategoryDelete, [this] {
        return browser_.DeleteCategory([this] {
            return frame_.Dialogs().Ask(
                this, "Are you sure you want to delete this category and all its keywords?",
                "Delete Category Confirmation");
        });
    });
    onClick(KeyWordAdd, [this] { return browser_.AddKeyWord(ReadField(InfoField::KeyWord)); });
    onClick(KeyWordChange,
            [this] { return browser_.ChangeKeyWord(ReadField(InfoField::KeyWord)); });
    onClick(KeyWordDelete, [this] { return browser_.DeleteKeyWord(); });
    onClick(ItemAdd, [this] { return browser_.AddItem(ReadItemFields()); });
    onClick(ItemChange, [this] { return browser_.ChangeItem(ReadItemFields()); });
    onClick(ItemDelete, [this] { return browser_.DeleteItem(); });

    resize(500, 350);
    move(10, 10);
}

void InfoWindow::SetUpCommands() {
    Commands().On(CmSave, [this] { Save(); });
    Commands().On(CmSaveAs, [this] { SaveAs(); });
    Commands().On(CmWindowFont, [this] { SelectWindowFont(); });
    Commands().On(CmSearchText, [this] { SearchByText(); });
    Commands().On(CmSearchDate, [this] { SearchByDate(); });
}

// Null stands for the two multi-line fields. Apply(), PutField() and ReadField() take it as the
// sign to choose between itemText_ and itemKeyWords_, where anything but ItemText means the key
// words.
QLineEdit* InfoWindow::Field(InfoField field) const {
    switch (field) {
    case InfoField::Category:
        return categoryField_;
    case InfoField::KeyWord:
        return keyWordField_;
    case InfoField::ItemName:
        return itemName_;
    case InfoField::ItemText:
    case InfoField::ItemKeyWords:
        break;
    }
    return nullptr;
}

// Defined here and not in the header, where ItemTextEdit is only forward-declared and cannot be
// converted to its base.
ui::MultiLineField* InfoWindow::ItemTextField() const {
    return itemText_;
}

// Notes the selected row and leaves the event to the base class. This filter was installed after
// the view's own, so it runs first, while the selection is still the one from before the press. An
// empty selection leaves -1, which no pressed row equals.
bool InfoWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        selectedAtPress_ = -1;
        for (QListView* view : {categoryList_, keyWordList_, itemList_})
            if (watched == view->viewport()) {
                const QModelIndexList rows = view->selectionModel()->selectedRows();
                if (!rows.isEmpty()) selectedAtPress_ = rows.first().row();
            }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

void InfoWindow::OnSelected(QListView* list, Outcome (InfoBrowser::*select)(int)) {
    const auto* model = static_cast<const TextListModel*>(list->model());
    // A selection change made while the model is updating itself is not the user's choice and is
    // not sent back to the browser.
    if (model->Updating()) return;
    // A selection the user took away (Ctrl+click) is taken away in the
    // browser too, so that Delete and Change find nothing selected.
    const QModelIndexList rows = list->selectionModel()->selectedRows();
    Apply((browser_.*select)(rows.isEmpty() ? -1 : rows.first().row()));
}

void InfoWindow::Apply(const Outcome& outcome) {
    if (!outcome.message.empty())
        frame_.Dialogs().Message(&frame_, ui::FromCp1252(outcome.message));
    for (const auto& [field, text] : outcome.fields)
        PutField(field, text);
    if (outcome.focus) {
        if (QLineEdit* line = Field(*outcome.focus))
            line->setFocus();
        else if (*outcome.focus == InfoField::ItemText)
            itemText_->setFocus();
        else
            itemKeyWords_->setFocus();
    }
    // The flag is only raised here, so that an outcome without a change does not hide an earlier
    // unsaved one; the written hook in FileHooks() clears it.
    if (outcome.changed) document_.changed = true;
}

void InfoWindow::PutField(InfoField field, const std::string& text) {
    std::string shown;
    if (QLineEdit* line = Field(field)) {
        line->setText(ui::FromCp1252(text));
        shown = ui::ToCp1252(line->text());
    } else {
        ui::MultiLineField* multi = field == InfoField::ItemText ? itemText_ : itemKeyWords_;
        multi->SetText(text);
        shown = multi->Text();
    }
    // The field was read back because a control may not return exactly what was put in. If stored
    // text A reads back as B, the pair is {A, B}, and ReadField() returns A for as long as the
    // field still reads B.
    given_[field] = {text, shown};
}

std::string InfoWindow::ReadField(InfoField field) const {
    std::string now;
    if (QLineEdit* line = Field(field))
        now = ui::ToCp1252(line->text());
    else
        now = (field == InfoField::ItemText ? itemText_ : itemKeyWords_)->Text();
    const auto given = given_.find(field);
    // The comparison is by content: a text edited and then typed back counts as untouched. A field
    // that was never given a text has no entry and returns what it reads.
    if (given != given_.end() && given->second.shown == now) return given->second.stored;
    return now;
}

ItemFields InfoWindow::ReadItemFields() const {
    return {ReadField(InfoField::ItemName), ReadField(InfoField::ItemText),
            ReadField(InfoField::ItemKeyWords)};
}

void InfoWindow::ApplyWindowFont() {
    if (!document_.database.font.chosen) return;
    const QFont font = ui::ScreenFontFromLogFont(document_.database.font.font);
    for (QWidget* w :
         std::initializer_list<QWidget*>{categoryList_, keyWordList_, itemList_, categoryField_,
                                         keyWordField_, itemName_, itemText_, itemKeyWords_})
        w->setFont(font);
}

// These commands work on the active database window. Deactivated() has to name the same four, or a
// command added only here would stay enabled after the window is left.
void InfoWindow::Activated() {
    for (const int command : {int{CmSearchText}, int{CmSearchDate}, int{CmSave}, int{CmSaveAs}})
        frame_.SetCommandEnabled(command, true);
}

void InfoWindow::Deactivated() {
    for (const int command : {int{CmSearchText}, int{CmSearchDate}, int{CmSave}, int{CmSaveAs}})
        frame_.SetCommandEnabled(command, false);
}

} // namespace brindle::notavo
