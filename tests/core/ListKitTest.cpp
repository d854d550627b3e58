/*
 * Exercises the list widgets without the application around them: what a list shows for each
 * status, how rows are coloured, how far a drag scrolls, and what the skins do to scroll bars.
 * Each test builds its own widgets and reads the outcome from visibility, grabbed pixels or scroll
 * positions. Tests that depend on colours or skins install the theme before creating any widget.
 */
#include "objects/list/DICOMList.h"
#include "platform/base/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Spinners.h"
#include "platform/ui/Theme.h"
#include "skins/ListSkins.h"
#include "support/Wait.h"
#include "views/components/Scroller.h"
#include "views/renderers/LIRenderer.h"

#include <QTest>

namespace {

TEST(DICOMDataList, FollowsTheStatusWord)
{
    Theme::install();
    DICOMDataList<QString> list;
    // Lists the visible parts by name, and the label by its text. The list itself is never shown,
    // so isVisible() would be false throughout; isVisibleTo() asks whether a part would appear
    // with it.
    const auto shown = [&] {
        QStringList parts;
        for (const char* name : {"busySpinner", "dicomList"}) {
            if (list.findChild<QWidget*>(name)->isVisibleTo(&list))
                parts << name;
        }
        const auto* label = static_cast<Label*>(list.findChild<QWidget*>("infoLabel"));
        if (label->isVisibleTo(&list))
            parts << label->text();
        return parts.join(' ');
    };

    list.setStatus("loading");
    EXPECT_EQ(shown(), "busySpinner");
    list.setStatus("error", "First");
    // A second error does not replace the first, but a warning does.
    list.setStatus("error", "Second");
    EXPECT_EQ(shown(), "First");
    list.setStatus("warning", "Careful");
    EXPECT_EQ(shown(), "Careful");
    // The message for an empty list appears beside it and goes as soon as there is an item.
    list.setStatus("complete", "None");
    EXPECT_EQ(shown(), "dicomList None");
    list.setListData(makeCollection<QString>({"CT"}));
    EXPECT_EQ(shown(), "dicomList");
    // Once there is data, an error hides the list but its text does not appear.
    list.setStatus("error", "Unseen");
    EXPECT_EQ(shown(), "");
}

TEST(LIRenderer, PrefersTheSelectionToTheAlternatingColours)
{
    Theme::install();
    List<QString> list;
    RowStyle style;
    style.selectionColor = Qt::red;
    // The colours alternate by row index: row 1 would be blue but is selected, and row 3 is blue
    // all the same.
    style.alternatingItemColors = {Qt::green, Qt::blue};
    list.setRowStyle(style);
    list.setItemRenderer<ItemRenderer<QString, LIRenderer>>();
    list.setListLayout({.rowSize = 10});
    list.setItems({"a", "b", "c", "d"});
    list.setSelectedIndex(1);
    list.show();

    const QImage picture = list.grab().toImage();
    // Rows are 10 high, so y takes their middles: 5, 15, 25 and 35.
    for (int y = 5; const QColor color : {Qt::green, Qt::red, Qt::green, Qt::blue})
        EXPECT_EQ(picture.pixelColor(20, std::exchange(y, y + 10)), color);
}

TEST(Scroller, WithoutThrowsMovesOnlyAsFarAsTheFinger)
{
    ManualClock clock;
    components::Scroller scroller(new QWidget, Qt::Horizontal);
    scroller.setPageCount(2);
    scroller.setThrowEnabled(false);
    scroller.setFixedSize(300, 60);
    scroller.show();
    settle();

    QTest::mousePress(scroller.windowHandle(), Qt::LeftButton, {}, {250, 30});
    // Time must pass between press and move for the drag to have a speed that could become a
    // throw.
    clock.advance(20);
    QTest::mouseMove(scroller.windowHandle(), {200, 30});
    QTest::mouseRelease(scroller.windowHandle(), Qt::LeftButton, {}, {200, 30});
    // Long enough for any movement after the release to show; the position stays at the 50 pixels
    // from 250 to 200.
    clock.advance(2000);
    EXPECT_EQ(scroller.scrollPosition(), 50);
}

TEST(ListSkins, DressListsAndGrids)
{
    Theme::install();
    const std::vector<QString> names{"Abara, Nneka", "Brandt, Ulrich",   "Castellanos, Inés",
                                     "Dang, Minh",   "Eriksen, Solveig", "Farouk, Samir"};
    Widgets lists;
    const auto addList = [&] {
        auto* list = new List<QString>;
        list->setItems(names);
        list->setSelectedIndex(1);
        lists.push_back(list);
        return list;
    };
    addList()->setRowText([](const QString& name) {
        return RowText{name, "CT Chest w/o contrast", "chevron_right"};
    });
    auto* framed = addList();
    framed->setSkin(Skins::GradientListSkin());
    framed->setItemRenderer<DefaultListItemRenderer>();
    auto* bare = addList();
    bare->setSkin(Skins::NonBouncingListSkin());
    bare->setScrollerSkin(Skins::AlwaysInvisibleScrollerSkin());
    auto* table = new DataGrid<QString>(
        {{"Patient", std::identity(), 2}, {"Modality", [](const QString&) { return "CT"; }}});
    table->setSkin(Skins::DataGridMoonriftSkin());
    table->setItems(names);
    table->sortByColumn(0, Qt::DescendingOrder);
    lists.insert(lists.end(), {table, new DateSpinner, new DICOMList<QString>});

    QWidget window;
    fill(&window, grid(3, lists)->gap(dp(16))->background(Theme::BACKGROUND));
    // Small enough that six names overflow their list.
    window.setFixedSize(1024, 540);
    window.show();
    settle();

    // There is something to scroll, so the missing bar below is the skin's doing.
    EXPECT_GT(bare->maximumScrollPosition(), 0);
    EXPECT_FALSE(bare->scrollBar()->isVisible());
    EXPECT_TRUE(framed->scrollBar()->isVisible());
}

} // namespace
