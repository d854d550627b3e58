/*
 * Checks the places that rows, columns, grids, wraps and stacks give to their items. The stage is
 * 400 by 600, and 600 by 400 after a turn, so the expected rectangles can be worked out by hand.
 * Changes to a shown layout take effect in settle, which has to come before measuring.
 */
#include "platform/ui/Layout.h"
#include "platform/ui/Label.h"
#include "support/StageTest.h"

namespace {

// An item with fixed hints, so that results don't depend on fonts or themes.
class Block : public QWidget {
public:
    Block(int width, int height, int leastWidth = 0) : _hint(width, height), _least(leastWidth, 0)
    {
    }
    QSize sizeHint() const override { return _hint; }
    QSize minimumSizeHint() const override { return _least; }

private:
    QSize _hint;
    QSize _least;
};

using LayoutTest = StageTest;

TEST_F(LayoutTest, GrowingCellsShareWhatIsLeftByWeightWithinTheirBounds)
{
    QWidget *fixed = new Block(50, 10), *one = new Block(300, 10), *three = new Block(0, 10);
    // The padding, the fixed 50 and two gaps leave 400 - 20 - 50 - 10 = 320, shared 1 to 3 as 80
    // and 240. The hint of 300 plays no part, and nullptr adds neither cell nor gap.
    show(row({fixed, grow(one), nullptr, grow(three, 3)})->gap(5)->padding(10));
    EXPECT_EQ(placeOf(fixed), QRect(10, 10, 50, 580));
    EXPECT_EQ(placeOf(one), QRect(65, 10, 80, 580));
    EXPECT_EQ(placeOf(three), QRect(150, 10, 240, 580));

    cell(three).maxWidth(100);
    // The hidden item gives up its gap too: 380 - 5 - 100 = 275.
    fixed->hide();
    settle();
    EXPECT_EQ(placeOf(one), QRect(10, 10, 275, 580));

    // Now the hidden item takes its 50 and its gap again, which leaves 220.
    cell(fixed).keepRoom();
    settle();
    EXPECT_EQ(placeOf(one), QRect(65, 10, 220, 580));
}

TEST_F(LayoutTest, ACrowdedRowShrinksNoItemBelowItsMinimum)
{
    QWidget *firm = new Block(300, 10, 300), *soft = new Block(300, 10, 20);
    show(row({cell(firm).width(100), soft}));
    // The minimum of 300 beats the width of 100 asked for.
    EXPECT_EQ(firm->width(), 300);
    EXPECT_EQ(soft->width(), 100);
}

TEST_F(LayoutTest, WrapsGridsAndStacksPlaceTheirItems)
{
    QWidget *wrapped = new Block(150, 30), *tile = new Block(10, 40), *badge = new Block(20, 20);
    show(column({wrap({new Block(150, 20), new Block(150, 20), wrapped})->gap(10),
                 grid(2, {new Block(10, 40), new Block(10, 10), new Block(10, 10), tile}),
                 grow(stack({new Block(1, 1), cell(badge).align(Align::End, Align::End)}))}));
    // Two items and a gap take 310, so the third starts a line at 20 + 10. The grid begins at 60,
    // and its first row is 40 high.
    EXPECT_EQ(placeOf(wrapped), QRect(0, 30, 150, 30));
    EXPECT_EQ(placeOf(tile), QRect(200, 100, 200, 40));
    EXPECT_EQ(placeOf(badge), QRect(380, 580, 20, 20));
}

TEST_F(LayoutTest, ATextThatGetsLongerPushesItsNeighboursAway)
{
    auto* text = new Label("Short", Label::Body, Overflow::Wrap);
    QWidget* below = new Block(10, 10);
    show(column({row({new Block(200, 1), grow(column({text}))}), below}));
    text->setText(QString("word ").repeated(30));
    settle();
    EXPECT_FALSE(text->isTextClipped());
    EXPECT_GT(text->height(), 100);
    // The new height has to pass through the inner column and the row.
    EXPECT_EQ(placeOf(below).top(), text->height());
}

TEST_F(LayoutTest, FollowsTheDevice)
{
    QWidget *logo = new Block(10, 100), *first = new Block(1, 1), *second = new Block(1, 1);
    show(adaptive({portraitOnly(logo), grow(first), grow(second)}));
    // Upright, 600 - 100 leaves 250 each. Sideways the logo goes and each gets half of 600.
    EXPECT_EQ(placeOf(second), QRect(0, 350, 400, 250));
    turn();
    EXPECT_FALSE(logo->isVisible());
    EXPECT_EQ(placeOf(second), QRect(300, 0, 300, 400));
}

} // namespace
