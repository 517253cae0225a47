// Import Contacts through its preview, and Export Contacts, driven as a user
// would while the dialogs run modally.

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

#include "contavo/contacts/ui/ContactsImportDialog.h"
#include "kit/files/FileIo.h"
#include "tests/contavo_app/ContavoFixture.h"
#include "tests/support/ModalSteps.h"
#include "tests/support/Screenshot.h"

namespace brindle::contavo {
namespace {

using Contacts = ContavoTest;
using Strings = std::vector<std::string>;

// What the preview shows in one column, row by row.
Strings PreviewColumn(ContactsImportDialog* dialog, const QString& header) {
    QAbstractItemModel* model = dialog->Preview()->model();
    Strings texts;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (model->headerData(column, Qt::Horizontal).toString() != header) continue;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.push_back(model->index(row, column).data().toString().toStdString());
    }
    return texts;
}

// Chooses the field a column of the file goes to.
void MapColumn(ContactsImportDialog* dialog, const QString& column, const QString& field) {
    QTableWidget* mapping = dialog->Mapping();
    for (int row = 0; row < mapping->rowCount(); ++row) {
        if (mapping->item(row, 0)->text() != column) continue;
        auto* choice = qobject_cast<QComboBox*>(mapping->cellWidget(row, 1));
        ASSERT_NE(choice, nullptr);
        const int index = choice->findText(field);
        ASSERT_GE(index, 0) << field.toStdString();
        choice->setCurrentIndex(index);
        return;
    }
    ADD_FAILURE() << column.toStdString() << " is not a column";
}

TEST_F(Contacts, ThePreviewFollowsTheUsersChoicesAndOkFilesANewBook) {
    // A mail program's export: a header, a comma inside quotes, UTF-8 with
    // an accent, and a character the book cannot hold.
    ASSERT_EQ(WriteFileAtomically(Path("PEOPLE.csv"),
                                  std::string("First Name,Last Name,Company,Nickname\r\n"
                                              "Zo\xC3\xAB,Smith,\"Smith, Jones & Co.\",Zo\r\n"
                                              "Dmitri,\xD0\x98vanov,,Dima\r\n")),
              "");
    frame_->SetUp("");
    testing::WhenShown<ContactsImportDialog>([&](ContactsImportDialog* dialog) {
        EXPECT_EQ(dialog->KindBox()->currentText(), "CSV");
        EXPECT_EQ(dialog->EncodingBox()->currentText(), "UTF-8");
        EXPECT_EQ(dialog->DelimiterBox()->currentText(), "Comma");
        EXPECT_TRUE(dialog->HeaderBox()->isChecked());
        EXPECT_EQ(PreviewColumn(dialog, "First Name"), (Strings{"Zo\u00eb", "Dmitri"}));
        EXPECT_EQ(PreviewColumn(dialog, "Company Name"), (Strings{"Smith, Jones & Co.", ""}));
        // The Cyrillic letter is transliterated, and the record listed.
        EXPECT_EQ(PreviewColumn(dialog, "Last Name"), (Strings{"Smith", "Ivanov"}));
        ASSERT_EQ(dialog->Losses()->count(), 1);
        EXPECT_NE(dialog->Losses()->item(0)->text().indexOf("transliterated"), -1);
        testing::SaveScreenshot(dialog, "contavo-import-contacts");

        // The user sends the nickname to Notes and leaves the company out.
        MapColumn(dialog, "Nickname", "Notes");
        MapColumn(dialog, "Company", "Ignore");
        EXPECT_EQ(PreviewColumn(dialog, "Notes"), (Strings{"Zo", "Dima"}));
        EXPECT_EQ(PreviewColumn(dialog, "Company Name"), (Strings{"", ""}));

        // Without a header line the names become a record of their own.
        dialog->HeaderBox()->setChecked(false);
        EXPECT_EQ(PreviewColumn(dialog, "First Name").size(), 3u);
        dialog->HeaderBox()->setChecked(true);
        MapColumn(dialog, "Nickname", "Notes");

        dialogs_.ExpectMessage("Import was successful\n1 record: characters transliterated",
                               "Message");
        dialog->OkButton()->click();
    });
    dialogs_.ExpectOpen(
        ui::FileChoice{QString::fromStdString(Path("PEOPLE.csv")), "PEOPLE.csv", 1});
    frame_->Dispatch(CmImportContacts);
    EXPECT_TRUE(dialogs_.Done());
    EXPECT_EQ(
        dialogs_.prompts[0].file.filter,
        "Contacts (*.vcf *.csv)|*.vcf;*.csv|vCard (*.vcf)|*.vcf|CSV (*.csv *.txt)|*.csv;*.txt|"
        "All files (*)|*|");
    BookWindow* imported = Active();
    ASSERT_EQ(frame_->Books().size(), 2u);
    EXPECT_EQ(imported->windowTitle(), "PEOPLE.WAB");
    EXPECT_EQ(ListedNames(imported), (Strings{"Ivanov, Dmitri", "Smith, Zo\xEB"}));
    EXPECT_TRUE(imported->Book().changed);

    // Cancel opens nothing.
    testing::WhenShown<ContactsImportDialog>(
        [&](ContactsImportDialog* dialog) { dialog->reject(); });
    dialogs_.ExpectOpen(
        ui::FileChoice{QString::fromStdString(Path("PEOPLE.csv")), "PEOPLE.csv", 1});
    frame_->Dispatch(CmImportContacts);
    EXPECT_EQ(frame_->Books().size(), 2u);
}

TEST_F(Contacts, ExportWritesTheActiveBookAsTheNameSays) {
    frame_->OpenBookFile(WriteBookFile("PEOPLE.WAB", {"Lee", "Adams"}), "PEOPLE.WAB");
    EXPECT_TRUE(frame_->Menus().IsEnabled(CmImportContacts));
    EXPECT_TRUE(frame_->Menus().IsEnabled(CmExportContacts));

    dialogs_.ExpectSave(
        ui::FileChoice{QString::fromStdString(Path("PEOPLE.vcf")), "PEOPLE.vcf", 1});
    dialogs_.ExpectMessage("Export was successful", "Message");
    frame_->Dispatch(CmExportContacts);
    EXPECT_EQ(dialogs_.prompts[0].file.fileName, "PEOPLE.vcf");
    const std::string cards = ReadWholeFile(Path("PEOPLE.vcf")).data;
    EXPECT_EQ(cards.rfind("BEGIN:VCARD\r\nVERSION:3.0\r\n", 0), 0u) << cards;
    // In the book's list order, which is the file's.
    EXPECT_LT(cards.find("N:Lee;"), cards.find("N:Adams;"));

    // A CSV file by its name, whatever the filter.
    dialogs_.ExpectSave(
        ui::FileChoice{QString::fromStdString(Path("people.csv")), "people.csv", 1});
    dialogs_.ExpectMessage("Export was successful", "Message");
    frame_->Dispatch(CmExportContacts);
    EXPECT_EQ(ReadWholeFile(Path("people.csv")).data.rfind("First Name,Last Name,", 0), 0u);
    EXPECT_TRUE(dialogs_.Done());
}

} // namespace
} // namespace brindle::contavo
