// The wait while a study travels from its archive into the library, on phones too. Its data is the
// study.
#pragma once

#include "records/core/Status.h"
#include "views/core/IOperationMonitorView.h"
#include "views/core/ScreenContracts.h"
#include "views/core/TypedView.h"

class Label;
class StudyCaption;

class MoveStudyViewMaxi : public TypedView, public IOperationMonitorView, public IDemoView {
public:
    static constexpr Word TYPE{"MoveStudyViewMaxi"};

    MoveStudyViewMaxi();

    QString status() const override { return _status; }
    void setStatus(const QString& status, const QString& description = {}) override;

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;

protected:
    void onCreationComplete() override;

private:
    void showStudy();

    QString _status = Status::NONE;
    bool _demo = false;
    /// Whose images are on their way.
    StudyCaption* _caption;
    Label* _loadingLabel;
    Label* _errorLabel;
    Label* _infoLabel;
    Box* _loadingGroup;
    Box* _errorGroup;
    Box* _infoGroup;
    Box* _panels;
};
