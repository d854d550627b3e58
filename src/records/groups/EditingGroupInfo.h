// The requests that create, read, change and delete one group, and how each stands.
#pragma once

#include "records/Fwd.h"
#include "records/core/Status.h"

namespace GroupEditingOperationType {
inline constexpr Word ADD{"add"};
inline constexpr Word REMOVE{"remove"};
inline constexpr Word VIEW{"view"};
inline constexpr Word EDIT{"edit"};
} // namespace GroupEditingOperationType

struct EditingGroupInfo {
    /// A temporary one while the group is being created.
    QString groupId = {};
    QString operation = {};
    QString status = Status::NONE;
    QString information = {};
    /// What a view or edit answer has brought.
    BasicGroupPtr baseGroupInfo = {};
};

struct NewGroupInstruction {
    QString groupTitle = {};
    /// User ids, and node ids, joined by commas.
    QString shareWith = {};
    QString studyList = {};
};

struct EditGroupInstruction : NewGroupInstruction {
    EditGroupInstruction() = default;
    EditGroupInstruction(QString id, NewGroupInstruction content)
        : NewGroupInstruction(std::move(content)), groupId(std::move(id))
    {
    }

    QString groupId;
};
