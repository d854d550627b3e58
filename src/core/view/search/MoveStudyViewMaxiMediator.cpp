/*
 * Takes one study through two stages: a move request to the queue, then a reload of the library's
 * study list, after which the record found there goes to the viewer. `_operation` holds the
 * current stage, so move statuses are dropped while the list is awaited, and library changes are
 * dropped while the move runs. The queue and the library are both searched by one key, whose kind
 * is settled once in onRegister().
 */
#include "core/view/search/MoveStudyViewMaxiMediator.h"

#include "core/model/library/DICOMLibrary.h"
#include "core/model/search/CMoveProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "records/library/StudyInfo.h"
#include "services/help/DLService.h"

MoveStudyViewMaxiMediator::MoveStudyViewMaxiMediator(View* view)
    : ViewMediatorBase2(NAME, view), _screen(viewAs<IOperationMonitorView>())
{
    if (!_screen)
        throw std::invalid_argument("View has to implement IOperationMonitorView");
}

void MoveStudyViewMaxiMediator::onRegister()
{
    ViewMediatorBase2::onRegister();
    applyDemoSetting();
    _study = view()->data().value<StudyPtr>();
    if (!_study)
        return showMissing();
    view()->setTitle(_study->studyDescription);
    // Has to be set before the first keyOf() call, which reads it. The instance UID serves as key
    // only when the study has both a C-FIND cache and a server ID. With either one empty, the
    // accession number is compared and the move is requested as ACC_PID.
    _byUID = !_study->cFindCache.isEmpty() && !_study->serverID.isEmpty();
    // An empty key would match any other study that lacks one, and open another patient's images.
    if (keyOf(*_study).isEmpty())
        return showMissing();

    listen(DataNotification::CMOVE_STATUS_CHANGED,
           [this](const CMoveData& move, const QString& model) {
               if (model == CMoveProxy::NAME)
                   onMoveStatus(move);
           });
    listen(DICOMLibraryNotification::STUDY_LOAD_STATUS, [this] { onLibraryChange(); });
    listen(DICOMLibraryNotification::STUDY_LIST_CHANGED, [this] { onLibraryChange(); });
    listen(DICOMLibraryNotification::STUDY_LIST_UPDATED, [this] { onLibraryChange(); });
    // During the move stage a reload repeats the move. In the other stages the move is already
    // done, so only the list is fetched again.
    on(view(), ViewEvent::RELOAD,
       [this] { _operation == Operation::Move ? moveStudy() : reloadStudyList(); });
    // Comes after the listeners, so that a status sent while the request is being handled is not
    // missed.
    moveStudy();
}

QString MoveStudyViewMaxiMediator::keyOf(const StudyInfo& study) const
{
    return _byUID ? study.studyInstanceUid : study.accessionNumber;
}

StudyPtr MoveStudyViewMaxiMediator::findIn(const StudyList& studies) const
{
    // The first match wins, and no match gives null. onRegister() has refused an empty key for
    // `_study`, so a record without a key cannot match here.
    const auto found = std::ranges::find_if(
        studies, [this](const StudyPtr& study) { return keyOf(*study) == keyOf(*_study); });
    return found == studies.end() ? nullptr : *found;
}

void MoveStudyViewMaxiMediator::moveStudy()
{
    _operation = Operation::Move;
    const CMoveProxy* queue = app().getCMoveProxy();
    const QString key = keyOf(*_study);
    const auto queued = _byUID ? queue->getStatus(key) : queue->getStatusByAccNum(key);
    // A move of this study that is already loading is joined, not requested twice. Its later
    // statuses reach onMoveStatus() all the same.
    if (queued && queued->status == Status::LOADING)
        return showProgress();
    const CMoveInstruction move{
        {_study}, _byUID ? CMoveType::UID : CMoveType::ACC_PID, _study->cFindCache};
    sendNotification(DataNotification::MOVE_STUDIES, move, CMoveProxy::NAME);
}

void MoveStudyViewMaxiMediator::onMoveStatus(const CMoveData& move)
{
    // One move may carry several studies, so it counts as soon as this one is among them.
    if (_operation != Operation::Move || !findIn(move.studyList))
        return;
    if (move.status.status == Status::COMPLETE)
        reloadStudyList();
    else if (move.status.status == Status::LOADING)
        showProgress();
    else
        _screen->setStatus(move.status.status, move.status.description);
}

void MoveStudyViewMaxiMediator::reloadStudyList()
{
    // Set before the request goes out, because onLibraryChange() drops what arrives in another
    // stage.
    _operation = Operation::List;
    if (app().dicomLibrary()->getStudiesLoadingStatus() == Status::LOADING)
        showProgress();
    else
        sendNotification(DataNotification::RELOAD_STUDY_AND_COMPARE);
}

void MoveStudyViewMaxiMediator::onLibraryChange()
{
    if (_operation != Operation::List)
        return;
    const DICOMLibrary* library = app().dicomLibrary();
    const QString status = library->getStudiesLoadingStatus();
    if (status == Status::COMPLETE)
        showStudy();
    else if (status == Status::LOADING)
        showProgress();
    else
        _screen->setStatus(status, library->studiesLoadingInfo());
}

// While a study is still importing, the library reloads by itself and so brings us back here.
void MoveStudyViewMaxiMediator::showStudy()
{
    const DICOMLibrary* library = app().dicomLibrary();
    // A study without a node id cannot be opened, and arrives as another record once it has one.
    StudyList studies = library->getUnfilteredStudyList();
    std::erase_if(studies, [](const StudyPtr& study) { return study->nodeID.isEmpty(); });
    // The record found earlier is kept while the library still lists it with a node ID. Otherwise
    // the search by key runs again and may leave null, which showProgress() takes as having no
    // image count yet.
    if (std::ranges::count(studies, _retrieved) == 0)
        _retrieved = findIn(studies);
    if (!_retrieved)
        return DLService::hasUnloadedContent(library->getUnfilteredStudyList()) ? showProgress()
                                                                                : showMissing();
    if (!_retrieved->isLoadedOnServer)
        return showProgress();
    // A study can be in the unfiltered list and yet be absent from this one. It is then reported
    // as missing and not opened.
    if (!findIn(library->getStudiesInformationList()))
        return showMissing();
    // The screen leaves only on the next turn, and must not open a second viewer meanwhile.
    _operation = Operation::None;
    sendNotification(ViewNotification::VIEW_STUDY, _retrieved);
}

void MoveStudyViewMaxiMediator::showProgress()
{
    if (!_retrieved)
        return _screen->setStatus(Status::LOADING, "Study images are being retrieved...");
    // A count of 1 gives "Retrieved 1 image...", while 0 and 12 both take "images".
    const int count = _retrieved->totalImages;
    _screen->setStatus(
        Status::LOADING,
        QString("Retrieved %1 %2...").arg(count).arg(count == 1 ? "image" : "images"));
}

void MoveStudyViewMaxiMediator::showMissing()
{
    _screen->setStatus(Status::ERROR, "ERROR: Can't find needed study in library.");
}
