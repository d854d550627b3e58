/*
 * Serves the edit screens of one group, whose id comes from the temp store. Reads and saves go out
 * as VIEW_GROUP and EDIT_GROUP; status records with the same id come back, update the remembered
 * studies and operation, and reach the subclass through showRequest. EditGroupViewMaxiMediator2
 * takes the studies from its form, while EditMembersMediator sends back those last read.
 */
#include "core/view/groups/EditGroupMediators.h"

#include "core/model/core/AccessesModelProxy.h"
#include "core/model/groups/GroupEditingProxy.h"
#include "core/model/library/DICOMDataLoader.h"
#include "core/model/library/DICOMLibrary.h"
#include "core/notifications/GroupNotification.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "views/groups/EditGroupViews.h"

using namespace GroupEditingOperationType;
using namespace GroupNotification;

EditGroupMediator::EditGroupMediator(Word name, View* view, TempKey<EditGroupViewData> key)
    : ViewMediatorBase(name, view), _groupId(app().tempProxy()->getProperty(key).groupId)
{
}

void EditGroupMediator::configView()
{
    ViewMediatorBase::configView();
    follow(VIEWING_GROUP_STATUS_CHANGED);
    follow(EDITING_GROUP_STATUS_CHANGED);
}

void EditGroupMediator::follow(Notification<EditingGroupPtr> statusChanged)
{
    listen(statusChanged, [this](const EditingGroupPtr& record) {
        if (record->groupId == _groupId)
            updateEditGroupStatusInView(*record);
    });
}

void EditGroupMediator::readGroup()
{
    const EditingGroupPtr record = app().getGroupEditingProxy()->getEditingGroupInfo(_groupId);
    // Without a record in the model, a fresh VIEW record fills the screen until the answer to the
    // request below arrives.
    updateEditGroupStatusInView(record ? *record : EditingGroupInfo{_groupId, VIEW});
    sendNotification(VIEW_GROUP, _groupId);
}

// The record is taken by value, so that changing its operation below leaves the shared one in the
// model as it was.
void EditGroupMediator::updateEditGroupStatusInView(EditingGroupInfo record)
{
    // Any completed record that carries a group counts as a read, whatever its operation, and
    // renews the ids that later saves build on.
    if (record.status == Status::COMPLETE && record.baseGroupInfo) {
        _hasReadGroup = true;
        _groupNodeIDs = NetGroupService::nodeIDsOf(record.baseGroupInfo->studyList);
    }
    // An edit of an earlier visit has failed. Going back would show an empty form, ready to save.
    if (record.status == Status::ERROR && record.operation == EDIT && !_hasReadGroup)
        record.operation = VIEW;
    // repeat() goes by this value. A failed EDIT found on opening has become VIEW by now, so
    // repeating reads the group; an EDIT that fails after a read stays EDIT, and repeating sends
    // the saved content again.
    _lastOperationType = record.operation;
    showRequest(record);
}

void EditGroupMediator::save(const NewGroupInstruction& content)
{
    // Kept so that repeat() can resend exactly this content, even if the form has changed since.
    _lastEditGroupData.emplace(_groupId, content);
    sendNotification(EDIT_GROUP, *_lastEditGroupData);
}

// Does nothing after another operation, such as a removal, or after an EDIT when this mediator has
// saved nothing itself.
void EditGroupMediator::repeat()
{
    if (_lastOperationType == VIEW)
        sendNotification(VIEW_GROUP, _groupId);
    else if (_lastOperationType == EDIT && _lastEditGroupData)
        sendNotification(EDIT_GROUP, *_lastEditGroupData);
}

// Takes a plain View because the Maxi and Mini screens share this code; a view without the
// contract makes the constructor throw. Both screens also share one temp key.
EditGroupViewMaxiMediator2::EditGroupViewMaxiMediator2(View* view, Word name)
    : EditGroupMediator(name, view, TempDataField::EDIT_GROUP_VIEW_DATA),
      _screen(require<IEditingGroupView>("viewComponent should implement IEditingGroupView."))
{
}

void EditGroupViewMaxiMediator2::configView()
{
    EditGroupMediator::configView();
    applyDemoSetting();
    _screen->setSearchServiceURL(app().getAccessesProxy()->filteredUserNameListAddress());
    const DICOMLibrary& library = *app().dicomLibrary();
    _screen->setStudyList(library.getUnfilteredStudyList());
    // True only for a finished load made with the whole-list suffix; a partial list or a load
    // still running gives false. It is worked out once, together with the list handed to the form.
    _offersWholeLibrary = library.getStudiesLoadingStatus() == Status::COMPLETE &&
                          app().getDICOMDataLoaderProxy()->studyListUrlSuffix() ==
                              LoadStudyListInstruction::WHOLE_LIST;

    on(view(), ViewEvent::EDIT_GROUP, [this] {
        save({_screen->groupTitle(), _screen->selectedUsersString(), studiesToSave()});
    });
    on(view(), ViewEvent::REPEAT, [this] { repeat(); });
    on(view(), ViewEvent::BACK, Navigation::pop);
    // Comes last because it calls the screen at once, and the study list and handlers should be in
    // place by then.
    readGroup();
}

// The form cannot show a study that the library lacks. Only the whole library proves it gone.
QString EditGroupViewMaxiMediator2::studiesToSave() const
{
    // Skipping empty parts turns an empty selection into no ids instead of one empty id.
    QStringList ids = _screen->selectedStudyIDsString().split(',', Qt::SkipEmptyParts);
    if (!_offersWholeLibrary) {
        const QStringList offered = NetGroupService::nodeIDsOf(_screen->studyList());
        for (const QString& id : groupNodeIDs()) {
            // Example: the group has 3, 7 and 9, the form offers 3, 5 and 9, and the user selects
            // 3 and 5. Study 7 was not on offer, so it is added back; 9 was on offer and left out,
            // so it stays out. The result is "3,5,7".
            if (!offered.contains(id) && !ids.contains(id))
                ids << id;
        }
    }
    return ids.join(',');
}

void EditGroupViewMaxiMediator2::showRequest(const EditingGroupInfo& record)
{
    _screen->setStatus(record.operation, record.status, record.information, record.baseGroupInfo);
}

EditMembersMediator::EditMembersMediator(Word name, EditMembersView* screen,
                                         TempKey<EditGroupViewData> key)
    : EditGroupMediator(name, screen, key), _screen(screen)
{
}

void EditMembersMediator::configView()
{
    EditGroupMediator::configView();
    // Removals are followed here too, in addition to the reads and edits that the base follows.
    follow(REMOVING_GROUP_STATUS_CHANGED);
    _screen->setSearchServiceURL(app().getAccessesProxy()->filteredUserNameListAddress());
    on(view(), ViewEvent::EDIT_GROUP, [this](const auto& users, const QString& title) {
        // The studies go back as last read, so that a change of title or users leaves them alone.
        // This relies on a completed read before the save.
        save({title, std::get<QString>(users), groupNodeIDs().join(',')});
    });
    on(view(), ViewEvent::RELOAD, [this] { repeat(); });
}

void EditMembersMediator::onViewActive()
{
    EditGroupMediator::onViewActive();
    // Reads on each activation, whereas EditGroupViewMaxiMediator2 reads once during set-up.
    readGroup();
}

void EditMembersMediator::showRequest(const EditingGroupInfo& record)
{
    _screen->setStatus(record.operation, record.status, record.information, record.baseGroupInfo);
}

EditGroupViewMaxiMediator::EditGroupViewMaxiMediator(EditGroupViewMaxi* screen)
    : EditMembersMediator(NAME, screen, TEMP_OF<EditGroupViewData, EditGroupViewMaxi>)
{
}

EditGroupViewMiniMediatorV2::EditGroupViewMiniMediatorV2(EditGroupViewMiniV2* screen)
    : EditMembersMediator(NAME, screen, TEMP_OF<EditGroupViewData, EditGroupViewMiniV2>)
{
}
