/*
 * Lets the user settle how a contacts file is read and see the outcome before accepting it. The
 * data passes through four stages: the file's bytes, a layout, a source with its columns, and the
 * imported records. Each control restarts this chain at the stage it affects: kind and encoding
 * detect again, delimiter and header read again, and a column's target only converts again. While
 * the code itself sets controls, showing_ is true and the handlers return at once, so a refresh
 * doesn't start another one.
 */
#include "ContactsImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "contavo/addressbook/RecordText.h"
#include "contavo/contacts/ContactTarget.h"
#include "contavo/contacts/UnicodeText.h"
#include "kit/ui/BusyCursor.h"
#include "kit/ui/Cp1252Fields.h"

namespace brindle::contavo {

namespace {

// The records the preview shows.
constexpr std::size_t kPreviewRecords = 20;
// The records that lose something, listed by name; the rest are counted.
constexpr std::size_t kListedLosses = 1000;

// In the order of the entries of the delimiter box, since an index into one is used for the other.
// A change to either needs the same change in the other.
constexpr char kDelimiters[] = {',', ';', '\t'};

// Numbers below TextFieldCount index the record's texts; the ones from there on are read as Target
// values. A number with no case of its own gives an empty text.
QString FieldText(const ContactRecord& record, int field) {
    if (field < TextFieldCount) return ui::FromCp1252(record[static_cast<Field>(field)]);
    switch (static_cast<Target>(field)) {
    case Target::Num:
        return QString::fromStdString(FormatNum(record.num)).trimmed();
    case Target::Date:
        return QString::fromStdString(FormatDate({record.year, record.month, record.day}));
    case Target::CheckBox1:
        return record.checkBox1 != 0 ? "TRUE" : "FALSE";
    case Target::CheckBox2:
        return record.checkBox2 != 0 ? "TRUE" : "FALSE";
    default:
        return {};
    }
}

} // namespace

// The bytes are kept for the life of the dialog, because every change of layout reads them again.
// The controls have to exist before ShowLayout and Reread, which write to them.
ContactsImportDialog::ContactsImportDialog(QWidget* owner, std::string bytes,
                                           const std::string& fileName,
                                           std::function<void(std::int64_t)> progress)
    : QDialog(owner), bytes_(std::move(bytes)), progress_(std::move(progress)) {
    setWindowTitle("Import Contacts");
    BuildControls();
    {
        const ui::BusyCursor busy;
        layout_ = DetectLayout(bytes_, fileName);
    }
    ShowLayout();
    Reread();
}

void ContactsImportDialog::BuildControls() {
    auto* grid = new QGridLayout;
    kind_ = new QComboBox;
    kind_->addItems({"vCard", "CSV"});
    encoding_ = new QComboBox;
    // The user may type an encoding that isn't in the list, and each change of the text runs the
    // handler below.
    encoding_->setEditable(true);
    for (const std::string& name : OfferedEncodings())
        encoding_->addItem(QString::fromStdString(name));
    // Kept as a member so that ShowLayout can hide it together with its box.
    delimiterLabel_ = new QLabel("Delimiter:");
    delimiter_ = new QComboBox;
    delimiter_->addItems({"Comma", "Semicolon", "Tab"});
    header_ = new QCheckBox("First line holds the column names");
    grid->addWidget(new QLabel("File kind:"), 0, 0);
    grid->addWidget(kind_, 0, 1);
    grid->addWidget(new QLabel("Encoding:"), 0, 2);
    grid->addWidget(encoding_, 0, 3);
    grid->addWidget(delimiterLabel_, 1, 0);
    grid->addWidget(delimiter_, 1, 1);
    grid->addWidget(header_, 1, 2, 1, 2);

    mapping_ = new QTableWidget(0, 2);
    mapping_->setHorizontalHeaderLabels({"In the file", "Goes to"});
    mapping_->horizontalHeader()->setStretchLastSection(true);
    mapping_->verticalHeader()->hide();
    mapping_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mapping_->setSelectionMode(QAbstractItemView::NoSelection);

    previewModel_ = new QStandardItemModel(this);
    preview_ = new QTableView;
    preview_->setModel(previewModel_);
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->verticalHeader()->hide();

    lossesLabel_ = new QLabel;
    losses_ = new QListWidget;
    problemLabel_ = new QLabel;
    problemLabel_->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // Kept so that Convert can switch it on and off with the outcome of each import.
    ok_ = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // As the dialog's own layout it gives the widgets added to it, and those in the grid, the
    // dialog as their parent, which then deletes them. The numbers passed with the mapping,
    // preview and losses share out spare height 2:3:1.
    auto* column = new QVBoxLayout(this);
    column->addLayout(grid);
    column->addWidget(new QLabel("Each column of the file, and the field it goes to:"));
    column->addWidget(mapping_, 2);
    column->addWidget(
        new QLabel(QString("The first %1 records as they will be filed:").arg(kPreviewRecords)));
    column->addWidget(preview_, 3);
    column->addWidget(lossesLabel_);
    column->addWidget(losses_, 1);
    column->addWidget(problemLabel_);
    column->addWidget(buttons);
    resize(760, 640);

    // A change of kind detects the rest anew for that kind; of the encoding,
    // the delimiter and header read in it; the others are taken as chosen.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        if (showing_) return;
        layout_ = DetectLayout(bytes_, kind_->currentIndex() == 0 ? ContactFormat::VCard
                                                                  : ContactFormat::Csv);
        ShowLayout();
        Reread();
    });
    connect(encoding_, &QComboBox::currentTextChanged, this, [this] {
        if (showing_) return;
        layout_ = ChosenLayout();
        // Detection starts from the layout just taken from the controls, so the encoding the user
        // chose is in place when the delimiter and header are looked for. A vCard layout needs
        // neither.
        if (layout_.format == ContactFormat::Csv) DetectCsvLayout(bytes_, layout_);
        ShowLayout();
        Reread();
    });
    // No ShowLayout here: the layout was just taken from the controls, so they already show it.
    const auto reread = [this] {
        if (showing_) return;
        layout_ = ChosenLayout();
        Reread();
    };
    connect(delimiter_, &QComboBox::currentIndexChanged, this, reread);
    connect(header_, &QCheckBox::toggled, this, reread);
}

ContactLayout ContactsImportDialog::ChosenLayout() const {
    ContactLayout layout;
    layout.format = kind_->currentIndex() == 0 ? ContactFormat::VCard : ContactFormat::Csv;
    layout.encoding = encoding_->currentText().trimmed().toStdString();
    // A combo box with no selection has index -1, which is raised to 0 and so gives the comma.
    layout.delimiter = kDelimiters[std::max(0, delimiter_->currentIndex())];
    layout.header = header_->isChecked();
    return layout;
}

// Brings the controls in line with layout_. Setting them emits the same signals as a user's
// change, hence the flag around it.
void ContactsImportDialog::ShowLayout() {
    showing_ = true;
    kind_->setCurrentIndex(layout_.format == ContactFormat::VCard ? 0 : 1);
    encoding_->setCurrentText(QString::fromStdString(layout_.encoding));
    const char* at = std::find(std::begin(kDelimiters), std::end(kDelimiters), layout_.delimiter);
    // A delimiter that isn't in the table is found at the end, index 3, and the remainder turns
    // that into 0, the comma. A tab has index 2 and stays 2.
    delimiter_->setCurrentIndex(static_cast<int>(at - std::begin(kDelimiters)) % 3);
    header_->setChecked(layout_.header);
    const bool csv = layout_.format == ContactFormat::Csv;
    delimiterLabel_->setVisible(csv);
    delimiter_->setVisible(csv);
    header_->setVisible(csv);
    showing_ = false;
}

// The mapping is rebuilt before converting, as the new source may have other columns. Convert
// takes the targets from source_, not from the boxes.
void ContactsImportDialog::Reread() {
    {
        const ui::BusyCursor busy;
        problem_ = ReadContactFile(bytes_, layout_, source_);
    }
    ShowMapping();
    Convert();
}

// Gives each column of the source a row with a box of all targets. Setting a cell widget hands it
// to the table, which drops the box that was there before.
void ContactsImportDialog::ShowMapping() {
    showing_ = true;
    mapping_->setRowCount(static_cast<int>(source_.columns.size()));
    for (int row = 0; row < mapping_->rowCount(); ++row) {
        const SourceColumn& column = source_.columns[static_cast<std::size_t>(row)];
        mapping_->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(column.name)));
        auto* choice = new QComboBox;
        for (const Target target : AllTargets()) {
            const std::string_view name = TargetName(target);
            choice->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                            static_cast<int>(target));
        }
        // Looked up by the target's number stored with each entry, so the order of AllTargets
        // doesn't matter.
        choice->setCurrentIndex(choice->findData(static_cast<int>(column.target)));
        // The row is captured by value and indexes source_.columns, which holds because each
        // reread makes the rows anew from those columns.
        connect(choice, &QComboBox::currentIndexChanged, this, [this, row, choice] {
            if (showing_) return;
            source_.columns[static_cast<std::size_t>(row)].target =
                static_cast<Target>(choice->currentData().toInt());
            // A new target changes only where the column's values go, so the file isn't read again
            // and the other choices stay.
            Convert();
        });
        mapping_->setCellWidget(row, 1, choice);
    }
    mapping_->resizeColumnToContents(0);
    showing_ = false;
}

// Runs the import on the current source and refreshes all that depends on it. When reading failed,
// an empty import replaces the last one, so no records from an earlier layout remain.
void ContactsImportDialog::Convert() {
    {
        const ui::BusyCursor busy;
        imported_ =
            problem_.empty() ? ImportContacts(source_, kListedLosses, progress_) : ContactImport{};
    }
    ShowPreview();
    losses_->clear();
    for (const LossyRecord& record : imported_.lossyRecords)
        losses_->addItem(QString::fromStdString(LossyRecordText(record)));
    // This count isn't held to the length of the list: with 1500 such records the label says 1500
    // above 1000 rows.
    const std::int64_t lossy = imported_.losses.RecordsWithLoss();
    lossesLabel_->setText(lossy == 0 ? QString("No record loses anything on the way into the book.")
                          : lossy == 1
                              ? QString("1 record changes on the way into the book:")
                              : QString("%1 records change on the way into the book:").arg(lossy));
    problemLabel_->setText(QString::fromStdString(problem_));
    problemLabel_->setVisible(!problem_.empty());
    // A file that reads well but yields no record can't be accepted either.
    ok_->setEnabled(problem_.empty() && !imported_.outOfMemory && !imported_.records.IsEmpty());
}

// Column numbers are field numbers in both the headings and the cells, which keeps the two
// aligned. Clearing the model drops its headings too, so they are set each time, even when a
// problem leaves the table without rows.
void ContactsImportDialog::ShowPreview() {
    previewModel_->clear();
    QStringList headers;
    for (int field = 0; field < RecordFieldCount; ++field) {
        const std::string_view name = TargetName(static_cast<Target>(field));
        headers << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    previewModel_->setHorizontalHeaderLabels(headers);
    if (!problem_.empty()) return;
    // Converts the first records from the source separately, not from imported_. The model takes
    // ownership of the items in each appended row.
    for (const ConvertedRecord& converted : PreviewRecords(source_, kPreviewRecords)) {
        QList<QStandardItem*> row;
        for (int field = 0; field < RecordFieldCount; ++field)
            row << new QStandardItem(FieldText(converted.record, field));
        previewModel_->appendRow(row);
    }
}

} // namespace brindle::contavo
