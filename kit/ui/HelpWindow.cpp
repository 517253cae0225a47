/*
 * Shows help pages from the program's resources, with one window per owner and help file. The
 * windows are found again among the owner's direct children by their "helpFile" property.
 */
#include "HelpWindow.h"

#include <QTextBrowser>
#include <QWidget>

namespace brindle::ui {

namespace {

// "BRINDLE.HLP" becomes ":/help/brindle.html"; WinHelp puts "qrc" before it to form the URL.
QString PageFor(const QString& helpFile) {
    return ":/help/" + helpFile.toLower().replace(".hlp", ".html");
}

} // namespace

QWidget* OpenHelpWindow(QWidget* owner, const QString& helpFile) {
    for (QTextBrowser* help :
         owner->findChildren<QTextBrowser*>(QString(), Qt::FindDirectChildrenOnly))
        if (help->property("helpFile").toString() == helpFile) return help;
    return nullptr;
}

void WinHelp(QWidget* owner, const QString& helpFile, int command) {
    if (command == HELP_QUIT) {
        for (QTextBrowser* help :
             owner->findChildren<QTextBrowser*>(QString(), Qt::FindDirectChildrenOnly))
            if (help->property("helpFile").isValid()) help->close();
        return;
    }
    if (command != HELP_CONTENTS) return;
    auto* help = static_cast<QTextBrowser*>(OpenHelpWindow(owner, helpFile));
    if (help == nullptr) {
        help = new QTextBrowser(owner);
        help->setWindowFlags(Qt::Window);
        help->setAttribute(Qt::WA_DeleteOnClose);
        help->setProperty("helpFile", helpFile);
        help->setOpenExternalLinks(false);
        help->resize(520, 560);
    }
    // An open window is sent back to its contents page too. The title is read after the source is
    // set, as it comes from the loaded page.
    help->setSource(QUrl("qrc" + PageFor(helpFile)));
    help->setWindowTitle(help->documentTitle().isEmpty() ? helpFile : help->documentTitle());
    help->show();
    help->raise();
}

} // namespace brindle::ui
