#include "QtSystemDialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

#include "kit/ui/FontConversion.h"

namespace brindle::ui {

std::vector<std::pair<QString, QString>> FilterPairs(const QString& filter) {
    const QStringList parts = filter.split('|');
    std::vector<std::pair<QString, QString>> pairs;
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2)
        if (!parts[k].isEmpty()) pairs.emplace_back(parts[k], parts[k + 1]);
    return pairs;
}

QString QtFilterEntry(const QString& description, const QString& pattern) {
    // Qt wants the patterns in brackets, blank-separated. A description that
    // names its patterns already ("Contavo Files(*.WAB)") is shown as it is.
    const QString patterns = QString(pattern).replace(';', ' ');
    if (description.endsWith(")") &&
        description.contains("(" + patterns + ")", Qt::CaseInsensitive))
        return description;
    return description + " (" + patterns + ")";
}

namespace {

bool IsPattern(const QString& name) {
    return name.contains('*') || name.contains('?');
}

// The filter list, and in `selected` the entry to show: the one whose
// patterns hold a pattern preset as the name ("*.dab"), as the name box
// would have filtered the list with it; otherwise the one at `index`. A
// preset no entry holds gets an entry of its own at the end.
QStringList QtFilter(const QString& filter, int index, const QString& preset, QString& selected) {
    QStringList list;
    QString presetEntry;
    const auto pairs = FilterPairs(filter);
    for (std::size_t k = 0; k < pairs.size(); ++k) {
        const QString entry = QtFilterEntry(pairs[k].first, pairs[k].second);
        if (static_cast<int>(k) + 1 == index) selected = entry;
        if (presetEntry.isEmpty() && IsPattern(preset) &&
            pairs[k].second.split(';').contains(preset, Qt::CaseInsensitive))
            presetEntry = entry;
        list << entry;
    }
    if (IsPattern(preset)) {
        if (presetEntry.isEmpty()) list << (presetEntry = QtFilterEntry(preset, preset));
        selected = presetEntry;
    }
    return list;
}

std::optional<FileChoice> FileDialog(const FileRequest& request, bool save) {
    QFileDialog dialog(request.owner);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString selected;
    const QStringList filters =
        QtFilter(request.filter, request.filterIndex, request.fileName, selected);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!selected.isEmpty()) dialog.selectNameFilter(selected);
    if (!request.initialFolder.isEmpty()) dialog.setDirectory(request.initialFolder);
    // A pattern is not a name to choose: it went to the filter above.
    if (!request.fileName.isEmpty() && !IsPattern(request.fileName))
        dialog.selectFile(request.fileName);
    if (!request.defaultExtension.isEmpty()) dialog.setDefaultSuffix(request.defaultExtension);
    if (!request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    FileChoice choice;
    choice.path = dialog.selectedFiles().front();
    choice.title = QFileInfo(choice.path).fileName();
    choice.filterIndex =
        static_cast<int>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    // The preset's own entry is not one the caller knows.
    if (choice.filterIndex < 1 ||
        choice.filterIndex > static_cast<int>(FilterPairs(request.filter).size()))
        choice.filterIndex = request.filterIndex;
    return choice;
}

} // namespace

Answer QtSystemDialogs::MessageBox(QWidget* owner, const QString& text, const QString& caption,
                                   Buttons buttons, Icon icon) {
    QMessageBox box(owner);
    box.setWindowTitle(caption);
    box.setText(text);
    switch (icon) {
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::None:
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::YesNoEscapeCancels:
        // A hidden Cancel button takes Escape and the close button, which
        // would otherwise answer No.
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.button(QMessageBox::Cancel)->hide();
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        if (buttons == Buttons::YesNoEscapeCancels) return Answer::Cancel;
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }
}

std::optional<FileChoice> QtSystemDialogs::OpenFile(const FileRequest& request) {
    return FileDialog(request, false);
}

std::optional<FileChoice> QtSystemDialogs::SaveFile(const FileRequest& request) {
    return FileDialog(request, true);
}

std::optional<FontChoice> QtSystemDialogs::ChooseFont(const FontRequest& request) {
    bool ok = false;
    const QFont start =
        request.initFromFont ? FontFromLogFont(request.font) : QFont(SansSerifFamily(), 10);
    const QFont font = QFontDialog::getFont(&ok, start, request.owner);
    if (!ok) return std::nullopt;
    FontChoice choice;
    choice.font = LogFontFromFont(font);
    choice.colour = request.colour; // the font dialog here offers no colour; it is kept
    choice.sizeTenths = static_cast<int>(font.pointSizeF() * 10 + 0.5);
    return choice;
}

std::optional<QString> QtSystemDialogs::InputBox(QWidget* owner, const QString& caption,
                                                 const QString& prompt, const QString& text) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(owner, caption, prompt, QLineEdit::Normal, text, &ok);
    if (!ok) return std::nullopt;
    return answer;
}

void QtSystemDialogs::About(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox::about(owner, caption, text);
}

} // namespace brindle::ui
