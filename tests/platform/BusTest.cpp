/*
 * Checks the order in which a Facade runs commands and mediators, and how long a waiting command
 * lives. Commands and listeners write to the shared trail, which each test must clear first.
 */
#include "platform/bus/Facade.h"
#include "support/Wait.h"

namespace {

constexpr Notification<int> OUTER{"outer"};
constexpr Notification<> INNER{"inner"};

QStringList trail;

struct OuterCommand : Command {
    void execute(int body, const QString& type)
    {
        trail << type + QString::number(body);
        sendNotification(INNER, {}, "nested");
    }
};

struct TypeCommand : Command {
    void execute(const QString& type) { trail << type; }
};

struct WaitingCommand : Command {
    // Shared by all instances, so a second run overwrites the first one's answer.
    static inline std::function<void()> answer;

    ~WaitingCommand() override { trail << "gone"; }

    void execute()
    {
        keepAlive();
        answer = [this] { release(); };
    }
};

/// Removes itself and the mediator "b" when it hears OUTER.
struct Listener : Mediator {
    using Mediator::Mediator;

    void onRegister() override
    {
        listen(OUTER, [this] {
            facade().removeMediator("b");
            // The name is read after the removal, so the mediator has to outlive its running
            // handler.
            facade().removeMediator(mediatorName());
            trail << mediatorName();
        });
    }
};

} // namespace

TEST(Bus, RunsTheCommandThenTheListenersThatRemain)
{
    trail.clear();
    Facade facade;
    for (const char* name : {"a", "b", "c"})
        facade.registerMediator<Listener>(name);
    facade.registerCommand<OuterCommand>(OUTER);
    facade.registerCommand<MacroCommand<TypeCommand, TypeCommand>>(INNER);

    facade.sendNotification(OUTER, 7, "key");
    facade.removeCommand(OUTER);
    facade.sendNotification(OUTER, 8);
    // The command and its nested notification finish before the first listener hears OUTER. Then
    // "a" removes "b" before its turn, and "c" still hears. The second send finds neither command
    // nor listener.
    EXPECT_EQ(trail.join(' '), "key7 nested nested a c");
}

TEST(Bus, AWaitingCommandLivesUntilItsAnswerOrTheEnd)
{
    trail.clear();
    {
        const Facade facade;
        Command::run<WaitingCommand>();
        Command::run<WaitingCommand>();
        settle();
        EXPECT_TRUE(trail.isEmpty());
        WaitingCommand::answer();
        settle();
        EXPECT_EQ(trail.size(), 1);
    }
    // The answer freed only the second command; the first was still waiting and ends with the
    // facade.
    EXPECT_EQ(trail.size(), 2);
}
