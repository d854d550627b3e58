// Have a group read for an edit screen, send the screen's changes, and show how both stand.
#pragma once

#include "core/view/core/ViewMediatorBase.h"
#include "core/view/groups/GroupViewData.h"
#include "records/groups/EditingGroupInfo.h"

#include <QStringList>

class EditGroupViewMaxi;
class EditGroupViewMiniV2;
class EditMembersView;
class IEditingGroupView;

class EditGroupMediator : public ViewMediatorBase {
protected:
    EditGroupMediator(Word name, View* view, TempKey<EditGroupViewData> key);

    void configView() override;
    void follow(Notification<EditingGroupPtr> statusChanged);
    /// Shows what the model holds about the group, and asks for the group.
    void readGroup();
    void save(const NewGroupInstruction& content);
    void repeat();
    /// Those of the last group read.
    const QStringList& groupNodeIDs() const { return _groupNodeIDs; }

    virtual void showRequest(const EditingGroupInfo& record) = 0;

private:
    void updateEditGroupStatusInView(EditingGroupInfo record);

    QString _groupId;
    QString _lastOperationType;
    std::optional<EditGroupInstruction> _lastEditGroupData;
    bool _hasReadGroup = false;
    QStringList _groupNodeIDs;
};

class EditGroupViewMaxiMediator2 : public EditGroupMediator {
public:
    static constexpr Word NAME{"EditGroupViewMaxiMediator2"};

    explicit EditGroupViewMaxiMediator2(View* view, Word name = NAME);

private:
    void configView() override;
    void showRequest(const EditingGroupInfo& record) override;
    QString studiesToSave() const;

    IEditingGroupView* _screen;
    bool _offersWholeLibrary = false;
};

class EditGroupVievMiniMediator2 : public EditGroupViewMaxiMediator2 {
public:
    static constexpr Word NAME{"EditGroupVievMiniMediator2"};

    explicit EditGroupVievMiniMediator2(View* view) : EditGroupViewMaxiMediator2(view, NAME) {}
};

/// Of the first-generation screens, which leave a group's studies as they are.
class EditMembersMediator : public EditGroupMediator {
protected:
    EditMembersMediator(Word name, EditMembersView* screen, TempKey<EditGroupViewData> key);

private:
    void configView() override;
    void onViewActive() override;
    void showRequest(const EditingGroupInfo& record) override;

    EditMembersView* _screen;
};

class EditGroupViewMaxiMediator : public EditMembersMediator {
public:
    static constexpr Word NAME{"EditGroupViewMaxiMediator"};

    explicit EditGroupViewMaxiMediator(EditGroupViewMaxi* screen);
};

class EditGroupViewMiniMediatorV2 : public EditMembersMediator {
public:
    static constexpr Word NAME{"EditGroupViewMiniMediatorV2"};

    explicit EditGroupViewMiniMediatorV2(EditGroupViewMiniV2* screen);
};
