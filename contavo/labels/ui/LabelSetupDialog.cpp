/*
 * Connects the buttons and list of the dialog to a LabelSetupList, which works directly on the
 * forms in the settings. A click in the list widget passes its row to the model; New, Change,
 * Delete and Sheet alter the model, and ShowNames then refills the widget from it. RunLabelSetup
 * opens the dialog and, after OK, copies the choice out to the caller and the settings.
 */
#include "LabelSetupDialog.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "contavo/labels/ui/LabelFormDialog.h"
#include "contavo/labels/ui/LabelSetup.h"
#include "contavo/labels/ui/LabelSheetDialog.h"
#include "contavo/labels/ui/PrinterFontChoice.h"
#include "kit/ui/Cp1252Fields.h"
#include "kit/ui/SystemDialogs.h"

namespace brindle::contavo {

namespace {

// The most of a face name the dialog shows.
constexpr std::size_t MaxFaceNameShown = 254;

QString FaceNameText(const LOGFONT& font) {
    return ui::FromCp1252(font.FaceName().substr(0, MaxFaceNameShown));
}

} // namespace

LabelSetupDialog::LabelSetupDialog(QWidget* owner, ui::SystemDialogs& dialogs, Settings& settings,
                                   const std::string& currentName)
    : QDialog(owner), dialogs_(dialogs), settings_(settings),
      list_(settings.labelForms, currentName) {
    setWindowTitle("Label Setup");
    setModal(true);
    setFixedSize(352, 236);
    names_ = new QListWidget(this);
    names_->setGeometry(12, 12, 210, 176);
    names_->setSelectionMode(QAbstractItemView::SingleSelection);
    new_ = new QPushButton("New...", this);
    new_->setGeometry(234, 12, 106, 28);
    change_ = new QPushButton("Change...", this);
    change_->setGeometry(234, 48, 106, 28);
    delete_ = new QPushButton("Delete", this);
    delete_->setGeometry(234, 84, 106, 28);
    sheet_ = new QPushButton("Sheet...", this);
    sheet_->setGeometry(234, 120, 106, 28);
    font_ = new QPushButton("Choose Font...", this);
    font_->setGeometry(234, 156, 106, 28);
    auto* fontLabel = new QLabel("Font:", this);
    fontLabel->setGeometry(12, 200, 40, 22);
    fontName_ = new QLabel(FaceNameText(settings_.labelFont.font), this);
    fontName_->setGeometry(52, 200, 170, 22);
    ok_ = new QPushButton("OK", this);
    ok_->setGeometry(234, 196, 106, 28);
    ok_->setDefault(true);
    ShowNames();

    // The widget's row serves as the index into list_.Names(), which holds because ShowNames adds
    // the names in that order; the widget must not be sorted. The selected items are asked for,
    // not the current row, since a row can be current without being selected.
    connect(names_, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> picked = names_->selectedItems();
        list_.Select(picked.isEmpty() ? std::nullopt
                                      : std::optional<std::size_t>(
                                            static_cast<std::size_t>(names_->row(picked.front()))));
    });
    connect(new_, &QPushButton::clicked, this, [this] { NewForm(); });
    connect(change_, &QPushButton::clicked, this, [this] { ChangeForm(); });
    connect(delete_, &QPushButton::clicked, this, [this] { DeleteForm(); });
    connect(sheet_, &QPushButton::clicked, this, [this] { FormFromSheet(); });
    connect(font_, &QPushButton::clicked, this, [this] { ChooseFont(); });
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    names_->setFocus();
}

void LabelSetupDialog::ShowNames() {
    // Without this, clear() would report an empty selection, the handler would pass it to `list_`,
    // and the row to select again would be lost before it is read below.
    const QSignalBlocker quiet(names_);
    names_->clear();
    QStringList texts;
    for (const std::string& name : list_.Names())
        texts.append(ui::FromCp1252(name));
    names_->addItems(texts);
    if (const auto row = list_.Selected()) {
        names_->setCurrentRow(static_cast<int>(*row));
    } else {
        names_->clearSelection();
    }
}

// The edit dialog copies `form`, so a reference into the settings' own list may be passed. The
// result is copied out before the dialog is destroyed.
std::optional<LabelForm> LabelSetupDialog::EditForm(const LabelForm& form) {
    LabelFormDialog dialog(this, dialogs_, settings_.labelForms, form, settings_.labelUnits);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Saved();
}

void LabelSetupDialog::NewForm() {
    auto saved = EditForm(NewLabelForm());
    if (!saved) return;
    if (!list_.AddNew(std::move(*saved))) {
        dialogs_.Message(this, "No more label forms can be kept");
        return;
    }
    ShowNames();
}

void LabelSetupDialog::ChangeForm() {
    // The position among the forms, not the row shown. With forms A and B, renaming A to C shows
    // B, C while the forms are C, B: row 1 is then form 0. The index still holds after EditForm,
    // because the edit dialog only reads the list.
    const auto index = list_.FormToChange();
    if (!index) return;
    auto saved = EditForm(settings_.labelForms.entries[*index]);
    if (!saved) return;
    list_.Change(*index, std::move(*saved));
    ShowNames();
}

// Deletes at once without asking, and closing the dialog by Escape does not bring the form back.
void LabelSetupDialog::DeleteForm() {
    list_.DeleteSelected();
    ShowNames();
}

// Adds the form without opening the edit dialog. NewFormFromSheet gives it an unused name, so
// looking it up by name cannot find an older form instead.
void LabelSetupDialog::FormFromSheet() {
    LabelSheetDialog dialog(this);
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) return;
    // A new form named after the sheet, selected so that OK chooses it; it
    // can be changed like any other.
    if (!list_.AddNew(NewFormFromSheet(*dialog.Chosen(), settings_.labelForms))) {
        dialogs_.Message(this, "No more label forms can be kept");
        return;
    }
    // AddNew has just put the name last, so the list is not empty and this is the new form's row.
    list_.Select(list_.Names().size() - 1);
    ShowNames();
}

void LabelSetupDialog::ChooseFont() {
    if (!ChoosePrinterFont(this, dialogs_, settings_.labelFont)) return;
    fontName_->setText(FaceNameText(settings_.labelFont.font));
}

void RunLabelSetup(QWidget* owner, ui::SystemDialogs& dialogs, Settings& settings,
                   LabelForm& current) {
    LabelSetupDialog dialog(owner, dialogs, settings, current.name);
    if (dialog.exec() != QDialog::Accepted) return;
    // Without a selection this is the not-chosen form, so "-1" is the name remembered.
    current = dialog.Choice();
    settings.currentLabelForm = current.name;
}

} // namespace brindle::contavo
