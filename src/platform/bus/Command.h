// One action of the user or the system. A fresh object is made for each run.
#pragma once

#include "platform/bus/Notifier.h"

#include <memory>

/// A command has a public `execute` that takes (body, type), (body) or (); for a notification
/// without a body, (type) or ().
class Command : public Notifier, public std::enable_shared_from_this<Command> {
public:
    /// Runs a command directly, without a notification.
    template <class C, class Body = NoBody>
    static void run(const Body& body = {}, const QString& type = {}, std::string_view name = {})
    {
        const auto command = std::make_shared<C>();
        static_cast<Command&>(*command)._notificationName = name;
        auto execute = [&](const auto&... args) -> decltype(command->execute(args...)) {
            return command->execute(args...);
        };
        deliverTo(execute, body, type);
    }

protected:
    /// The notification that is being handled; empty in a direct run.
    std::string_view notificationName() const { return _notificationName; }

    /// A command that waits for an answer lives from keepAlive() until release(), or until the
    /// application ends.
    void keepAlive();
    void release();

private:
    std::string_view _notificationName;
};

/// Runs its steps in order, each with the same body and type.
template <class... Steps>
class MacroCommand : public Command {
public:
    template <class Body>
    void execute(const Body& body, const QString& type)
    {
        (run<Steps>(body, type, notificationName()), ...);
    }
};
