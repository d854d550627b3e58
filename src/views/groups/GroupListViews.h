// The screens from which a group is joined, created, edited or deleted.
#pragma once

#include "objects/list/DICOMList.h"
#include "records/groups/GroupInfo.h"
#include "views/groups/GroupScreen.h"

class GroupModeCallout;

class GroupListView : public GroupScreen {
public:
    /// How the loading of the lists stands.
    void setGroupListStatus(const QString& status, const QString& info = {});

protected:
    using GroupScreen::GroupScreen;

    Button* makeAddButton();
    Button* makeReloadButton();
};

/// The own and the shared groups side by side.
class GroupListViewMaxi : public GroupListView {
public:
    static constexpr Word TYPE{"GroupListViewMaxi"};

    GroupListViewMaxi();

    List<GroupPtr>* const ownSessionList;
    List<GroupPtr>* const sharedSessionList;
};

/// One list at a time, with a switch in the action bar.
class GroupListViewMini2 : public GroupListView {
public:
    static constexpr Word TYPE{"GroupListViewMini2"};

    GroupListViewMini2();

    QString mode() const;
    void setMode(const QString& mode);

    List<GroupPtr>* const sessionListCmp;

private:
    GroupModeCallout* _sessionModeCallout;
};

/// The first-generation phone list, which only joins. Nothing opens it.
class GroupListViewMini : public TypedView {
public:
    static constexpr Word TYPE{"GroupsViewMini"};

    GroupListViewMini();

    void setMode(const QString& mode);
    void setBackToChatButton(bool offered);

    DICOMDataList<GroupPtr>* const groupsList;

private:
    Button* _backToChatButton;
};
