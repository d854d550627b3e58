/*
 * Joins a shared conference as a viewer, admits a super user, and checks that the study list lets
 * the viewer neither load a study nor reach the control that a presenter has. After the
 * disconnect, a reload and a new selection bring that control back.
 */
#include "conference/ConferenceJourney.h"
#include "core/view/core/Navigation.h"
#include "platform/ui/Button.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"
#include "views/viewer/mini/LibraryViews.h"

class Following : public ConferenceJourney {};
ON_PHONE_AND_TABLET(Following);

TEST_P(Following, AConferenceViewerCannotChooseInTheStudyList)
{
    arrive(GetParam());
    join(Session::SHARED);
    ASSERT_TRUE(connector().isViewer());
    admit("okafor", UserType::SUPER_USER);
    send(ViewNotification::SHOW_STUDY_LIST);
    Navigation::push(isPhone() ? viewClass<StudiesViewMini>() : viewClass<ViewerViewMaxi>());
    waitFor("Load study");
    const StudyPtr study = waitFor<List<StudyPtr>>()->itemAt(0);
    send(SelectNotification::SELECT_STUDY, {study->nodeID});
    const QString presentersControl = isPhone() ? "View" : "Comparisons";
    EXPECT_FALSE(findShown<Button>(presentersControl));

    // The button is shown to a viewer too, so the refusal can be read only from the status.
    tap("Load study");
    EXPECT_EQ(study->seriesImagesStatus.get(), Status::NOT_LOADED);

    connector().disconnect();
    send(DataNotification::RELOAD_STUDIES);
    send(SelectNotification::SELECT_STUDY, {libraryStudy(Exam::CT)->nodeID});
    EXPECT_TRUE(findShown<Button>(presentersControl));
}
