/*
 * Posts commands through Qt's event queue, which deletes each event after delivery, under a type
 * registered once.
 */
#include "Commands.h"

#include <QCoreApplication>

namespace brindle::ui {

QEvent::Type CommandEvent::EventType() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void PostCommand(QObject* frame, int command) {
    QCoreApplication::postEvent(frame, new CommandEvent(command));
}

} // namespace brindle::ui
