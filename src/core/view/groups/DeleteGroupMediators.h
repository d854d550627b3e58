/*
 * Declares the mediators of the delete screens. The shared base holds the behaviour, and its
 * protected constructor leaves creation to the Maxi and Mini classes, which add a name and a temp
 * key.
 */
#pragma once

#include "core/view/core/ViewMediatorBase.h"
#include "core/view/groups/GroupViewData.h"

class DeleteGroupView;
class IDeleteGroupView;

/// Has the group deleted when the user confirms, and closes the screen when it is gone.
class DeleteGroupMediator : public ViewMediatorBase {
protected:
    DeleteGroupMediator(Word name, DeleteGroupView* screen, TempKey<DeleteGroupViewData> key);

private:
    void configView() override;
    void onViewActive() override;
    void showRequest(const EditingGroupPtr& record);

    IDeleteGroupView* _screen;
    // Set once, at construction; null when the screen's data holds no group, so check it before
    // use.
    GroupPtr _group;
};

class DeleteGroupViewMaxiMediator : public DeleteGroupMediator {
public:
    static constexpr Word NAME{"DeleteGroupViewMaxiMediator"};

    explicit DeleteGroupViewMaxiMediator(DeleteGroupView* screen);
};

class DeleteGroupViewMiniMediator : public DeleteGroupMediator {
public:
    static constexpr Word NAME{"DeleteGroupViewMiniMediator"};

    explicit DeleteGroupViewMiniMediator(DeleteGroupView* screen);
};
