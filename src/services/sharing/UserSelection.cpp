/*
 * Keeps search results and selection in step by sharing row objects: a loaded row of a selected
 * user replaces that user's older row in the selection. Loading results and replacing the
 * selection both end by renewing the tick subscriptions. From then on a change of a row's tick
 * adds it to the selection or removes it.
 */
#include "services/sharing/UserSelection.h"

namespace {

int indexOfUser(const Collection<UserRowPtr>& rows, const QString& uid)
{
    return rows.indexWhere([&](const UserRowPtr& row) { return row->uid.get() == uid; });
}

} // namespace

UserSelection::UserSelection()
{
    untickedResults->setFilter([](const UserRowPtr& row) { return !row->selected; });
}

void UserSelection::updateLoadedListFromSource(const std::vector<UserPtr>& users)
{
    std::vector<UserRowPtr> rows;
    for (const UserPtr& user : users) {
        const UserRowPtr& row = rows.emplace_back(SelectUserListItem::getFromUser(user));
        if (indexOfUser(*selected, row->uid) >= 0) {
            // The new row has no subscription yet, so ticking it does not reach the selection and
            // the next call has to.
            row->selected = true;
            addSelectedUser(row);
        }
    }
    results->setSource(std::move(rows));
    followTicks();
}

void UserSelection::select(const std::vector<UserRowPtr>& rows)
{
    for (const UserRowPtr& row : selected->items())
        row->selected = false;
    for (const UserRowPtr& given : rows) {
        const int found = indexOfUser(*results, given->uid);
        // The row in the results is preferred, so that the tick shows in the list.
        const UserRowPtr row = found < 0 ? given : results->at(found);
        row->selected = true;
        addSelectedUser(row);
    }
    followTicks();
}

void UserSelection::clear()
{
    _ticks.clear();
    results->clear();
    selected->clear();
}

void UserSelection::addSelectedUser(const UserRowPtr& row)
{
    // Replacing in place keeps the ticking order: with A, B, C selected, a new row for B stays
    // second.
    std::vector<UserRowPtr> rows = selected->items();
    if (const int place = indexOfUser(*selected, row->uid); place >= 0)
        rows[place] = row;
    else
        rows.push_back(row);
    selected->setSource(std::move(rows));
}

void UserSelection::followTicks()
{
    _ticks.clear();
    const auto follow = [this](const UserRowPtr& row) {
        // The weak pointer stops the callback from keeping its row alive.
        _ticks += row->selected.onChange([this, weak = std::weak_ptr(row)] {
            const UserRowPtr changed = weak.lock();
            changed->selected ? addSelectedUser(changed) : removeSelectedUser(changed);
        });
    };
    for (const UserRowPtr& row : *results)
        follow(row);
    for (const UserRowPtr& row : *selected) {
        // Rows already in the results are skipped, or one tick would be handled twice.
        if (!results->contains(row))
            follow(row);
    }
}
