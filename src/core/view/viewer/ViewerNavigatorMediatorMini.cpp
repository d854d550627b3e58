/*
 * Sets up the phone's viewer side: the shared buttons come first, then the import sort button and
 * the watch on loading series, and last the screens with their bars, which draw on those buttons.
 */
#include "core/view/viewer/ViewerNavigatorMediatorMini.h"

#include "core/view/sharing/ShareStudyViewMediators.h"
#include "core/view/signin/SettingsViewMediators.h"
#include "platform/ui/ActionBar.h"
#include "views/settings/SettingsView.h"
#include "views/share/ShareStudyViews.h"

void ViewerNavigatorMediatorMini::init()
{
    ViewerNavigatorMediator::init();
    createMyImportSortButton();
    initSeriesMonitoring();

    bind<SettingsViewMiniMediator, SettingsViewMini>([this] {
        setBar({_backButton, _menuButton});
    });
    initStudies();
    initSeriesAndViewer();
    initSearch();
    initReports();
    initMyPatients();
    bind<ShareStudyViewMiniMediator, ShareStudyViewMini>();
    bind<ShareStudyViewMiniMediator, ShareStudyViewMini2>();
}
