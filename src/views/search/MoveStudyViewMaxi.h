// The wait while a study travels from its archive into the library, on phones too. Its data is the
// study.
#pragma once

#include "records/core/Status.h"
#include "views/core/IOperationMonitorView.h"
#include "views/core/TypedView.h"

class Label;

class MoveStudyViewMaxi : public TypedView, public IOperationMonitorView {
public:
    static constexpr Word TYPE{"MoveStudyViewMaxi"};

    MoveStudyViewMaxi();

    QString status() const override { return _status; }
    void setStatus(const QString& status, const QString& description = {}) override;

private:
    QString _status = Status::NONE;
    Label* _loadingLabel;
    Label* _errorLabel;
    Label* _infoLabel;
    Box* _loadingGroup;
    Box* _errorGroup;
    Box* _infoGroup;
    Box* _panels;
};
