/*
 * Serves the my-patients screens whose completed lists come from scheduling models and not from
 * the paged search. `CachedListMediator` works with a cache that keeps lists by request, so it
 * remembers the last request and reads status and rows by it; it also sends rows to be moved and
 * links them to studies in the library. `SecondGenerationMediator` shows the one current list of
 * its completed model. In both, `configObjects` has to come before the updates, which use the
 * models it obtains.
 */
#include "core/view/mypatients/MyPatientsMediators.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/model/core/TempProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ServiceNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/core/Navigation.h"
#include "records/ViewEvent.h"
#include "records/search/FoundStudyInfo.h"
#include "views/mypatients/MyPatientsViews.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"

using namespace DataNotification;

namespace {

constexpr char NO_LIST[] = "viewComponent should implement IMyImportView2";

// Copies onto each row what the library knows of the study with the same accession number. Rows
// without a match keep their values.
void linkToLibrary(const PatientList& list)
{
    const StudyList& library = app().dicomLibrary()->getUnfilteredStudyList();
    for (const FoundStudyPtr& row : list.studies) {
        if (const StudyPtr study = findStudyOfRow(library, *row, accessionNumberOf)) {
            row->wasMoved = study->wasMoved;
            row->content = study->content;
            // Last, since this is the change that the row's cells hear.
            row->nodeID = study->nodeID.get();
        }
    }
}

} // namespace

// The screen must implement `IMyImportView2` besides being an `IntervalView`; `_list` and
// `_screen` are two interfaces of one object.
CachedListMediator::CachedListMediator(Word name, IntervalView* screen, Word completedModel,
                                       Word scheduledModel)
    : IntervalMediator(name, screen, accessionNumberOf, scheduledModel),
      _list(*require<IMyImportView2>(NO_LIST)), _completedModel(completedModel)
{
}

void CachedListMediator::configObjects()
{
    IntervalMediator::configObjects();
    // Used for moves alone, so it gets a move address and no address for finding; the lists come
    // from the cache.
    _mover = obtainModel<MyPatientsMoverBase>(
        CM_PR_NAME, QRPInitOptions{.cFindCache = QRPInitOptions::CFIND_CACHE_TYPE_DEFAULT,
                                   .cMoveURL = app().getAccessesProxy()->cMoveAddress()});
    _cache = CacheableSchedulingProxyBase::obtain(_completedModel);
    // The result is not kept, as the base finds this model by name; the call makes sure that it
    // exists.
    obtainModel<SchedulingProxy2Base>(_scheduledModel);
}

void CachedListMediator::readTemp()
{
    const MyPatientsViewData& kept = keptChoices();
    if (!kept.mpListRPFilter.isEmpty())
        _list.setMyImportRPFilter(kept.mpListRPFilter);
    if (!kept.mpListGFilter.isEmpty())
        _list.setMyImportGroupFilter(kept.mpListGFilter);
    IntervalMediator::readTemp();
}

void CachedListMediator::writeTemp()
{
    IntervalMediator::writeTemp();
    keptChoices().mpListRPFilter = _list.myImportRPFilter();
    keptChoices().mpListGFilter = _list.myImportGroupFilter();
}

void CachedListMediator::configView()
{
    IntervalMediator::configView();
    applyDemoSetting();
    viewAs<IUserClient>()->setConnectIds(app().getUserDataProxy()->connectIds());

    listen(SCHEDULING_STATUS_CHANGED, [this](const SchedulingStatus& body, const QString& sender) {
        // `follow` would not be enough, since news of every cached request comes from the same
        // sender. If interval X finishes loading after Y was chosen, its request differs from the
        // last one and must not redraw the list. The sender is tested first because `std::get`
        // throws when the body holds another type.
        if (!_viewAvailable || sender != _completedModel || !lastCmplRequest())
            return;
        if (std::get<CachedSchedulingStatus>(body).srd->isEqual(*lastCmplRequest()))
            updateMyPatientsStatus();
    });
    follow(MOVE_STATE_CHANGE, CM_PR_NAME, [this] {
        _list.setMoveStatus(_mover->moveState(), _mover->moveError());
        leaveIfMoved(*_mover);
    });
    on(view(), ViewEvent::MOVE, [](const std::vector<FoundStudyPtr>& rows) {
        sendNotification(MOVE_STUDIES, rows, CM_PR_NAME);
    });
    on(view(), ViewEvent::RELOAD, [this] { reload(); });
    on(view(), ViewEvent::CONTENT_TYPE_CHANGE, [this](const QString& to, const QString& from) {
        onContentTypeChange(ListContent::of(from), ListContent::of(to));
    });
}

void CachedListMediator::removeObjects()
{
    // Done first, while the view can still be asked for its interval.
    deselectRows();
    IntervalMediator::removeObjects();
}

// Read from the screen at each call, so a request built after a change of content follows the new
// choice.
bool CachedListMediator::asksForGroup() const
{
    return ListContent::of(_screen.contentType()).group;
}

// Built on first need from the interval on the screen, such as one that `readTemp` restored, and
// then kept until a new search replaces it. Null as long as no interval is chosen, so callers have
// to check.
SchedulingRequestPtr CachedListMediator::lastCmplRequest()
{
    if (!_lastCmplRequest && !_list.myImportTimeInterval().isEmpty())
        _lastCmplRequest = requestFor(ListInterval::of(_list.myImportTimeInterval()));
    return _lastCmplRequest;
}

void CachedListMediator::onSearchCompletedPatients(const ListInterval& interval)
{
    // Has to come before the request changes, because it clears the rows of the last request's
    // list.
    deselectRows();
    _lastCmplRequest = requestFor(interval);
    // A complete list is shown from the cache; in any other state, a failed one included, it is
    // asked for.
    if (_cache->getStatus(*_lastCmplRequest).status != Status::COMPLETE)
        sendNotification(LOAD_SCHEDULING_LIST, _lastCmplRequest, _completedModel);
    // A list that was loading already reports nothing, and the rows on show are another interval's.
    updateMyPatientsStatus();
}

// Asks again even if the cached list is complete, unlike a search. The view is redrawn when the
// model reports its status.
void CachedListMediator::reload()
{
    deselectRows();
    if (const SchedulingRequestPtr request = lastCmplRequest())
        sendNotification(LOAD_SCHEDULING_LIST, request, _completedModel);
}

// Without a request the view gets a default status and a null list.
void CachedListMediator::updateMyPatientsStatus()
{
    const SchedulingRequestPtr request = lastCmplRequest();
    const Status status = request ? _cache->getStatus(*request) : Status();
    const PatientListPtr list = request ? _cache->getList(*request) : nullptr;
    _list.setFindStatus(status.status, status.description);
    // Linked before the list is handed over, so the view gets rows that already carry the
    // library's values.
    if (list)
        linkToLibrary(*list);
    _list.setMyImportData(list);
}

// The selection is stored in the row objects, which the cache holds on to, so it is cleared there
// and would otherwise still be set when the list is shown again.
void CachedListMediator::deselectRows()
{
    const SchedulingRequestPtr request = lastCmplRequest();
    if (const PatientListPtr list = request ? _cache->getList(*request) : nullptr) {
        for (const FoundStudyPtr& row : list->studies)
            row->selected = false;
    }
}

void CachedListMediator::onContentTypeChange(ListContent from, ListContent to)
{
    // Coming from no content is a first choice and not a switch. From own completed to own
    // scheduled, `group` is false on both sides and nothing is cleared; from own completed to
    // group completed it turns from false to true, so the rows are deselected and the models
    // cleared.
    if (from.kind == ListKind::None || from.group == to.group)
        return;
    deselectRows();
    clearModels();
}

// Leaves the cache of completed lists alone, since its lists are told apart by their request.
void CachedListMediator::clearModels()
{
    sendNotification(ServiceNotification::CLEAR_PROXY, _scheduledModel);
    sendNotification(ServiceNotification::CLEAR_PROXY, CM_PR_NAME);
}

void CachedListMediator::onBack()
{
    clearModels();
    IntervalMediator::onBack();
}

// Neither layout pops as the base does: the mini one asks for the study list view, the other puts
// the viewer in this screen's place.
void CachedListMediator::leaveAfterMove()
{
    if (app().isMini()) {
        reloadOwnStudies();
        sendNotification(ViewNotification::OPEN_STUDY_LIST_VIEW);
    } else {
        sendNotification(ViewNotification::SHOW_STUDY_LIST);
        reloadOwnStudies();
        Navigation::replace<ViewerViewMaxi>();
    }
}

void CachedListMediator::showPhoneViewer()
{
    sendNotification(ViewNotification::OPEN_VIEWER);
}

SecondGenerationMediator::SecondGenerationMediator(Word name, IntervalView* screen,
                                                   Word completedModel, Word scheduledModel)
    : IntervalMediator(name, screen, accessionNumberOf, scheduledModel),
      _list(*require<IMyImportView2>(NO_LIST)), _completedModel(completedModel)
{
}

void SecondGenerationMediator::configObjects()
{
    IntervalMediator::configObjects();
    _completed = obtainModel<MyPatientsProxyBase>(_completedModel);
    _scheduled = obtainModel<SchedulingProxy2Base>(_scheduledModel);
}

void SecondGenerationMediator::configView()
{
    IntervalMediator::configView();
    // The model holds one list at a time, so matching the sender is enough and no request is
    // compared.
    follow(SCHEDULING_STATUS_CHANGED, _completedModel, [this] { updateMyPatientsStatus(); });
}

void SecondGenerationMediator::onSearchCompletedPatients(const ListInterval& interval)
{
    sendNotification(LOAD_SCHEDULING_LIST, requestFor(interval), _completedModel);
}

// The rows are passed on whatever the status is, unlike those of the scheduled list.
void SecondGenerationMediator::updateMyPatientsStatus()
{
    _list.setFindStatus(_completed->status(), _completed->statusDescription());
    _list.setMyImportData(_completed->schedulingList());
}

void SecondGenerationMediator::onBack()
{
    // Emptied before the screen is popped, so that the lists do not carry over into the next
    // visit.
    _completed->clear();
    _scheduled->clear();
    IntervalMediator::onBack();
}

void MyPatientsViewMaxiMediator2::configView()
{
    SecondGenerationMediator::configView();
    on(view(), ViewEvent::MY_GROUP, [this] { onMyGroup(); });
}

void MyPatientsViewMaxiMediator2::onMyGroup()
{
    MyPatientsViewData& kept = _temp->getProperty(TempDataField::MY_GROUP_VIEW_DATA);
    // Only the sorting survives: if the last visit left a sorting and an interval, the group
    // screen opens with that sorting and no interval. The right side is built in full before it is
    // assigned, so reading `kept.sort` in it is well defined.
    kept = {.sort = kept.sort};
    Navigation::push<MyGroupViewMaxi>();
}

// Both `readTemp` and `writeTemp` go through this override, so the group screen's choices never
// mix with those of the my-patients screen.
MyPatientsViewData& MyGroupViewMaxiMediator::keptChoices() const
{
    return _temp->getProperty(TempDataField::MY_GROUP_VIEW_DATA);
}
