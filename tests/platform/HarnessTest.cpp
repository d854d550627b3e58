// The journeys of every area trust the harness, so it has to notice what it claims to.
#include "platform/ui/Button.h"
#include "platform/ui/Gestures.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopUp.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Stage.h"
#include "platform/ui/TextInput.h"
#include "support/Screen.h"

#include <gtest/gtest-spi.h>

namespace {

// Offers a stage of 320 by 480, small enough for content to lie beyond its edges.
class Harness : public testing::Test {
protected:
    void show(QWidget* content)
    {
        stage.setContent(content);
        stage.show();
        stage.activateWindow();
        settle();
    }

    Stage stage{{320, 480}};
};

} // namespace

TEST_F(Harness, TapsAndTypesOnlyWhereAFingerReaches)
{
    QString tapped;
    auto* input = new TextInput("Name");
    input->setText("old");
    auto* far = (new Button("OK"))->onClick([&] { tapped += "far "; });
    show(new Scroller(column({input, space(2000), far})));

    // What is typed takes the place of "old" instead of following it.
    type("Name", "Жé b");
    EXPECT_EQ(input->text(), "Жé b");
    // The spacer of 2000 puts this button far below the stage's 480, so tap has to scroll before
    // it can hit.
    tap("OK");
    auto* popUp = new PopUp;
    popUp->add((new Button("OK"))->onClick([&] { tapped += "pop-up"; }));
    popUp->open(&stage, true);
    tap("OK");
    // This button now lies beneath a modal pop-up, so the tap must add nothing to tapped.
    tap(far);
    EXPECT_EQ(tapped, "far pop-up");
}

TEST_F(Harness, DragsAndPinchesByTouch)
{
    auto* pad = new QWidget;
    QPointF moved;
    double scale = 1;
    Gestures::of(pad).enablePinch();
    Gestures::of(pad).dragged.connect(pad, [&](QPointF by) { moved += by; });
    Gestures::of(pad).pinched.connect(pad, [&](double by) { scale *= by; });
    show(pad);

    // The handler adds up the steps, which must come to 150 - 50 and 90 - 50.
    drag(pad, {50, 50}, {150, 90}, 4, Input::Touch);
    EXPECT_EQ(moved, QPointF(100, 40));
    // The factors of the steps multiply to 200 / 100 = 2, give or take rounding.
    pinch(pad, 100, 200, 5);
    EXPECT_NEAR(scale, 2, 1e-9);
}

TEST_F(Harness, FindsFaultsOfLayout)
{
    auto* canvas = new QWidget;
    auto* label = new Label("Some words");
    auto* button = new Button("OK");
    label->setParent(canvas);
    button->setParent(canvas);
    show(canvas);
    const auto place = [&](QRect text, QPoint control) {
        label->setGeometry(text);
        button->setGeometry({control, button->sizeHint()});
    };

    // The macro passes only if checkPicture reports exactly one failure containing this text.
    place({0, 0, 30, 30}, {0, 100});
    EXPECT_NONFATAL_FAILURE(checkPicture("harness"), "is clipped");
    // The label reaches down to 30 and the button starts at 20.
    place({0, 0, 200, 30}, {0, 20});
    EXPECT_NONFATAL_FAILURE(checkPicture("harness"), "overlaps");
    // At 300 only 20 of the stage's width are left for the button.
    place({0, 0, 200, 30}, {300, 100});
    EXPECT_NONFATAL_FAILURE(checkPicture("harness"), "outside");
}
