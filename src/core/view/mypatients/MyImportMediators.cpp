/*
 * Connects screens to a paged search for the completed patients of a period. Their events go to
 * the search model as notifications, and its state changes make the mediator read the model and
 * set the results in the view. `configObjects` has to run before all of this, as it sets
 * `_results` and `_search`. `MyImportMediator` begins a visit with a new model and search but
 * keeps both on a return, while `FirstGenerationMediator` adds a scheduled list.
 */
#include "core/view/mypatients/MyImportMediators.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/core/Navigation.h"
#include "records/ViewEvent.h"
#include "services/date/TimeInterval.h"
#include "views/mypatients/IntervalView.h"

using namespace DataNotification;

namespace {

/// The data of a my-import screen, which the navigator hands back when it builds the screen anew.
struct Visit {
    // False by default, so a screen whose data holds no `Visit` counts as newly opened.
    bool hasBegun = false;
};

} // namespace

template <class Base>
void PagedSearchMediator<Base>::configObjects()
{
    Base::configObjects();
    _results =
        this->template require<IMyImportView>("viewComponent should implement IMyImportView");
    _search = obtainModel<QRProxyBase>(
        SEARCH_MODEL, QRPInitOptions{app().getAccessesProxy()->mciCFindServiceURL(),
                                     QRPInitOptions::CFIND_CACHE_TYPE_MPL});
}

template <class Base>
void PagedSearchMediator<Base>::configView()
{
    Base::configView();
    this->follow(QF_STATE_CHANGE, SEARCH_MODEL, [this] { updateQFStateInView(); });
    this->follow(MOVE_STATE_CHANGE, SEARCH_MODEL, [this] { updateMoveStateInView(); });
    this->on(this->view(), ViewEvent::CHANGE,
             [](int page) { Notifier::sendNotification(GET_PAGE, page, SEARCH_MODEL); });
    this->on(this->view(), ViewEvent::MOVE,
             [] { Notifier::sendNotification(MOVE_STUDIES, {}, SEARCH_MODEL); });
}

template <class Base>
void PagedSearchMediator<Base>::search(const QString& period)
{
    const std::optional<TimeInterval> dates = TimeInterval::getFromTimeIntervalPreset(period);
    if (!dates)
        return;
    const auto query = std::make_shared<QRetrieveData>();
    query->setStudyDates(dates->fromDate, dates->toDate);
    Notifier::sendNotification(SAVE_AND_DO_QRETRIEVE, query, SEARCH_MODEL);
}

// Runs ahead of both the search and the move update; a mediator whose screen takes no such type
// overrides it with an empty body.
template <class Base>
void PagedSearchMediator<Base>::updateLastRequestType()
{
    _results->setLastRequestType(_search->lastRequestType());
}

template <class Base>
void PagedSearchMediator<Base>::updateQFStateInView()
{
    updateLastRequestType();
    _results->setStudiesBlockState(_search->studiesListState(), _search->studiesListError());
    _results->setStudiesData(_search->studiesData());
}

template <class Base>
void PagedSearchMediator<Base>::updateMoveStateInView()
{
    updateLastRequestType();
    _results->setMoveBlockState(_search->moveState(), _search->moveError());
    // Comes last, when the screen already shows the final state, since a completed move opens the
    // pop-up and starts the exit timer.
    this->leaveIfMoved(*_search);
}

// The template's bodies are in this source file, so each base needs its instantiation here to
// link, matching the `extern template` lines of the header.
template class PagedSearchMediator<FoundStudiesMediator>;
template class PagedSearchMediator<IntervalMediator>;

MyImportMediator::MyImportMediator(Word name, View* screen)
    : PagedSearchMediator(name, screen, instanceUidOf)
{
}

void MyImportMediator::init()
{
    const bool isReturn = view()->data().value<Visit>().hasBegun;
    // Removed before the base's `init`, so that the model is obtained anew and not with the
    // results of the last visit.
    if (!isReturn)
        app().removeProxy(SEARCH_MODEL);
    _tempData = Visit{true};
    PagedSearchMediator::init();
    // A return shows the results that the model still holds. If the opener named no period,
    // `search` sends nothing.
    if (!isReturn)
        search(kept().timeInterval);
}

MyImportViewData& MyImportMediator::kept() const
{
    // Held in a local so that the bytes live through the lookup. As the key is the screen's own
    // type, each my-import screen keeps its own sorting and period.
    const QByteArray type = viewAs<ITypedView>()->viewType().toLatin1();
    return _temp->getProperty(TempKey<MyImportViewData>{Word(type)});
}

void MyImportMediator::readTemp()
{
    if (!kept().sort.isEmpty())
        _results->setListSorting(kept().sort);
}

void MyImportMediator::writeTemp()
{
    kept().sort = _results->listSorting();
}

void MyImportMediator::onViewActive()
{
    PagedSearchMediator::onViewActive();
    updateQFStateInView();
    // Only a running move is shown again. Its state is set directly, not through
    // `updateMoveStateInView`, so a move that completed earlier does not start the exit timer a
    // second time.
    if (_search->moveState() == QRProxyState::REQUEST)
        _results->setMoveBlockState(_search->moveState(), _search->moveError());
}

void MyImportViewMiniMediator::configView()
{
    MyImportMediator::configView();
    // No sender has to match here, so the availability check that `follow` makes is done by hand.
    listen(ViewNotification::CHANGE_MY_IMPORT_SORT, [this](const QString& sorting) {
        if (_viewAvailable)
            _results->setListSorting(sorting);
    });
}

// Unlike the base, it sends no `SHOW_STUDY_LIST`.
void MyImportViewMiniMediator::leaveAfterMove()
{
    reloadOwnStudies();
    Navigation::pop();
}

FirstGenerationMediator::FirstGenerationMediator(Word name, IntervalView* screen)
    : PagedSearchMediator(name, screen, instanceUidOf, SchedulingProxy::NAME)
{
}

void FirstGenerationMediator::configObjects()
{
    PagedSearchMediator::configObjects();
    // Registered only if missing, so an existing proxy keeps its list. The base finds it by name.
    if (!app().getSchedulingProxy())
        app().registerProxy<SchedulingProxy>();
}
