/*
 * Answers requests for study lists, thumbnails, image streams and deletions out of the shared
 * `World`. `studyList` turns each study into XML with its owner, rights and series, and serves
 * both the library and the groups' lent studies. Thumbnails and streams go through
 * `viewableSeries`, which relies on `rightsOf`, so a loan recorded by one request opens the images
 * to later ones. Building a list also changes the world: it moves each importing study a step
 * closer to completion.
 */
#include "LibraryEndpoints.h"

#include "ReportEndpoints.h"
#include "platform/base/Convert.h"

#include <set>

namespace standin {
namespace {

const QString SUB_TYPE = "dicom_study";
constexpr int THUMBNAIL_SIDE = 128;

/// Pairs of an account and a study outside its library that it may see all the same.
struct Loans {
    // Each pair holds the account id first and the study's node id second, the order that
    // `rightsOf` and `lendStudies` both use.
    std::set<std::pair<QString, QString>> studies;
};

// While the study is importing, the series is already listed, but with no images and not loaded,
// whatever it really holds. The window serves as both the current and the maximum one.
QString seriesElement(const Call& call, const Series& series, bool isImporting)
{
    const QString width = numberToText(series.window.width);
    const QString center = numberToText(series.window.center);
    return element("series",
                   {{"id", series.id},
                    {"name", series.description},
                    {"series_number", QString::number(series.number)},
                    {"images_number", QString::number(isImporting ? 0 : series.images.size())},
                    {"first_image", call.request.origin + "/files/thumbnails/" + series.id},
                    {"modality", series.modality},
                    {"series_description", series.description},
                    {"key_images", series.keyImages ? "true" : "false"},
                    {"ww", width},
                    {"wc", center},
                    {"max_ww", width},
                    {"max_wc", center},
                    {"is_loaded", isImporting ? "0" : "1"}});
}

// The first owner stands for all. A study without owners shows its referrer instead, so one of
// these ids must belong to an account of the world, as the result is used unchecked.
QString ownerElement(World& world, const Study& study)
{
    const Account* owner = world.account(study.ownerIds.value(0, study.referrerId));
    return element("owner", {{"uid", owner->id},
                             {"username", owner->userName},
                             {"first_name", owner->firstName},
                             {"last_name", owner->lastName},
                             {"company", owner->company}});
}

QString studyElement(const Call& call, Study& study)
{
    // Counts the lists that still show the import. With 2, the first two lists say "in_progress"
    // with no images, and the third says "complete". The flag is taken before the countdown, so
    // status and series agree within one list.
    const bool isImporting = study.listsUntilImported > 0;
    if (isImporting)
        --study.listsUntilImported;
    QString rights;
    for (const QString& right : rightsOf(call, study))
        rights += leaf("type", right);
    QString series;
    for (const Series& one : study.series)
        series += seriesElement(call, one, isImporting);
    // Empty when the account has no ownership of its own in the study, as with a lent one; the
    // list then calls it "shared".
    const QString ownership = study.ownershipFor(*call.account);
    const QString date = study.when.toString("MM-dd-yyyy");

    return element(
        "study", {},
        leaf("title", study.description) + leaf("uploaded", date) + leaf("created", date) +
            leaf("node_id", study.nodeId) + leaf("study_instance_uid", study.uid) +
            leaf("ownership", ownership.isEmpty() ? "shared" : ownership) +
            ownerElement(call.world, study) + leaf("patient_name", study.patient.name) +
            leaf("patient_id", study.patient.id) +
            leaf("patient_dob", study.patient.birthDate.toString("MM/dd/yyyy")) +
            leaf("modality", study.modality) + leaf("accession_number", study.accessionNumber) +
            leaf("sub_type", SUB_TYPE) + leaf("node_type", "dicom") +
            leaf("has_lab_report", flag(hasPathologyReport(study))) +
            leaf("medical_report",
                 call.request.origin + "/apps/endpoints/study/medical-report/" + study.nodeId) +
            element("study_content", {}, rights) +
            leaf("status", isImporting ? "in_progress" : "complete") +
            element("series_list", {}, series));
}

Reply demoStudies(Call& call)
{
    std::vector<Study*> studies;
    for (Study& study : call.world.studies) {
        if (study.demo)
            studies.push_back(&study);
    }
    return studyList(call, studies);
}

/// The series, if the account may see its images.
const Series* viewableSeries(const Call& call, const QString& seriesId)
{
    // An unknown series and one without the "images" right both end in null, so callers can't tell
    // them apart.
    const Study* study = call.world.studyOfSeries(seriesId);
    return study && rightsOf(call, *study).contains("images") ? call.world.series(seriesId)
                                                              : nullptr;
}

Reply thumbnail(Call& call)
{
    const Series* series = viewableSeries(call, call.tail);
    if (!series || series->images.empty())
        return Reply::failure(404);
    // The middle image stands for the series: index 2 of 5, or 0 of 1. The slice is a copy, so the
    // changes below leave the series as it is.
    Slice slice = series->images[series->images.size() / 2].slice;
    // Fits the longer side into the square. For 512 columns at 0.5 mm and 400 rows at 0.5 mm, the
    // side is 256 mm and the new spacing 2 mm. The view stays centred, so the shorter side gains a
    // margin.
    const double side = std::max(slice.columns * slice.xSpacing, slice.rows * slice.ySpacing);
    slice.columns = slice.rows = THUMBNAIL_SIDE;
    slice.xSpacing = slice.ySpacing = side / THUMBNAIL_SIDE;
    return Reply::bytes(Phantom::jpeg(Phantom::render(slice, series->window)), "image/jpeg");
}

Reply imageStream(Call& call)
{
    // The tail has the form "<series id>/dicom_study"; everything after the first slash must equal
    // the sub-type.
    const QString seriesId = call.tail.section('/', 0, 0);
    const Series* series = viewableSeries(call, seriesId);
    if (!series || call.tail.section('/', 1) != SUB_TYPE)
        return Reply::failure(403, "No such images.");

    Reply reply = Reply::bytes({}, "multipart/x-mixed-replace; boundary=image");
    reply.delay = 150;
    // The records come one by one from this function while the reply is being sent. The check
    // above has proved that the series and its study exist, which `imageRecords` requires.
    reply.stream = imageRecords(call.world, seriesId);
    return reply;
}

Reply deleteStudy(Call& call)
{
    Study* study = call.world.study(call.tail);
    // Adding the two counts makes both removals run, where a logical "or" would skip the second
    // after a success. The study itself stays in the world for its other accounts; only an account
    // found in neither place gets the error.
    if (!study ||
        study->ownerIds.removeAll(call.account->id) + study->sharedWith.remove(call.account->id) ==
            0)
        return Reply::requestError("This study cannot be deleted.");
    return Reply::xml(element("request_success", {{"message", "The study has been deleted."}}));
}

} // namespace

QStringList rightsOf(const Call& call, const Study& study)
{
    // A loan is looked up first and replaces the study's own rights instead of adding to them.
    if (call.world.state<Loans>().studies.contains({call.account->id, study.nodeId}))
        return {"images", "report"};
    return study.rightsFor(*call.account);
}

Reply studyList(const Call& call, const std::vector<Study*>& studies)
{
    QString list;
    for (Study* study : studies)
        list += studyElement(call, *study);
    Reply reply = Reply::xml(element("studies_list", {}, list));
    reply.delay = 300;
    return reply;
}

Reply lendStudies(const Call& call, const std::vector<Study*>& studies)
{
    // The loans must be recorded before the list is built, because the list shows the rights of
    // each study. Lending a study twice changes nothing, as the pairs form a set.
    for (const Study* study : studies)
        call.world.state<Loans>().studies.insert({call.account->id, study->nodeId});
    return studyList(call, studies);
}

std::function<std::optional<QByteArray>()> imageRecords(World& world, const QString& seriesId)
{
    // The function keeps its own copy of the series and the frame id, so it doesn't touch the
    // world while it streams. Both lookups are dereferenced at once: the series must exist.
    return [series = *world.series(seriesId), frame = world.studyOfSeries(seriesId)->uid + ".1",
            next = std::size_t(0)]() mutable -> std::optional<QByteArray> {
        // The position stays at the end, so further calls keep returning nothing.
        if (next == series.images.size())
            return std::nullopt;
        const Image& image = series.images[next++];
        return imageRecord(series, image, frame,
                           Phantom::jpeg(Phantom::render(image.slice, series.window)));
    };
}

QByteArray imageRecord(const Series& series, const Image& image, const QString& frameOfReference,
                       const QByteArray& picture)
{
    QByteArray record = "--image\r\n";
    const auto line = [&](const char* key, const QString& value) {
        // The parentheses matter: without them, adding a character to the `const char*` key would
        // move the pointer instead of joining text.
        record += key + (':' + value.toLatin1()) + "\r\n";
    };
    const Slice& slice = image.slice;
    line("Content-Type", "image/jpeg");
    // Counts the picture alone, without the line break that closes the record.
    line("Content-Length", QString::number(picture.size()));
    line("windowWidth", numberToText(series.window.width));
    line("windowCenter", numberToText(series.window.center));
    line("rows", QString::number(slice.rows));
    line("columns", QString::number(slice.columns));
    line("bitsStored", "16");
    // Without calibration the record carries no spacing, orientation or position, so its reader
    // gets no millimetres to measure with.
    if (series.calibrated) {
        line("xSpacing", numberToText(slice.xSpacing));
        line("ySpacing", numberToText(slice.ySpacing));
        line("imageOrientationPatient", slice.orientation());
        line("imagePositionPatient", slice.position());
        line("frameOfReferenceUID", frameOfReference);
        line("sliceLocation", numberToText(slice.location));
        line("sliceThickness", numberToText(series.sliceThickness));
    }
    if (series.keyImages) {
        line("keyFolder", "1");
        line("isKeyImage", "1");
        line("referencedSeriesId", image.referencedSeriesId);
    }
    line("imageId", image.id);
    return record + picture + "\r\n";
}

void addLibraryEndpoints(Router& router)
{
    router.get("studies/all",
               [](Call& call) { return studyList(call, call.world.libraryOf(*call.account)); });
    router.get("studies/demo", demoStudies);
    router.get("/files/thumbnails/*", thumbnail);
    router.post("study/images/*", imageStream);
    router.get("study/delete/*", deleteStudy);
}

} // namespace standin
