// The bases of the mediators of the my-patients and my-import screens.
#pragma once

#include "core/model/mypatients/MyPatientsModels.h"
#include "core/view/core/ViewMediatorBase.h"
#include "services/mypatients/MyPatientsChoices.h"

class IntervalView;

/// Opens a row's images or its report, and leaves the screen shortly after a move has succeeded.
class FoundStudiesMediator : public ViewMediatorBase {
public:
    static constexpr int EXIT_TIMER_DELAY = 2000;

protected:
    FoundStudiesMediator(Word name, View* screen, StudyKey key);

    void configView() override;
    void removeObjects() override;

    /// Follows a notification of one model for as long as the screen is there.
    template <class Body>
    void follow(Notification<Body> notification, const QString& model, std::function<void()> show)
    {
        listen(notification, [=, this](const Body&, const QString& sender) {
            if (_viewAvailable && sender == model)
                show();
        });
    }
    void leaveIfMoved(const IQRProxy& mover);
    virtual void leaveAfterMove();
    virtual void showPhoneViewer();
    static void reloadOwnStudies();

private:
    void onOpenRequest(const StudyPtr& row);

    StudyKey _key;
    Timer _exitTimer;
};

/// Keeps the choices of a screen with intervals, and serves its scheduled list.
class IntervalMediator : public FoundStudiesMediator {
protected:
    IntervalMediator(Word name, IntervalView* screen, StudyKey key, Word scheduledModel);

    void readTemp() override;
    void configView() override;
    void onViewActive() override;
    void writeTemp() override;

    virtual MyPatientsViewData& keptChoices() const;
    virtual bool asksForGroup() const;
    virtual void onSearchCompletedPatients(const ListInterval& interval) = 0;
    virtual void updateMyPatientsStatus() = 0;
    virtual void onBack();
    SchedulingRequestPtr requestFor(const ListInterval& interval) const;

    IntervalView& _screen;
    const QString _scheduledModel;

private:
    void updateSchedulingStatus();
};
