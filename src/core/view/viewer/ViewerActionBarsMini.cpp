// The controls and bars of the phone's viewer side.
#include "core/view/viewer/ViewerNavigatorMediatorMini.h"

#include "core/model/core/ViewTypesProxy.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/reports/HL7ReportMediators.h"
#include "core/view/viewer/LibraryMediators.h"
#include "core/view/viewer/ViewerViewMiniMediator.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Theme.h"
#include "records/core/Modes.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/library/SeriesInfo.h"
#include "records/library/StudyInfo.h"
#include "records/sharing/OpenShareStudyInstruction.h"
#include "skins/IS.h"
#include "views/viewer/BarCallouts.h"
#include "views/viewer/mini/LibraryViews.h"
#include "views/viewer/mini/ViewerViewMini.h"
#include "views/worklists/StudyListControls.h"

using namespace ViewNotification;

// Makes its controls once, then binds the study list screen with a callback that holds copies of
// their pointers. The callback only puts existing buttons into the bar, so a control's state does
// not depend on the bar being set.
void ViewerNavigatorMediatorMini::initStudies()
{
    Button* mode = createModeButton()->setFontSize(Theme::TYPE_SMALL);
    auto* sort = navigator()->keep(new StudySortButton);
    sort->setFontSize(Theme::TYPE_SMALL);
    // Takes the stored sorting as the button's first value. After that the button only writes: a
    // choice made on it goes back into the same proxy, and nothing here listens for sorting
    // changes made elsewhere.
    sort->setCurrentValue(app().getViewTypeProxy()->studySorting());
    on(sort, ViewEvent::SELECTION_REQUEST,
       [sort] { app().getViewTypeProxy()->setStudySorting(sort->currentValue()); });
    // Both controls disappear while the user follows a presenter. followRole also runs the
    // callback at once, so their visibility is right before the first role change.
    followRole([=] {
        mode->setVisible(!followsPresenter());
        sort->setVisible(!followsPresenter());
    });

    // The list highlights the first panel's study, whichever panel is the active one.
    Button* share = navigator()->keep(Bar::icon(IS::shareIcon_30x30, "Share", [] {
        // Looks the study up at the moment of the tap. With nothing selected on the first panel
        // the tap does nothing.
        if (const StudyPtr study = selectedStudy())
            sendNotification(OPEN_SHARE_STUDY, {study, StudySharingType::FULL});
    }));
    bindReload(StudiesViewMini::TYPE, [] {
        // The data mode is read when the reload runs, not when it is bound, so the request fits
        // the mode the user has chosen by then.
        sendNotification(DataNotification::RELOAD_STUDIES, {},
                         app().getViewTypeProxy()->displayingDataMode());
    });
    bind<StudiesViewMiniMediator, StudiesViewMini>([=, this] {
        setBar({mode, sort, share, _reloadButton, _menuButton});
    });
}

// The button shows one value drawn from two modes. It is set once by hand, then follows both mode
// notifications, while its list of choices is replaced after a login.
Button* ViewerNavigatorMediatorMini::createModeButton()
{
    auto* button = navigator()->keep(new StudyModeButton);
    const auto markMode = [button] {
        const ViewTypesProxy* modes = app().getViewTypeProxy();
        const bool isDemo = modes->sessionMode() == SessionMode::DEMO_SESSION;
        // A demo session takes precedence over the data mode. With sessionMode at DEMO_SESSION the
        // button shows that value whatever displayingDataMode says; in other sessions it shows the
        // data mode.
        button->setCurrentValue(isDemo ? modes->sessionMode() : modes->displayingDataMode());
    };
    markMode();
    listen(DataNotification::SESSION_MODE_CHANGED, markMode);
    listen(DataNotification::DISPLAYING_DATA_MODE_CHANGED, markMode);
    listen(LoginNotification::LOGGIN_STATUS, [button](const QString&, const QString& status) {
        // Other login statuses leave the list as it was, so the choices change only once there is
        // a logged-in user to ask for a role.
        if (status != LoginStatus::LOGGED_IN)
            return;
        const UserDataProxy* user = app().getUserDataProxy();
        button->setListData(user->isInstructor() ? StudyModeButton::instructorSessionsArray()
                                                 : StudyModeButton::nonInstructorSessionsArray());
        // Set when the user has no connect ids at all, and worked out again at each login.
        button->badConnectId = user->connectIds().isEmpty();
    });
    // A copy, since the button follows the modes while they change one after the other.
    on(button, ViewEvent::SELECTION_REQUEST,
       [button] { LibraryViewMediator::chooseStudyMode(QString(button->currentValue())); });
    return _studyListBut = button;
}

void ViewerNavigatorMediatorMini::initSeriesAndViewer()
{
    auto* split = navigator()->keep(new SplitScreenMiniCB2);
    // One callout serves both the series bar and the viewer bar, so the split and the active panel
    // carry over between the two screens.
    bindSplitting(split);
    on(split->screenChanged,
       [split] { sendNotification(CHANGE_ACTIVE_SUBSCREEN_INDEX, split->screenIndex()); });
    // The other half of a loop: a tap on the callout asks for a panel index, and the index
    // reported back is written into the callout. Changes made elsewhere reach it the same way.
    listen(ACTIVE_SUBSCREEN_INDEX_CHANGED, [split](int index) { split->setScreenIndex(index); });

    const auto backToStudies = [] { Navigation::replace<StudiesViewMini>(); };
    Button* studyList = navigator()->keep(Bar::text("Study List", backToStudies));
    Button* report = navigator()->keep(Bar::text("Report", [] {
        if (const StudyPtr study = selectedStudy())
            openHL7Report(study);
    }));
    bind<SeriesViewMiniMediator, SeriesViewMini>([=, this] {
        setBar({studyList, report, split, _menuButton});
    });

    Button* tools = navigator()->keep(Bar::icon(IS::toolSetIcon_30x30, "Tools", [this] {
        // The flag starts as true, so the first tap sends false. It lives in this mediator and not
        // in the viewer screen.
        _toolbarEnabled = !_toolbarEnabled;
        sendNotification(TOOLBAR_ENABLED, _toolbarEnabled);
    }));
    Button* info = navigator()->keep(Bar::icon(IS::infoIconMini_30x30, "Image information", [] {
        sendNotification(SWITCH_IMAGE_INFORMATION_VISIBILITY);
    }));
    Button* priors =
        navigator()->keep(Bar::icon(IS::priorListIcon_30x30, "Comparisons", onRelevantPriorsClick));
    bind<ViewerViewMiniMediator, ViewerViewMini>([=, this] {
        setBar({_backButton, tools, info, split, priors, _menuButton});
        // Repeats the kept flag when the viewer's bar is set. Without it, a viewer opened after
        // the tools were switched off would not be told so.
        sendNotification(TOOLBAR_ENABLED, _toolbarEnabled);
    });

    // No bar carries this one at present.
    auto* back = navigator()->keep(new BackToStudySeriesButton("Back"));
    on(back->backToStudy, backToStudies);
    on(back->backToSeries, [] { Navigation::replace<SeriesViewMini>(); });
}

void ViewerNavigatorMediatorMini::initSeriesMonitoring()
{
    // The ids form a set, so registering a series twice still leads to a single opening.
    listen(DataNotification::REGISTER_SERIES_FOR_MONITORING,
           [this](const QString& id) { _seriesMonitoringList.insert(id); });
    listen(DICOMLibraryNotification::LIBRARY_RESET, [this] { _seriesMonitoringList.clear(); });
    listen(DICOMLibraryNotification::IMAGES_LOADING_STATUS,
           [this](const SeriesPtr& series) { processSeriesLoadingStatus(*series); });
}

// Opens the viewer for a registered series when it completes, provided the user is still on the
// series screen with that series' study selected on the first panel.
void ViewerNavigatorMediatorMini::processSeriesLoadingStatus(const SeriesInfo& series)
{
    const bool isComplete = series.status.get() == Status::COMPLETE;
    const bool hasEnded = isComplete || series.status.get() == Status::ERROR;
    // The order of the tests matters, because remove() both checks for the id and takes it out. A
    // status that is not final stops at the first test and keeps the id. After ERROR the id is
    // gone, so a later COMPLETE opens nothing unless the series is registered again.
    if (!hasEnded || !_seriesMonitoringList.remove(series.id))
        return;
    const StudyPtr study = selectedStudy();
    // The id has been used up by now. If the series completes while another screen is on display,
    // coming back to the series screen does not open the viewer.
    if (isComplete && activeViewType() == SeriesViewMini::TYPE && study &&
        study->nodeID.get() == series.parentStudyNodeID) {
        // The selection is requested before the viewer is pushed, with the study and series ids
        // taken from the records just compared.
        sendNotification(SelectNotification::SELECT_SERIES, {study->nodeID, series.id});
        Navigation::push<ViewerViewMini>();
    }
}

void ViewerNavigatorMediatorMini::createMyImportSortButton()
{
    _myImportListSortButton = navigator()->keep(new SortCalloutV2);
    _myImportListSortButton->setIcon(IS::studyListIcon_30x30)->setAccessibleName("Sort");
    on(_myImportListSortButton, ViewEvent::STUDY_SORT_CHANGED,
       [](const QString& sorting) { sendNotification(CHANGE_MY_IMPORT_SORT, sorting); });
}
