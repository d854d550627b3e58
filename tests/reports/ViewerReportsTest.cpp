/*
 * Covers the report view reached from the study list or the viewer, and the medical report page
 * with the model behind it. The first fixture runs on phone and tablet, whose labels and fax
 * checks differ. The medical report tests use one layout and follow a load through failure, reload
 * and sign-out.
 */
#include "ReportJourney.h"

#include "core/model/reports/MedicalReportProxy.h"
#include "core/view/reports/HL7ReportMediators.h"
#include "records/ViewEvent.h"

class HL7Report : public ReportJourney {
protected:
    // Settles before waiting, so that pending work from the call is done when the view is looked
    // up.
    void open(const StudyPtr& study)
    {
        openHL7Report(study);
        settle();
        waitForScreen("HL7ReportView");
    }

    // Gives "View Pathology" on a phone and "View Pathology Report" on a tablet.
    QString toggle(const QString& kind) const
    {
        return "View " + kind + (isPhone() ? "" : " Report");
    }
};
ON_PHONE_AND_TABLET(HL7Report);

TEST_P(HL7Report, ShowsEachKindOnceAndFaxesIt)
{
    startSignedIn();
    // The phone run comes in through the study list, the tablet run opens the view directly.
    if (isPhone()) {
        send(ViewNotification::OPEN_STUDY_LIST_VIEW);
        tap("Show report");
    } else {
        open(libraryStudy(Exam::CT));
    }
    waitForText(NODULE);
    EXPECT_EQ(lastRequest(REPORTS), "GET study/hl7-report//1001");
    EXPECT_TRUE(shows("PATIENT NAME: Alvarez, Maria"));
    checkPictures("hl7-report");
    tap(toggle("Pathology"));
    waitForText(HAMARTOMA);
    EXPECT_EQ(lastRequest(REPORTS), "POST study/hl7-report/ nid=1001 type=lab");

    tap("Fax");
    // The switch between kinds is hidden while the fax form is open.
    EXPECT_FALSE(shows(toggle("Radiology")));
    tap("Send");
    waitForText(isPhone() ? "This is not a fax number." : "Enter a fax number.");
    // The phone sends even an empty number and shows the server's refusal; the tablet stops it on
    // the form.
    EXPECT_EQ(server.count(FAX), isPhone() ? 1 : 0);
    tap("Cancel");
    tap("Fax");
    sendFax("+1 555 0100");
    tap("Ok");
    // The fax follows the kind on show, here pathology, hence type=lab.
    EXPECT_EQ(lastRequest(FAX),
              "GET study/hl7-report-fax accessionNumber=A24001 rfax=+1 555 0100 type=lab");
    tap(toggle("Radiology"));
    EXPECT_TRUE(shows(NODULE));
    EXPECT_EQ(server.count(REPORTS), 2);
}

TEST_P(HL7Report, MasksParticularsAndRefusesWhatItMayNotAskFor)
{
    server.world()->study("1005")->sharedWith["11"] = QStringList{"images"};
    startSignedIn();
    open(libraryStudy("1005"));
    EXPECT_EQ(labelText("globalErrorLabel"), "You have no permissions to view exam report.");
    EXPECT_FALSE(findShown("Fax"));
    tap("Back");
    // With neither a node ID nor an accession number the view reports an error and asks the server
    // for nothing.
    open(studyWith({}));
    EXPECT_EQ(labelText("globalErrorLabel"), "Error: unknown input data.");
    EXPECT_EQ(server.count("hl7-report"), 0);
    tap("Home");

    app().getSettingsProxy()->setAnonymize(true);
    open(studyWith("A24017"));
    waitForText("PATIENT NAME:Demo, Patient");
    EXPECT_EQ(lastRequest(REPORTS_BY_ACCESSION),
              "POST study/hl7-report-acc accessionNumber=A24017");
    // The toggle is missing here as well: a study opened by accession number alone is not offered
    // its pathology report.
    EXPECT_FALSE(shows("A24017") || shows("Alvarez") || shows(toggle("Pathology")));
}

class MedicalReport : public Journey {};

TEST_F(MedicalReport, ShowsThePageOfTheViewedStudy)
{
    start();
    signIn();
    viewStudy(Exam::CT);
    server.next("medical-report", Fault::status(500));
    dispatchEvent(activeView(), ViewEvent::SHOW_MEDICAL_REPORT);
    waitForView("MedicalReportSWVViewMaxi");
    waitForText("500");
    tap("Reload");
    waitForText("complete.");
    EXPECT_TRUE(shows("Enlarging 10 mm nodule"));
    checkPictures("medical-report");
    tap("Back");

    // Without a link the same request shows a notice over the viewer instead of opening the page.
    libraryStudy(Exam::CT)->medicalReportLink.clear();
    waitForView("ViewerViewMaxi");
    dispatchEvent(activeView(), ViewEvent::SHOW_MEDICAL_REPORT);
    waitForText("There isn't a medical report for this study");
}

TEST_F(MedicalReport, TheModelAnnouncesEachChangeOfItsLastLoad)
{
    start();
    signIn();
    // The address of a miniature serves as a picture that is known to load.
    const QString picture = libraryStudy(Exam::CT)->seriesLibrary[0]->miniatureAddress;
    QStringList heard;
    const auto listening = app().listen(DataNotification::MEDICAL_REPORT_LOADING,
                                        [&](const QString& status) { heard << status; });
    auto& model = *app().retrieveProxy<MedicalReportProxy>();
    // A reset with nothing loaded is not announced, so the record starts with mrLoading.
    model.reset();
    model.load("file:///etc/hostname");
    // Overtakes the load just begun: mrLoading is heard once for the pair, and the first load's
    // failure is not reported.
    model.load(picture);
    WAIT_FOR(model.info() == "Loaded");
    EXPECT_FALSE(model.report().isNull());
    model.load("file:///etc/hostname");
    WAIT_FOR(model.info().startsWith("Sorry"));
    // This and the sign-out together add a single mrReset.
    model.load({});
    EXPECT_EQ(model.info(), "There is no medical report for this study");
    signOut();
    EXPECT_TRUE(model.report().isNull());
    EXPECT_THAT(heard, ElementsAre("mrLoading", "mrFInish", "mrLoading", "mrError", "mrReset"));
}
