// Send the creation request of a new-group screen, show how it stands, and join the new group.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

#include <QStringList>

class INewGroupView;
class NewGroupViewMaxi;

// Base of the new-group screens. A subclass calls `create` when the user confirms and
// `connectToCreatedGroup` when he joins. The base calls `showStatus` on activation too, so the
// subclass must have its screen pointer by then.
class NewGroupMediator : public ViewMediatorBase {
protected:
    using ViewMediatorBase::ViewMediatorBase;

    void configView() override;
    void onViewActive() override;
    void create(const NewGroupInstruction& content);
    // Relies on the ids noted during loading; without them an older group of the same title is a
    // candidate too.
    void connectToCreatedGroup(const QString& title) const;

    virtual void showStatus(const QString& status, const QString& information) = 0;

private:
    void updateCreatingNewGroupStatusInView();

    /// The own groups as they were listed while the creation ran.
    QStringList _earlierGroupIds;
};

// Reaches its screen through `INewGroupView`, and offers the library's studies along with the
// users.
class NewGroupViewMaxiMediator2 : public NewGroupMediator {
public:
    static constexpr Word NAME{"NewGroupViewMaxiMediator2"};

    // The name is a parameter so that the mini mediator can pass its own.
    explicit NewGroupViewMaxiMediator2(View* view, Word name = NAME);

protected:
    void configView() override;

private:
    void showStatus(const QString& status, const QString& information) override;

    INewGroupView* _screen;
};

class NewGroupViewMiniMediator2 : public NewGroupViewMaxiMediator2 {
public:
    static constexpr Word NAME{"NewGroupViewMiniMediator2"};

    explicit NewGroupViewMiniMediator2(View* view) : NewGroupViewMaxiMediator2(view, NAME) {}

private:
    void configView() override;
};

// Tied to the concrete `NewGroupViewMaxi`, and creates groups without studies.
class NewGroupViewMaxiMediator : public NewGroupMediator {
public:
    static constexpr Word NAME{"NewGroupViewMaxiMediator"};

    explicit NewGroupViewMaxiMediator(NewGroupViewMaxi* screen);

private:
    void configView() override;
    void showStatus(const QString& status, const QString& information) override;

    NewGroupViewMaxi* _screen;
};
