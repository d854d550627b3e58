/*
 * Turns the answers of the order form and of decision support into error texts and records. The
 * checks and the readers are separate: a reader reports no failure itself and gives an empty text
 * or list when its element is missing. The matching error check therefore has to come first, or a
 * refused request looks like one that found nothing. The decision support checks share stepErrors,
 * while the two order form checks use NetServiceRespondVerifier.
 */
#include "services/parsers/forms/OrderExamParsers.h"

#include "platform/base/Convert.h"
#include "services/net/NetServiceRespondVerifier.h"

#include <algorithm>

namespace {

constexpr Word CONTENT_ERROR{"Content error."};

/// Here `request_error` comes before `auth_error`, unlike in every other answer.
std::optional<QString> stepErrors(const Xml& answer, const QString& content)
{
    for (const auto& [child, attribute] :
         {std::pair{"request_error", "message"}, {"auth_error", "error"}}) {
        // An error element with an empty text is passed over. The answer then passes if its
        // content element is there, and otherwise gives CONTENT_ERROR.
        if (const QString text = answer.child(child).attribute(attribute); !text.isEmpty())
            return text;
    }
    return answer.child(content) ? std::nullopt : std::optional<QString>(CONTENT_ERROR);
}

// Reads a list whose entries carry just an id and a name; `name` is the tag of one entry.
template <class Choice>
std::vector<Choice> choices(const Xml& list, const QString& name)
{
    std::vector<Choice> found;
    for (const Xml& choice : list.children(name))
        found.push_back({{choice.attribute("id"), choice.attribute("name")}});
    return found;
}

std::vector<DSExamVO> exams(const Xml& answer, const QString& listName)
{
    std::vector<DSExamVO> found;
    // The list element may occur more than once, and the exams of all of them are joined in
    // document order: lists of one and two exams give three.
    for (const Xml& list : answer.child("score").children(listName)) {
        for (const Xml& exam : list.children("exam")) {
            // The values are matched to the fields of DSExamVO by position, so a change of order
            // there must be repeated here.
            found.push_back({exam.attribute("exam_id"), exam.attribute("exam_name"),
                             textToNumber(exam.attribute("score")), exam.attribute("cpt_code")});
        }
    }
    return found;
}

} // namespace

std::optional<QString> OrderExamFormDataParser::getOEFormErrors(const Xml& answer)
{
    return NetServiceRespondVerifier::getErrors(answer, "form", CONTENT_ERROR);
}

std::optional<QString> OrderExamFormDataParser::getOESubmissionErrors(const Xml& answer)
{
    return NetServiceRespondVerifier::getErrors(answer, "request_success", CONTENT_ERROR);
}

QString OrderExamFormDataParser::getOESubmissionSuccessMessage(const Xml& answer)
{
    return answer.child("request_success").attribute("message");
}

std::optional<QString> DSNModalityParser::getErrors(const Xml& answer)
{
    const auto error = stepErrors(answer, "dsn");
    // Both parts are required. The first call has already looked for the error elements, so the
    // second adds only the test for the modalities: an answer with a dsn alone gives
    // CONTENT_ERROR.
    return error ? error : stepErrors(answer, "modalities");
}

QString DSNModalityParser::getDSN(const Xml& answer)
{
    return answer.child("dsn").attribute("value");
}

std::vector<DSModalityVO> DSNModalityParser::getModalities(const Xml& answer)
{
    return choices<DSModalityVO>(answer.child("modalities"), "modality");
}

std::optional<QString> BodyAreaListParser::getErrors(const Xml& answer)
{
    return stepErrors(answer, "body_areas");
}

std::vector<DSBodyAreaVO> BodyAreaListParser::parse(const Xml& answer)
{
    return choices<DSBodyAreaVO>(answer.child("body_areas"), "body_area");
}

std::optional<QString> ProcedureListParser::getErrors(const Xml& answer)
{
    return stepErrors(answer, "procedures");
}

std::vector<DSProcedureVO> ProcedureListParser::parse(const Xml& answer)
{
    return choices<DSProcedureVO>(answer.child("procedures"), "procedure");
}

std::optional<QString> IndicationListParser::getErrors(const Xml& answer)
{
    return stepErrors(answer, "indications");
}

DSIndications IndicationListParser::parse(const Xml& answer)
{
    DSIndications groups;
    for (const Xml& element : answer.child("indications").children("indication")) {
        const auto indication = std::make_shared<DSIndicationVO>();
        indication->id = element.attribute("id");
        indication->name = element.attribute("name");
        indication->scenario_predicate = element.attribute("scenario_predicate");
        indication->scenario_source = element.attribute("scenario_source");

        // Groups by source without regard to case, then by exact predicate. Sources "Local" and
        // "local" with the predicate "Pain" share one item, while "pain" would start another. The
        // record itself keeps the source as it was sent.
        auto& group = groups[indication->scenario_source.toLower()];
        // A search in sequence keeps the predicates in the order in which they first appear.
        auto item =
            std::ranges::find(group, indication->scenario_predicate, &DSIndicationListItem::name);
        if (item == group.end())
            item = group.insert(item, {indication->scenario_predicate});
        item->list.push_back(indication);
    }
    return groups;
}

std::optional<QString> ScoreParser::getErrors(const Xml& answer)
{
    return stepErrors(answer, "score");
}

std::vector<DSExamVO> ScoreParser::getRequestedExams(const Xml& answer)
{
    // The tag is singular here and plural for the alternates, but both name the list around the
    // `exam` elements.
    return exams(answer, "requested_exam");
}

std::vector<DSExamVO> ScoreParser::getAlternateExams(const Xml& answer)
{
    return exams(answer, "alternate_exams");
}
