/*
 * Takes the report screen through its journeys on phone and tablet: loading, retrying, switching
 * between radiology and pathology, faxing, marking as reviewed, opening images and showing a prior
 * report beside the main one. Faults queued on the scripted server are used up in order by
 * matching requests, so they must be queued before the step that asks. Request counts matter as
 * much as the texts on show, since they prove that a report is not fetched twice and that a
 * refused one is not asked for.
 */
#include "ReportJourney.h"

#include "records/search/FoundStudyInfo.h"
#include "views/reports/ReportCells.h"

class ReportScreen : public ReportJourney {};
ON_PHONE_AND_TABLET(ReportScreen);

namespace {

// Percent codes carry the markup through the XML as plain text. The parser decodes them one
// character per byte, so pass ASCII only: an é would come back as two characters.
Fault reportWith(const QString& html)
{
    return Fault::answer("<r><report><fields><report_content>" + html.toUtf8().toPercentEncoding() +
                         "</report_content></fields></report></r>");
}

// Gives the text as displayed, with tags resolved; use html() to check the formatting.
QString textOf(const QString& name)
{
    return waitFor<HtmlDisplay>(name)->text();
}

} // namespace

TEST_P(ReportScreen, ShowsAWorklistStudyAndMarksItReviewed)
{
    startSignedIn();
    send(ViewNotification::OPEN_COMPLETED_PATIENT_LIST_VIEW);
    tap("Gallo, Lucia");
    waitForText("Follow-up CT");
    EXPECT_EQ(lastRequest(REPORTS_BY_ACCESSION),
              "POST study/hl7-report-acc accessionNumber=A24012 format=xml");
    EXPECT_EQ(labelText("patNameSpan"), "Gallo, Lucia");
    EXPECT_EQ(labelText("patIdSpan"), QString(server.world()->study("1012")->patient.id));
    EXPECT_EQ(labelText("officeLocSpan"), "200 Mill Street, Northfield, 55057");
    EXPECT_TRUE(textOf("reportContentText").endsWith("or lymphadenopathy."));
    EXPECT_TRUE(textOf("reportImpressionText").startsWith("IMPRESSION:\n7 mm nodule"));
    EXPECT_TRUE(
        waitFor<HtmlDisplay>("reportImpressionText")->html().contains("<b>IMPRESSION:</b>"));
    // Opening the report from the worklist marks the study as reviewed by itself. Waiting for it
    // here matters, because the list is then expected to have dropped the patient.
    WAIT_FOR(server.world()->study("1012")->reviewed);
    checkPictures("report");
    tap("Back");
    waitForScreen("CompletedPatientListView");
    EXPECT_FALSE(shows("Gallo"));

    // Set before the next report is opened, so that one is masked from the start. Each of the
    // three address parts gets a mask of its own.
    app().getSettingsProxy()->setAnonymize(true);
    tap("Hughes, Owen");
    waitForText("signed by: ******");
    EXPECT_EQ(labelText("patNameSpan"), "Demo, Patient");
    EXPECT_EQ(labelText("patDOBSpan"), "******");
    EXPECT_EQ(labelText("refPhysAddrSpan"), "******, ******, ******");
}

TEST_P(ReportScreen, RetriesAndFetchesEachKindOnce)
{
    startSignedIn();
    // The first attempt meets the refused status, the second an answer cut off in mid-XML, and the
    // third goes through. Each failure has its own message.
    server.next(REPORTS, Fault::status(503));
    server.next(REPORTS, Fault::answer("<r><report>"));
    openReport(libraryStudy(Exam::CT));
    waitForText("Server is inaccessible");
    checkPictures("report-failed");
    tap("Retry");
    waitForText("Data error");
    tap("Retry");
    waitForText(NODULE);
    EXPECT_EQ(lastRequest(REPORTS), "GET study/hl7-report/ format=xml nid=1001");
    // Unlike a worklist study, one opened from the library is not marked as reviewed.
    EXPECT_EQ(server.count("reviews"), 0);

    // An answer that is overtaken by a switch is not taken for the other kind.
    server.next(REPORTS, Fault::hold());
    choose("Pathology");
    // Three radiology attempts came before, so the held pathology request is the fourth.
    WAIT_FOR(server.count(REPORTS) == 4);
    choose("Radiology");
    server.release();
    choose("Pathology");
    waitForText(HAMARTOMA);
    EXPECT_EQ(lastRequest(REPORTS), "POST study/hl7-report/ format=xml nid=1001 type=lab");
    choose("Radiology");
    EXPECT_TRUE(shows(NODULE));
    choose("Pathology");
    EXPECT_TRUE(shows(HAMARTOMA));
    // The overtaken pathology answer was dropped and asked for again, which makes five. The later
    // switches show stored reports and add none.
    EXPECT_EQ(server.count(REPORTS), 5);
}

TEST_P(ReportScreen, FaxesTheReportThatWasOnShow)
{
    startSignedIn();
    openReport(libraryStudy(Exam::CT));
    waitForText(NODULE);
    choose("Fax");
    // An empty number is refused on the form, before anything is sent.
    tap("Send");
    EXPECT_TRUE(shows("Enter a fax number."));
    checkPictures("report-fax-form");
    type("Recipient name (optional)", "Dr. A&B");
    sendFax("+1 555 0100");
    waitForText("The report has been faxed to +1 555 0100.");
    EXPECT_EQ(lastRequest(FAX), "GET study/hl7-report-fax accessionNumber=A24001 rfax=+1 555 0100 "
                                "rname=Dr. A&B type=default");
    checkPictures("report-fax-sent");
    tap("Ok");

    server.next(FAX, Fault::hold());
    // An answer without request_success counts as a failed fax, even though it is well formed.
    server.next(FAX, Fault::answer("<r/>"));
    choose("Fax");
    sendFax("42");
    WAIT_FOR(server.count(FAX) == 2);
    // Changes the report on show while the fax is still pending. The retry must still send
    // type=default, the kind chosen when the form was filled in.
    choose("Pathology");
    waitForText(HAMARTOMA);
    // The held request gets no answer, so the minute runs out and the fax ends in a timeout.
    advance(60'000);
    waitForText("Error: Request Timeout");
    checkPictures("report-fax-failed");
    tap("Retry");
    waitForText("Data Error");
    // There is no rname here: the recipient typed for the first fax is not carried over.
    EXPECT_EQ(lastRequest(FAX),
              "GET study/hl7-report-fax accessionNumber=A24001 rfax=42 type=default");
    tap("Cancel");
    EXPECT_TRUE(shows(HAMARTOMA));
}

TEST_P(ReportScreen, LeavingTheFaxFormDoesNotHideAFailedLoad)
{
    startSignedIn();
    openReport(libraryStudy(Exam::CT));
    waitForText(NODULE);
    // The bare error element makes the pathology load fail. Closing the fax form must bring back
    // that message, not the radiology report loaded earlier.
    server.next(REPORTS, Fault::answer("<r><error/></r>"));
    choose("Pathology");
    waitForText("This report is currently unavailable");
    choose("Fax");
    tap("Cancel");
    EXPECT_TRUE(shows("This report is currently unavailable"));
    EXPECT_FALSE(shows(NODULE));
}

TEST_P(ReportScreen, RespectsTheReportRightAndTheFaxRight)
{
    // The study is shared for its images only. The screen refuses the report on its own, which the
    // count of zero requests proves.
    server.world()->study("1005")->sharedWith["11"] = QStringList{"images"};
    startSignedIn();
    openReport(studyWith("A24005"));
    EXPECT_EQ(labelText("globalErrorLabel"), "You have no permissions to view exam report.");
    EXPECT_FALSE(command("Fax"));
    EXPECT_TRUE(command("View Images")->isEnabled());
    EXPECT_FALSE(command("Share")->isEnabled());
    EXPECT_EQ(server.count("hl7-report"), 0);
    // command() left the phone's menu open, and it would cover the screen for the steps that
    // follow.
    closeMenu();

    signOut();
    signIn("basic");
    openReport(libraryStudy("1009"));
    waitForText("Unremarkable exam.");
    EXPECT_FALSE(command("Fax"));
    choose("Share");
    WAIT_FOR(viewType().startsWith("ShareStudyView"));
}

TEST_P(ReportScreen, BindsByOneKeyAndNeverByAnEmptyOne)
{
    // Leaves a library study with an empty accession number, which the last case must not bind to.
    server.world()->study(Exam::US)->accessionNumber.clear();
    startSignedIn();
    const auto found = std::make_shared<FoundStudyInfo>();
    found->studyInstanceUid = "2.25.7701.1002";
    // A search result is replaced by the library's own object when the study instance UID matches.
    openReport(found);
    EXPECT_EQ(screen().mainStudy(), libraryStudy(Exam::MR));

    const StudyPtr stranger = studyWith("A24001");
    // The accession number matches a library study but the node ID does not. The node ID decides,
    // so the study stays as passed in.
    stranger->nodeID = "9";
    openReport(stranger);
    EXPECT_EQ(screen().mainStudy(), stranger);

    openReport(studyWith({}));
    EXPECT_EQ(labelText("globalErrorLabel"), "Error: unknown study unique identifier.");
    EXPECT_TRUE(screen().mainStudy()->patientName.isEmpty());
}

TEST_P(ReportScreen, FollowsAStudyIntoTheLibrary)
{
    startSignedIn();
    openReport(studyWith("A24017"));
    waitForText("Follow-up CT");
    server.world()->study("1017")->ownerIds << "11";
    // Lets the study appear in the library before it is imported, so the screen can be seen in the
    // moving state.
    server.world()->study("1017")->listsUntilImported = 1;
    send(DataNotification::RELOAD_STUDY_AND_COMPARE);
    const StudyPtr moved = libraryStudy("1017");
    // The screen now holds the library's object in place of the one it was opened with, so later
    // changes to the study reach it.
    EXPECT_EQ(screen().mainStudy(), moved);
    EXPECT_EQ(bool(findShown("studyCMoveIndicationGroup")), !isPhone());
    checkPictures("report-moving");
    advance(5000);
    WAIT_FOR(moved->isLoadedOnServer);
    EXPECT_FALSE(findShown("studyCMoveIndicationGroup"));
    // The change of object must not load the report again.
    EXPECT_EQ(server.count("hl7-report"), 1);

    // The command flips the current state, so the expected value is worked out before it is
    // chosen.
    const bool wanted = !moved->reviewed;
    choose("Reviewed");
    WAIT_FOR(server.last("reviews")["reviewed"] == (wanted ? "1" : "0"));
    EXPECT_EQ(moved->reviewed.get(), wanted);
}

TEST_P(ReportScreen, OpensTheImagesASeriesAndAKeyImage)
{
    startSignedIn();
    openReport(libraryStudy(Exam::MR));
    waitForText("No cord compression");
    choose("View Images");
    waitForImages(libraryStudy(Exam::MR));
    tap("Back");
    waitForScreen("ReportView");
    EXPECT_TRUE(shows("No cord compression"));
    EXPECT_EQ(server.count(REPORTS), 1);
    // The miniatures arrive one by one; waiting for the last series keeps the pictures the same
    // from run to run.
    WAIT_FOR(!screen().mainStudy()->seriesLibrary.back()->miniature.isNull());
    checkPictures("report-series");
    if (isPhone()) {
        EXPECT_FALSE(command("Key Images")->isEnabled());
        checkPicture("report-menu");
        choose("Series");
        waitForView("SeriesListViewMini");
    } else {
        // The second cell stands for series 1002-2, which opens on the first panel.
        tap(findAll<SeriesListReportViewRenderer>().at(1));
        waitForView("ViewerViewMaxi");
        EXPECT_EQ(app().dicomLibrary()->getSelectedSerieID("0"), "1002-2");
    }

    openReport(libraryStudy(Exam::CT));
    // The key images load apart from the report, and the steps below need them complete.
    WAIT_FOR(screen().keyImageSeries()->status.get() == Status::COMPLETE);
    waitForText(NODULE);
    if (isPhone()) {
        choose("Key Images");
        waitForView("KeyImagesViewMini");
    } else {
        checkPictures("report-key-images");
        auto* cell = waitFor<KeyImageListRenderer>();
        // Copied before the tap, as the tap leaves the view that owns the cell.
        const QString id = cell->item()->id;
        tap(cell);
        waitForView("ViewerViewMaxi");
        WAIT_FOR(shownImageId() == id);
    }
}

TEST_P(ReportScreen, ShowsHostileMarkupAsHarmlessText)
{
    startSignedIn();
    // The expected text shows the rules: script content is dropped, blank paragraphs at the edges
    // disappear, and unclosed or stray tags do no harm to the words around them.
    server.next(REPORTS,
                reportWith("<p> </p><p><b>Unclosed<script>alert(1)</script></p><p>&nbsp;</p></div>"
                           "<p><img src='file:///etc/hostname'><a href='file:///etc/passwd'>link"
                           "<img src='https://standin.example/beacon'></p><p> </p>"));
    openReport(libraryStudy(Exam::CT));
    // Rich text keeps a placeholder character for each image; it is taken out before comparing.
    EXPECT_EQ(textOf("reportContentText").remove(QChar::ObjectReplacementCharacter),
              "Unclosed\nlink");
    EXPECT_FALSE(shows("IMPRESSION"));
    // A tap must not follow the link, and the remote image must not be requested.
    tap(waitFor<HtmlDisplay>("reportContentText"));
    EXPECT_EQ(server.count("beacon"), 0);
    EXPECT_THAT(browsed, ElementsAre());
}

TEST_P(ReportScreen, LosesNoFindingToALessThanSign)
{
    startSignedIn();
    // A "<" that starts no tag is text, as in "<5 mm" or "<=35%", while real tags and the comment
    // are resolved. The impression gets the fixed heading "IMPRESSION:", whatever its spelling in
    // the source.
    server.next(REPORTS, reportWith("<P>Stenosis < 50% left, > 70% right.</P><!-- draft -->"
                                    "<p>Nodes <5 mm, left<right.<br/>No effusion.</p>"
                                    "<p><b>Impression:</b> EF <=35%. Urgent."));
    openReport(libraryStudy(Exam::CT));
    EXPECT_EQ(textOf("reportContentText"),
              "Stenosis < 50% left, > 70% right.\nNodes <5 mm, left<right.\nNo effusion.");
    EXPECT_EQ(textOf("reportImpressionText"), "IMPRESSION:\nEF <=35%. Urgent.");
}

TEST_P(ReportScreen, ExportsOnlyToWebAddresses)
{
    startSignedIn();
    openReport(libraryStudy(Exam::CT));
    ReportPanel& panel = *screen().mainReportPanel();
    panel.downloadReportAsPDF();
    // The file address is refused, so this download adds nothing. Pathology does not use exportURL
    // but builds its own address, which makes two opened pages out of three calls.
    panel.exportURL = "file:///etc/passwd";
    panel.downloadReportAsPDF();
    panel.setContentType(ContentType::PATHOLOGY_REPORT);
    panel.downloadReportAsPDF();
    // Stops the test on a wrong size, because the lines below index into the list.
    ASSERT_EQ(browsed.size(), 2);
    EXPECT_TRUE(browsed[0].endsWith("/reports/export?n=A24001"));
    EXPECT_TRUE(browsed[1].endsWith("/hl7-report/?nid=1001&type=lab&format=pdf"));
}

TEST_P(ReportScreen, ShowsAPriorReportWithTheMainOne)
{
    startSignedIn();
    openReport(libraryStudy(Exam::CT));
    waitForText(NODULE);
    choose("Prior Reports");
    EXPECT_EQ(listed(), "A24017 A24018");
    checkPictures("prior-reports");
    tap("A24017");
    waitForScreen("ReportView");
    // A phone shows one report at a time, a tablet both side by side.
    if (isPhone())
        tap("Prior");
    waitForText("Follow-up CT");
    // Tapping a panel selects its study, and the commands then act on that one.
    tap(waitFor<HtmlDisplay>("reportContentText", screen().priorReportPanel()));
    EXPECT_EQ(screen().selectedStudy()->accessionNumber.get(), "A24017");
    EXPECT_EQ(shows(NODULE), !isPhone());
    // The prior is fetched by accession number over another path, so this count covers the main
    // report alone.
    EXPECT_EQ(server.count(REPORTS), 1);
    checkPictures("report-with-prior");

    EXPECT_FALSE(command("Reviewed")->isEnabled());
    choose("Pathology");
    waitForText("This report is currently unavailable");
    EXPECT_EQ(lastRequest(REPORTS_BY_ACCESSION),
              "POST study/hl7-report-acc format=xml nid=A24017 type=lab");

    app().getSettingsProxy()->setAnonymize(true);
    choose("Prior Reports");
    waitForText("******");
    EXPECT_FALSE(shows("A24017"));
    // Opening the picker again uses the stored search result.
    EXPECT_EQ(server.count(SEARCH), 1);
    // Leaving the picker without a choice drops the prior shown before and returns to the main
    // report alone.
    tap("Back");
    waitForText(NODULE);
    EXPECT_FALSE(screen().priorReportData());
}

TEST_P(ReportScreen, ThePickerSaysWhyItListsNothing)
{
    startSignedIn();
    openReport(libraryStudy(Exam::US));
    // Three searches follow: one runs into the timeout after a minute, one returns an error
    // status, and one succeeds with nothing to list.
    server.next(SEARCH, Fault::hold());
    server.next(SEARCH, Fault::answer("<r><response><status>error</status></response></r>"));
    choose("Prior Reports");
    waitFor("priorListLoadingGroup");
    WAIT_FOR(server.count(SEARCH) == 1);
    advance(60'000);
    waitForText("The server is inaccessible.");
    tap("Retry");
    waitForText("Data error");
    tap("Retry");
    waitForText("No reports found");
    checkPictures("prior-reports-none");

    openReport(studyWith("A24018"));
    choose("Prior Reports");
    tap("Retry");
    EXPECT_TRUE(shows("Patient ID information missed"));
    // Without a patient id there is nothing to search by, so Retry sends no request and the count
    // stays at three.
    EXPECT_EQ(server.count(SEARCH), 3);
}
