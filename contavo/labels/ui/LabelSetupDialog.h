#pragma once
// "Label Setup": the list of label forms with New, Change and Delete, a new
// form from a common sheet, the choice of the label font, and OK, which
// chooses the selected form for printing.

#include <QDialog>

#include <optional>
#include <string>

#include "contavo/labels/LabelSetupList.h"
#include "contavo/settings/SettingsFile.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace brindle::ui {
class SystemDialogs;
}

namespace brindle::contavo {

class LabelSetupDialog : public QDialog {
public:
    // `currentName` is the name of the form chosen before: it is selected.
    LabelSetupDialog(QWidget* owner, ui::SystemDialogs& dialogs, Settings& settings,
                     const std::string& currentName);

    // The form OK chooses.
    LabelForm Choice() const { return list_.Choice(); }

    QListWidget* List() const { return names_; }          // 104
    QPushButton* ChangeButton() const { return change_; } // 103
    QPushButton* NewButton() const { return new_; }       // 102
    QPushButton* DeleteButton() const { return delete_; } // 119
    QPushButton* SheetButton() const { return sheet_; }
    QPushButton* FontButton() const { return font_; } // 121
    QLabel* FontName() const { return fontName_; }    // 120
    QPushButton* OkButton() const { return ok_; }     // 1

private:
    // Shows the model's names and selection.
    void ShowNames();
    void NewForm();
    void ChangeForm();
    void DeleteForm();
    void FormFromSheet();
    void ChooseFont();
    std::optional<LabelForm> EditForm(const LabelForm& form);

    ui::SystemDialogs& dialogs_;
    Settings& settings_;
    LabelSetupList list_;
    QListWidget* names_ = nullptr;
    QPushButton* change_ = nullptr;
    QPushButton* new_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* sheet_ = nullptr;
    QPushButton* font_ = nullptr;
    QLabel* fontName_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace brindle::contavo
