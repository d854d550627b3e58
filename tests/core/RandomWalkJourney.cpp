// A restless user on a bad network. The walk expects nothing but to survive: the sanitizers, Qt's
// complaints and the application's own exceptions are the checks. The seed fixes the dice, not the
// moment at which answers arrive. WALK_SEED and WALK_STEPS choose another or a longer walk.
#include "platform/ui/Button.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"
#include "support/Journey.h"

#include <QRandomGenerator>
#include <QTest>

#include <set>

using standin::Fault;

namespace {

int setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

class RandomWalk : public DeviceJourney {
protected:
    void step()
    {
        if (const auto reachable = withinReach<TextInput>();
            !reachable.empty() && findShown("loginText") && below(2))
            return attemptSignIn();

        const int dice = below(100);
        if (dice < 40)
            tapOneOf(withinReach<Button>());
        else if (dice < 65)
            tapOneOf(withinReach<QWidget>());
        else if (dice < 75)
            drag(Stage::current(), anywhere(), anywhere(), 3,
                 below(2) ? Input::Touch : Input::Mouse);
        else if (dice < 80)
            typeSomething();
        else if (dice < 81)
            turnDevice();
        else if (dice < 83)
            server.next({}, anyFault());
        else if (dice < 86)
            server.release();
        else if (dice < 94)
            advance(pick<int>({20, 300, 1000, 6000}));
        else
            QTest::qWait(15);
    }

    QRandomGenerator random{quint32(setting("WALK_SEED", 1))};

private:
    int below(int limit) { return random.bounded(limit); }

    template <class T>
    T pick(const std::vector<T>& choices)
    {
        return choices[below(int(choices.size()))];
    }

    QPoint anywhere()
    {
        return {below(Stage::current()->width()), below(Stage::current()->height())};
    }

    /// Those whose middle a finger can touch.
    template <class T>
    static std::vector<T*> withinReach()
    {
        std::vector<T*> found = findAll<T>();
        std::erase_if(found, [](T* widget) {
            Stage& stage = *Stage::current();
            const QWidget* hit = stage.childAt(widget->mapTo(&stage, widget->rect().center()));
            return !widget->isEnabled() || !hit || !widget->isAncestorOf(hit);
        });
        return found;
    }

    template <class T>
    void tapOneOf(const std::vector<T*>& widgets)
    {
        if (widgets.empty())
            return;
        QWidget* widget = pick(widgets);
        tap(widget, widget->rect().center());
    }

    void typeSomething()
    {
        tapOneOf(withinReach<TextInput>());
        if (QWidget* input = Stage::current()->focusWidget())
            QTest::keyClicks(input,
                             pick<QString>({"Miller", "a", "102019", "<b>&%", " ", "a@b.c"}));
        if (below(2))
            pressKey(Qt::Key_Return);
    }

    void attemptSignIn()
    {
        findShown<TextInput>("loginText")
            ->setText(pick<QString>({"demo", "demo", "okafor", "basic"}));
        findShown<TextInput>("passwordText")->setText("demo");
        if (QWidget* button = findShown("loginBut"))
            tap(button);
        QTest::qWait(30);
    }

    Fault anyFault()
    {
        const int offset = below(600);
        return pick<Fault>({Fault::hold(), Fault::holdAfter(offset), Fault::cutAfter(offset),
                            Fault::endAfter(offset), Fault::reset(), Fault::status(500),
                            Fault::answer("<r>\xff{"), Fault::answer("<r/>"), Fault::answer("{}")});
    }
};
ON_PHONE_AND_TABLET(RandomWalk);

TEST_P(RandomWalk, BreaksNothing)
{
    start();
    signIn();
    std::set<QString> visited;
    for (int left = setting("WALK_STEPS", 600); left > 0; --left) {
        const QString screen = viewType();
        SCOPED_TRACE(QString("%1 steps from the end, on %2").arg(left).arg(screen).toStdString());
        visited.insert(screen);
        ASSERT_NO_THROW(step());
    }
    std::cout << "Visited: " << QStringList(visited.begin(), visited.end()).join(' ').toStdString()
              << '\n';
}

} // namespace
