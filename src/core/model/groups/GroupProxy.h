// The user's own and shared groups as the server lists them, and which of the two lists is shown.
#pragma once

#include "platform/base/Collection.h"
#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "records/core/Status.h"
#include "records/groups/GroupInfo.h"
#include "services/net/SimpleDataLoader.h"

#include <map>

/// A `mode` may be `GroupMode::CURRENT`. A failed load keeps the lists.
class GroupProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"GroupProxy"};

    GroupProxy();

    const QString& status() const { return _state.status; }
    const QString& information() const { return _state.description; }

    /// A mode keeps its list for the whole run.
    const CollectionPtr<GroupPtr>& getGroupList(const QString& mode);
    /// Also selects the first group.
    void setGroupListFromVector(GroupList groups, const QString& mode);
    GroupPtr getGroupByIdAndGroupMode(const QString& id, const QString& mode = GroupMode::CURRENT);
    void updateGroupFromBasicInfo(const BasicGroupInfo& info, const QString& mode);

    QString getSelectedGroupId(const QString& mode);
    void setSelectedGroupId(const QString& id, const QString& mode);

    void loadGroupList();
    void stopLoadGroupList();
    void clear() override;

private:
    struct Listing {
        CollectionPtr<GroupPtr> groups = makeCollection<GroupPtr>();
        QString selectedId;
    };

    Listing& listing(const QString& mode);
    void onAnswer(const QString& text);
    void setStatus(Word status, const QString& information);

    std::map<QString, Listing> _listings;
    Status _state{Status::NOT_LOADED, "not loaded."};
    SimpleDataLoader _loader;
};

class GroupModeProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"GroupModeProxy"};

    GroupModeProxy() : Proxy(NAME) {}

    const QString& mode() const { return _mode; }
    /// Ignores a word that is neither of the two modes.
    void setMode(const QString& mode);
    void switchMode() { setMode(_mode == GroupMode::OWN ? GroupMode::SHARED : GroupMode::OWN); }
    void clear() override { setMode(GroupMode::OWN); }

private:
    QString _mode = GroupMode::OWN;
};
