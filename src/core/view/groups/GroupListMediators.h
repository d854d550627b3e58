// Fill the group lists, and lead from them into a conference and to the other group screens.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

class GroupListViewMaxi;
class GroupListViewMini;
class GroupListViewMini2;

/// Has the groups loaded unless they are there or coming, and follows the models.
class GroupListMediator : public ViewMediatorBase {
protected:
    using ViewMediatorBase::ViewMediatorBase;

    void configObjects() override;
    void configView() override;
    /// Answers the buttons of the current screens, those of their rows but for join included.
    void answerListControls();
    /// The place of the mode's selected group in its list, or -1.
    int selectedIndex(const QString& mode) const;

    virtual void showLists() = 0;
    virtual void markSelection() = 0;
    virtual void showStatus() = 0;
    /// The group that an edit or delete request is about.
    virtual GroupPtr groupMeant(const GroupPtr& named) const { return named; }

    GroupProxy* _groups = nullptr;

private:
    void showAll();
};

class GroupListViewMaxiMediator : public GroupListMediator {
public:
    static constexpr Word NAME{"GroupListViewMaxiMediator"};

    explicit GroupListViewMaxiMediator(GroupListViewMaxi* screen);

private:
    void configView() override;
    void showLists() override;
    void markSelection() override;
    void showStatus() override;
    GroupPtr groupMeant(const GroupPtr& named) const override;

    GroupListViewMaxi* _screen;
};

class GroupListViewMiniMediator2 : public GroupListMediator {
public:
    static constexpr Word NAME{"GroupListViewMiniMediator2"};

    explicit GroupListViewMiniMediator2(GroupListViewMini2* screen);

private:
    void configView() override;
    void removeView() override;
    void showLists() override;
    void markSelection() override;
    void showStatus() override;
    void onViewSelectionRequest(const ViewEvent::SelectionRequest& request);

    GroupListViewMini2* _screen;
};

class GroupListViewMiniMediator : public GroupListMediator {
public:
    static constexpr Word NAME{"GroupListViewMiniMediator"};

    explicit GroupListViewMiniMediator(GroupListViewMini* screen);

private:
    void configView() override;
    void showLists() override;
    void markSelection() override;
    void showStatus() override;

    GroupListViewMini* _screen;
};
