#pragma once
// A stand-in frame that records the commands posted to it.

#include <QWidget>

#include <vector>

#include "kit/ui/Commands.h"

namespace brindle::testing {

class CommandRecorder : public QWidget {
public:
    std::vector<int> commands;
    bool event(QEvent* event) override {
        if (event->type() != ui::CommandEvent::EventType()) return QWidget::event(event);
        commands.push_back(static_cast<ui::CommandEvent*>(event)->Command());
        return true;
    }
};

} // namespace brindle::testing
