/*
 * Drives the rows of study and series lists with simulated taps, swipes and scrolling, and checks
 * what they ask of their list and which buttons they offer. A test builds its items, shows them
 * with the row type under test, moves the clock on and reads the requests back as words. The
 * requests gather in one log that each reading empties, so an expectation covers just the time
 * since the reading before it.
 */
#include "platform/ui/Indicators.h"
#include "platform/ui/List.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "support/Screen.h"
#include "support/StageTest.h"
#include "views/viewer/rows/SeriesRows.h"
#include "views/viewer/rows/StudyRows.h"

namespace {

class Rows : public StageTest {
protected:
    template <class Row, class Item>
    List<Item>* showRows(std::vector<Item> items)
    {
        using namespace ViewEvent;
        // The earlier list goes first, so that lookups by button or text can't find rows of a
        // previous renderer.
        delete findShown<ListBase>();
        auto* list = new List<Item>;
        list->template setItemRenderer<Row>();
        list->setItems(std::move(items));
        // The listener keeps its own copy of the word because it runs after this call has
        // returned.
        const auto record = [&](auto event, const QString& word) {
            addEventListener(list, event, list, [this, word] { events << word; });
        };
        record(SELECTION_REQUEST, "select");
        record(OPEN_REQUEST, "open");
        record(SHARE_REQUEST, "share");
        record(LOAD_FULL_STUDY, "load");
        record(DELETE_STUDY, "delete");
        record(REPEAT, "repeat");
        return show(list);
    }

    // Node IDs equal the indexes, and index 0 alone is editable, which decides what a double tap
    // on a row asks for.
    static StudyList studies(int count)
    {
        StudyList list;
        for (int index = 0; index < count; ++index) {
            list.push_back(std::make_shared<StudyInfo>());
            list.back()->nodeID = QString::number(index);
            list.back()->isLoadedOnServer = true;
            list.back()->editable = index == 0;
        }
        return list;
    }

    /// What has been asked for once that time has passed.
    QString after(int milliseconds)
    {
        clock.advance(milliseconds);
        settle();
        return std::exchange(events, {}).join(' ');
    }

    void swipe(QWidget* row, int distance)
    {
        Finger(row, {200, 20}).moveBy({distance, 0}, 4).lift();
        // The second lets the movement finish, and whatever the swipe logged is thrown away with
        // the result.
        after(1000);
    }

    static QString buttons()
    {
        QStringList names;
        for (const Button* button : findAll<Button>())
            names << button->accessibleName();
        return names.join(", ");
    }

    QStringList events;
};

} // namespace

TEST_F(Rows, APhoneStudyRowTellsTapsFromDoubleTaps)
{
    auto* list = showRows<StudyListMiniRenderer>(studies(2));
    tap(list->rowAt(0));
    EXPECT_EQ(after(400), "");
    // This tap comes 400 ms after the first, too late to make a double tap. It starts no wait of
    // its own either: one select arrives by 500 ms and nothing in the second after that.
    tap(list->rowAt(0));
    EXPECT_EQ(after(100), "select");
    EXPECT_EQ(after(1000), "");
    // The row only asks for a selection; the list doesn't select by itself.
    EXPECT_EQ(list->selectedIndex(), -1);

    // Row 0 is editable, so its double tap shares. Row 1 isn't, and there two quick taps count as
    // a single select.
    for (const auto& [row, expected] : {std::pair(0, "share"), std::pair(1, "select")}) {
        tap(list->rowAt(row));
        tap(list->rowAt(row));
        EXPECT_EQ(after(1000), expected);
    }
    tap("Load study");
    EXPECT_EQ(after(1000), "select load");
}

TEST_F(Rows, APendingTapNeverSelectsAnotherPatient)
{
    auto* list = showRows<StudyListMiniRenderer>(studies(40));
    tap(list->rowAt(0));
    // The tap is still waiting when the list scrolls to its other end. It has to lapse, or it
    // could be answered with the study that the row shows by then.
    list->ensureIndexIsVisible(39);
    EXPECT_EQ(after(1000), "");

    tap(list->rowAt(39));
    list->dataProvider()->removeAt(39);
    EXPECT_EQ(after(1000), "");
}

TEST_F(Rows, TheDeletePageBelongsToTheStudy)
{
    const StudyList all = studies(40);
    auto* list = showRows<StudyListMiniRenderer>(all);
    const auto page = [&](int index) {
        settle();
        const auto* scroller = findShown<Scroller>({}, list->rowAt(index));
        return scroller->scrollPosition() / scroller->width();
    };
    // A swipe of 48 pixels is too short to turn the page in either direction, while 160 pixels to
    // the left are enough.
    swipe(list->rowAt(0), -48);
    EXPECT_EQ(page(0), 0);
    swipe(list->rowAt(0), -160);
    EXPECT_EQ(page(0), 1);
    swipe(list->rowAt(0), 48);
    turn();
    EXPECT_EQ(page(0), 1);

    list->ensureIndexIsVisible(39);
    for (const ItemRendererBase* row : list->rows())
        EXPECT_EQ(page(row->itemIndex()), 0);
    // A new renderer knows nothing of the old rows, so page 1 can return only if the study itself
    // remembers it in deletePageShown.
    list->setItemRenderer<StudyListMiniRendererDemo>();
    list->ensureIndexIsVisible(0);
    EXPECT_EQ(page(0), 1);

    tap(findShown<Button>("Cancel", list->rowAt(0)));
    EXPECT_EQ(after(1000), "");
    EXPECT_EQ(page(0), 0);
    EXPECT_FALSE(all[0]->deletePageShown);
}

TEST_F(Rows, OnlyThePhoneHidesTheButtonOfAStudyThatIsStillImported)
{
    const StudyList one = studies(1);
    one[0]->isLoadedOnServer = false;
    showRows<StudyListMaxiRenderer>(one);
    EXPECT_TRUE(findShown("Load study"));
    auto* list = showRows<StudyListMiniRenderer>(one);
    EXPECT_FALSE(findShown("Load study"));
    EXPECT_TRUE(shows("Preview status: not loaded"));

    auto* row = static_cast<StudyListMiniRenderer*>(list->rowAt(0));
    row->addStatusReportBlock();
    EXPECT_TRUE(shows("Transferred objects"));
    row->removeStatusReportBlock();
    EXPECT_FALSE(shows("Transferred objects"));
}

TEST_F(Rows, ASeriesRowOffersWhatItsStatusAllows)
{
    const auto series = std::make_shared<ListItemSerieData>();
    series->totalImages = 10;
    showRows<SeriesListRenderer>(std::vector{series});
    const std::tuple<Word, int, const char*> cases[] = {
        {Status::NOT_LOADED, 0, "Load series"},
        {Status::LOADING, 3, "Open series"},
        {Status::COMPLETE, 10, "Open series"},
        {Status::COMPLETE, 7, "Load series, Open series"},
        {Status::STOPPED, 3, "Load series, Open series"},
        {Status::ERROR, 0, "Load series"},
    };
    for (const auto& [status, loaded, expected] : cases) {
        // The series changes under a list that is already shown, so the buttons must follow it
        // without a new row. COMPLETE with 7 of 10 images offers both buttons, with 10 of 10 only
        // the opening one.
        series->loadingStatus = status;
        series->loadedImages = loaded;
        EXPECT_EQ(buttons(), expected) << status.data();
        EXPECT_EQ(bool(findShown<ProgressBar>()), status == Status::LOADING);
    }

    series->loadingStatus = Status::NOT_LOADED;
    auto* list = showRows<SeriesListMiniRenderer>(std::vector{series});
    EXPECT_EQ(buttons(), "");
    // For a series not yet loaded a double tap asks for nothing, not even a select. A single tap
    // is answered at exactly 500 ms.
    tap(list->rowAt(0));
    tap(list->rowAt(0));
    EXPECT_EQ(after(1000), "");
    tap(list->rowAt(0));
    EXPECT_EQ(after(499), "");
    EXPECT_EQ(after(1), "select");
}
