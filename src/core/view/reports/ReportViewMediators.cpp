/*
 * Runs the report screen and the picker of a prior report, which replace each other in the
 * navigation. The report mediator swaps the study in the screen's report data for the library's
 * copy and derives the key images and the series list from it, again when the library changes. A
 * request for prior reports hands the report data to the picker. The picker searches through
 * RPProxy and gives the data back in a ReportPair, with the chosen prior or with none. The Mini
 * classes steer the same flow to their own screens through virtual methods.
 */
#include "core/view/reports/ReportViewMediators.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/model/core/ApplicationBuildProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/reports/RPProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "records/core/AppBuild.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/reports/FRPCData.h"
#include "records/reports/ReportViewData.h"
#include "records/sharing/OpenShareStudyInstruction.h"
#include "records/worklists/StudyReviewedFlagInstruction.h"
#include "services/help/DLService.h"
#include "views/reports/ReportViews.h"
#include "views/reports/SelectPriorReportViews.h"

namespace {

/// By the first of three keys that the study has, and by no other. The last match wins.
StudyPtr libraryCopyOf(const StudyInfo& study)
{
    // The return ends the loop at the first key that is not empty. A study with node id "7" is
    // looked up by "7" alone, even if its accession number would have found a match.
    for (const auto key :
         {&StudyInfo::nodeID, &StudyInfo::studyInstanceUid, &StudyInfo::accessionNumber}) {
        if ((study.*key).isEmpty())
            continue;
        // Held by one reference, because rbegin() and rend() must come from the same list. The
        // reversed copy makes a search from the front meet the last match first.
        const StudyList& studies = app().dicomLibrary()->getUnfilteredStudyList();
        return DLService::findBy(StudyList(studies.rbegin(), studies.rend()), key,
                                 (study.*key).get());
    }
    return nullptr;
}

bool needsLoading(const SeriesInfo& series)
{
    const QString status = series.status;
    // A complete series can still be short of images: 3 loaded of 5 asks for loading, 5 of 5 does
    // not. Statuses not named in this function give false, so no second request goes out for them.
    if (status == Status::COMPLETE)
        return series.loadedImagesInfoList->size() < series.imagesNum;
    return status == Status::NOT_LOADED || status == Status::ERROR || status == Status::STOPPED;
}

} // namespace

ReportViewMaxiMediator::ReportViewMaxiMediator(View* screen, Word name)
    : ViewMediatorBase2(name, screen), _screen(viewAs<IReportView>())
{
    // Refused at construction, so the other methods can use _screen without a null test.
    if (!_screen)
        throw std::invalid_argument("viewComponent should to implement IReportView");
}

void ReportViewMaxiMediator::onRegister()
{
    ViewMediatorBase2::onRegister();
    applyDemoSetting();
    const AccessesModelProxy* accesses = app().getAccessesProxy();
    _screen->setAddresses({.reportURLByAccNum = accesses->hl7ReportByAccNumAddress(),
                           .reportURLById = accesses->hl7ReportAddress(),
                           .faxServiceURL = accesses->reportFaxURL(),
                           .exportURL = accesses->reportExportByAccNumAddress()});
    _screen->setFaxEnabled(app().getApplicationBuildProxy()->faxEnabled);
    passOnActions();

    using namespace DICOMLibraryNotification;
    listen(STUDY_LIST_CHANGED, [this] { updateStudyInfo(); });
    listen(STUDY_LIST_UPDATED, [this] { updateStudyInfo(); });
    for (const auto notification : {SERIES_LIST_UPDATED, STUDY_UPDATED}) {
        listen(notification, [this](const StudyPtr& study) {
            // The main study is looked up at each notification, not captured, because
            // updateStudyInfo() can put another object in its place.
            if (study && study->nodeID.get() == mainStudy()->nodeID.get())
                updateImagesList();
        });
    }

    // Runs before the test below, so that wasMoved and reviewed are read from the library's copy
    // when there is one. A study with either flag set sends nothing.
    updateStudyInfo();
    if (!mainStudy()->wasMoved && !mainStudy()->reviewed)
        setReviewed(true);
}

void ReportViewMaxiMediator::passOnActions()
{
    using namespace ViewNotification;
    on(view(), ViewEvent::REVIEWED, [this](bool reviewed) { setReviewed(reviewed); });
    on(view(), ViewEvent::SHARE_REQUEST, [](const StudyPtr& study) {
        sendNotification(OPEN_SHARE_STUDY, {study, StudySharingType::REPORT});
    });
    // The screen is replaced, not covered, so its report data has to travel with the picker to
    // survive. pickerClass() is virtual and picks the layout's own picker.
    on(view(), ViewEvent::GET_PRIOR_REPORTS,
       [this] { Navigation::replace(pickerClass(), _screen->reportData()); });
    // Three handlers share the VIEW event, and the type of what was chosen decides which
    // notification goes out.
    on(view(), ViewEvent::VIEW, [](const StudyPtr& study) { sendNotification(VIEW_STUDY, study); });
    on(view(), ViewEvent::VIEW,
       [](const SeriesPtr& series) { sendNotification(VIEW_SERIES, series); });
    on(view(), ViewEvent::VIEW,
       [](const ImagePtr& image) { sendNotification(VIEW_KEY_IMAGE, image); });
}

ViewClass ReportViewMaxiMediator::pickerClass() const
{
    return viewClass<SelectPriorReportViewMaxi>();
}

StudyPtr ReportViewMaxiMediator::mainStudy() const
{
    // Read through the screen at each call, so it gives the current study. The report data must
    // not be null.
    return _screen->reportData()->study;
}

void ReportViewMaxiMediator::setReviewed(bool reviewed) const
{
    sendNotification(DataNotification::SET_STUDY_REVIEWED_FLAG,
                     {mainStudy()->accessionNumber, reviewed});
}

void ReportViewMaxiMediator::updateStudyInfo()
{
    // Without a copy in the library, the study that came with the screen stays and the image lists
    // are left alone.
    if (const StudyPtr copy = libraryCopyOf(*mainStudy())) {
        // Set before updateImagesList(), which reads the study back through mainStudy().
        _screen->reportData()->study = copy;
        updateImagesList();
    }
}

void ReportViewMaxiMediator::updateImagesList()
{
    const StudyPtr study = mainStudy();
    // A study that was not moved shows neither list, and no images are requested for it.
    if (!study->wasMoved) {
        _screen->setSeriesListData(nullptr);
        _screen->setKeyImageSeries(nullptr);
        return;
    }
    const SeriesPtr keyImages =
        AppData::keyImagesEnabled ? DLService::findKeyImageSeries(study->seriesLibrary) : nullptr;
    // Library updates can come often for the same series. Comparing the pointers means the series
    // is set, and its images requested, only when it has changed.
    if (keyImages != _screen->keyImageSeries()) {
        _screen->setKeyImageSeries(keyImages);
        if (keyImages && needsLoading(*keyImages))
            sendNotification(DataNotification::LOAD_IMAGES, {study->nodeID, keyImages->id});
    }
    // With key images found, Maxi leaves the series list alone while Mini fills it too. Without
    // them, or with key images disabled, both fill it.
    if (!keyImages || listsSeriesBesideKeyImages())
        _screen->setSeriesListData(DLService::createSeriesListFromSource(study->seriesLibrary));
}

void ReportViewMiniMediator::onRegister()
{
    ReportViewMaxiMediator::onRegister();
    // The series is read when the user asks, so it is the one the latest update has set.
    on(view(), ViewEvent::VIEW_IMAGES, [this] {
        sendNotification(ViewNotification::OPEN_KEY_IMAGES_VIEW, _screen->keyImageSeries());
    });
    on(view(), ViewEvent::VIEW_SERIES,
       [this] { sendNotification(ViewNotification::OPEN_SERIES_LIST_VIEW, mainStudy()); });
}

ViewClass ReportViewMiniMediator::pickerClass() const
{
    return viewClass<SelectPriorReportViewMini>();
}

SelectPriorReportViewMaxiMediator::SelectPriorReportViewMaxiMediator(View* screen, Word name)
    : ViewMediatorBase2(name, screen), _screen(viewAs<IPriorListView>())
{
    if (!_screen)
        throw std::invalid_argument("viewComponent should implement IPriorListView");
}

void SelectPriorReportViewMaxiMediator::onRegister()
{
    ViewMediatorBase2::onRegister();
    // Must be set before the handlers and the patient id below, which all depend on it.
    _main = view()->data().value<ReportViewPtr>();
    on(view(), ViewEvent::SELECTED,
       [this](const StudyPtr& study) { returnToReport(std::make_shared<ReportViewData>(study)); });
    on(view(), ViewEvent::GET_PRIOR_REPORTS, [this] { search(); });
    applyDemoSetting();

    const QString patientId = _main->study->patientId;
    // Without a patient id the setup ends here: the screen shows the error, and neither the
    // listener nor the first search is started.
    if (patientId.isEmpty())
        return show(QRProxyState::ERROR_REQUEST, "Patient ID information missed");
    // The id is captured by copy, as the local variable is gone when notifications arrive. It is
    // compared because RPProxy also serves the comparisons screen, whose search may be for another
    // patient.
    listen(DataNotification::QF_STATE_CHANGE, [=, this](const QString&, const QString& model) {
        if (model == RPProxy::NAME && app().getRPProxy()->qRetrieveData()->patientId == patientId)
            updateRPStatus();
    });
    // A search already made for this patient is reused, and its present state shown, instead of
    // asking the server again.
    if (app().getRPProxy()->hasSearchFor(patientId))
        updateRPStatus();
    else
        search();
}

void SelectPriorReportViewMaxiMediator::onRemove()
{
    // The screen is part of the view, so it can be reached only while the view exists.
    if (view())
        _screen->setPriorList(nullptr);
}

void SelectPriorReportViewMaxiMediator::search() const
{
    sendNotification(DataNotification::FIND_RELEVANT_PRIORS, {_main->study->patientId, true});
}

void SelectPriorReportViewMaxiMediator::updateRPStatus()
{
    const IQRProxy& model = *app().getRPProxy();
    // A running or failed search passes on its own state and text, and the call to show() without
    // priors clears the old list.
    if (model.studiesListState() != QRProxyState::COMPLETE)
        return show(model.studiesListState(), model.studiesListError());

    const StudiesResponseData& answer = *model.studiesData();
    // A search can be COMPLETE and its answer still a failure; this is shown as an error, with
    // "Data error" when the answer brings no message.
    if (answer.failed())
        return show(QRProxyState::ERROR_REQUEST,
                    answer.message.isEmpty() ? "Data error" : answer.message);
    // A copy, so the model's answer stays whole. The report on show is dropped from it: with main
    // "A1", an answer of "A1", "A2", "A3" lists "A2" and "A3".
    StudyList priors = answer.studiesList;
    std::erase_if(priors, [this](const StudyPtr& study) {
        return study->accessionNumber.get() == _main->study->accessionNumber.get();
    });
    show(QRProxyState::COMPLETE, "Complete", std::move(priors));
}

void SelectPriorReportViewMaxiMediator::show(const QString& status, const QString& text,
                                             std::optional<StudyList> priors)
{
    // No list and an empty list differ: the first gives the screen null, the second a collection
    // without entries, as when a search finds no other report.
    _screen->setPriorList(priors ? makeCollection(std::move(*priors)) : nullptr);
    _screen->setPriorListStatus(status, text);
}

void SelectPriorReportViewMaxiMediator::returnToReport(ReportViewPtr prior) const
{
    // The prior may be null, which brings back the main report alone.
    Navigation::replace(reportClass(), ReportPair{_main, std::move(prior)});
}

ViewClass SelectPriorReportViewMaxiMediator::reportClass() const
{
    return viewClass<ReportViewMaxi>();
}

ViewClass SelectPriorReportViewMiniMediator::reportClass() const
{
    return viewClass<ReportViewMini>();
}
