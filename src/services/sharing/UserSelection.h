#pragma once

#include "platform/base/Collection.h"
#include "records/sharing/SelectUserListItem.h"

/// What a user picker shows: the rows of the latest search, and the ticked rows of all searches in
/// the order of ticking. It follows the rows' ticks by itself.
class UserSelection {
public:
    UserSelection();
    UserSelection(const UserSelection&) = delete;
    UserSelection& operator=(const UserSelection&) = delete;

    /// A selected user's new row takes the place of the older one.
    void updateLoadedListFromSource(const std::vector<UserPtr>& users);
    /// Replaces the selection. A user among the results is represented by that row.
    void select(const std::vector<UserRowPtr>& rows);
    void clear();

    const CollectionPtr<UserRowPtr> results = makeCollection<UserRowPtr>();
    const CollectionPtr<UserRowPtr> untickedResults = Collection<UserRowPtr>::viewOf(results);
    const CollectionPtr<UserRowPtr> selected = makeCollection<UserRowPtr>();

private:
    void addSelectedUser(const UserRowPtr& row);
    void removeSelectedUser(const UserRowPtr& row) { selected->remove(row); }
    void followTicks();

    Subscriptions _ticks;
};
