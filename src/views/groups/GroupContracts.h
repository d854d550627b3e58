// What the new-group, edit-group and delete-group screens promise to their mediators.
#pragma once

#include "records/Fwd.h"

#include <QString>

/// A screen with a form for a group's title, studies and users.
class IGroupFormView {
public:
    virtual ~IGroupFormView() = default;

    virtual QString searchServiceURL() const = 0;
    virtual void setSearchServiceURL(const QString& address) = 0;
    /// The studies to choose from.
    virtual const StudyList& studyList() const = 0;
    virtual void setStudyList(const StudyList& studies) = 0;
    /// As typed.
    virtual QString groupTitle() const = 0;
};

class INewGroupView : public IGroupFormView {
public:
    // The ids are joined by commas.
    virtual QString selectedUserIDString() const = 0;
    virtual QString selectedStudyIDString() const = 0;
    virtual StudyList selectedStudies() const = 0;
    virtual void setSelectedStudies(const StudyList& studies) = 0;
    virtual void setStatus(const QString& status, const QString& information) = 0;
};

class IEditingGroupView : public IGroupFormView {
public:
    virtual QString selectedStudyIDsString() const = 0;
    virtual QString selectedUsersString() const = 0;
    /// `group` is what a completed view or edit has brought.
    virtual void setStatus(const QString& operation, const QString& status,
                           const QString& information = {}, const BasicGroupPtr& group = {}) = 0;
};

class IDeleteGroupView {
public:
    virtual ~IDeleteGroupView() = default;

    virtual GroupPtr groupInfo() const = 0;
    virtual void setGroupInfo(const GroupPtr& group) = 0;
    virtual void setStatus(const QString& status, const QString& information) = 0;
};
