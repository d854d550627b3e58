// The controls and bars of the tablet's viewer side.
#include "core/view/viewer/ViewerNavigatorMediatorMaxi.h"

#include "core/model/core/ViewTypesProxy.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/DICOMLibraryNotification.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/LoginNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/viewer/ViewerViewMaxiMediator.h"
#include "platform/ui/ActionBar.h"
#include "platform/ui/Theme.h"
#include "records/core/Modes.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/search/QRetrieveData.h"
#include "services/date/TimeInterval.h"
#include "skins/IS.h"
#include "views/guide/GuideViews.h"
#include "views/search/maxi/QRViewMaxi.h"
#include "views/settings/SettingsView.h"
#include "views/viewer/BarCallouts.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"
#include "views/worklists/StudyListControls.h"

using namespace ViewNotification;
using namespace ViewerDisplayStructure;

// Gives a button a caption that changes with the orientation and hands it to the navigator to
// keep. An empty portrait text leaves the button without a caption when upright.
Button* ViewerNavigatorMediatorMaxi::captioned(Button* button, const QString& landscape,
                                               const QString& portrait)
{
    button->setFontSize(Theme::TYPE_SMALL);
    onOrientation(button, [=](bool upright) { button->setText(upright ? portrait : landscape); });
    return navigator()->keep(button);
}

// Makes the buttons of the viewer's bar. It has to run before correctViewerControls() and
// configViewerActionBar(), which use them without a null check.
void ViewerNavigatorMediatorMaxi::createViewerControls()
{
    // From the full image the button leads to the series list, and from any other structure to the
    // full image. The structure is read at the click, so one button serves both ways.
    const auto switchSeriesList = [this] {
        sendNotification(_lastViewerDisplayStructure == IMAGE ? SHOW_SERIES_LIST : SHOW_FULL_IMAGE);
    };
    captioned(_menuButton, "Home", "Home");
    _showImageBut = captioned(Bar::icon(IS::seriesListIcon_30x30, "Series List", switchSeriesList),
                              "Series List", "Series");
    auto* splitting = new SplitScreenCB;
    // Bound while its own type is still at hand, since captioned() returns a plain Button.
    bindSplitting(splitting);
    _splittingButton = captioned(splitting, "Split Screen", "Split");
    _relevantPriorsButton =
        captioned(Bar::icon(IS::priorListIcon_30x30, "Comparisons", onRelevantPriorsClick),
                  "Comparisons", "Compare");
    // This just asks for the change of session. The button is disabled later, when
    // correctViewerControls() finds the demo mode set.
    _demoBut = navigator()->keep(Bar::text("Demo", [] {
        sendNotification(DataNotification::CHANGE_SESSION_MODE, SessionMode::DEMO_SESSION);
    }));
    _reloadBut = captioned(Bar::icon(IS::refreshIcon_28x31, "Reload Studies", [this] { reload(); }),
                           "Reload Studies", "Reload");
    _imageInfoButton = captioned(Bar::icon(IS::infoIconMini_30x30, "Overlay",
                                           [] { sendNotification(CHANGE_OVERLAY_VISIBILITY); }),
                                 "Overlay", "Overlay");
    // In the viewer, a reload asks for the studies of the user's own mode.
    bindReload(ViewerViewMaxi::TYPE,
               [] { sendNotification(DataNotification::RELOAD_STUDIES, {}, DataMode::OWN_MODE); });
}

// No bar carries these at present.
void ViewerNavigatorMediatorMaxi::createSpareControls()
{
    captioned(Bar::icon(IS::helpIcon_20x31, "Help", [] { Navigation::push<GUIGuideViewMaxi>(); }),
              "Help", {});
    captioned(
        Bar::icon(IS::settingsIcon_30x30, "Settings", [] { Navigation::push<SettingsViewMaxi>(); }),
        "Settings", {});
    Button* search =
        captioned(Bar::icon(IS::searchIcon_30x30, "Search", [] { Navigation::push<QRViewMaxi>(); }),
                  "Search", "Search");
    // Loads when the active screen is the viewer and it is displaying series; on other screens the
    // click does nothing.
    Button* load = navigator()->keep(Bar::text("Load", [this] {
        const auto* viewer = dynamic_cast<ViewerViewMaxi*>(navigator()->activeView());
        if (viewer && viewer->displayingContent() == "series")
            sendNotification(DataNotification::LOAD_IMAGES_IN_ALL_SERIES_IN_STUDY, {});
    }));

    // This reaches further than the buttons made here: _reloadBut stands in the viewer's bar, so
    // it must exist already, and the two notifications below switch it on and off there.
    const auto enable = [=, this](bool enabled) {
        for (Button* button : {_reloadBut, search, load})
            button->setEnabled(enabled);
    };
    listen(DISABLE_NAVIGATOR_ACTIONBAR, [enable] { enable(false); });
    listen(ENABLE_NAVIGATOR_ACTIONBAR, [enable] { enable(true); });
}

// Makes the button that searches the user's patients by a preset time interval.
void ViewerNavigatorMediatorMaxi::createMyPatientsButton()
{
    _myPatientsButton = navigator()->keep(new MyImportCallout);
    _myPatientsButton->setFontSize(Theme::TYPE_SMALL);
    _myPatientsButton->setLabels(
        {TimeInterval::LAST_24_HOURS, TimeInterval::LAST_7_DAYS, TimeInterval::LAST_30_DAYS});
    // The first interval is set before the signals are connected below, so setting up the button
    // starts no search.
    _myPatientsButton->setSelectedLabel(TimeInterval::LAST_24_HOURS);
    const auto search = [this] {
        const auto dates =
            TimeInterval::getFromTimeIntervalPreset(_myPatientsButton->selectedLabel());
        // A label that yields no dates starts no search, so a query never goes out without its
        // date range.
        if (!dates)
            return;
        const auto query = std::make_shared<QRetrieveData>();
        query->setStudyDates(dates->fromDate, dates->toDate);
        sendNotification(DataNotification::SAVE_AND_DO_QRETRIEVE, query, MY_PATIENTS_MODEL);
    };
    on(_myPatientsButton->labelChanged, search);
    // Applying runs the same search, so the user can repeat it without choosing another interval.
    on(_myPatientsButton->apply, search);
}

void ViewerNavigatorMediatorMaxi::followModels()
{
    // A request decides what the next viewer opens with; the bar follows what the viewer reports.
    const auto follow = [this](Word structure, Notification<> request, Notification<> report) {
        // A request just stores the structure for the viewer to find. _lastViewerDisplayStructure
        // stays as it is until the matching report arrives, so the bar does not run ahead of the
        // screen.
        listen(request, [structure] {
            app().tempProxy()->setProperty(ViewerViewMaxiState::KEY, {structure});
        });
        listen(report, [this, structure] {
            _lastViewerDisplayStructure = structure;
            correctViewerControls();
        });
    };
    // Each line pairs a structure with the notification that asks for it and the one that reports
    // it.
    follow(LIST, SHOW_STUDY_LIST, STUDY_LIST_SHOWN);
    follow(COMBI, SHOW_SERIES_LIST, SERIES_LIST_SHOWN);
    follow(IMAGE, SHOW_FULL_IMAGE, IMAGE_SHOWN);

    // Session mode, selected study and role also bear on the controls, so a change in any of them
    // works the bar out again.
    const auto correct = [this] { correctViewerControls(); };
    listen(DataNotification::SESSION_MODE_CHANGED, correct);
    listen(DICOMLibraryNotification::STUDY_SELECTED, correct);
    listen(DICOMLibraryNotification::LIBRARY_RESET, correct);
    followRole(correct);

    // Logging out leads back to the first screen. Logging in marks the patients button if the user
    // has no connect ids; other statuses are ignored.
    listen(LoginNotification::LOGGIN_STATUS, [this](const QString&, const QString& status) {
        if (status == LoginStatus::LOGGED_OUT)
            Navigation::popToFirst();
        else if (status == LoginStatus::LOGGED_IN)
            _myPatientsButton->badConnectId = app().getUserDataProxy()->connectIds().isEmpty();
    });
}

// Sets the state of the viewer's buttons from the last reported structure. With LIST, reload and
// demo show while the series, split and overlay buttons hide; with COMBI or IMAGE it is the other
// way round. Calling it again does no harm, as each value is set outright.
void ViewerNavigatorMediatorMaxi::correctViewerControls()
{
    const bool listsOnly = _lastViewerDisplayStructure == LIST;
    for (Button* button : {_showImageBut, _splittingButton, _imageInfoButton})
        button->setVisible(!listsOnly);
    _reloadBut->setVisible(listsOnly);
    _demoBut->setVisible(listsOnly);
    // The demo button has no use in a session that is already the demo.
    _demoBut->setEnabled(app().getViewTypeProxy()->sessionMode() != SessionMode::DEMO_SESSION);
    _relevantPriorsButton->setVisible(offersPriors());
}

void ViewerNavigatorMediatorMaxi::configViewerActionBar()
{
    Widgets controls{_backButton, _showImageBut, _splittingButton, _relevantPriorsButton,
                     _demoBut,    _reloadBut,    _imageInfoButton, _menuButton};
    // Users who are not instructors get no demo button. It is taken out of the bar and not just
    // hidden, because correctViewerControls() would make it visible again with the study list.
    if (!app().getUserDataProxy()->isInstructor())
        std::erase(controls, _demoBut);
    setBar(controls);
    correctViewerControls();
}

void ViewerNavigatorMediatorMaxi::configMedRepActionBar()
{
    // _reloadButton is a different button from _reloadBut, which belongs to the viewer's bar and
    // is hidden outside the study list.
    setBar({_backButton, _reloadButton});
}

// Needs createMyPatientsButton() to have run, since that makes the button in the middle.
void ViewerNavigatorMediatorMaxi::configMyImportActionBar()
{
    setBar({_backButton, _myPatientsButton, _reloadButton});
}
