// The rows of the two viewer navigators for the full query screens.
#include "core/model/search/QRProxyBase.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/search/QueryMediators.h"
#include "core/view/viewer/ViewerNavigatorMediatorMaxi.h"
#include "core/view/viewer/ViewerNavigatorMediatorMini.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Theme.h"
#include "views/search/maxi/QRViewMaxi.h"
#include "views/search/mini/CFindFormViewMini.h"
#include "views/search/mini/CMoveViewMini.h"

using namespace DataNotification;

namespace {

// The search proxy is looked up when the returned function runs, not when it is made, so a reload
// goes to the proxy in use at that moment.
std::function<void()> askingSearchModel(Notification<> request)
{
    return
        [request] { Notifier::sendNotification(request, {}, app().getSearchProxy()->proxyName()); };
}

void clearSearchFields()
{
    Notifier::sendNotification(ViewNotification::CLEAR_USER_DATA_IN_QR_SEARCH_FIELDS);
}

} // namespace

// Clear does two things on the tablet: it empties the fields and ends the search session. On the
// phone it empties the fields alone.
void ViewerNavigatorMediatorMaxi::initSearch()
{
    Button* clear = navigator()->keep(Bar::text("Clear", [] {
        clearSearchFields();
        app().getSearchProxy()->clearSession();
    }));
    bindReload(QRViewMaxi::TYPE, askingSearchModel(REPEAT_LAST_REQUEST_IN_QRPROXY));
    bind<QRViewMaxiMediator, QRViewMaxi>([=, this] {
        setBar({_backButton, clear, _reloadButton, _menuButton});
    });
}

void ViewerNavigatorMediatorMini::initSearch()
{
    Button* clear = navigator()->keep(Bar::text("Clear", clearSearchFields));
    // Reload differs between the phone's two screens: on the form it fetches the server list
    // again, on the results it repeats the last request.
    bindReload(CFindFormViewMini::TYPE, askingSearchModel(RELOAD_QR_SERVERS_LIST));
    bind<CFindFormViewMiniMediator, CFindFormViewMini>([=, this] {
        setBar({_backButton, clear, _reloadButton, _menuButton});
    });

    // The page chooser, back arrow and retrieve button are also used by
    // configMyImportViewActionBar(), so they have to be made here before either bar is set.
    initPageChooser();
    _backArrow = navigator()->keep(Bar::back(Navigation::pop));
    _moveBut = navigator()->keep(
        Bar::text("Retrieve", [this] { sendNotification(MOVE_STUDIES, {}, searchTarget()); }));
    bindReload(CMoveViewMini::TYPE, askingSearchModel(REPEAT_LAST_REQUEST_IN_QRPROXY));
    bind<CMoveViewMiniMediator, CMoveViewMini>([=, this] {
        setBar({_backArrow, _pageChooser, _moveBut, _reloadButton, _menuButton});
    });
}

// Names the model that paging and retrieving address. It depends on the active screen and is asked
// at each use, because both screens share the same buttons.
QString ViewerNavigatorMediatorMini::searchTarget() const
{
    return activeViewType() == "MyImportViewMini2" ? QString(MY_PATIENTS_MODEL)
                                                   : app().getSearchProxy()->proxyName();
}

void ViewerNavigatorMediatorMini::configMyImportViewActionBar()
{
    setBar({_backArrow, _pageChooser, _myImportListSortButton, _moveBut, _reloadButton});
}

// Creates the page button and keeps its pages and its enabled state in step with the search
// models.
void ViewerNavigatorMediatorMini::initPageChooser()
{
    _pageChooser = navigator()->keep(new PageListCalloutButton);
    _pageChooser->setFontSize(Theme::TYPE_SMALL);
    on(_pageChooser, ViewEvent::CHANGE,
       [this](int page) { sendNotification(GET_PAGE, page, searchTarget()); });
    // No other page can be chosen while a request is running.
    const auto enableUnlessBusy = [this](const QString& state) {
        _pageChooser->setEnabled(state != QRProxyState::REQUEST);
    };
    listen(QF_STATE_CHANGE, [=, this](const QString& state, const QString& model) {
        // The second argument names the proxy that changed. If no IQRProxy goes by that name, the
        // pages stay as they are, but the button still follows the state.
        if (const auto* search = app().retrieveProxy<IQRProxy>(model))
            _pageChooser->showPages(search->studiesData().get());
        enableUnlessBusy(state);
    });
    // The state of a retrieval locks and frees the button by the same rule.
    listen(MOVE_STATE_CHANGE, enableUnlessBusy);
}
