/*
 * Shows search result rows and the status report block in a bare view, taps their controls and
 * checks the events and colours that result. Events raised inside a row are heard on the view that
 * holds the list, which is where the tests listen. The rows are given new items while displayed,
 * to check that they follow the current study.
 */
#include "core/view/core/Navigation.h"
#include "platform/ui/List.h"
#include "platform/ui/View.h"
#include "records/ViewEvent.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "search/SearchJourney.h"
#include "views/search/FoundStudyRows.h"
#include "views/search/SearchControls.h"
#include "views/search/StatusReportBlock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct RowsView : View {
    // The member initialisers below run before this body, so block and list already exist when
    // they are laid out.
    RowsView() { setContent(column({block, grow(list)})); }

    StatusReportBlock* block = new StatusReportBlock;
    List<FoundStudyPtr>* list = new List<FoundStudyPtr>;
};

FoundStudyPtr study(const QString& name)
{
    auto found = std::make_shared<FoundStudyInfo>();
    found->patientName = name;
    found->patientBirthDate = "03-14-1958";
    found->studyDescription = "CT Chest";
    return found;
}

class SearchRows : public Journey {
protected:
    RowsView* open()
    {
        start();
        Navigation::push<RowsView>();
        return waitFor<RowsView>();
    }
};

TEST_F(SearchRows, AResultRowActsOnTheStudyItShowsNow)
{
    RowsView* view = open();
    QStringList heard;
    addEventListener(view, ViewEvent::SHOW_HL7_REPORT, view,
                     [&](const StudyPtr& s) { heard << "report " + s->patientName; });
    addEventListener(view, ViewEvent::OPEN_REQUEST, view,
                     [&](const StudyPtr& s) { heard << "open " + s->patientName; });
    view->list->setItemRenderer<QRResultListItemRenderer>();
    view->list->setItems({study("Alvarez, Maria")});
    tap("Report");

    // The items stay the same and just the renderer changes, so this tick falls on Alvarez.
    view->list->setItemRenderer<QRResultListItemRenderer2>();
    tap("Select");
    const FoundStudyPtr chen = study("Chen, Wei");
    view->list->setItems({chen, study("Ito, Hana")});
    // Row 0 now shows another study, and a box that kept the state of the previous one would still
    // be ticked.
    EXPECT_FALSE(waitFor<CheckBox>({}, view->list->rowAt(0))->isSelected());
    tap("Select", view->list->rowAt(0));
    // The tap changes the study object itself and not merely the box.
    EXPECT_TRUE(chen->selected);
    tap("Open", view->list->rowAt(0));
    EXPECT_THAT(heard, ElementsAre("report Alvarez, Maria", "open Chen, Wei"));
    checkPictures("search-rows");
}

TEST_F(SearchRows, TheStatusColoursTheWholeReport)
{
    StatusReportBlock* block = open()->block;
    int repeats = 0;
    addEventListener(block, ViewEvent::REPEAT, block, [&] { ++repeats; });
    const std::pair<QString, QColor> cases[] = {
        {"error", 0xFF0000}, {"warning", 0xFFD719}, {"success", 0xFFFFFF}};
    for (const auto& [status, color] : cases) {
        block->setStatus(status);
        block->setMessage("Transferring");
        // The status sets the colour of every line, the message included, and not just of the line
        // that shows the status.
        for (const InformationBlock* line : findAll<InformationBlock>())
            EXPECT_EQ(line->textColor(), color) << status;
    }
    tap("Check status");
    EXPECT_EQ(repeats, 1);
    // While a check is running the button is hidden, so it cannot be started twice.
    block->setVerifing(true);
    EXPECT_FALSE(findShown("Check status"));
}

} // namespace
