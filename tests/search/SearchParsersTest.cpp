/*
 * Feeds XML to the search parsers and compares the errors and records that come out, with no
 * server or view involved. The error checks run through XmlAnswer, which also reports malformed
 * XML, while the page parsers receive a ready document. The last test covers the page numbers
 * derived from a result's totals, including totals that make no sense.
 */
#include "services/parsers/search/SearchParsers.h"
#include "records/search/FoundStudyInfo.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "support/Values.h"
#include "support/Wait.h"

namespace {

// A refusal in auth_error wins even when a response is present, whereas a request_error without a
// message gives way to one for a search or a move. A move does not pass on the text of a
// request_error. The fallback texts differ by a full stop, "Data error." against "Data error", and
// are compared exactly.
TEST(SearchParsers, RecogniseRefusalsAndMissingData)
{
    const QString malformed = XmlAnswer::MALFORMED;
    // The errors of the group list, the server list, a search, a move and a status report.
    const std::pair<QString, QStringList> cases[] = {
        {"<groups/><servers/><response/><status_report/>", {"", "", "", "", ""}},
        {"<auth_error error='No'/><groups/><response/>", {"No", "No", "No", "No", "No"}},
        {"<request_error message='Bad'/>", {"Bad", "Bad", "Bad", "Data error", "Bad"}},
        {"<auth_error error=''/>",
         {"Data error.", "Data error.", "Data error", "Data error", "Data error."}},
        {"<request_error/><response/>", {"Data error.", "Data error.", "", "", "Data error."}},
        {"<open>", QStringList(5, malformed)},
    };
    // The children are wrapped in a root element here, so "<open>" leaves an unclosed tag and each
    // check reports malformed XML.
    for (const auto& [children, expected] : cases) {
        QStringList errors;
        for (const auto check :
             {QRGroupParser::getErrors, ServersListParser::getErrors, StudiesListParser::getErrors,
              MoveResponseParser::getErrors, StatusReportParser::getErrors})
            errors << XmlAnswer("<r>" + children + "</r>", check).error;
        EXPECT_EQ(errors, expected) << children;
    }
}

TEST(SearchParsers, ReadAPageOfStudies)
{
    const Xml reply = xml(R"(<r><response>
        <status>warning</status><message>Slow</message><page>x</page><total_results>45</total_results>
        <results>
          <item><server_id>s</server_id><accession_number>A1</accession_number>
            <study_instance_uid>1.2</study_instance_uid><patient_id>7</patient_id>
            <patient_name>Doe, John</patient_name><patient_birth_date>07-04-1950</patient_birth_date>
            <study_date>02-30-2024</study_date><referring_physican_name>Grey</referring_physican_name>
            <modalities>CT/MR</modalities><study_description>Chest</study_description></item>
          <item><patient_birth_date>7/4/1950</patient_birth_date></item>
        </results></response></r>)");
    const StudiesResponseData page = StudiesListParser::parse(reply);
    EXPECT_EQ(page.status + page.message, "warningSlow");
    // A page that is not a number is read as 0.
    EXPECT_EQ(page.currentPage, 0);
    EXPECT_EQ(page.totalItems, 45);
    ASSERT_EQ(page.foundStudies().size(), 2u);
    const StudyInfo& full = *page.studiesList[0];
    EXPECT_EQ((QStringList{full.serverID, full.accessionNumber, full.studyInstanceUid,
                           full.patientId, full.patientFirstName, full.referringPhysicianName,
                           full.modality, full.studyDescription}),
              (QStringList{"s", "A1", "1.2", "7", "John", "Grey", "CT", "Chest"}));
    EXPECT_EQ(present(full.patientDOB).date(), QDate(1950, 7, 4));
    // Dates are read month first and roll over: February 2024 has 29 days, so day 30 becomes March
    // 1.
    EXPECT_EQ(present(full.examDate).date(), QDate(2024, 3, 1));
    const StudyInfo& sparse = *page.studiesList[1];
    // Slashes are not the expected separator, so the raw text is kept but no date is derived from
    // it.
    EXPECT_EQ(sparse.patientBirthDate, "7/4/1950");
    EXPECT_FALSE(sparse.patientDOB);
    EXPECT_TRUE(sparse.modalities.isEmpty());

    // The same reply read this way fills studiesList alone, with no found studies and no exam
    // date.
    const StudiesResponseData plain = StudiesListParser::parseToSI(reply);
    EXPECT_TRUE(plain.foundStudies().empty());
    EXPECT_FALSE(plain.studiesList[0]->examDate);
}

TEST(SearchParsers, AnAbsurdTotalListsABoundedNumberOfPages)
{
    // 41 items at 20 to a page need three pages, the last holding a single item. A negative total
    // gives none, and a huge one is capped so that the list cannot exhaust memory.
    EXPECT_EQ((StudiesResponseData{.itemsPerPage = 20, .totalItems = 41}.pageNumbers()),
              (std::vector{1, 2, 3}));
    EXPECT_TRUE((StudiesResponseData{.itemsPerPage = 20, .totalItems = -5}.pageNumbers().empty()));
    EXPECT_LE((StudiesResponseData{.totalItems = INT_MAX}.pageNumbers().size()), 10000u);
}

} // namespace
