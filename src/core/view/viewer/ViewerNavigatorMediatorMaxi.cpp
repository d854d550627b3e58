/*
 * Sets up the tablet's viewer side by binding each screen type to a mediator and, where it needs
 * one, a callback that fills the action bar. The controls are created first and the callbacks
 * reach them later, when a bar is set. Both viewer screens share one bar set-up.
 */
#include "core/view/viewer/ViewerNavigatorMediatorMaxi.h"

#include "core/view/sharing/ShareStudyViewMediators.h"
#include "core/view/signin/SettingsViewMediators.h"
#include "core/view/viewer/ViewerViewMaxi2Mediator.h"
#include "core/view/viewer/ViewerViewMaxiMediator.h"
#include "platform/ui/ActionBar.h"
#include "views/guide/GuideViews.h"
#include "views/settings/SettingsView.h"
#include "views/share/ShareStudyViews.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"
#include "views/viewer/maxi/ViewerViewMaxi2.h"

void ViewerNavigatorMediatorMaxi::init()
{
    // Has to run first, since it creates the back and menu buttons that bars here use.
    ViewerNavigatorMediator::init();
    createViewerControls();
    createSpareControls();
    createMyPatientsButton();
    followModels();

    bind<SettingsViewMaxiMediator, SettingsViewMaxi>([this] {
        setBar({_backButton, _menuButton});
    });
    initGuides();
    bind<ViewerViewMaxiMediator, ViewerViewMaxi>([this] { configViewerActionBar(); });
    // This screen is handled through its interface, so its type is passed explicitly.
    bind<ViewerViewMaxi2Mediator, IViewerViewMaxi>(ViewerViewMaxi2::TYPE,
                                                   [this] { configViewerActionBar(); });
    initSearch();
    initReports();
    initMyPatients();
    bind<ShareStudyViewMaxiMediator, ShareStudyViewMaxi>();
    bind<ShareStudyViewMaxiMediator, ShareStudyViewMaxi2>();
}

// Each switch between the guides stacks a screen, so their back button leaves them all.
void ViewerNavigatorMediatorMaxi::initGuides()
{
    Button* back = captioned(Bar::back(Navigation::popToMenu), "Back", "Back");
    Button* userInterface = navigator()->keep(
        Bar::text("User Interface", [] { Navigation::push<GUIGuideViewMaxi>(); }));
    Button* viewport =
        navigator()->keep(Bar::text("Viewport", [] { Navigation::push<ViewportGuideViewMaxi>(); }));
    for (const Word type : {GUIGuideViewMaxi::TYPE, ViewportGuideViewMaxi::TYPE}) {
        bind(type, [=, this] {
            // The guide on display has its own button disabled: on the GUI guide, userInterface is
            // off and viewport is on. This also prevents stacking the same guide twice in a row.
            userInterface->setEnabled(type != GUIGuideViewMaxi::TYPE);
            viewport->setEnabled(type != ViewportGuideViewMaxi::TYPE);
            setBar({back, userInterface, viewport});
        });
    }
}
