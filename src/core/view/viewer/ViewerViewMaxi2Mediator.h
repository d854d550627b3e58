#pragma once

#include "core/view/core/ViewMediatorBase.h"

class IViewerViewMaxi;

/// Gives the prototype of the tablet viewer its studies, and keeps its content type between visits.
class ViewerViewMaxi2Mediator : public ViewMediatorBase {
public:
    static constexpr Word NAME{"ViewerViewMaxi2Mediator"};

    explicit ViewerViewMaxi2Mediator(IViewerViewMaxi* view);

private:
    void configObjects() override;
    void readTemp() override;
    void configView() override;
    void writeTemp() override;

    void showStatus();
    void showStudies();

    IViewerViewMaxi& _screen;
    // Read once, at set-up.
    QString _dataMode;
    QString _sorting;
};
