// The rows of the two viewer navigators for the my-patients and my-import screens.
#include "core/view/core/Navigation.h"
#include "core/view/mypatients/MyImportMediators.h"
#include "core/view/mypatients/MyPatientsMediators.h"
#include "core/view/viewer/ViewerNavigatorMediatorMaxi.h"
#include "core/view/viewer/ViewerNavigatorMediatorMini.h"
#include "records/ViewEvent.h"
#include "views/mypatients/MyImportViews.h"
#include "views/mypatients/MyPatientsViews.h"
#include "views/search/Choosers.h"
#include "views/worklists/StudyListControls.h"

// Ties each view type to the mediator that serves it; the rows with a function also set up the
// action bar.
void ViewerNavigatorMediatorMaxi::initMyPatients()
{
    bind<MyPatientsViewMaxiMediator, MyPatientsViewMaxi>([this] { setBar({_backButton}); });
    bind<MyPatientsViewMaxiMediator2, MyPatientsViewMaxi2>();
    bind<MyGroupViewMaxiMediator, MyGroupViewMaxi>();
    bind<MyPatientsViewMaxiMediator3, MyPatientsViewMaxi3>();
    // Both types share one mediator, so the type is passed as a value. Their kept data stays apart
    // all the same, as the mediator looks it up by the screen's type.
    for (const Word type : {MyImportViewMaxi::TYPE, MyImportViewMaxi2::TYPE})
        bind<MyImportViewMaxiMediator>(type, [this] { configMyImportActionBar(); });
}

void ViewerNavigatorMediatorMini::initMyPatients()
{
    bind<MyPatientsViewMiniMediator, MyPatientsViewMini>();
    bind<MyPatientsViewMiniMediator2, MyPatientsViewMini2>();
    // The search model has to be registered before this function runs, since its pages are read at
    // once.
    bind<MyImportViewMiniMediator, MyImportViewMini2>([this] {
        // The chooser may still hold the pages of another search.
        _pageChooser->showPages(
            app().retrieveProxy<IQRProxy>(MY_PATIENTS_MODEL)->studiesData().get());
        configMyImportViewActionBar();
    });
    on(_studyListBut, ViewEvent::MY_IMPORT_TIME_INTERVAL, [] {
        // Set without a value ahead of the push, so that choices kept from an earlier visit do not
        // reach the new screen.
        app().tempProxy()->setProperty(TempDataField::MY_PATIENTS_VIEW_DATA);
        Navigation::push<MyPatientsViewMini2>();
    });
}
