#pragma once
// The export and import dialogs: two drag-and-drop lists of field names
// (the columns chosen, in order, and the fields still available), buttons
// that move the selected name between them, the delimiter choice, and the
// button that writes or reads the file.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "contavo/addressbook/RecordList.h"
#include "kit/format/TypedObject.h"

class QPushButton;
class QRadioButton;
class QLabel;

namespace brindle::ui {
class DndListBox;
class SystemDialogs;
} // namespace brindle::ui

namespace brindle::contavo {

class ExchangeDialog : public QDialog {
public:
    ui::DndListBox* Chosen() const { return chosen_; }       // control 123
    ui::DndListBox* Available() const { return available_; } // control 124
    QPushButton* AddButton() const { return add_; }          // 125
    QPushButton* DeleteButton() const { return delete_; }    // 126
    QRadioButton* CommaButton() const { return comma_; }     // 149
    QRadioButton* TabButton() const { return tab_; }         // 150
    QPushButton* ActionButton() const { return action_; }    // 127
    QPushButton* CancelButton() const { return cancel_; }    // 2

    std::vector<std::string> ChosenNames() const; // Windows-1252, in column order

protected:
    // `delimiter` is the program's choice (0 comma, 1 tab), set at once by
    // the radio buttons.
    ExchangeDialog(QWidget* owner, ui::SystemDialogs& dialogs, QWidget* mainWindow,
                   std::uint8_t& delimiter, const QString& chosenCaption,
                   const QString& actionText);
    void Fill(const std::vector<std::string>& chosen, const std::vector<std::string>& available);
    virtual void Act() = 0;

    ui::SystemDialogs& dialogs_;
    QWidget* mainWindow_;
    std::uint8_t& delimiter_;

private:
    void AddSelected();
    void DeleteSelected();

    ui::DndListBox* chosen_ = nullptr;
    ui::DndListBox* available_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* delete_ = nullptr;
    QRadioButton* comma_ = nullptr;
    QRadioButton* tab_ = nullptr;
    QPushButton* action_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Writes every record of a book with the chosen columns.
class ExportDialog : public ExchangeDialog {
public:
    struct Book {
        const RecordList* records = nullptr;
        std::string path; // the system's bytes; empty without a file
        std::string title;
        std::string checkBox1Caption;
        std::string checkBox2Caption;
    };
    ExportDialog(QWidget* owner, ui::SystemDialogs& dialogs, QWidget* mainWindow,
                 std::uint8_t& delimiter, Book book);

protected:
    void Act() override;

private:
    Book book_;
};

// Reads a delimited file into new records; on success the dialog is
// accepted and Result() holds them with the new book's name.
class ImportDialog : public ExchangeDialog {
public:
    struct Result {
        RecordList records;
        std::string title; // the file's name with "WAB" for its last three characters
    };
    ImportDialog(QWidget* owner, ui::SystemDialogs& dialogs, QWidget* mainWindow,
                 std::uint8_t& delimiter, std::optional<SortedTextCollection>& remembered,
                 std::function<void(const std::string&)> progress);
    std::optional<Result>& TakeResult() { return result_; }

protected:
    void Act() override;

private:
    std::optional<SortedTextCollection>& remembered_;
    std::function<void(const std::string&)> progress_;
    std::optional<Result> result_;
};

} // namespace brindle::contavo
