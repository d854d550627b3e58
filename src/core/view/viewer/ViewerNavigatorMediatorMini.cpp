#include "core/view/viewer/ViewerNavigatorMediatorMini.h"

#include "core/view/signin/SettingsViewMediators.h"
#include "platform/ui/ActionBar.h"
#include "views/settings/SettingsView.h"

void ViewerNavigatorMediatorMini::init()
{
    NavigatorMediatorBase::init();
    _backButton = navigator()->keep(Bar::back(Navigation::pop));
    _menuButton = navigator()->keep(Bar::home(Navigation::popToMenu));

    bind<SettingsViewMiniMediator, SettingsViewMini>([this] {
        setBar({_backButton, _menuButton});
    });
    initSearch();
}
