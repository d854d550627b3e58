#pragma once

#include "core/view/core/NavigatorMediatorBase.h"
#include "records/Fwd.h"

class Button;
class SplitScreenCallout;

/// What the viewer side's navigator mediators for phone and tablet share. The controls of their
/// bars are made once and last for the whole run.
class ViewerNavigatorMediator : public NavigatorMediatorBase {
protected:
    static constexpr Word MY_PATIENTS_MODEL{"MyPatientsQRProxy"};

    using NavigatorMediatorBase::NavigatorMediatorBase;

    void init() override;

    /// Says what the reload buttons do while a screen of this type is on display.
    void bindReload(Word type, std::function<void()> reload) { _reloads[type] = std::move(reload); }
    void reload();
    /// Keeps the callout and the viewer's layout in step.
    void bindSplitting(SplitScreenCallout* callout);
    /// Calls `show` now and whenever the user's role in a conference changes.
    void followRole(const std::function<void()>& show);

    /// The study on the first panel.
    static StudyPtr selectedStudy();
    static bool followsPresenter();
    static bool offersPriors() { return selectedStudy() && !followsPresenter(); }
    /// Starts the search for the selected patient's other studies, if that is on offer.
    static bool findPriors();

    Button* _backButton = nullptr;
    Button* _menuButton = nullptr;
    /// Shows only its icon.
    Button* _reloadButton = nullptr;

private:
    std::map<QString, std::function<void()>> _reloads;
};
