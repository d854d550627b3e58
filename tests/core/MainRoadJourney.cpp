// A physician's day, by taps alone, in every edition.
#include "platform/ui/ViewNavigator.h"
#include "support/ViewerJourney.h"

namespace {

class MainRoad : public DeviceJourney {};
ON_PHONE_AND_TABLET(MainRoad);

TEST_P(MainRoad, LeadsFromTheWorklistToAMeasurementAndBack)
{
    // The phone and tablet variants of a view differ in this ending of their type.
    const QString layout = GetParam().screen == PHONE.screen ? "Mini" : "Maxi";
    for (const Word appId : AppId::ALL) {
        SCOPED_TRACE(QString(appId).toStdString());
        // The server outlives the passes of this loop, so the study is made unreviewed again
        // before each edition starts.
        server.world()->study(Exam::CT)->reviewed = false;
        start(appId);
        signIn();
        const StudyPtr study = libraryStudy(Exam::CT);

        tap("Completed");
        tap("Alvarez, Maria");
        waitForText("Enlarging 10 mm nodule");

        // On a phone the button for the images lies behind this one.
        if (isPhone())
            tap("More");
        tap("View Images");
        waitFor<ImagePanel>();
        waitForImages(study);
        EXPECT_EQ(shownImageId(), "1001-1-1");
        tap("Measure");
        measureRod(server);
        EXPECT_NEAR(measuredLength(), standin::Phantom::ROD_LENGTH, 2.5);

        tap("Back");
        waitForView("ReportView" + layout);
        tap("Back");
        waitForView("CompletedPatientListView" + layout);
        tap("Back");
        tap("logoutContentMenuItem");
        waitFor("loginText");
        // Signing out leaves a single view, with no patient's name on it.
        EXPECT_EQ(navigator().length(), 1);
        EXPECT_FALSE(shows("Alvarez"));
    }
}

} // namespace
