#include "core/view/viewer/ViewerNavigatorMediatorMini.h"

#include "core/view/sharing/ShareStudyViewMediators.h"
#include "core/view/signin/SettingsViewMediators.h"
#include "core/view/viewer/ViewerViewMiniMediator.h"
#include "platform/ui/ActionBar.h"
#include "views/settings/SettingsView.h"
#include "views/share/ShareStudyViews.h"
#include "views/viewer/mini/ViewerViewMini.h"

void ViewerNavigatorMediatorMini::init()
{
    NavigatorMediatorBase::init();
    _backButton = navigator()->keep(Bar::back(Navigation::pop));
    _menuButton = navigator()->keep(Bar::home(Navigation::popToMenu));

    bind<SettingsViewMiniMediator, SettingsViewMini>([this] {
        setBar({_backButton, _menuButton});
    });
    bind<ViewerViewMiniMediator, ViewerViewMini>([this] { setBar({_backButton, _menuButton}); });
    initSearch();
    bind<ShareStudyViewMiniMediator, ShareStudyViewMini>();
    bind<ShareStudyViewMiniMediator, ShareStudyViewMini2>();
}
