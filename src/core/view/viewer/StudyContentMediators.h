// The mediators of the phone's screens between a report and the viewer. Each throws
// std::invalid_argument for a screen without its contract.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

class SeriesListViewMiniMediator : public ViewMediatorBase2 {
public:
    static constexpr Word NAME{"SeriesListViewMiniMediator"};

    explicit SeriesListViewMiniMediator(View* view);

private:
    void onRegister() override;
    void onRemove() override;
    bool shows(const StudyPtr& study) const;
};

/// Also requests the key images that are still missing.
class KeyImagesViewMiniMediator : public ViewMediatorBase2 {
public:
    static constexpr Word NAME{"KeyImagesViewMiniMediator"};

    explicit KeyImagesViewMiniMediator(View* view);

private:
    void onRegister() override;
    void onRemove() override;
};
