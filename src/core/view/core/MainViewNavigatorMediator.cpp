/*
 * Connects the screens for menus, worklists, reports, search and study contents with their
 * mediators, through one bind() call per pairing. Screens of both layouts are bound without asking
 * which device is in use, since the same mediator is registered on phone and tablet. No bar or
 * other setup is passed along, so a new screen of this kind needs only its includes and its own
 * line here.
 */
#include "core/view/core/MainViewNavigatorMediator.h"

// Main menus
#include "core/view/signin/MainMenuMediators.h"
#include "views/menu/MainMenuViews.h"

// Worklists
#include "core/view/worklists/PatientListMediators.h"
#include "views/worklists/PatientListScreens.h"

// Reports
#include "core/view/reports/ReportViewMediators.h"
#include "views/reports/ReportViews.h"
#include "views/reports/SelectPriorReportViews.h"

// Simple search and moves
#include "core/view/search/MoveStudyViewMaxiMediator.h"
#include "core/view/search/SimpleSearchViewMediator.h"
#include "views/search/MoveStudyViewMaxi.h"
#include "views/search/SimpleSearchView.h"

// Series and key images on the phone
#include "core/view/viewer/StudyContentMediators.h"
#include "views/viewer/mini/StudyContentViews.h"

void MainViewNavigatorMediator::init()
{
    NavigatorMediatorBase::init();

    // Main menus
    for (const Word type : {MainMenuViewMaxi::TYPE, MainMenuKORVAViewMaxi::TYPE})
        bind<MainMenuViewMaxiMediator, MainMenuView>(type);
    // Several menu variants share one mediator and the common MainMenuView class, so each type has
    // to be passed explicitly. A variant left out of the list would get no mediator here.
    for (const Word type :
         {MainMenuViewMini::TYPE, MainMenuKORVAViewMini::TYPE, MainMenuTaniXViewMini::TYPE})
        bind<MainMenuViewMiniMediator, MainMenuView>(type);

    // Worklists
    bind<ReviewedPatientListViewMaxiMediator, ReviewedPatientListViewMaxi>();
    bind<ReviewedPatientListViewMiniMediator, ReviewedPatientListViewMini>();
    bind<CompletedPatientListViewMaxiMediator, CompletedPatientListViewMaxi>();
    bind<CompletedPatientListViewMiniMediator, CompletedPatientListViewMini>();
    bind<ScheduledPatientListViewMaxiMediator, ScheduledPatientListViewMaxi>();
    bind<ScheduledPatientListViewMiniMediator, ScheduledPatientListViewMini>();

    // Reports
    bind<ReportViewMaxiMediator, ReportViewMaxi>();
    bind<ReportViewMiniMediator, ReportViewMini>();
    bind<SelectPriorReportViewMaxiMediator, SelectPriorReportViewMaxi>();
    bind<SelectPriorReportViewMiniMediator, SelectPriorReportViewMini>();

    // Simple search and moves
    bind<SimpleSearchViewMiniMediator, SimpleSearchViewMini>();
    bind<SimpleSearchViewMaxiMediator, SimpleSearchViewMaxi>();
    bind<MoveStudyViewMaxiMediator, MoveStudyViewMaxi>();

    // Series and key images on the phone
    bind<SeriesListViewMiniMediator>(SeriesListViewMini::TYPE);
    // Here the type is passed as an argument and no view class is named, unlike the worklists
    // above, which name the class and pass no type.
    bind<KeyImagesViewMiniMediator>(KeyImagesViewMini::TYPE);
}
