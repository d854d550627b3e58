/*
 * Follows screens and their mediators through the navigator of a running application. Navigation
 * commands and view events change the stack; the navigator's mediator looks up the binding for the
 * new screen and creates its mediator, which goes when the screen is left. A mediator can carry
 * state between visits through a temporary store, as the note does here. Navigation finishes only
 * once events are processed, so top() settles before it looks.
 */
#include "core/CoreFixture.h"
#include "core/model/core/TempProxy.h"
#include "core/notifications/ServiceNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/core/NavigatorMediatorBase.h"
#include "core/view/core/ViewMediatorBase.h"
#include "records/core/OpenViewData.h"
#include "views/core/AutoOrientedView.h"
#include "views/core/TypedView.h"

namespace {

struct NoteScreen : TypedView {
    static constexpr Word TYPE{"NoteScreen"};
    NoteScreen() : TypedView(TYPE) {}
    QString note;
};

struct PlainScreen : TypedView {
    static constexpr Word TYPE{"PlainScreen"};
    PlainScreen() : TypedView(TYPE) {}
};

struct NoteState {
    QString note;
};
// The state is filed under the screen's type, so a new screen of that type finds what the last one
// left.
constexpr TempKey<NoteState> NOTE_STATE{NoteScreen::TYPE};

class NoteMediator : public ViewMediatorBase {
public:
    explicit NoteMediator(NoteScreen* screen) : ViewMediatorBase("Note", screen), _screen(screen) {}

private:
    void readTemp() override { _screen->note = _temp->getProperty(NOTE_STATE).note; }
    // getProperty() gives access to the stored record itself, so the assignment changes what the
    // next readTemp() sees.
    void writeTemp() override { _temp->getProperty(NOTE_STATE).note = _screen->note; }

    NoteScreen* _screen;
};

struct PlainMediator : ViewMediatorBase2 {
    explicit PlainMediator(View* screen) : ViewMediatorBase2("Plain", screen) {}
};

struct TestNavigatorMediator : NavigatorMediatorBase {
    explicit TestNavigatorMediator(ViewNavigator* navigator)
        : NavigatorMediatorBase("Test", navigator)
    {
        // Screens are bound by class, with an extra action that sets the title, or by their type
        // word alone.
        bind<NoteMediator, NoteScreen>([navigator] { navigator->setTitle("Notes"); });
        bind<PlainMediator>(PlainScreen::TYPE);
    }
};

class Screens : public CoreFixture {
protected:
    Screens()
    {
        // The application must run before app() or navigator() is used, and the bindings must
        // exist before the first view appears.
        start();
        app().registerMediator<TestNavigatorMediator>(&navigator());
        navigator().setFirstView(viewClass<NoteScreen>());
        settle();
    }

    ViewNavigator& navigator() { return running().navigator(); }

    template <class Screen = View>
    Screen& top()
    {
        settle();
        // The cast to a reference throws if another kind of screen is on top, which fails the
        // test.
        return dynamic_cast<Screen&>(*navigator().activeView());
    }
};

} // namespace

TEST_F(Screens, MediatorsComeAndGoWithTheirScreensAndKeptStateComesBack)
{
    top<NoteScreen>().note = "typed";
    EXPECT_EQ(navigator().title(), "Notes");

    Navigation::push<PlainScreen>(7);
    EXPECT_EQ(top<PlainScreen>().data().value<int>(), 7);
    // The note screen is still in the stack, but its mediator has gone.
    EXPECT_FALSE(app().findMediator("Note"));
    EXPECT_TRUE(app().findMediator("Plain"));

    dispatchEvent(&top(), ViewEvent::BACK);
    EXPECT_EQ(top<NoteScreen>().note, "typed");
    EXPECT_FALSE(app().findMediator("Plain"));

    Navigation::replace<PlainScreen>();
    // The replacement must finish before the store is cleared, or the leaving screen could write
    // its note afterwards.
    settle();
    app().sendNotification(ServiceNotification::CLEAR_PROXY, TempProxy::NAME);
    Navigation::replace<NoteScreen>();
    EXPECT_EQ(top<NoteScreen>().note, "");
    EXPECT_EQ(navigator().length(), 1);
}

TEST_F(Screens, TheMenuIsTheSecondScreenAndTheFirstIsNeverPopped)
{
    // The stack is now five high, with 0 to 3 as data above the first screen. MENU goes down to
    // the one holding 0, and a second MENU stays there.
    for (int i = 0; i < 4; ++i)
        Navigation::push<PlainScreen>(i);
    for (int i = 0; i < 2; ++i) {
        dispatchEvent(&top(), ViewEvent::MENU);
        EXPECT_EQ(navigator().length(), 2);
        EXPECT_EQ(*top().data().get<int>(), 0);
    }

    // Replaces the top screen, so the length stays 2.
    app().sendNotification(ViewNotification::CHANGE_VIEW,
                           {viewClass<NoteScreen>(), &navigator(), {}, "flip"});
    EXPECT_EQ(navigator().length(), 2);
    Navigation::popToFirst();
    // With one screen left, this pop does nothing.
    Navigation::pop();
    EXPECT_EQ(navigator().length(), 1);
}

TEST_F(Screens, AnAutoOrientedScreenFollowsTheStageAndAnnouncesItself)
{
    struct Turning : AutoOrientedView {
        void init() override { calls += "init "; }
        void reorientView() override { calls += "reorient "; }
        QString calls;
    };
    QString events;
    // Declared after events and so destroyed before it, while the string its handlers write to
    // still exists.
    Subscriptions listeners;
    listeners +=
        addEventListener(&navigator(), ViewEvent::VIEW_ACTIVE, [&] { events += "active "; });
    listeners +=
        addEventListener(&navigator(), ViewEvent::VIEW_REMOVED, [&] { events += "removed"; });

    Navigation::push<Turning>();
    settle();
    turn();
    // One reorientation follows init() when the screen appears, the other comes from the turn.
    EXPECT_EQ(top<Turning>().calls, "init reorient reorient ");
    Navigation::pop();
    settle();
    EXPECT_EQ(events, "active removed");
}
