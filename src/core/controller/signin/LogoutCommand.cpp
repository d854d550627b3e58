#include "core/controller/signin/LogoutCommand.h"

#include "core/facade/ApplicationFacade.h"
#include "core/model/core/SchedulerProxy.h"
#include "core/model/core/TempProxy.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/signin/UserDataProxy.h"
#include "core/notifications/ViewNotification.h"
#include "records/signin/ISessionModel.h"
#include "records/viewer/SplitScreenMode.h"

namespace {

/// Ends the session of each model once, in the order of asking.
class SessionEnder {
public:
    void end(const QStringList& proxyNames)
    {
        for (const QString& name : proxyNames) {
            if (!_done.contains(name))
                endModel(name);
        }
    }

    void spare(const QString& proxyName) { _done << proxyName; }

private:
    void endModel(const QString& name)
    {
        spare(name);
        if (auto* model = app().retrieveProxy<ISessionModel>(name))
            model->endSession();
        else if (auto* clearable = app().retrieveProxy<IClearable>(name))
            clearable->clear();
    }

    QStringList _done;
};

} // namespace

void LogoutCommand::execute()
{
    app().retrieveProxy<SchedulerProxy>()->clear();
    UserDataProxy* user = app().getUserDataProxy();
    if (!user->isLoggedIn())
        return;

    sendNotification(ViewNotification::CHANGE_SPLIT_SCREEN_MODE, SplitScreenMode());
    // From here on nothing reloads the study list, whichever mode changes.
    user->loggedOut();
    UserData::clear();

    SessionEnder models;
    models.spare(TempProxy::NAME);
    // Loading stops before the library is emptied.
    models.end({"DICOMDataLoaderProxy", "ContentLimitProxy", "DeleteStudyProxy",
                "DICOMLibraryProxy", "MediaConnectorProxy", "GroupModeProxy", "GroupEditingProxy",
                "GroupProxy"});
    app().getViewTypeProxy()->setSessionMode(SessionMode::MY_SESSION);
    app().getViewTypeProxy()->setDisplayingDataMode(DataMode::ALL);
    models.end({"QRProxy2", "QRProxy", "RPProxy", "StudyLoadingAutomatizationRPProxy",
                "ShareStudyProxy", "StudiesMoveStatusProxy", "UserNamesProxy", "ToolsProxy",
                "DSProxy", "OrderExamProxy"});
    models.end(facade().proxyNames());

    // Last, because the steps above may write screen state; and before the note that follows.
    app().tempProxy()->clear();
    sendNotification(ViewNotification::SHOW_STUDY_LIST);
}
