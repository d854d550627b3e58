/*
 * Carries a simple search from the form to the result list: submit() builds the query, the search
 * proxy runs it, and showSearchState() copies the outcome to the screen. Results outlive the
 * mediator in the temp proxy, where onRemove() stores them and restore() finds them on the next
 * visit.
 */
#include "core/view/search/SimpleSearchViewMediator.h"

#include "core/model/core/TempProxy.h"
#include "core/model/search/QRProxyBase.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "objects/alerts/Alerts.h"
#include "records/reports/ReportViewData.h"

namespace {

// Returns a reference, so assigning to kept() changes the stored data itself.
SimpleSearchViewData& kept()
{
    return app().tempProxy()->getProperty(TempDataField::SIMPLE_SEARCH_VIEW_DATA);
}

} // namespace

SimpleSearchViewMaxiMediator::SimpleSearchViewMaxiMediator(View* view, Word name)
    : ViewMediatorBase2(name, view), _screen(viewAs<ISimpleSearchView>())
{
    if (!_screen)
        throw std::invalid_argument("viewComponent should implement ISimpleSearchView");
}

void SimpleSearchViewMaxiMediator::onRegister()
{
    ViewMediatorBase2::onRegister();
    _search = app().getSearchProxy();
    // Sent before QF_STATE_CHANGE is listened to, so a state change it causes at once cannot
    // overwrite what restore() shows.
    sendNotification(DataNotification::STOP_QR_OPERATIONS, {}, _search->proxyName());
    applyDemoSetting();
    restore();

    listen(DataNotification::QF_STATE_CHANGE, [this](const QString&, const QString& model) {
        if (model == _search->proxyName())
            showSearchState();
    });
    on(view(), ViewEvent::SUBMIT, [this] { submit(); });
    on(view(), ViewEvent::ADVANCED_SEARCH, [this] { startAnew(); });
    on(view(), ViewEvent::SELECTED, [](const StudyPtr& study) {
        if (study)
            sendNotification(ViewNotification::OPEN_REPORT_VIEW, study);
    });
}

void SimpleSearchViewMaxiMediator::onRemove()
{
    // `_screen` points to the same view, so without a view it must not be touched.
    if (!view())
        return;
    // Has to come before the list is cleared, or an empty one would be stored.
    kept() = {_screen->searchListData(), _screen->foundCount()};
    _screen->setSearchListData({});
}

void SimpleSearchViewMaxiMediator::restore()
{
    // A query passed to the view takes precedence over kept results. It fills in the two names
    // only and starts no search.
    if (const auto opening = view()->data().value<QRetrievePtr>()) {
        _screen->setLastName(opening->patientLastName);
        _screen->setFirstName(opening->patientFirstName);
    } else if (kept().patientList) {
        // A kept list may be empty: a search that found nothing is restored as complete with its
        // count, unlike no search at all.
        _screen->setSearchListData(kept().patientList);
        _screen->setFoundCount(kept().foundCount);
        _screen->setSearchStatus(QRProxyState::COMPLETE);
    }
}

void SimpleSearchViewMaxiMediator::submit()
{
    const auto query = std::make_shared<QRetrieveData>();
    query->serverId = QRetrieveData::ALL_SERVERS;
    query->patientLastName = _screen->lastName();
    query->patientFirstName = _screen->firstName();
    const bool bothNames = !query->patientLastName.isEmpty() && !query->patientFirstName.isEmpty();
    // "Doe" and "Ann" give "Doe, Ann", while either one alone is used without the comma.
    query->patientName = query->patientLastName + (bothNames ? ", " : "") + query->patientFirstName;
    query->patientBirthDate = _screen->patientDOB();
    query->patientId = _screen->patientID();
    query->accessionNumber = _screen->accessionNumber();
    const TimeInterval range = _screen->timeInterval().value_or(TimeInterval());
    query->setStudyDates(range.fromDate, range.toDate);

    // The dates do not count here, so a time range alone is refused.
    if ((query->patientName + query->patientBirthDate + query->patientId + query->accessionNumber)
            .isEmpty())
        SimpleInformationAlert::showOver(view(), "Please enter search parameters");
    else
        sendNotification(DataNotification::SAVE_AND_DO_QRETRIEVE, query, _search->proxyName());
}

void SimpleSearchViewMaxiMediator::startAnew()
{
    _screen->setLastName({});
    _screen->setFirstName({});
    _screen->setPatientDOB({});
    _screen->setPatientID({});
    _screen->setAccessionNumber({});
    _screen->setTimeInterval({});
    _screen->setSearchListData({});
    _screen->setFoundCount(0);
    sendNotification(DataNotification::STOP_QR_OPERATIONS, {}, _search->proxyName());
    // Comes after the stop, so that a state shown in answer to it does not remain on the screen.
    _screen->setSearchStatus(QRProxyState::NONE);
}

void SimpleSearchViewMaxiMediator::showSearchState()
{
    const QString state = _search->studiesListState();
    if (state != QRProxyState::COMPLETE) {
        // An archive that takes this long is usually being asked for too much.
        const QString text = _search->studiesListError();
        return _screen->setSearchStatus(
            state, text == Http::TIME_OUT_TEXT
                       ? "No results found. Please verify MRN / modify search range"
                       : text);
    }
    const StudiesResponsePtr page = _search->studiesData();
    // A request can complete and still bring a response that reports a failure. It is shown as an
    // error, and the list on the screen is left as it was.
    if (page->failed())
        return _screen->setSearchStatus(QRProxyState::ERROR_REQUEST, page->failureText());
    _screen->setSearchListData(page->studiesList);
    // This is the total and not the length of the list: with 20 studies on the page and 57 found,
    // it is 57.
    _screen->setFoundCount(page->totalItems);
    _screen->setSearchStatus(state);
}
