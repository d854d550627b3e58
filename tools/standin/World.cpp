#include "World.h"

#include <QCryptographicHash>

#include <algorithm>

namespace standin {
namespace {

// Gives the first record whose member equals the value, or null. The pointer leads into the
// container itself: those into the deques survive additions at the end, but those into a study's
// series or a series' images may not.
template <class Range, class Record>
Record* find(Range& range, QString Record::*key, const QString& value)
{
    const auto found = std::ranges::find(range, value, key);
    return found == range.end() ? nullptr : &*found;
}

} // namespace

QString Account::passwordDigest() const
{
    // Hex digits come out in lower case, the form that signIn compares with.
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex();
}

QString Study::ownershipFor(const Account& account) const
{
    // The first match wins: a demo study that the account owns is "own", and one shared with it is
    // "shared".
    if (ownerIds.contains(account.id))
        return "own";
    if (sharedWith.contains(account.id))
        return "shared";
    return demo ? "demo" : "";
}

QStringList Study::rightsFor(const Account& account) const
{
    // A demo study grants both rights to everyone, even where sharedWith lists fewer. An account
    // without any share gets an empty list.
    if (demo || ownerIds.contains(account.id))
        return {"images", "report"};
    return sharedWith.value(account.id);
}

World::World(const QDateTime& now) : now(now)
{
    populate();
}

Account* World::account(const QString& id)
{
    return find(accounts, &Account::id, id);
}

Account* World::accountNamed(const QString& userName)
{
    return find(accounts, &Account::userName, userName);
}

Study* World::study(const QString& nodeId)
{
    return find(studies, &Study::nodeId, nodeId);
}

Study* World::studyByUid(const QString& uid)
{
    return find(studies, &Study::uid, uid);
}

Study* World::studyByAccession(const QString& accessionNumber)
{
    return find(studies, &Study::accessionNumber, accessionNumber);
}

// A series id is its study's node id, "-" and a number; an image id extends its series' likewise.
Study* World::studyOfSeries(const QString& seriesId)
{
    return study(seriesId.section('-', 0, 0));
}

Series* World::series(const QString& seriesId)
{
    Study* parent = studyOfSeries(seriesId);
    return parent ? find(parent->series, &Series::id, seriesId) : nullptr;
}

const Image* World::image(const QString& imageId)
{
    // For "1001-2-3" this takes "1001-2", and studyOfSeries then takes "1001" from that. A missing
    // parent at either level ends in null.
    Series* parent = series(imageId.section('-', 0, 1));
    return parent ? find(parent->images, &Image::id, imageId) : nullptr;
}

std::vector<Study*> World::libraryOf(const Account& account)
{
    std::vector<Study*> library;
    // Demo studies are left out unless they are also owned or shared.
    for (Study& study : studies)
        if (study.ownerIds.contains(account.id) || study.sharedWith.contains(account.id))
            library.push_back(&study);
    return library;
}

Study& World::addStudy(const Patient& patient, const QString& description, const QDateTime& when,
                       const QString& referrerId)
{
    // The first study gets node id "1001" and accession number "A24001". The counter only grows,
    // so numbers are not reused even if a study is removed.
    const int serial = ++_studiesMade;
    Study& study = studies.emplace_back();
    study.nodeId = QString::number(1000 + serial);
    study.uid = "2.25.7701." + study.nodeId;
    study.accessionNumber = "A" + QString::number(24000 + serial);
    study.patient = patient;
    study.description = description;
    // Takes "CT" from "CT Chest". Anything but CT, MR or US is later given radiographs.
    study.modality = description.left(2);
    study.when = when;
    study.referrerId = referrerId;
    // Age is tested before modality, so an ultrasound more than 365 days old lies in "vault", and
    // its facility is then the hospital, not the clinic.
    study.archiveId = when.daysTo(now) > 365 ? "vault" : study.modality == "US" ? "clinic" : "pacs";
    study.facility = study.archiveId == "clinic" ? "Riverside Clinic" : "Northfield Hospital";
    // A future exam must stay without series, since that is how isScheduled() recognises it.
    if (when <= now)
        addUsualSeries(study);
    return study;
}

Series& World::addSeries(Study& study, const QString& description, Slice first, int count,
                         double step)
{
    // The reference stays good only until another series is added to the study, because a vector
    // may move its elements.
    Series& series = study.series.emplace_back();
    // Read after the insertion, so numbering begins at 1.
    series.number = int(study.series.size());
    series.id = study.nodeId + "-" + QString::number(series.number);
    series.description = description;
    series.modality = study.modality;
    series.window = Phantom::defaultWindow(first.look);
    // A negative step only sets the direction of travel; the thickness is its size.
    series.sliceThickness = std::abs(step);
    series.calibrated = first.look != Look::Ultrasound;
    // `first` is a copy that moves along as the slices are made. A chest CT starts at 68 with step
    // -6, so its 24 axial slices run 68, 62 and so on down to -70.
    for (int i = 1; i <= count; ++i, first.location += step)
        series.images.push_back({series.id + "-" + QString::number(i), first, {}});
    return series;
}

void World::addUsualSeries(Study& study)
{
    using enum Look;
    using enum Plane;
    if (study.modality == "CT") {
        const double top = study.description.contains("Chest") ? 68 : -40;
        addSeries(study, "Axial 6 mm", {Ct, Axial, top}, 24, -6);
        addSeries(study, "Coronal", {Ct, Coronal, -24}, 12, 6);
        addSeries(study, "Sagittal", {Ct, Sagittal, -10}, 10, 8);
        addSeries(study, "Coronal thick", {Ct, Coronal, 4, 512, 400, 0.78125, 1}, 6, 10);
    } else if (study.modality == "MR") {
        addSeries(study, "T2 sagittal", {MrT2, Sagittal, 0}, 8, 4);
        addSeries(study, "T1 axial", {MrT1, Axial, -50}, 16, -7);
        addSeries(study, "T2 coronal", {MrT2, Coronal, 10}, 8, 6);
    } else if (study.modality == "US") {
        addSeries(study, "Liver sweep", {Ultrasound, Axial, -48, 640, 480, 0.38, 0.38}, 16, -1.5);
    } else {
        addSeries(study, "PA", {Radiograph, Coronal, 0, 1024, 1024, 0.39, 0.39}, 1, 0);
        addSeries(study, "Lateral", {Radiograph, Sagittal, 0, 1024, 1024, 0.39, 0.39}, 1, 0);
    }
}

} // namespace standin
