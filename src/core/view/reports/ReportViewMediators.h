// The mediators of the report screen, and of the picker of a prior report that takes its place.
#pragma once

#include "core/view/core/ViewMediatorBase.h"

// Puts the flow of the report screen and of the prior-report picker into the two Maxi classes,
// from which the Mini classes derive. Mini versions pass their own name to the base constructor
// and override the virtual methods that choose the next screen. Control goes from the report to
// the picker and back, and _main carries the report data through the picker meanwhile.
class IPriorListView;
class IReportView;

/// Binds the main study to the library's copy, and marks it reviewed when it is new to the user.
class ReportViewMaxiMediator : public ViewMediatorBase2 {
public:
    static constexpr Word NAME{"ReportViewMaxiMediator"};

    explicit ReportViewMaxiMediator(View* screen, Word name = NAME);

protected:
    void onRegister() override;
    virtual ViewClass pickerClass() const;
    // False lets key images take the place of the series list; it has no effect when there are
    // none.
    virtual bool listsSeriesBesideKeyImages() const { return false; }

    StudyPtr mainStudy() const;

    // Set once and checked in the constructor, so it is not null in a mediator that was built.
    IReportView* const _screen;

private:
    void passOnActions();
    void updateStudyInfo();
    void updateImagesList();
    void setReviewed(bool reviewed) const;
};

class ReportViewMiniMediator : public ReportViewMaxiMediator {
public:
    static constexpr Word NAME{"ReportViewMiniMediator"};

    explicit ReportViewMiniMediator(View* screen) : ReportViewMaxiMediator(screen, NAME) {}

private:
    void onRegister() override;
    ViewClass pickerClass() const override;
    bool listsSeriesBesideKeyImages() const override { return true; }
};

class SelectPriorReportViewMaxiMediator : public ViewMediatorBase2 {
public:
    static constexpr Word NAME{"SelectPriorReportViewMaxiMediator"};

    explicit SelectPriorReportViewMaxiMediator(View* screen, Word name = NAME);

private:
    void onRegister() override;
    void onRemove() override;
    // The picker took the report's place, so going back means building the report again, without a
    // prior.
    void onViewBack() override { returnToReport(nullptr); }
    virtual ViewClass reportClass() const;

    void search() const;
    void updateRPStatus();
    void show(const QString& status, const QString& text, std::optional<StudyList> priors = {});
    void returnToReport(ReportViewPtr prior) const;

    IPriorListView* const _screen;
    // Empty until onRegister() takes it from the view's data.
    ReportViewPtr _main;
};

class SelectPriorReportViewMiniMediator : public SelectPriorReportViewMaxiMediator {
public:
    static constexpr Word NAME{"SelectPriorReportViewMiniMediator"};

    explicit SelectPriorReportViewMiniMediator(View* screen)
        : SelectPriorReportViewMaxiMediator(screen, NAME)
    {
    }

private:
    ViewClass reportClass() const override;
};
