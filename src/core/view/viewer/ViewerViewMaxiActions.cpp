// From the tablet viewer's screen to the bus.
#include "core/view/viewer/ViewerViewMaxiMediator.h"

#include "core/model/core/TempProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/DataNotification.h"
#include "core/notifications/ToolNotification.h"
#include "core/notifications/ViewNotification.h"
#include "core/view/reports/HL7ReportMediators.h"
#include "objects/alerts/Alerts.h"
#include "records/display/Tool.h"
#include "records/display/ToolValues.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "records/library/StudyInfo.h"
#include "records/reports/ReportViewData.h"
#include "records/sharing/OpenShareStudyInstruction.h"
#include "views/groups/NewGroupViews.h"
#include "views/mypatients/MyPatientsViews.h"
#include "views/viewer/maxi/ViewerViewMaxi.h"

using namespace ViewEvent;

// Connects the lists' events to the bus. Selecting, opening and the two reports go through
// onUnlessFollowing, while sharing, collaboration, filter and sorting use plain on().
void ViewerViewMaxiMediator::passOnListActions()
{
    onUnlessFollowing(SELECTION_REQUEST, [](const SelectionRequest& request, const QString& what) {
        // get_if gives null when the request holds some other kind of data, and select() turns
        // that down. Its result is of no interest here; onViewOpenRequest() depends on it.
        select(std::get_if<SelectDICOMDataCommandInfo>(&request), what);
    });
    onUnlessFollowing(OPEN_REQUEST, [this](const OpenRequest& request, const QString& what) {
        onViewOpenRequest(request, what);
    });
    passOnRowRequests();
    onUnlessFollowing(SHOW_HL7_REPORT, [](const StudyPtr& study) {
        sendNotification(ViewNotification::OPEN_REPORT_VIEW, study);
    });
    onUnlessFollowing(SHOW_MEDICAL_REPORT, [] {
        // The event carries no study, so the first panel's is used. If there is none, no report
        // opens.
        if (const StudyPtr study = app().dicomLibrary()->getSelectedStudy(TService::DEFAULT_KEY))
            openMedicalReport(study);
    });
    on(view(), SHARE_REQUEST, [](const StudyPtr& study) {
        sendNotification(ViewNotification::OPEN_SHARE_STUDY, {study});
    });
    on(view(), COLLABORATION, [](const StudyPtr& study) {
        const auto group = std::make_shared<GroupInfo>();
        // The new group starts with just this study in its list.
        group->studyList = {study};
        Navigation::push<NewGroupViewMaxi2>(group);
    });
    on(view(), MY_PATIENTS, [this] {
        // Without connect ids the user gets the alert, and neither the stored view data nor the
        // current screen changes.
        if (app().getUserDataProxy()->connectIds().isEmpty()) {
            SimpleInformationAlert::showOver(view(), UserDataProxy::NOT_SET_UP);
            return;
        }
        app().tempProxy()->setProperty(TempDataField::MY_PATIENTS_VIEW_DATA);
        Navigation::push<MyPatientsViewMaxi3>();
    });
    on(view(), STUDY_VIEW_FILTER_CHANGED, chooseStudyMode);
    on(view(), STUDY_SORT_CHANGED,
       [](const QString& sorting) { app().getViewTypeProxy()->setStudySorting(sorting); });
}

void ViewerViewMaxiMediator::passOnOtherActions()
{
    on(view(), DISPLAY_STRUCTURE_CHANGE,
       [this](const QString& structure) { onDisplayStructureChange(structure); });
    on(view(), LOCK, [] { sendNotification(ViewNotification::CHANGE_SCREEN_LOCK, true); });
    on(view(), UNLOCK, [] { sendNotification(ViewNotification::CHANGE_SCREEN_LOCK, false); });
}

// Sends the opposite of the tool's current state: a selected tool goes out with false. The
// reference lines are sent with an empty key, other tools with the active panel's key.
void ViewerViewMaxiMediator::switchTool(const ToolPtr& tool)
{
    // All panels show or hide the reference lines together.
    sendNotification(ToolNotification::CHANGE_ACTIVE_TOOL, {tool->name, !tool->isSelected},
                     tool->name == Tool::REF_LINES ? QString() : activeKey());
}

void ViewerViewMaxiMediator::stepImage(bool forward)
{
    sendNotification(forward ? SelectNotification::SELECT_NEXT_LOADED_IMAGE_IN_CURRENT_SESSION
                             : SelectNotification::SELECT_PREVIOUS_LOADED_IMAGE_IN_CURRENT_SESSION,
                     activeKey());
}

// A series goes to the active panel, a study always to the first.
bool ViewerViewMaxiMediator::select(const SelectDICOMDataCommandInfo* request, const QString& what)
{
    const bool isSeries = what == SelectionRequestType::SERIES;
    if (!request || (!isSeries && what != SelectionRequestType::STUDY))
        return false;
    SelectDICOMDataCommandInfo selection = *request;
    // Overwrites whatever key the request came with. If the second panel is active, a chosen
    // series goes there, but a chosen study still goes to the first panel.
    selection.key = isSeries ? activeKey() : TService::DEFAULT_KEY;
    sendNotification(
        isSeries ? SelectNotification::SELECT_SERIES : SelectNotification::SELECT_STUDY, selection);
    return true;
}

// Opening is a selection followed by a change of the screen, so a request that select() turns down
// leaves the layout alone.
void ViewerViewMaxiMediator::onViewOpenRequest(const OpenRequest& request, const QString& what)
{
    if (!select(std::get_if<SelectDICOMDataCommandInfo>(&request), what))
        return;
    // A series calls showImage(), while a study switches the whole display structure to IMAGE.
    if (what == SelectionRequestType::SERIES)
        _screen.showImage();
    else
        _screen.setDisplayStructure(ViewerDisplayStructure::IMAGE);
}

void ViewerViewMaxiMediator::onDisplayStructureChange(const QString& structure)
{
    // The wording of completed rows depends on the display structure, so it is renewed at each
    // change, even for a structure that matches none of the cases below.
    wordCompletedRows();
    if (structure == ViewerDisplayStructure::LIST)
        sendNotification(ViewNotification::STUDY_LIST_SHOWN);
    else if (structure == ViewerDisplayStructure::IMAGE)
        sendNotification(ViewNotification::IMAGE_SHOWN);
    else if (structure == ViewerDisplayStructure::COMBI)
        sendNotification(ViewNotification::SERIES_LIST_SHOWN);
}
