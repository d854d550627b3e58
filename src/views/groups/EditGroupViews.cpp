/*
 * Edits a group either as a whole form or as a list of members, with showRequest turning each
 * operation and status into one pane for both. A completed request stores its group, and the
 * editor is filled from that stored group; cancelling refills it the same way and so drops unsaved
 * changes. Saving only raises EDIT_GROUP, and the outcome comes back through setStatus. setEditor
 * has to run before any status arrives, because it creates the button that showRequest uses.
 */
#include "views/groups/EditGroupViews.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/List.h"
#include "platform/ui/TextInput.h"
#include "records/groups/EditingGroupInfo.h"
#include "views/components/ChoiceLayouts.h"
#include "views/groups/MemberRows.h"
#include "views/share/SearchUserPanels.h"

void EditGroupViewBase::setEditor(QWidget* editor, std::function<void()> onRetry)
{
    _backButton = button("Back to the form", [this] { backFromFailedEdit(); });
    setPanes(editor, {_backButton, button("Retry", std::move(onRetry), Skins::primary)});
}

// The order of the tests matters: loading wins for every operation, then unknown statuses are
// shown as text, then operations other than EDIT and VIEW. Only an edit or a view that failed or
// completed gets past these, so VIEW with ERROR reaches the error pane, while another operation
// with ERROR shows plain information.
void EditGroupViewBase::showRequest(const QString& operation, const QString& status,
                                    const QString& information, const BasicGroupPtr& group)
{
    const bool edited = operation == GroupEditingOperationType::EDIT;
    if (status == Status::LOADING) {
        showPane(Pane::Loading);
    } else if (status != Status::ERROR && status != Status::COMPLETE) {
        showPane(Pane::Info, "Status " + status + " : " + information);
    } else if (!edited && operation != GroupEditingOperationType::VIEW) {
        showPane(Pane::Info, information);
    } else if (status == Status::ERROR) {
        // Only a failed edit has a filled-in form to go back to.
        setShown(_backButton, edited);
        showPane(Pane::Error, information);
    } else {
        // A completion without a group keeps the one stored before.
        if (group)
            _lastGroup = group;
        // Picks left in the search panel would be added again by the next save.
        resetUserSearch();
        showGroupInformation();
    }
}

// The back button doubles as the record that the failure was an edit. isHidden() tells its own
// flag, whether or not its parents are on screen.
bool EditGroupViewBase::showsFailedEdit() const
{
    return pane() == Pane::Error && !_backButton->isHidden();
}

void EditGroupViewBase::showGroupInformation()
{
    fillEditor(*_lastGroup);
    showPane(Pane::Content);
}

EditGroupView::EditGroupView(Word type) : GroupFormScreen(type, "Edit Session")
{
    setNavigationContent({Bar::back([this] { onBackButton(); })});
}

void EditGroupView::setForm(GroupForm* form)
{
    _form = form;
    setEditor(form, raising(ViewEvent::REPEAT));
}

void EditGroupView::setStatus(const QString& operation, const QString& status,
                              const QString& information, const BasicGroupPtr& group)
{
    showRequest(operation, status, information, group);
}

// Goes back one level at a time: from a failed edit to the form, from an open picker to the form,
// and only then off the screen. leavePicker is called just in the content pane, and true from it
// means the press is used up.
void EditGroupView::onBackButton()
{
    if (showsFailedEdit())
        backFromFailedEdit();
    else if (pane() != Pane::Content || !_form->leavePicker())
        dispatchEvent(this, ViewEvent::BACK);
}

EditGroupViewMini2::EditGroupViewMini2() : TabbedGroupScreen(TYPE)
{
    setActionContent({contentAction("Save", raising(ViewEvent::EDIT_GROUP))});
}

EditGroupViewMaxi2::EditGroupViewMaxi2() : EditGroupView(TYPE)
{
    // The action bar stays empty because the form carries Close and Save itself.
    setActionContent({});
    setForm(new GroupFormMaxi({button("Close", raising(ViewEvent::BACK)),
                               button("Save", raising(ViewEvent::EDIT_GROUP), Skins::primary)}));
}

EditMembersView::EditMembersView(Word type, const QString& title, UserPicker* searchUsersPanel)
    : EditGroupViewBase(type, title), _searchUsersPanel(searchUsersPanel),
      _groupTitleInput(new TextInput("Session title")), _groupList(new List<UserRowPtr>)
{
    // Refilling from the stored group also undoes a title typed before the search.
    _searchUsersPanel->addButton(button("Cancel", [this] {
        resetUserSearch();
        showGroupInformation();
    }));
    _searchUsersPanel->addButton(button(
        "Add", [this] { editGroup(); }, Skins::primary));
    _groupView = buildGroupView();
    _areas = stack({_groupView, _searchUsersPanel});
    setEditor(_areas, raising(ViewEvent::RELOAD));
    // Comes last, as it needs _areas and both button groups.
    showMembers(false);
}

QWidget* EditMembersView::buildGroupView()
{
    const auto send = [this] { editGroup(); };
    _groupList->setObjectName("groupList");
    _groupList->setEmptyText("Nobody is invited");
    // _areas is assigned after this method returns; the handler reads it at the click, when it is
    // set.
    _viewNavigationGroup =
        footer(buttonRow({button("Add users", [this] { _areas->showOnly(_searchUsersPanel); }),
                          button("Remove users", [this] { showMembers(true); })}),
               button("Save", send, Skins::primary));
    _removeNavigationGroup = buttonRow({button("Cancel", [this] { showGroupInformation(); }),
                                        button("Remove", send, Skins::danger)});
    return column(
               {_groupTitleInput, grow(_groupList), _viewNavigationGroup, _removeNavigationGroup})
        ->gap(dp(Theme::SPACE_S));
}

QString EditMembersView::searchServiceURL() const
{
    return _searchUsersPanel->searchURI();
}

void EditMembersView::setSearchServiceURL(const QString& address)
{
    _searchUsersPanel->setSearchURI(address);
}

void EditMembersView::setStatus(const QString& operation, const QString& status,
                                const QString& information, const BasicGroupPtr& group)
{
    showRequest(operation, status, information, group);
}

void EditMembersView::fillEditor(const BasicGroupInfo& group)
{
    _groupTitleInput->setText(group.title);
    std::vector<UserRowPtr> rows;
    rows.reserve(group.userList.size());
    for (const UserPtr& user : group.userList)
        rows.push_back(SelectUserListItem::getFromUser(user));
    _groupList->setItems(std::move(rows));
    showMembers(false);
}

void EditMembersView::resetUserSearch()
{
    _searchUsersPanel->reset();
}

// The title field is only hidden during removal, so editGroup still reads and sends its text.
void EditMembersView::showMembers(bool forRemoval)
{
    if (forRemoval)
        _groupList->setItemRenderer<SharedUsersListToRemoveRenderer>();
    else
        _groupList->setItemRenderer<SharedUsersListRenderer>();
    setShown(_groupTitleInput, !forRemoval);
    setShown(_viewNavigationGroup, !forRemoval);
    setShown(_removeNavigationGroup, forRemoval);
    _areas->showOnly(_groupView);
}

// Serves Save, Add and Remove alike, since the list of ids already reflects marks and picks. With
// an empty title nothing is sent.
void EditMembersView::editGroup()
{
    if (const QString title = _groupTitleInput->text(); !title.isEmpty())
        dispatchEvent(this, ViewEvent::EDIT_GROUP, sharedUserListString(), title);
}

// A selected row is one marked for removal, so it is left out, and the users picked in the search
// follow the rest. Rows a, b and c with b selected, and d picked, give "a,c,d".
QString EditMembersView::sharedUserListString() const
{
    QStringList ids;
    for (const UserRowPtr& member : *_groupList->dataProvider()) {
        if (!member->selected)
            ids << member->uid;
    }
    return (ids + NetGroupService::uidsOf(_searchUsersPanel->selectedUserList())).join(',');
}

EditGroupViewMaxi::EditGroupViewMaxi()
    : EditMembersView(TYPE, "Edit Session", new SearchUsersPanelMaxi)
{
}

EditGroupViewMiniV2::EditGroupViewMiniV2() : EditMembersView(TYPE, "Edit", new SearchUsersPanelMini)
{
}
