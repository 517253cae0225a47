/*
 * Turns menu tables into Qt actions and runs each chosen command through one callback. Fill walks
 * a table recursively and records the actions in actions_, where the enabling, checking and
 * accelerator code looks them up by command number. Listeners hear of changes through
 * SetCommandEnabled, so a state set directly on an action does not reach them.
 */
#include "CommandMenus.h"

#include <QMenu>
#include <QShortcut>

namespace brindle::ui {

CommandMenus::CommandMenus(QMenuBar* bar, const MenuTable& menus, Trigger trigger)
    : bar_(bar), trigger_(std::move(trigger)) {
    for (const MenuItem& popup : menus)
        Fill(bar_->addMenu(QString::fromStdString(popup.text)), popup.items);
}

void CommandMenus::Fill(QMenu* menu, const MenuTable& items) {
    for (const MenuItem& item : items) {
        if (item.flags & MenuSeparator) {
            menu->addSeparator();
        } else if (!item.items.empty()) {
            Fill(menu->addMenu(QString::fromStdString(item.text)), item.items);
        } else {
            QAction* action = menu->addAction(QString::fromStdString(item.text));
            action->setData(item.command);
            action->setEnabled(!(item.flags & MenuGrayed));
            if (item.flags & MenuChecked) {
                action->setCheckable(true);
                action->setChecked(true);
                checked_[item.command] = true;
            }
            const int command = item.command;
            // Qt toggles a checkable action before it emits triggered, so the mark is put back
            // from checked_ first and the callback sees the program's state. setChecked does not
            // emit triggered, so this cannot recurse.
            QObject::connect(action, &QAction::triggered, action, [this, action, command] {
                // Only the program moves check marks.
                if (action->isCheckable()) action->setChecked(checked_[command]);
                trigger_(command);
            });
            // When two items share a command, the later one takes this entry.
            actions_[command] = action;
        }
    }
}

void CommandMenus::AddAccelerators(QWidget* window, const AcceleratorTable& table) {
    for (const Accelerator& accelerator : table) {
        auto* shortcut =
            new QShortcut(QKeySequence(QString::fromStdString(accelerator.keys)), window);
        shortcut->setContext(Qt::WindowShortcut);
        const int command = accelerator.command;
        // A command without a menu item passes too, so an accelerator can send commands the menus
        // do not offer.
        QObject::connect(shortcut, &QShortcut::activated, window, [this, command] {
            // A grayed menu item's accelerator does nothing, as with the menu.
            if (QAction* action = Action(command); action == nullptr || action->isEnabled())
                trigger_(command);
        });
    }
}

void CommandMenus::SetCommandEnabled(int command, bool enabled) {
    if (QAction* action = Action(command)) action->setEnabled(enabled);
    for (const Listener& listener : listeners_)
        listener(command, enabled);
}

void CommandMenus::AddListener(Listener listener) {
    // Runs before the listener is stored, in ascending command order, and takes the state from the
    // actions themselves.
    for (const auto& [command, action] : actions_)
        listener(command, action->isEnabled());
    listeners_.push_back(std::move(listener));
}

bool CommandMenus::IsEnabled(int command) const {
    const QAction* action = Action(command);
    return action != nullptr && action->isEnabled();
}

void CommandMenus::SetChecked(int command, bool checked) {
    if (QAction* action = Action(command)) {
        checked_[command] = checked;
        // An item checked once stays checkable even when unchecked, so a later click on it is
        // undone from checked_.
        action->setCheckable(true);
        action->setChecked(checked);
    }
}

bool CommandMenus::IsChecked(int command) const {
    const QAction* action = Action(command);
    return action != nullptr && action->isChecked();
}

QAction* CommandMenus::Action(int command) const {
    const auto found = actions_.find(command);
    return found == actions_.end() ? nullptr : found->second;
}

} // namespace brindle::ui
