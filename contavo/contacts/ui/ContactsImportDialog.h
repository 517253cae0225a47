#pragma once
// Import Contacts: the preview of a vCard or CSV file before it becomes a
// book. It shows the file's kind and encoding as detected (and for CSV the
// delimiter and whether the first line names the columns), each column or
// property with the field it goes to, the first records as they will be
// filed and every record that loses something on the way; each can be
// changed, and the preview follows. OK files the records into a new book.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <string>

#include "contavo/contacts/ContactImport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTableWidget;

namespace brindle::contavo {

class ContactsImportDialog : public QDialog {
public:
    // `bytes` are the file's; `fileName` names it (the kind is read from its
    // extension first). `progress` hears of every tenth record converted.
    ContactsImportDialog(QWidget* owner, std::string bytes, const std::string& fileName,
                         std::function<void(std::int64_t)> progress = {});

    QComboBox* KindBox() const { return kind_; }
    QComboBox* EncodingBox() const { return encoding_; }
    QComboBox* DelimiterBox() const { return delimiter_; }
    QCheckBox* HeaderBox() const { return header_; }
    QTableWidget* Mapping() const { return mapping_; } // source name, field choice
    QTableView* Preview() const { return preview_; }
    QListWidget* Losses() const { return losses_; }
    QPushButton* OkButton() const { return ok_; }

    // Why the file cannot be read as the choices say; empty when it can.
    const std::string& Problem() const { return problem_; }
    // Once accepted: the records filed and what was lost.
    ContactImport TakeResult() { return std::move(imported_); }

private:
    void BuildControls();
    // The file read anew as the choices say, then the mapping shown again.
    void Reread();
    // The preview and the losses, after a change of the mapping.
    void Convert();
    void ShowLayout();
    void ShowMapping();
    void ShowPreview();
    ContactLayout ChosenLayout() const;

    std::string bytes_;
    std::function<void(std::int64_t)> progress_;
    ContactLayout layout_;
    ContactSource source_;
    ContactImport imported_;
    std::string problem_;
    bool showing_ = false; // the controls are being filled, not changed by the user

    QComboBox* kind_ = nullptr;
    QComboBox* encoding_ = nullptr;
    QLabel* delimiterLabel_ = nullptr;
    QComboBox* delimiter_ = nullptr;
    QCheckBox* header_ = nullptr;
    QTableWidget* mapping_ = nullptr;
    QTableView* preview_ = nullptr;
    QStandardItemModel* previewModel_ = nullptr;
    QLabel* lossesLabel_ = nullptr;
    QListWidget* losses_ = nullptr;
    QLabel* problemLabel_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace brindle::contavo
