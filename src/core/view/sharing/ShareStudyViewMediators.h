/*
 * Declares the mediator of the share screens and a mini variant that differs only in its name.
 */
#pragma once

#include "core/view/core/ViewMediatorBase.h"
#include "records/sharing/OpenShareStudyInstruction.h"

class IShareStudyView;

/// Sends the requests of any share screen, and mirrors the sharing model's state of its study.
class ShareStudyViewMaxiMediator : public ViewMediatorBase {
public:
    static constexpr Word NAME{"ShareStudyViewMaxiMediator"};

    explicit ShareStudyViewMaxiMediator(View* view, Word name = NAME);

private:
    void configObjects() override;
    void configView() override;
    void removeView() override;

    OpenShareStudyInstruction sharingData() const;
    void showFirstState(const OpenShareStudyInstruction& instruction);
    void updateOperationStatus();
    void share();
    void addGuest();

    // Set in the constructor to the mediator's own view, which has to implement this interface.
    IShareStudyView* _screen;
    ShareStudyProxy* _sp = nullptr;
    // Null if the view was opened without a study. The request handlers are then not bound, so the
    // methods behind them may dereference it.
    StudyPtr _study;
};

class ShareStudyViewMiniMediator : public ShareStudyViewMaxiMediator {
public:
    static constexpr Word NAME{"ShareStudyViewMiniMediator"};

    explicit ShareStudyViewMiniMediator(View* view) : ShareStudyViewMaxiMediator(view, NAME) {}
};
