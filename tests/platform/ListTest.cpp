/*
 * Drives lists, grids and spinners with mouse events sent to a real window, and checks scrolling,
 * choosing and sorting. Glides and bounces run on a manual clock, so a test decides how far they
 * get before it looks. Coordinates are those of the window, and with rows 50 high the row hit
 * follows from scroll position plus y.
 */
#include "platform/base/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Spinners.h"
#include "platform/ui/Theme.h"
#include "support/Wait.h"

#include <QTest>

namespace {

// Each item is the text of its own index, so a tapped item tells which row was hit.
std::vector<QString> numbers(int count)
{
    const QStringList labels = NumericDataProvider{0, count - 1}.labels();
    return {labels.begin(), labels.end()};
}

// The clock is declared before the window, so it outlives it. Its fixed date is also the day on
// which the date spinner starts.
class Scrolling : public testing::Test {
protected:
    Scrolling() { Theme::install(); }

    template <class Widget>
    Widget* show(Widget* widget, QSize size = {300, 400})
    {
        fill(&_window, widget);
        _window.setFixedSize(size);
        _window.show();
        settle();
        return widget;
    }

    void tap(QPoint point)
    {
        QTest::mouseClick(_window.windowHandle(), Qt::LeftButton, {}, point);
        settle();
    }

    // Unlike tap, press and release don't settle, so a test can change the list while the finger
    // is down.
    void press(QPoint point)
    {
        QTest::mousePress(_window.windowHandle(), Qt::LeftButton, {}, point);
    }

    void release(QPoint point)
    {
        QTest::mouseRelease(_window.windowHandle(), Qt::LeftButton, {}, point);
    }

    /// A drag that takes time is a flick.
    void drag(QPoint from, QPoint to, int milliseconds = 0)
    {
        constexpr int STEPS = 5;
        press(from);
        for (int step = 1; step <= STEPS; ++step) {
            // The time passes before each move, so 100 milliseconds become 20 per step. With 0 the
            // steps share one instant and the release has no speed to glide with.
            _clock.advance(milliseconds / STEPS);
            QTest::mouseMove(_window.windowHandle(), from + (to - from) * step / STEPS);
        }
        release(to);
    }

    List<QString>* showList(int count, ListLayout layout = {.rowSize = 50})
    {
        auto* list = new List<QString>;
        list->setListLayout(layout);
        list->setItems(numbers(count));
        list->itemTapped.connect(list, [this](const QString& item) { _tapped << item; });
        return show(list);
    }

    ManualClock _clock{QDateTime({2024, 3, 5}, {14, 7})};
    QWidget _window;
    QStringList _tapped;
};

TEST_F(Scrolling, AListKeepsFewRowsAndADragIsNoTap)
{
    auto* list = showList(5000);
    drag({100, 390}, {100, 90});
    EXPECT_EQ(list->scrollPosition(), 300);
    // 300 + 25 = 325 falls into row 6. The drag before it must not have chosen anything.
    tap({100, 25});
    list->ensureIndexIsVisible(4999);
    tap({100, 399});

    EXPECT_EQ(_tapped, QStringList({"6", "4999"}));
    // A view of 400 shows at most nine rows of 50, even partly, so the 5000 items can't each have
    // a label.
    EXPECT_LE(list->findChildren<Label*>("labelDisplay").size(), 10);
}

TEST_F(Scrolling, AFlickGlidesAndATouchStopsItWithoutChoosing)
{
    auto* list = showList(500);
    drag({100, 300}, {100, 100}, 100);
    _clock.advance(200);
    const double caught = list->scrollPosition();
    // The finger moved 200, so anything beyond 400 means the glide has covered at least as much
    // again.
    EXPECT_GT(caught, 400);

    // This touch lands on a moving list. It stops the glide and therefore doesn't count as
    // choosing a row.
    tap({100, 200});
    _clock.advance(2000);
    EXPECT_EQ(list->scrollPosition(), caught);
    EXPECT_TRUE(_tapped.isEmpty());
}

TEST_F(Scrolling, TheEndsBounceBackOrHold)
{
    auto* list = showList(10);
    // Pulling down at the top goes beyond the start, from where the list returns to 0.
    drag({100, 100}, {100, 300});
    EXPECT_LT(list->scrollPosition(), 0);
    _clock.advance(1000);
    EXPECT_EQ(list->scrollPosition(), 0);

    list->setOvershootEnabled(false);
    double furthest = 0;
    // Watches the whole movement, as a short overshoot wouldn't show in the final position. Ten
    // rows of 50 in a view of 400 leave 100 to scroll.
    list->scrolled.connect(list, [&] { furthest = std::max(furthest, list->scrollPosition()); });
    drag({100, 300}, {100, 250}, 20);
    _clock.advance(2000);
    EXPECT_EQ(furthest, 100);
    EXPECT_EQ(list->scrollPosition(), 100);
}

TEST_F(Scrolling, SelectionAndPressesStayWithTheirItems)
{
    auto* list = showList(5);
    int changes = 0;
    list->change.connect(list, [&] { ++changes; });
    list->setSelectedIndex(3);

    press({100, 75});
    // Item "2" moves under the finger before the release. Neither it nor the removed item may be
    // tapped.
    list->dataProvider()->remove("1");
    release({100, 75});
    EXPECT_TRUE(_tapped.isEmpty());
    // The selection follows item "3" from index 3 to 2.
    EXPECT_EQ(list->selectedIndex(), 2);
    EXPECT_TRUE(list->rowAt(2)->isSelected());

    tap({100, 125});
    // Setting the index in code, its shift and a tap on the row already selected are no changes.
    EXPECT_EQ(changes, 0);
    list->dataProvider()->remove("3");
    EXPECT_EQ(list->selectedItem(), std::nullopt);
}

TEST_F(Scrolling, TilesFillTheWidthAndRowsGrowWithTheirText)
{
    auto* list = showList(7, {.kind = ListLayout::Tiled, .rowSize = 100, .tileWidth = 90});
    // Tiles of at least 90 fit three times into 300 and widen to 100. The tap hits column 2 of row
    // 1, which is 1 * 3 + 2 = 5.
    tap({250, 150});
    EXPECT_EQ(_tapped, QStringList{"5"});

    // Without a fixed row size the height comes from the text.
    list->setListLayout({});
    list->setItems({"short", QString("long ").repeated(30), "last"});
    settle();
    EXPECT_GT(list->rowAt(1)->height(), 2 * list->rowAt(0)->height());
    EXPECT_EQ(list->rowAt(2)->y(), list->rowAt(1)->geometry().bottom() + 1);
}

// A row with a sideways scroller of two pages inside, filled by a button, so a drag has three
// possible takers.
class SwipeRow : public ItemRenderer<QString> {
public:
    explicit SwipeRow(int* clicks)
    {
        auto* button = new Button("Open");
        button->clicked.connect(this, [clicks] { ++*clicks; });
        pages = new Scroller(button, Qt::Horizontal);
        pages->setPageCount(2);
        fill(this, pages);
    }

    Scroller* pages;
};

TEST_F(Scrolling, ADragGoesToTheScrollerOfItsDirectionAndNotToTheButton)
{
    int clicks = 0;
    auto* list = showList(50);
    list->setItemRenderer<SwipeRow>(&clicks);
    settle();

    // Mostly sideways: the row's pages take the whole 200 and the list ignores the 10 downwards.
    drag({250, 75}, {50, 85});
    EXPECT_EQ(static_cast<SwipeRow*>(list->rowAt(1))->pages->scrollPosition(), 200);
    EXPECT_EQ(list->scrollPosition(), 0);
    // Mostly upwards: the list takes 30 and ignores the 5 sideways.
    drag({100, 145}, {105, 115});
    EXPECT_EQ(list->scrollPosition(), 30);
    EXPECT_EQ(clicks, 0);
    tap({100, 145});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Scrolling, AGridSortsByItsHeaderAndLeavesTheCollectionAlone)
{
    auto* grid = show(new DataGrid<QString>({{"Name", std::identity()}}));
    grid->setItems({"b", "c", "a"});
    // The first tap on the header sorts upwards, the second downwards.
    tap({100, 20});
    EXPECT_EQ(grid->list()->itemAt(0), "a");
    tap({100, 20});
    EXPECT_EQ(grid->list()->itemAt(0), "c");
    // Sorting changes the order shown, while the collection still begins with "b".
    EXPECT_EQ(grid->dataProvider()->at(0), "b");
}

class ButtonCell : public ItemRenderer<QString> {
public:
    explicit ButtonCell(QStringList* opened)
    {
        auto* button = new Button("Open");
        // The item is asked for at the click, so the button acts on what its row holds at that
        // time.
        button->clicked.connect(this, [this, opened] { *opened << item(); });
        fill(this, button);
    }
};

TEST_F(Scrolling, AGridsCellsActOnTheItemOfTheirRow)
{
    auto* grid = show(
        new DataGrid<QString>({{.headerText = "Name", .labelFunction = std::identity()},
                               {.headerText = "",
                                .width = 100,
                                .itemRenderer = RowFactory<QString>::of<ButtonCell>(&_tapped)}}));
    grid->setItems({"b", "c", "a"});
    grid->sortByColumn(0);
    settle();

    // The button's column takes the last 100 of 300. A tap there acts on the item without
    // selecting the row.
    tap({250, 60});
    EXPECT_EQ(_tapped, QStringList{"a"});
    EXPECT_EQ(grid->list()->selectedIndex(), -1);
    tap({50, 60});
    EXPECT_EQ(grid->list()->selectedItem(), "a");
}

TEST_F(Scrolling, AStripScrollsSidewaysAndTakesKeys)
{
    auto* list = showList(20, {.kind = ListLayout::Horizontal, .gap = 10, .rowSize = 90});
    drag({250, 50}, {50, 50});
    // Items of 90 with a gap of 10 repeat every 100, so 200 + 150 hits item 3. The right key moves
    // on to 4, and return counts as a tap on it.
    tap({150, 50});
    QTest::keyClick(list, Qt::Key_Right);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(_tapped, QStringList({"3", "4"}));
}

TEST_F(Scrolling, TheDateSpinnerKeepsToRealDates)
{
    auto* spinner = show(new DateSpinner, {360, 220});
    int changes = 0;
    spinner->change.connect(spinner, [&] { ++changes; });
    EXPECT_EQ(spinner->selectedDate(), QDate(2024, 3, 5));
    spinner->setSelectedDate({1904, 3, 31});
    // Setting the date in code is not reported as a change.
    EXPECT_EQ(changes, 0);

    tap({40, 66});
    // Going back one month from the 31st gives the last day of February, which is the 29th in the
    // leap year 1904.
    EXPECT_EQ(spinner->selectedDate(), QDate(1904, 2, 29));
    drag({330, 150}, {330, 100});
    _clock.advance(1000);
    // The next year has no 29th, so the day moves again. Month and year give one change each,
    // without an extra one for the corrected day.
    EXPECT_EQ(spinner->selectedDate(), QDate(1905, 2, 28));
    EXPECT_EQ(changes, 2);
}

} // namespace
