// Has a study moved, waits until the library holds it with its images, and hands it to the viewer.
#pragma once

#include "core/view/core/ViewMediatorBase.h"
#include "views/core/IOperationMonitorView.h"

class MoveStudyViewMaxiMediator : public ViewMediatorBase2 {
public:
    static constexpr Word NAME{"MoveStudyViewMaxiMediator"};

    /// Throws std::invalid_argument for a screen that is no `IOperationMonitorView`.
    explicit MoveStudyViewMaxiMediator(View* view);

protected:
    void onRegister() override;

private:
    /// What is being waited for, which decides whose notifications count.
    enum class Operation { None, Move, List };

    QString keyOf(const StudyInfo& study) const;
    StudyPtr findIn(const StudyList& studies) const;

    void moveStudy();
    void onMoveStatus(const CMoveData& move);
    void reloadStudyList();
    void onLibraryChange();
    void showStudy();
    void showProgress();
    void showMissing();

    IOperationMonitorView* _screen;
    StudyPtr _study;
    bool _byUID = false;
    Operation _operation = Operation::None;
    /// The library's own record, which each reload updates in place.
    StudyPtr _retrieved;
};
