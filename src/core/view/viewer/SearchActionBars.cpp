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

template <class Body>
void askSearchModel(Notification<Body> notification, std::type_identity_t<Body> body = {})
{
    Notifier::sendNotification(notification, std::move(body), app().getSearchProxy()->proxyName());
}

Button* reloadButton(Notification<> request)
{
    return Bar::icon(Icon{"refresh"}, "Reload", [request] { askSearchModel(request); });
}

void clearSearchFields()
{
    Notifier::sendNotification(ViewNotification::CLEAR_USER_DATA_IN_QR_SEARCH_FIELDS);
}

} // namespace

void ViewerNavigatorMediatorMaxi::initSearch()
{
    Button* clear = navigator()->keep(Bar::text("Clear", [] {
        clearSearchFields();
        app().getSearchProxy()->clearSession();
    }));
    Button* reload = navigator()->keep(reloadButton(REPEAT_LAST_REQUEST_IN_QRPROXY));
    bind<QRViewMaxiMediator, QRViewMaxi>([=, this] {
        setBar({_backButton, clear, reload, _menuButton});
    });
}

void ViewerNavigatorMediatorMini::initSearch()
{
    Button* clear = navigator()->keep(Bar::text("Clear", clearSearchFields));
    Button* reloadServers = navigator()->keep(reloadButton(RELOAD_QR_SERVERS_LIST));
    bind<CFindFormViewMiniMediator, CFindFormViewMini>([=, this] {
        setBar({_backButton, clear, reloadServers, _menuButton});
    });

    initPageChooser();
    Button* retrieve =
        navigator()->keep(Bar::text("Retrieve", [] { askSearchModel(MOVE_STUDIES); }));
    Button* repeat = navigator()->keep(reloadButton(REPEAT_LAST_REQUEST_IN_QRPROXY));
    bind<CMoveViewMiniMediator, CMoveViewMini>([=, this] {
        setBar({_backButton, _pageChooser, retrieve, repeat, _menuButton});
    });
}

void ViewerNavigatorMediatorMini::initPageChooser()
{
    _pageChooser = navigator()->keep(new PageListCalloutButton);
    _pageChooser->setFontSize(Theme::TYPE_SMALL);
    on(_pageChooser, ViewEvent::CHANGE, [](int page) { askSearchModel(GET_PAGE, page); });
    const auto enableUnlessBusy = [this](const QString& state) {
        _pageChooser->setEnabled(state != QRProxyState::REQUEST);
    };
    listen(QF_STATE_CHANGE, [=, this](const QString& state, const QString& model) {
        if (const auto* search = app().retrieveProxy<IQRProxy>(model))
            _pageChooser->showPages(search->studiesData().get());
        enableUnlessBusy(state);
    });
    listen(MOVE_STATE_CHANGE, enableUnlessBusy);
}
