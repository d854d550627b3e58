/*
 * Keeps the whole behaviour in a base class that only subclasses can construct; the two concrete
 * screens add nothing but their TYPE word.
 */
#pragma once

#include "views/groups/GroupContracts.h"
#include "views/groups/GroupScreen.h"

/// Asks before a group is deleted, and then shows how the removal stands.
class DeleteGroupView : public GroupScreen, public IDeleteGroupView {
public:
    // Null until a group has been set.
    GroupPtr groupInfo() const override { return _group; }
    void setGroupInfo(const GroupPtr& group) override;
    // Hands the status to the inherited progress display, which switches the panes.
    void setStatus(const QString& status, const QString& text) override
    {
        showProgress(status, text);
    }

protected:
    explicit DeleteGroupView(Word type);

private:
    GroupPtr _group;
    Label* _warning;
};

class DeleteGroupViewMaxi : public DeleteGroupView {
public:
    static constexpr Word TYPE{"DeleteGroupViewMaxi"};
    DeleteGroupViewMaxi() : DeleteGroupView(TYPE) {}
};

class DeleteGroupViewMini : public DeleteGroupView {
public:
    static constexpr Word TYPE{"DeleteGroupViewMini"};
    DeleteGroupViewMini() : DeleteGroupView(TYPE) {}
};
