#pragma once
// Builds a menu bar and accelerators from their tables and keeps every menu
// item, and anyone listening (the toolbar), in step with the enabled state of
// its command.

#include <QAction>
#include <QMenuBar>

#include <functional>
#include <map>
#include <vector>

#include "kit/uimodel/MenuTable.h"

namespace brindle::ui {

class CommandMenus {
public:
    using Trigger = std::function<void(int command)>;
    using Listener = std::function<void(int command, bool enabled)>;

    // Fills the bar; choosing an item calls `trigger` with its command.
    CommandMenus(QMenuBar* bar, const MenuTable& menus, Trigger trigger);
    // Shortcuts on `window` (window-wide) that send their commands.
    void AddAccelerators(QWidget* window, const AcceleratorTable& table);

    // Enables or grays the command's item and tells the listeners; a command
    // in no menu goes to the listeners only.
    void SetCommandEnabled(int command, bool enabled);
    bool IsEnabled(int command) const;
    void SetChecked(int command, bool checked);
    bool IsChecked(int command) const;
    // The listener is told every menu command's state at once, so that it
    // starts in step with the menus, then every change.
    void AddListener(Listener listener);

    QAction* Action(int command) const;

private:
    void Fill(QMenu* menu, const MenuTable& items);

    QMenuBar* bar_;
    Trigger trigger_;
    std::map<int, QAction*> actions_;
    std::map<int, bool> checked_; // what the program says, whatever a click toggled
    std::vector<Listener> listeners_;
};

} // namespace brindle::ui
