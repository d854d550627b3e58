#pragma once

#include "platform/base/Xml.h"
#include "platform/bus/Proxy.h"
#include "records/core/IClearable.h"
#include "records/groups/EditingGroupInfo.h"
#include "services/net/SimpleDataLoader.h"

struct EditingGroupCell {
    EditingGroupPtr editingGroupInfo;
    SimpleDataLoader loader;
};

/// Runs the requests about single groups side by side, and brings the group lists up to date from
/// their answers. While one runs for a group, a further remove, view or edit of it is ignored.
class GroupEditingProxy : public Proxy, public IClearable {
public:
    static constexpr Word NAME{"GroupEditingProxy"};

    GroupEditingProxy() : Proxy(NAME) {}

    /// Of a running request, or of a remove, view or edit that the server has refused; else null.
    EditingGroupPtr getEditingGroupInfo(const QString& groupId) const;

    void addNewGroup(const QString& temporaryId, const NewGroupInstruction& content);
    void removeGroup(const QString& groupId);
    void viewGroup(const QString& groupId);
    void editGroup(const QString& groupId, const NewGroupInstruction& content);
    /// Ends every record with the error "Stopped".
    void clear() override;

private:
    struct Kind;
    using CellPtr = std::shared_ptr<EditingGroupCell>;

    static const Kind& kindOf(const QString& operation);
    CellPtr cellOf(const QString& groupId) const;
    void request(const QString& groupId, Word operation, const QString& address,
                 const NewGroupInstruction* content = nullptr);
    void onAnswer(const CellPtr& cell, const QString& text);
    /// Returns the text that goes with the success.
    QString apply(EditingGroupInfo& record, const Xml& answer);
    void finish(const CellPtr& cell, Word status, const QString& information);
    void setStatus(const QString& groupId, Word status, const QString& information);

    std::vector<CellPtr> _cells;
};
