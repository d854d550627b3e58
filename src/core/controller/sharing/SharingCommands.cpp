#include "core/controller/sharing/SharingCommands.h"

#include "core/facade/ApplicationFacade.h"
#include "core/facade/CmpProvider.h"
#include "core/model/core/ViewTypesProxy.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/model/sharing/ShareStudiesProxy.h"
#include "core/model/sharing/ShareStudyProxy.h"
#include "core/model/signin/UserNamesProxy.h"
#include "core/model/viewer/ViewProxy.h"
#include "core/notifications/AlertNotification.h"
#include "core/view/core/Navigation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

void OpenShareStudyCommand::execute(OpenShareStudyInstruction instruction)
{
    if (app().getViewTypeProxy()->sessionMode() == SessionMode::DEMO_SESSION) {
        sendNotification(AlertNotification::INFO, "You cannot share demo studies");
        return;
    }
    StudyPtr& study = instruction.studyInfo;
    if (!study)
        study = app().dicomLibrary()->getSelectedStudy(app().getViewProxy()->activeKey());
    if (!study)
        return;
    if (const QString owner = study->ownership;
        owner == Ownership::SHARED || owner == Ownership::DEMO) {
        sendNotification(AlertNotification::INFO,
                         "You cannot share studies belonging to other users");
        return;
    }
    Navigation::push(app().isMini() ? CmpProvider::getShareStudyViewMini()
                                    : CmpProvider::getShareStudyViewMaxi(),
                     instruction);
}

void LoadSharedUserListCommand::execute(const QString& nodeID)
{
    app().getShareStudyProxy()->loadUserList(nodeID);
}

void ShareStudyCommand::execute(const ShareStudyInstruction& instruction)
{
    QJsonArray users;
    if (const auto* list = std::get_if<SharedUserList>(&instruction.data); list && *list) {
        for (const SharedUserPtr& entry : **list)
            users.append(
                QJsonObject{{"uid", entry->user->uid}, {"shareType", entry->shareType.get()}});
    }
    const QString nodeID = instruction.study->nodeID;
    const QJsonDocument json(QJsonObject{{"nid", nodeID}, {"users", users}});
    // The screen closes before it shares a study that is not in the library.
    app().getShareStudyProxy()->shareStudy(nodeID, json.toJson(QJsonDocument::Compact),
                                           !instruction.study->wasMoved);
}

void AddGuestUserCommand::execute(const ShareStudyInstruction& instruction)
{
    if (const auto* guest = std::get_if<GuestUserData>(&instruction.data)) {
        app().getShareStudyProxy()->addGuestUser(instruction.study->nodeID, guest->email,
                                                 guest->secretKeyword, guest->message,
                                                 guest->shareType);
    }
}

void LoadUserNamesListCommand::execute()
{
    app().retrieveProxy<UserNamesProxy>()->load();
}

void LoadSharedUsersListInShareStudyProxyCommand::execute(const QString& nodeID)
{
    if (auto* model = app().retrieveProxy<ShareStudiesProxy>())
        model->loadUserslist(nodeID);
}
