/*
 * Checks how navigators build, cover, restore and destroy screens. The screens write each stage of
 * their lives into story, and told lets pending work finish, then returns the text and empties it.
 * A change of the stack shows in length at once, but screens are exchanged later, so several calls
 * in a row can be combined. Tests therefore call told or settle before they look at the active
 * screen.
 */
#include "platform/ui/ActionBar.h"
#include "platform/ui/EnchancedViewNavigator.h"
#include "platform/ui/Events.h"
#include "support/StageTest.h"

namespace {

constexpr Event<> PING{"ping"};
// Lies outside the fixture because the navigator builds the screens itself and hands them no
// reference to the test.
QStringList story;

// Each letter makes a type of its own, which is what the navigator and isInstance tell apart.
template <char name, DestructionPolicy policy = DestructionPolicy::Auto>
class Screen : public View {
public:
    Screen()
    {
        tell("built");
        setDestructionPolicy(policy);
        setContent(new Button("Leave"));
        activated.connect(this, [] { tell("active"); });
        removed.connect(this, [] { tell("removed"); });
    }
    ~Screen() override { tell("gone"); }

protected:
    void onCreationComplete() override { tell("created " + data().template value<QString>()); }

private:
    // Trimming removes the space that "created " leaves behind when a screen has no data.
    static void tell(const QString& what) { story << (QString(name) + ' ' + what).trimmed(); }
};

constexpr auto A = viewClass<Screen<'A'>>();
constexpr auto B = viewClass<Screen<'B'>>();
constexpr auto KEPT = viewClass<Screen<'K', DestructionPolicy::Never>>();

class NavigatorTest : public StageTest {
protected:
    template <class Navigator = ViewNavigator>
    Navigator* start(ViewClass first)
    {
        auto* navigator = show(new Navigator);
        navigator->setFirstView(first, QString("first"));
        // Throws away what the first screen reported, so a test starts with an empty story.
        told();
        return navigator;
    }

    static QString told()
    {
        settle();
        return std::exchange(story, {}).join(", ");
    }
};

TEST_F(NavigatorTest, ACoveredScreenIsBuiltAnewWithItsData)
{
    auto* navigator = start(A);
    navigator->viewAdded.connect(navigator, [] { story << "added"; });
    navigator->viewRemoved.connect(navigator, [] { story << "taken off"; });
    navigator->pushView(B, QString("x"));
    EXPECT_EQ(navigator->length(), 2);
    // The length is already 2, but no screen has been touched yet.
    EXPECT_TRUE(story.isEmpty());
    EXPECT_EQ(told(), "A removed, taken off, B built, added, B created x, B active, A gone");
    navigator->popView();
    // A was destroyed when covered. The stack kept its data, so the new A is created with "first"
    // again.
    EXPECT_EQ(told(), "B removed, taken off, A built, added, A created first, A active, B gone");
}

TEST_F(NavigatorTest, OnlyTheScreenThatEndsOnTopIsBuiltAndAKeptOneComesBack)
{
    auto* navigator = start(KEPT);
    navigator->pushView(A);
    navigator->pushView(A);
    navigator->replaceView(B);
    // The two pushes of A are overtaken before anything is built. They still count: K, A and B
    // make 3.
    EXPECT_EQ(told(), "K removed, B built, B created, B active");
    EXPECT_EQ(navigator->length(), 3);
    navigator->popToFirstView();
    // K was only taken off, so it becomes active without being built or created again.
    EXPECT_EQ(told(), "B removed, K active, B gone");
    navigator->replaceView(A);
    // Even a kept screen goes once its place in the stack is taken by another.
    EXPECT_EQ(told(), "K removed, A built, A created, A active, K gone");
}

TEST_F(NavigatorTest, AScreenMayChangeTheStackFromItsOwnHandlers)
{
    auto* navigator = start(A);
    navigator->viewAdded.connect(navigator, [=](View* view) {
        if (B.isInstance(view))
            view->activated.connect(view, [=] { navigator->replaceView(KEPT); });
    });
    navigator->pushView(B);
    settle();
    ASSERT_TRUE(KEPT.isInstance(navigator->activeView()));
    // The button belongs to the screen that its own handler takes off the stack.
    navigator->activeView()->setActionContent({Bar::home([=] { navigator->popView(); })});
    tap("Home");
    EXPECT_TRUE(A.isInstance(navigator->activeView()));
}

TEST_F(NavigatorTest, AScreensOwnControlsReplaceTheNavigatorsWhichOutliveIt)
{
    auto* navigator = start(A);
    Button *back = Bar::back(), *hidden = Bar::home();
    navigator->setNavigationContent({back, hidden});
    // Hidden on purpose: bringing the navigator's controls back later must not show this one.
    hidden->hide();
    navigator->pushView(B);
    settle();

    const QPointer<QWidget> own = Bar::text("Own");
    navigator->activeView()->setNavigationContent({own});
    navigator->activeView()->setTitle("Title");
    int pings = 0;
    addEventListener(navigator->activeView(), PING, navigator, [&] { ++pings; });
    // The screen hears events from its own control in the bar, but not from the navigator's, so
    // one ping counts.
    bubbleEvent(own, PING);
    bubbleEvent(back, PING);
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(navigator->actionBar()->title(), "Title");
    EXPECT_FALSE(back->isVisible());

    navigator->popView();
    settle();
    // The screen's control goes with it, while the navigator's were only out of sight.
    EXPECT_FALSE(own);
    EXPECT_TRUE(back->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(navigator->actionBar()->title(), "");
}

TEST_F(NavigatorTest, TheEnchancedNavigatorRefusesRepeatsAndReusesKeptScreens)
{
    auto* navigator = start<EnchancedViewNavigator>(A);
    // Pushing the class already on top and popping the only screen both do nothing.
    navigator->pushView(A);
    navigator->popView();
    EXPECT_EQ(told(), "");
    EXPECT_EQ(navigator->length(), 1);

    navigator->pushView(KEPT, 1);
    told();
    const View* kept = navigator->activeView();
    navigator->popView();
    EXPECT_FALSE(told().contains("K gone"));
    navigator->pushView(KEPT, 2);
    told();
    // The address can be compared because the story showed that K was not destroyed in between.
    // Only its data is new.
    EXPECT_EQ(navigator->activeView(), kept);
    EXPECT_EQ(kept->data().value<int>(), 2);

    navigator->pushView(B);
    told();
    // Pushes K again instead of going back, so the stack grows to A, K, B, K.
    navigator->pushPreviousView();
    EXPECT_EQ(told(), "B removed, K active, B gone");
    EXPECT_EQ(navigator->length(), 4);

    navigator->popToFirstView();
    EXPECT_FALSE(told().contains("K gone"));
    // A new first view ends the reuse, and only then is the kept screen destroyed.
    navigator->setFirstView(B);
    EXPECT_TRUE(told().contains("K gone"));
}

} // namespace
