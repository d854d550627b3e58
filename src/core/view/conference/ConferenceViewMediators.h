// The mediators of the conference screens. All state lives in the models; they only show it and
// pass on the user's requests.
#pragma once

#include "core/view/core/ViewMediatorBase.h"
#include "platform/base/Timer.h"

// Declarations are enough here, as the header uses these views only through pointers and
// references.
class ConferenceView;
class ConferenceViewMaxi;
class UserListViewMini;

// What the phone and tablet call screens have in common: connection status, the user's own media,
// the selected user and outgoing chat messages.
class ConferenceViewMediator : public ViewMediatorBase {
protected:
    // The view is dereferenced at once and kept as a reference, so it must not be null and has to
    // outlive the use of this mediator.
    ConferenceViewMediator(QString name, ConferenceView* view);

    void configView() override;
    void onViewActive() override;
    void onViewDeactive() override;

private:
    void showStatus();
    void showOwnMedia();
    void showSelectedUser();
    void turnOwnVideo(const QString& orientation);

    ConferenceView& _screen;
};

// Adds only a name, so it takes the common ConferenceView and not a phone-specific class.
class ConferenceViewMiniMediator : public ConferenceViewMediator {
public:
    static constexpr Word NAME{"ConferenceViewMiniMediator"};

    explicit ConferenceViewMiniMediator(ConferenceView* view) : ConferenceViewMediator(NAME, view)
    {
    }
};

// Adds the user list, the study, the roles and the watch for a missing presenter.
class ConferenceViewMaxiMediator : public ConferenceViewMediator {
public:
    static constexpr Word NAME{"ConferenceViewMaxiMediator"};

    explicit ConferenceViewMaxiMediator(ConferenceViewMaxi* view);

private:
    /// How often a missing presenter is looked for, in milliseconds.
    static constexpr int CHECKING_STEP = 2000;

    void configView() override;
    void onViewActive() override;
    void onViewDeactive() override;
    void showSelectedIndex();
    // Without a study, shows the one selected in the library.
    void showStudy(const StudyPtr& study = {});
    void showRoles();

    // The same view as the base class's private member of this name, but with the tablet's own
    // type.
    ConferenceViewMaxi& _screen;
    // Started by showRoles() while the presenter is missing; stopped when one is found or the view
    // becomes inactive.
    Timer _presenterWatch;
};

class UserListViewMiniMediator : public ViewMediatorBase {
public:
    static constexpr Word NAME{"UserListViewMiniMediator"};

    explicit UserListViewMiniMediator(UserListViewMini* view);

private:
    void configView() override;
    void onViewActive() override;
    void showSelectedUser();

    UserListViewMini& _screen;
};

// Keeps a startup screen in step with the connector; subclasses decide how a running session is
// shown.
class ConferenceStartupViewMediator : public ViewMediatorBase {
protected:
    using ViewMediatorBase::ViewMediatorBase;

    void configView() override;
    // Called from configView() and again at each status change, so it has to bear repeated calls
    // with the same value.
    virtual void showSession(bool running) = 0;
};

class ConferenceStartupViewMiniMediator : public ConferenceStartupViewMediator {
public:
    static constexpr Word NAME{"ConferenceStartupViewMiniMediator"};

    explicit ConferenceStartupViewMiniMediator(View* view)
        : ConferenceStartupViewMediator(NAME, view)
    {
    }

private:
    void showSession(bool running) override;
};

class ConferenceStartupViewMaxiMediator : public ConferenceStartupViewMediator {
public:
    static constexpr Word NAME{"ConferenceStartupViewMaxiMediator"};

    explicit ConferenceStartupViewMaxiMediator(View* view)
        : ConferenceStartupViewMediator(NAME, view)
    {
    }

private:
    void configView() override;
    void showSession(bool running) override;
};
