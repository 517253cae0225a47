#pragma once
// Command numbers are the programs' vocabulary: menu items, accelerators and
// toolbar buttons all send them. Each window keeps a table from command
// number to handler; the frame offers a command to the active document
// window first and handles it itself otherwise.

#include <QEvent>
#include <QObject>

#include <functional>
#include <unordered_map>

namespace brindle::ui {

class CommandTable {
public:
    void On(int command, std::function<void()> handler) { handlers_[command] = std::move(handler); }
    bool Handles(int command) const { return handlers_.count(command) != 0; }
    // Runs the handler; false when the table has none for the command.
    bool Run(int command) const {
        const auto found = handlers_.find(command);
        if (found == handlers_.end()) return false;
        found->second();
        return true;
    }

private:
    std::unordered_map<int, std::function<void()>> handlers_;
};

// A window that answers commands.
class CommandTarget {
public:
    virtual ~CommandTarget() = default;
    CommandTable& Commands() { return commands_; }
    const CommandTable& Commands() const { return commands_; }

private:
    CommandTable commands_;
};

// A command posted to a frame; it is routed like a menu command when the
// event loop reaches it.
class CommandEvent : public QEvent {
public:
    explicit CommandEvent(int command) : QEvent(EventType()), command_(command) {}
    int Command() const { return command_; }
    static QEvent::Type EventType();

private:
    int command_;
};

// Queues the command for the frame (a toolbar click).
void PostCommand(QObject* frame, int command);

} // namespace brindle::ui
