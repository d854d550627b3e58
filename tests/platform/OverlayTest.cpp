/*
 * Checks what lies above the screen, namely pop-ups and callouts, and how touches become gestures.
 * Pop-ups belong to the stage for display but to an owner for their lifetime and events. The tests
 * therefore delete owners, turn the device and tap outside to see what stays, moves or closes.
 * Gestures write words into a story, where their order can be compared.
 */
#include "platform/ui/Callout.h"
#include "platform/ui/Events.h"
#include "platform/ui/Gestures.h"
#include "support/StageTest.h"

#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtesttouch.h>

namespace {

constexpr Event<> PING{"ping"};

using PopUpTest = StageTest;

TEST_F(PopUpTest, AModalOneBlocksTouchAndKeyboardUntilItCloses)
{
    int taps = 0;
    Button* beneath = show((new Button("Beneath"))->onClick([&] { ++taps; }));
    beneath->setFocus();
    // Becomes null when the pop-up is destroyed, so it can still be asked after closing, unlike
    // the plain pointer.
    const QPointer<QWidget> alive = new PopUp;
    auto* popUp = static_cast<PopUp*>(alive.data());
    popUp->add((new Button("OK"))->onClick([=] { popUp->close(true, "yes"); }));
    std::vector<PopUpResult> results;
    popUp->closed.connect(&stage, [&](const PopUpResult& result) { results.push_back(result); });
    popUp->open(beneath, true);

    // Hits the button beneath, outside the pop-up. The same tap counts once the pop-up is closed.
    tapAt({5, 300});
    // Several steps, so that the focus has the chance to leave the pop-up at the end of its round.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(stage.windowHandle(), Qt::Key_Tab);
        EXPECT_NE(stage.focusWidget(), beneath);
    }
    EXPECT_EQ(taps, 0);
    tap("OK");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].is("yes"));
    EXPECT_FALSE(alive);
    tapAt({5, 300});
    EXPECT_EQ(taps, 1);
}

TEST_F(PopUpTest, LeavesWithItsOwnerUnlessToldOtherwise)
{
    Box* owner = show(column());
    auto *bound = new PopUp, *free = new PopUp;
    // Has to outlive the deletion below, while bound keeps the usual tie to its owner.
    free->setOutlivesOwner(true);
    bound->open(owner, true);
    free->open(owner, true);
    delete owner;
    settle();
    EXPECT_EQ(stage.openPopUps(), std::vector{free});
    turn();
    // A pop-up without its owner is still centred anew when the stage turns.
    EXPECT_EQ(free->geometry().center(), stage.rect().center());
}

TEST_F(PopUpTest, ACalloutOpensWhereThereIsRoomAndItsEventsReachTheScreen)
{
    auto* button = new CalloutButton("More");
    button->addChoice("Ping", [=] { bubbleEvent(button->callout(), PING); });
    // The stretch pushes the button into the bottom right corner, so the callout has no room
    // beneath it and must open above.
    Box* screen = show(column({stretch(), cell(button).alignX(Align::End)}));
    int pings = 0;
    addEventListener(screen, PING, screen, [&] { ++pings; });

    tap(button);
    EXPECT_LT(placeOf(button->callout()).bottom(), placeOf(button).top());
    EXPECT_TRUE(stage.rect().contains(placeOf(button->callout())));
    turn();
    EXPECT_LT(placeOf(button->callout()).bottom(), placeOf(button).top());
    // After the turn the stage is 600 wide, so the open callout has to follow its button to the
    // right.
    EXPECT_GT(placeOf(button->callout()).right(), 550);
    tapAt({5, 5});
    EXPECT_FALSE(button->isDropDownOpen());

    tap(button);
    tap("Ping");
    // The event starts in the callout, which is no child of the screen, and reaches it by way of
    // the button.
    EXPECT_EQ(pings, 1);

    tap(button);
    // The callout is open at this moment and must go with its button.
    delete button;
    settle();
    EXPECT_EQ(stage.children().size(), 2) << "only the layout and the screen are left";
}

class GesturesTest : public StageTest {
protected:
    GesturesTest()
    {
        Gestures& gestures = Gestures::of(show(column()));
        gestures.enablePinch();
        gestures.tapped.connect(&stage, [this] { story << "tap"; });
        gestures.doubleTapped.connect(&stage, [this] { story << "double"; });
        gestures.held.connect(&stage, [this] { story << "hold"; });
        gestures.dragged.connect(&stage,
                                 [this](QPointF by) { story << QString("drag %1").arg(by.x()); });
        gestures.dragEnded.connect(&stage, [this] { story << "end"; });
        gestures.pinched.connect(&stage,
                                 [this](double scale) { story << QString("pinch %1").arg(scale); });
    }

    QString told() { return std::exchange(story, {}).join(", "); }

    QStringList story;
};

TEST_F(GesturesTest, TellsTapsHoldsAndDragsApart)
{
    tapAt({50, 50});
    // Waiting this long keeps the second tap from pairing with the first. The third follows at
    // once, 2 away, and makes a double tap after being told as a tap itself.
    clock.advance(Gestures::DOUBLE_TAP_MS);
    tapAt({50, 50});
    tapAt({52, 50});
    EXPECT_EQ(told(), "tap, tap, tap, double");

    QTest::mousePress(stage.windowHandle(), Qt::LeftButton, {}, {100, 100});
    // A move of 5 is too small for a drag and doesn't prevent the hold.
    QTest::mouseMove(stage.windowHandle(), {105, 100});
    clock.advance(Gestures::HOLD_MS);
    // The drag counts from the press at 100, not from 105, so its first step is 30.
    QTest::mouseMove(stage.windowHandle(), {130, 100});
    QTest::mouseMove(stage.windowHandle(), {128, 100});
    QTest::mouseRelease(stage.windowHandle(), Qt::LeftButton, {}, {128, 100});
    EXPECT_EQ(told(), "hold, drag 30, drag -2, end");
}

TEST_F(GesturesTest, OneFingerTapsAndTwoPinch)
{
    // Static, so the device is registered with Qt only once.
    static QPointingDevice* screen = QTest::createTouchDevice();
    // Each sequence is sent when the temporary object ends, so the points named in one statement
    // arrive as one event.
    const auto touch = [&] { return QTest::touchEvent(stage.windowHandle(), screen); };
    touch().press(0, {100, 100});
    touch().release(0, {100, 100});
    EXPECT_EQ(told(), "tap");

    touch().press(0, {100, 100});
    touch().move(0, {100, 100}).press(1, {200, 100});
    // The distance grows from 100 to 200, which gives the factor 2. Lifting both fingers
    // afterwards must add no tap.
    touch().move(0, {100, 100}).move(1, {300, 100});
    touch().release(0, {100, 100}).release(1, {300, 100});
    EXPECT_EQ(told(), "pinch 2");
}

} // namespace
