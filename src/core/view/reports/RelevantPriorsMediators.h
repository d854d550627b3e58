// The mediators of the "Comparisons" screen. They show the search for priors with the library's own
// records in place of the results that it holds, and open a prior on the viewer's second panel.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

class RelevantPriorsView;

class RelevantPriorsMediator : public ViewMediatorBase {
public:
    static constexpr Word WAIT_FOR_RETRIEVE{"Please wait, exam loading"};
    /// Milliseconds from a completed move to the reload of the library.
    static constexpr int RGSLD = 5000;

protected:
    RelevantPriorsMediator(Word name, RelevantPriorsView* screen);

    virtual void showReport(const StudyPtr& study) = 0;

private:
    void configView() override;
    void onViewActive() override;
    void onViewDeactive() override;

    void followModels();
    void passOnRowActions();
    void showSelectedStudies();
    void updateQFStateInView();
    void updateMoveStateInView();
    void updateRetrieveQueue();
    void readExistentStudies();
    void openStudy(const StudyPtr& study);
    void openSeries(const SeriesPtr& series);

    RelevantPriorsView* _screen;
    StudyList _results;
    QString _patientOfResults;
};

class RelevantPriorsViewMaxiMediator : public RelevantPriorsMediator {
public:
    static constexpr Word NAME{"RelevantPriorsViewMaxiMediator"};

    explicit RelevantPriorsViewMaxiMediator(RelevantPriorsView* screen)
        : RelevantPriorsMediator(NAME, screen)
    {
    }

private:
    void showReport(const StudyPtr& study) override;
};

class RelevantPriorsViewMiniMediator : public RelevantPriorsMediator {
public:
    static constexpr Word NAME{"RelevantPriorsViewMiniMediator"};

    explicit RelevantPriorsViewMiniMediator(RelevantPriorsView* screen)
        : RelevantPriorsMediator(NAME, screen)
    {
    }

private:
    void showReport(const StudyPtr& study) override;
};
