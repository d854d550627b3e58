// An XML answer of the server. The first byte chooses the kind of request that it answers; it is
// then read as the client reads that answer: its errors first, and its content only if it has none.

#include "records/reports/ReportData.h"
#include "services/net/NetServiceRespondVerifier.h"
#include "services/parsers/forms/OrderExamParsers.h"
#include "services/parsers/forms/RegisterParsers.h"
#include "services/parsers/groups/GroupsParser.h"
#include "services/parsers/library/StudiesInformationParser.h"
#include "services/parsers/reports/ReportParsers.h"
#include "services/parsers/search/SearchParsers.h"
#include "services/parsers/share/SharingParsers.h"
#include "services/parsers/share/UserNameListParser.h"
#include "services/parsers/signin/ForgotPasswordParser.h"
#include "services/parsers/signin/LoginInformationParser.h"
#include "services/webforms/WebForm.h"

#include <functional>

namespace {

using Errors = std::function<std::optional<QString>(const Xml&)>;
using Content = std::function<void(const Xml&)>;

// Parses the text afresh on each call, so one input can be tried on several pairs of parsers. The
// content parser runs only when reading did not fail, and whatever it returns is dropped.
void answer(const QString& text, const Errors& errors, const Content& content)
{
    const XmlAnswer read(text, errors);
    if (!read.failed())
        content(read.root);
}

void groups(const QString& text)
{
    // GroupsParser reports "no error" as an empty string, while answer expects an empty optional,
    // so the result is converted here.
    const auto errors = [](const Xml& root) -> std::optional<QString> {
        const QString error = GroupsParser::getErrors(root);
        return error.isEmpty() ? std::nullopt : std::optional(error);
    };
    answer(text, errors, [](const Xml& root) {
        (void)GroupsParser::getReqSuccesMessage(root);
        (void)GroupsParser::parse(root);
        if (root.child("group"))
            (void)GroupsParser::parseBaseGroupInformation(root);
    });
    // This parser takes the raw text and runs even if the reading above failed. A
    // std::invalid_argument counts as an ordinary refusal; another exception would escape and end
    // the run as a crash.
    try {
        (void)GroupsParser::parseSessionData(text);
    } catch (const std::invalid_argument&) {
    }
}

void orderForm(const QString& text)
{
    answer(text, OrderExamFormDataParser::getOEFormErrors, [](const Xml& root) {
        WFWrapperVO form(root.child("form"));
        form.validate();
        (void)form.collectData();
        form.reset();
    });
    // The same text is read again as the reply to a submission, with that reply's own error check,
    // whatever came of it as a form.
    answer(text, OrderExamFormDataParser::getOESubmissionErrors,
           OrderExamFormDataParser::getOESubmissionSuccessMessage);
}

// Tries five answers on one text. Each has its own error check, so a failure in one does not keep
// the others from running.
void decisionSupport(const QString& text)
{
    answer(text, DSNModalityParser::getErrors, [](const Xml& root) {
        (void)DSNModalityParser::getDSN(root);
        (void)DSNModalityParser::getModalities(root);
    });
    answer(text, BodyAreaListParser::getErrors, BodyAreaListParser::parse);
    answer(text, ProcedureListParser::getErrors, ProcedureListParser::parse);
    answer(text, IndicationListParser::getErrors, IndicationListParser::parse);
    answer(text, ScoreParser::getErrors, [](const Xml& root) {
        (void)ScoreParser::getRequestedExams(root);
        (void)ScoreParser::getAlternateExams(root);
    });
}

void signUp(const QString& text)
{
    // No error check comes first here: all four readers run on any text that parses, so the error
    // reader and the success reader see the same root.
    if (const auto root = Xml::parse(text)) {
        (void)RegisterInformationParser::parse(*root);
        (void)RegisterSubmitInformationRarser::getRegisterError(*root);
        (void)RegisterSubmitInformationRarser::getRegisterSuccess(*root);
        (void)RegisterSubmitInformationRarser::getFormErrorsList(*root);
    }
}

void signIn(const QString& text)
{
    if (const auto root = Xml::parse(text))
        (void)LoginInformationParser(*root);
    answer(text, ForgotPasswordParser::getErrors, ForgotPasswordParser::getSuccessMessage);
}

void library(const QString& text)
{
    answer(text, StudiesInformationParser::getErrors,
           StudiesInformationParser::parseCommonStudyList);
    answer(text, StudyDeletingResponseParser::getErrors,
           StudyDeletingResponseParser::getSuccessMessage);
}

void reports(const QString& text)
{
    answer(text, HL7ReportParser::getErrors, [](const Xml& root) {
        // A demonstration shows the report with its signatures masked.
        if (const auto report = HL7ReportParser::getReportData(root)) {
            report->setAnonymized(true);
            (void)report->reportContent();
            (void)report->reportImpressionContent();
        }
    });
    // Here the masking works on the raw text before it is parsed, so it also meets text that is no
    // XML. The error check and the HTML reader then see its output.
    answer(HL7ReportParser::anonymizeAnswer(text), HL7ReportParser::getErrors,
           HL7ReportParser::getHTMLFormatedReport);
    answer(text, FaxReportParser::getErrors, FaxReportParser::getSuccessMessage);
}

void search(const QString& text)
{
    answer(text, QRGroupParser::getErrors, QRGroupParser::parse);
    answer(text, ServersListParser::getErrors, ServersListParser::parse);
    answer(text, StudiesListParser::getErrors, [](const Xml& root) {
        (void)StudiesListParser::parse(root);
        (void)StudiesListParser::parseToSI(root);
    });
    answer(text, MoveResponseParser::getErrors, MoveResponseParser::parse);
    answer(text, StatusReportParser::getErrors, StatusReportParser::parse);
}

void sharing(const QString& text)
{
    answer(text, SharedUsersListParser::getErrors, [](const Xml& root) {
        (void)SharedUsersListParser::parse(root);
        (void)SharedUsersListParser::getFailedAccounts(root);
    });
    answer(text, GuestServiceParser::getAddGuestErrors, GuestServiceParser::requiresInfo);
    answer(text, UserNameListParser::getErrors, UserNameListParser::parse);
}

// The first byte picks an entry by its remainder, so the order and the number of entries both
// matter to saved inputs. With nine entries byte 14 gives 14 % 9 = 5, groups; a tenth entry would
// turn it into 4, sharing.
constexpr void (*KINDS[])(const QString&) = {
    library, signIn, reports, search, sharing, groups, orderForm, decisionSupport, signUp,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input has no first byte to choose by, and size - 1 would wrap round to a huge
    // length.
    if (size == 0)
        return 0;
    // The bytes carry no terminating zero, so the length is passed along. Invalid UTF-8 becomes
    // replacement characters, and an input of one byte gives an empty text.
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    KINDS[data[0] % std::size(KINDS)](text);
    return 0;
}
