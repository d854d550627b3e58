/*
 * Turns a study list answer into records with their series, and reads the answer to a deletion.
 * For each study, readStudy fills the plain fields and readSeries then checks and reads the
 * series, which take over the study's node id and so need it set. A failure there marks that one
 * study, and the rest of the list is still read. Image counts are limited three times: per series
 * when read, per study as a sum, and over the whole answer when empty slots are made.
 */
#include "services/parsers/library/StudiesInformationParser.h"

#include "platform/base/Convert.h"
#include "records/library/Modality.h"
#include "records/library/SeriesInfo.h"
#include "records/library/StudyInfo.h"
#include "services/date/DateService.h"
#include "services/net/NetServiceRespondVerifier.h"

namespace {

constexpr Word DATA_ERROR{"Data error"};
constexpr Word IN_PROGRESS{"in_progress"};
/// A study that claims more is not believed.
constexpr int MOST_IMAGES_IN_STUDY = 100'000;
/// Bounds the memory that an answer's counts can claim. Series beyond it start without slots,
/// which costs them nothing: an arriving image that finds no slot is appended.
constexpr int MOST_SLOTS_IN_ANSWER = 20'000;

// A count of 5,000,000,000 comes back as 100,001, one over the limit, so that readSeries still
// refuses the study.
int readImageCount(const QString& text)
{
    // Cut to 32 bits, a huge count could pass for a small one.
    return toInt32(
        std::clamp<double>(textToNumber(text), -MOST_IMAGES_IN_STUDY, MOST_IMAGES_IN_STUDY + 1));
}

QStringList readRights(const Xml& content)
{
    // A missing element grants both rights, but one that is present and empty grants none.
    if (!content)
        return {StudyContentType::IMAGES, StudyContentType::REPORT};
    QStringList rights;
    for (const Xml& type : content.children("type"))
        rights << type.text();
    return rights;
}

UserPtr readOwner(const Xml& owner)
{
    if (!owner)
        return nullptr;
    return std::make_shared<User>(User{owner.attribute("uid"), owner.attribute("username"),
                                       owner.attribute("first_name"), owner.attribute("last_name"),
                                       owner.attribute("company")});
}

StudyPtr readStudy(const Xml& element)
{
    // The replacement stands in for a missing element only: an empty title stays empty and does
    // not become "No title".
    const auto text = [&](const char* name, const QString& missing = {}) {
        const Xml child = element.child(name);
        return child ? child.text() : missing;
    };
    auto study = std::make_shared<StudyInfo>();
    study->wasMoved = true;
    study->studyDescription = text("title", "No title");
    study->imageAddress = text("image", "No image");
    study->uploaded = text("uploaded", "No information");
    study->studyDate = text("created", "No information");
    study->examDate = DateService::getDateFromStudyListFormattedString(study->studyDate);
    study->nodeID = text("node_id");
    study->studyInstanceUid = text("study_instance_uid");
    study->ownership = text("ownership");
    // Whatever is not marked as own, a missing ownership included, cannot be edited and has its
    // owner looked up.
    study->editable = study->ownership == Ownership::OWN;
    if (!study->editable)
        study->owner = readOwner(element.child("owner"));
    study->hasLabReport = text("has_lab_report") == "true";
    study->patientName = text("patient_name");
    study->modalities = Modality::parseModalities(text("modality"));
    study->medicalReportLink = text("medical_report");
    study->patientId = text("patient_id");
    study->patientBirthDate = text("patient_dob");
    study->patientDOB =
        DateService::getDateFromString(study->patientBirthDate, DateStringFormat::MM_DD_YYYY);
    study->accessionNumber = text("accession_number");
    study->subType = text("sub_type");
    study->type = text("node_type", StudyType::DICOM);
    study->content = readRights(element.child("study_content"));
    // Only this one status means unfinished; a missing status counts as loaded.
    study->isLoadedOnServer = text("status") != IN_PROGRESS;
    return study;
}

/// Gives the reason when the series cannot be read.
QString readSeries(const Xml& element, StudyInfo& study)
{
    const Xml list = element.child("series_list");
    if (!list)
        return DATA_ERROR;
    // No refusal and a refusal without a text both become an empty string here, and in either case
    // the list is read.
    if (QString refusal = SeriesInformationParser::getErrors(element).value_or("");
        !refusal.isEmpty())
        return refusal;

    SeriesList series = SeriesInformationParser::parse(list, study);
    int total = 0;
    for (const SeriesPtr& one : series) {
        // Negative counts add nothing. The sum cannot overflow, since a series adds at most
        // 100,001 and the loop stops once the limit is passed. Series of 60,000 and 50,000 images
        // make 110,000, which refuses the study.
        total += std::max<int>(one->imagesNum, 0);
        if (total > MOST_IMAGES_IN_STUDY)
            return DATA_ERROR;
    }
    // The study is changed only after all counts have passed, so a refused one does not receive
    // the series read here.
    study.seriesLibrary = std::move(series);
    study.totalImages = total;
    return {};
}

} // namespace

std::optional<QString> StudiesInformationParser::getErrors(const Xml& answer)
{
    return NetServiceRespondVerifier::getErrors(answer, "studies_list", DATA_ERROR);
}

StudyList StudiesInformationParser::parseCommonStudyList(const Xml& answer)
{
    StudyList studies;
    int slotsLeft = MOST_SLOTS_IN_ANSWER;
    for (const Xml& element : answer.child("studies_list").children("study")) {
        const StudyPtr study = readStudy(element);
        const QString failure = readSeries(element, *study);
        // A failed study stays in the list with its plain fields, and carries the reason in
        // loadingInfo.
        study->status = failure.isEmpty() ? Status::COMPLETE : Status::ERROR;
        if (!failure.isEmpty())
            study->loadingInfo = failure;
        // A study gets slots for all of its series or for none, and one that does not fit leaves
        // the budget to later ones. Of studies with 15,000, 8,000 and 5,000 images, the first and
        // third get slots and use up the 20,000.
        if (study->totalImages <= slotsLeft) {
            slotsLeft -= study->totalImages;
            for (const SeriesPtr& series : study->seriesLibrary)
                series->makeEmptySlots(study->subType);
        }
        studies.push_back(study);
    }
    return studies;
}

std::optional<QString> SeriesInformationParser::getErrors(const Xml& study)
{
    const Xml refusal = study.child("auth_error");
    // The text may be empty, so a result that is set shows only that the element was there.
    return refusal ? std::optional(refusal.attribute("error")) : std::nullopt;
}

SeriesList SeriesInformationParser::parse(const Xml& seriesList, const StudyInfo& study)
{
    SeriesList list;
    for (const Xml& element : seriesList.children("series")) {
        const auto series = std::make_shared<SeriesInfo>();
        series->parentStudyNodeID = study.nodeID;
        series->id = element.attribute("id");
        series->name = element.attribute("name");
        series->number = element.attribute("series_number");
        series->imagesNum = readImageCount(element.attribute("images_number"));
        series->miniatureAddress = element.attribute("first_image");
        series->modality = element.attribute("modality");
        series->description = element.attribute("series_description");
        // Needs an explicit "true", unlike is_loaded below, where a missing attribute counts as
        // loaded.
        series->keyImages = element.attribute("key_images") == "true";
        series->thumbDefWW = textToNumber(element.attribute("ww"));
        series->thumbDefWC = textToNumber(element.attribute("wc"));
        series->thumbOrigWW = textToNumber(element.attribute("max_ww"));
        series->thumbOrigWC = textToNumber(element.attribute("max_wc"));
        // Either sign is enough to make the series unfinished: is_loaded of "0", or the status
        // in_progress.
        series->isLoadedOnServer =
            element.attribute("is_loaded") != "0" && element.attribute("status") != IN_PROGRESS;
        list.push_back(series);
    }
    return list;
}

std::optional<QString> StudyDeletingResponseParser::getErrors(const Xml& answer)
{
    const Xml refusal = answer.child("request_error");
    const Xml denial = answer.child("auth_error");
    // Success needs its own element and neither kind of refusal; an empty `request_error` beside
    // `request_success` is still a failure.
    if (!refusal && !denial && answer.child("request_success"))
        return std::nullopt;
    // This endpoint may put its message on an element of its own.
    for (const QString& text :
         {refusal.attribute("message"), answer.child("error").attribute("message"),
          denial.attribute("error")}) {
        // The first text that is not empty wins: a `request_error` without a message and an
        // `error` saying "Locked" give "Locked".
        if (!text.isEmpty())
            return text;
    }
    // Reached when no element carries a text, so that a failure is never reported with an empty
    // one.
    return "Content error.";
}

QString StudyDeletingResponseParser::getSuccessMessage(const Xml& answer)
{
    return answer.child("request_success").attribute("message");
}
