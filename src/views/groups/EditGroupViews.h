// The screens on which a group is changed, in two generations.
#pragma once

#include "records/sharing/SelectUserListItem.h"
#include "views/groups/GroupFormScreen.h"
#include "views/groups/GroupScreen.h"

// Two generations of edit screens share one base, which follows a group's view and edit requests
// and leaves the editor itself to the derived classes. The base reaches that editor through
// fillEditor and resetUserSearch. EditGroupView answers them by forwarding to its GroupForm, while
// EditMembersView answers them with widgets of its own. The classes at the bottom each add a type
// word and a layout for phone or wide screen.
class UserPicker;

/// Shows how the view or edit request of a group stands.
class EditGroupViewBase : public GroupScreen {
protected:
    using GroupScreen::GroupScreen;

    void setEditor(QWidget* editor, std::function<void()> onRetry);
    void showRequest(const QString& operation, const QString& status, const QString& information,
                     const BasicGroupPtr& group);
    bool showsFailedEdit() const;
    /// Shows the editor with the last group read.
    void showGroupInformation();

    virtual void fillEditor(const BasicGroupInfo& group) = 0;
    virtual void resetUserSearch() = 0;
    // By default a failed edit is left by showing the last group read again, so the editor returns
    // to that group's values. EditGroupViewMini2 overrides this to go back to the pane as it
    // stands.
    virtual void backFromFailedEdit() { showGroupInformation(); }

private:
    // Starts as an empty group and not as null, so there is something to read before a request has
    // brought a group.
    BasicGroupPtr _lastGroup = std::make_shared<BasicGroupInfo>();
    Button* _backButton = nullptr;
};

class EditGroupView : public GroupFormScreen<EditGroupViewBase, IEditingGroupView> {
public:
    // Node ids joined by commas: studies "a" and "b" give "a,b".
    QString selectedStudyIDsString() const override { return chosenStudyIDs(); }
    QString selectedUsersString() const override { return chosenUserIDs(); }
    void setStatus(const QString& operation, const QString& status, const QString& information = {},
                   const BasicGroupPtr& group = {}) override;

protected:
    explicit EditGroupView(Word type);

    // Must be called while the concrete screen is being constructed, as TabbedGroupScreen does:
    // _form is null at first, and the getters of GroupFormScreen dereference it unchecked.
    void setForm(GroupForm* form);

private:
    void fillEditor(const BasicGroupInfo& group) override { _form->showGroup(group); }
    void resetUserSearch() override { _form->resetUserSearch(); }
    void onBackButton();
};

class EditGroupViewMini2 : public TabbedGroupScreen<EditGroupView> {
public:
    static constexpr Word TYPE{"EditGroupViewMini2"};

    EditGroupViewMini2();

private:
    /// The phone keeps what the user has changed.
    void backFromFailedEdit() override { showPane(Pane::Content); }
};

class EditGroupViewMaxi2 : public EditGroupView {
public:
    static constexpr Word TYPE{"EditGroupViewMaxi2"};

    EditGroupViewMaxi2();
};

/// The first generation, which changes only the title and the members. Nothing opens it.
class EditMembersView : public EditGroupViewBase, public IAlertView {
public:
    QString searchServiceURL() const;
    void setSearchServiceURL(const QString& address);
    void setStatus(const QString& operation, const QString& status, const QString& information = {},
                   const BasicGroupPtr& group = {});
    void showAlert(const QString&, const QString&) override {}

protected:
    EditMembersView(Word type, const QString& title, UserPicker* searchUsersPanel);

private:
    QWidget* buildGroupView();
    void fillEditor(const BasicGroupInfo& group) override;
    void resetUserSearch() override;
    void showMembers(bool forRemoval);
    void editGroup();
    QString sharedUserListString() const;

    // Handed in by the derived constructor, so the phone and the wide screen can each bring their
    // own picker.
    UserPicker* _searchUsersPanel;
    TextInput* _groupTitleInput;
    List<UserRowPtr>* _groupList;
    QWidget* _viewNavigationGroup = nullptr;
    QWidget* _removeNavigationGroup = nullptr;
    QWidget* _groupView = nullptr;
    Box* _areas = nullptr;
};

class EditGroupViewMaxi : public EditMembersView {
public:
    static constexpr Word TYPE{"EditGroupViewMaxi"};

    EditGroupViewMaxi();
};

class EditGroupViewMiniV2 : public EditMembersView {
public:
    static constexpr Word TYPE{"EditGroupViewMiniV2"};

    EditGroupViewMiniV2();
};
