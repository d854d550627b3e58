/*
 * Connects a share screen to the sharing model for the one study named in the view's data. User
 * actions leave as notifications, and status changes come back with a node ID, on which
 * updateOperationStatus() copies users, operation, state and info from the proxy to the screen.
 * configObjects() has to run before configView(), which already reads the proxy.
 */
#include "core/view/sharing/ShareStudyViewMediators.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/model/sharing/ShareStudyProxy.h"
#include "core/notifications/DataNotification.h"
#include "records/library/StudyInfo.h"
#include "views/share/IShareStudyView.h"

using namespace ShareStudiesProxyOperationType;

ShareStudyViewMaxiMediator::ShareStudyViewMaxiMediator(View* view, Word name)
    : ViewMediatorBase(name, view),
      _screen(require<IShareStudyView>("viewComponent should implement IShareStudyView."))
{
}

OpenShareStudyInstruction ShareStudyViewMaxiMediator::sharingData() const
{
    return view()->data().value<OpenShareStudyInstruction>();
}

void ShareStudyViewMaxiMediator::configObjects()
{
    ViewMediatorBase::configObjects();
    _sp = app().getShareStudyProxy();
}

void ShareStudyViewMaxiMediator::configView()
{
    ViewMediatorBase::configView();
    // Bound before the study is checked, so a screen opened without one can still be left.
    on(view(), ViewEvent::BACK, Navigation::pop);
    on(view(), ViewEvent::MENU, Navigation::popToMenu);

    const OpenShareStudyInstruction instruction = sharingData();
    _study = instruction.studyInfo;
    if (!_study)
        return;
    applyDemoSetting();
    _screen->setSearchServiceURL(app().getAccessesProxy()->filteredUserNameListAddress());
    _screen->setStudyInfo(_study);
    _screen->setDefaultShareType(instruction.defaultShareType);
    // An empty default leaves the guest share type as the screen has it.
    if (!instruction.defaultShareType.isEmpty())
        _screen->setGuestShareType(instruction.defaultShareType);

    on(view(), ViewEvent::SHARE_REQUEST, [this] { share(); });
    on(view(), ViewEvent::ADD, [this] { addGuest(); });
    on(view(), ViewEvent::REPEAT, [this](const StudyPtr&, const QString& info) {
        if (info == IShareStudyView::ADD_GUEST)
            addGuest();
    });
    for (const auto& statusChanged : {DataNotification::SHARE_STUDY_STATUS_CHANGED,
                                      DataNotification::VIEW_STUDY_SHARING_DATA_STATUS_CHANGED,
                                      DataNotification::SHARE_STUDY_WITH_GUEST_STATUS_CHANGED}) {
        listen(statusChanged, [this](const QString&, const QString& nodeID) {
            // Keeps out the sharing of other studies. The node ID is read at each status, so one
            // the study gets later is matched too.
            if (nodeID == _study->nodeID.get())
                updateOperationStatus();
        });
    }
    // Comes last because it may request the user list, whose status the listeners above have to
    // catch.
    showFirstState(instruction);
}

void ShareStudyViewMaxiMediator::showFirstState(const OpenShareStudyInstruction& instruction)
{
    const QString nodeID = _study->nodeID;
    if (!_study->wasMoved) {
        // No list is requested for a study that was not moved. The request is shown as complete,
        // so the screen does not wait for it.
        _screen->setOperation(LIST_REQUEST, Status::COMPLETE);
    } else if (instruction.data && _sp->getState(nodeID) == Status::GUEST_USER_DATA_REQUIRED) {
        // The model still needs guest data, so the type and address from the instruction are put
        // back for the user to complete.
        _screen->setGuestShareType(instruction.data->shareType);
        _screen->setGuestUserEMail(instruction.data->email);
        updateOperationStatus();
    } else if (_sp->isSending(nodeID)) {
        updateOperationStatus();
    } else {
        sendNotification(DataNotification::LOAD_SHARED_USER_LIST, nodeID);
    }
}

void ShareStudyViewMaxiMediator::removeView()
{
    _screen->setStudyInfo(nullptr);
    ViewMediatorBase::removeView();
}

void ShareStudyViewMaxiMediator::updateOperationStatus()
{
    const QString nodeID = _study->nodeID;
    _screen->setUserList(_sp->getUserList(nodeID));
    _screen->setOperation(_sp->getLastOperation(nodeID), _sp->getState(nodeID),
                          _sp->getLastInfo(nodeID));
}

void ShareStudyViewMaxiMediator::share()
{
    const QString nodeID = _study->nodeID;
    // A share replaces the server's list, so it must not start from a list that failed to load.
    if (_sp->getLastOperation(nodeID) == LIST_REQUEST &&
        _sp->getState(nodeID) != Status::COMPLETE) {
        // This attempt only reloads the list. Nothing is shared until the user asks again with the
        // list loaded.
        sendNotification(DataNotification::LOAD_SHARED_USER_LIST, nodeID);
        return;
    }
    // Collected before the pop, after which the screen may be gone. The notification then needs
    // only this local instruction.
    const ShareStudyInstruction instruction{_study, _screen->userList()};
    if (!_study->wasMoved)
        Navigation::pop();
    sendNotification(DataNotification::SHARE_STUDY, instruction);
}

void ShareStudyViewMaxiMediator::addGuest()
{
    const GuestUserData guest{_screen->guestUserEMail(), _screen->guestUserSecretKeyword(),
                              _screen->guestUserMessage(), _screen->guestShareType()};
    sendNotification(DataNotification::ADD_GUEST_USER, {_study, guest});
}
