/*
 * Drives the screens that query the archives, list what was found and have studies moved. Requests
 * go to one search proxy as notifications addressed by its name, and its answers come back as
 * state changes, on which the handlers read the details from the proxy again. The base mediator
 * does the addressing and filtering, the form mediator adds validation and the server choice, and
 * the concrete ones decide where the user goes after a search or a completed move. `_search` is
 * set in configObjects(), so that has to run before a request is sent.
 */
#include "core/view/search/QueryMediators.h"

#include "core/model/core/ApplicationBuildProxy.h"
#include "core/model/search/QRProxyBase.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "objects/alerts/Alerts.h"
#include "platform/ui/Theme.h"
#include "records/core/Modes.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "views/search/maxi/QRViewMaxi.h"
#include "views/search/mini/CFindFormViewMini.h"
#include "views/search/mini/CMoveViewMini.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"

#include <QPainter>

using namespace DataNotification;

namespace {

void drawMoveNotice(QPainter& painter, const QRectF& box, const QColor&)
{
    paintPanel(painter, box, dp(Theme::RADIUS), Theme::RAISED, Theme::LINE, dp(1));
    // In a box 170 high the side is about 57. The glyph then spans from about 28 to 85, and the
    // text is centred in the lower half, which starts at 85.
    const double side = box.height() / 3;
    const QRectF sign(box.center().x() - side / 2, box.top() + side / 2, side, side);
    Theme::drawGlyph(painter, sign, "hourglass_top", Theme::WARNING);
    painter.setPen(Theme::TEXT);
    painter.setFont(Theme::font());
    painter.drawText(box.adjusted(0, side * 1.5, 0, 0), Qt::AlignCenter,
                     "The studies may take a moment\nto appear in your list.");
}

const ApplicationBuildProxy& rights()
{
    return *app().getApplicationBuildProxy();
}

// Why the archives cannot be asked this; empty when they can.
QString objectionTo(const QRetrieveData& query)
{
    // A name, a physician or a patient ID is enough by itself. Without one the query is refused
    // whatever else it holds, and the remaining fields only choose the message: an accession
    // number alone gets the second one, an empty form the first.
    if (!(query.patientName + query.referringPhysicianName + query.patientId).isEmpty())
        return {};
    if ((query.accessionNumber + query.patientBirthDate + query.fromDate).isEmpty() &&
        query.modalities.isEmpty())
        return "Please select / enter search parameters.";
    return "Enter a patient ID, patient or referring physician name for this search.";
}

} // namespace

void SearchScreenMediator::configObjects()
{
    ViewMediatorBase::configObjects();
    _search = app().getSearchProxy();
}

QString SearchScreenMediator::modelName() const
{
    return _search->proxyName();
}

void SearchScreenMediator::follow(Notification<QString> line,
                                  std::function<void(const QString&)> handler)
{
    listen(line, [this, handler](const QString& state, const QString& model) {
        // States that arrive while the view is unavailable are dropped and not kept for later. A
        // screen that may have missed some has to read the proxy itself, as
        // QRViewMaxiMediator::onViewActive() does.
        if (_viewAvailable && model == modelName())
            handler(state);
    });
}

void SearchScreenMediator::announceMove()
{
    auto* popUp = new ImageACPopUp(Art{drawMoveNotice, 300, 170});
    // With the delay of 2000 this makes 3000, so the notice is still up when the exit timer
    // changes the screen, and closes a second later.
    popUp->autoCloseTimeOut = EXIT_TIMER_DELAY + 1000;
    // The screen that opens the notice is left before the notice closes, so the notice must not go
    // with it.
    popUp->setOutlivesOwner(true);
    popUp->open(view(), true);
}

QueryFormView* QueryFormMediator::form() const
{
    return viewAs<QueryFormView>();
}

void QueryFormMediator::configObjects()
{
    SearchScreenMediator::configObjects();
    // The groups are needed only where the user picks a server. With searchAllServers,
    // collectQRetrieveData() fills in the server itself.
    if (!rights().searchAllServers)
        ask(RELOAD_QR_GROUP_LIST);
}

void QueryFormMediator::readTemp()
{
    // The values are passed by position, so their order has to stay the one QuerySnapshot expects.
    // The last query is dereferenced, so the proxy has to hold one when this runs.
    _tempData = QuerySnapshot{_search->lastRequestType(),  *_search->qRetrieveData(),
                              _search->groupListState(),   _search->groupListError(),
                              _search->groupList(),        _search->serversListState(),
                              _search->serevrsListError(), _search->serversList(),
                              _search->moveState(),        _search->moveError()};
}

void QueryFormMediator::configView()
{
    SearchScreenMediator::configView();
    form()->setAllowToSelectServers(!rights().searchAllServers);
    form()->setUIVisibility(UIBlock::QR_REF_PHYS_NAME, rights().qrAnyRefPhysician);
    on(view(), ViewEvent::SUBMIT, [this] { submit(); });
    on(view(), ViewEvent::SELECTED, [this](int group) { ask(SELECT_QR_GROUP, group); });
    follow(QR_STATE_CHANGE, [this](const QString& state) { showListState(state); });
    listen(ViewNotification::CLEAR_USER_DATA_IN_QR_SEARCH_FIELDS, [this] {
        if (_viewAvailable)
            form()->clearSerchFields();
    });
}

void QueryFormMediator::writeTemp()
{
    // Saves the form as it stands, without the check that submit() makes, so a half-filled query
    // is kept too.
    ask(SAVE_QRETRIEVE_DATA, collectQRetrieveData());
}

QRetrievePtr QueryFormMediator::collectQRetrieveData() const
{
    auto query = std::make_shared<QRetrieveData>(form()->query());
    // Overrides whatever server the form holds, since the choice is not offered to these users.
    if (rights().searchAllServers)
        query->serverId = QRetrieveData::ALL_SERVERS;
    return query;
}

void QueryFormMediator::submit()
{
    const QRetrievePtr query = collectQRetrieveData();
    if (const QString objection = objectionTo(*query); !objection.isEmpty()) {
        SimpleInformationAlert::showOver(view(), objection);
        return;
    }
    // Goes out before onSubmitted(), because the mini form opens the next screen there, and that
    // screen reads the proxy's last request type as it is configured.
    ask(SAVE_AND_DO_QRETRIEVE, query);
    onSubmitted();
}

void QueryFormMediator::showListState(const QString& state)
{
    // One state line serves both the server list and the group list, and only the last request
    // type tells which of them the state is about. For other requests the form learns the type and
    // nothing else.
    const QString request = _search->lastRequestType();
    form()->setLastRequestType(request);
    if (request == QRProxyRequestType::SERVERS_LIST) {
        form()->setServersListData(_search->serversList());
        form()->setQRetrieveBlockState(state, _search->serevrsListError());
    } else if (request == QRProxyRequestType::GROUP_LIST) {
        form()->setGroupListData(_search->groupList());
        form()->setQRetrieveBlockState(state, _search->groupListError());
    }
}

void CFindFormViewMiniMediator::configView()
{
    QueryFormMediator::configView();
    on(view(), ViewEvent::STOP, [this] { ask(STOP_QR_OPERATIONS); });
}

void CFindFormViewMiniMediator::onSubmitted()
{
    Navigation::push<CMoveViewMini>();
}

void QRViewMaxiMediator::configView()
{
    QueryFormMediator::configView();
    applyDemoSetting();
    on(view(), ViewEvent::CHANGE, [this](int page) { ask(GET_PAGE, page); });
    on(view(), ViewEvent::MOVE, [this] { ask(MOVE_STUDIES); });
    follow(QF_STATE_CHANGE, [this](const QString&) { showSearchState(); });
    follow(MOVE_STATE_CHANGE, [this](const QString& state) { showMoveState(state); });
}

void QRViewMaxiMediator::onViewActive()
{
    QueryFormMediator::onViewActive();
    // Catches up with the changes that follow() dropped while the screen was unavailable.
    showSearchState();
}

void QRViewMaxiMediator::removeObjects()
{
    // The callback uses this mediator, so it must not fire after removal. Leaving the screen early
    // thus cancels the step to the viewer.
    _exitTimer.stop();
    QueryFormMediator::removeObjects();
}

void QRViewMaxiMediator::showSearchState()
{
    auto* screen = viewAs<QRViewMaxi>();
    const QString state = _search->studiesListState();
    screen->setLastRequestType(_search->lastRequestType());
    screen->setStudiesBlockState(state, _search->studiesListError());
    screen->setStudiesData(_search->studiesData());
    // The page that stays on show after a failed page request must not talk over the failure.
    if (state == QRProxyState::ERROR_REQUEST)
        screen->setStudiesBlockState(state, _search->studiesListError());
}

void QRViewMaxiMediator::showMoveState(const QString& state)
{
    auto* screen = viewAs<QRViewMaxi>();
    screen->setLastRequestType(_search->lastRequestType());
    screen->setMoveBlockState(state, _search->moveError());
    // Other states, failures included, are shown and leave the user on this screen.
    if (state != QRProxyState::COMPLETE)
        return;
    announceMove();
    _exitTimer.start(EXIT_TIMER_DELAY, [this] { openViewer(); });
}

void QRViewMaxiMediator::openViewer()
{
    // Runs when the exit timer fires. The reload is requested before the viewer takes this
    // screen's place.
    sendNotification(ViewNotification::SHOW_STUDY_LIST);
    sendNotification(RELOAD_STUDIES, {}, DataMode::OWN_MODE);
    Navigation::replace<ViewerViewMaxi>();
}

void CMoveViewMiniMediator::configView()
{
    SearchScreenMediator::configView();
    applyDemoSetting();
    auto* screen = viewAs<CMoveViewMini>();
    // The request was sent before this screen was opened, so its first states may already have
    // passed. The present one is read here once, and later ones come through the handlers below.
    if (_search->lastRequestType() == QRProxyRequestType::FIND_STUDIES)
        showSearchState();
    else if (_search->lastRequestType() == QRProxyRequestType::MOVE)
        screen->setState(_search->moveState(), QRProxyRequestType::MOVE, _search->moveError());

    on(view(), ViewEvent::STOP, [this] { ask(STOP_QR_OPERATIONS); });
    follow(QF_STATE_CHANGE, [this](const QString&) { showSearchState(); });
    // The captured pointer is used only after follow() has seen that the view is available.
    follow(MOVE_STATE_CHANGE, [this, screen](const QString& state) {
        screen->setState(state, _search->lastRequestType(), _search->moveError(),
                         _search->studiesData());
        if (state != QRProxyState::COMPLETE)
            return;
        announceMove();
        startExitTimer();
    });
}

void CMoveViewMiniMediator::showSearchState()
{
    const QString state = _search->studiesListState();
    // The studies are handed over only with COMPLETE. In other states the screen gets null,
    // whatever the proxy still holds.
    viewAs<CMoveViewMini>()->setState(
        state, _search->lastRequestType(), _search->studiesListError(),
        state == QRProxyState::COMPLETE ? _search->studiesData() : nullptr);
}

void CMoveViewMiniMediator::startExitTimer()
{
    // A second move that completes within the delay replaces the running timer, so the list is
    // opened once, counted from the later move.
    if (const auto running = _exitTimer.lock()) {
        running->stop();
        facade().release(running.get());
    }
    const auto timer = std::make_shared<Timer>();
    _exitTimer = timer;
    facade().retain(timer);
    // The callback touches no member of the mediator, which may be gone by then. It takes a plain
    // pointer, because a shared one would make the timer keep itself alive.
    timer->start(EXIT_TIMER_DELAY, [self = timer.get()] {
        // The facade may have held the last share, so `self` must not be used after this line.
        facade().release(self);
        sendNotification(RELOAD_STUDIES, {}, DataMode::OWN_MODE);
        sendNotification(ViewNotification::OPEN_STUDY_LIST_VIEW);
    });
}
