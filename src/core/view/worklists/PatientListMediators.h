// The mediators of the worklist screens. The phone's differ from the tablet's only in name.
#pragma once

#include "core/view/core/ViewMediatorBase.h"
#include "records/core/Status.h"

class ICompletedListView;
class IReviewedListView;
class IScheduledListView;
class ISchedulingModel;

/// Ties a worklist screen to its list model and to the screens it leads to.
class PatientListMediator : public ViewMediatorBase2 {
protected:
    PatientListMediator(QString name, View* view, Word modelName, Word requestType);

    void onRegister() override;
    /// Shows the model's status and, once that is complete, its rows.
    virtual void updateList() = 0;
    virtual void reload(const QString& info);

    ISchedulingModel& model() const;
    /// Without the text of a server's crash, which tells the user nothing.
    Status modelStatus() const;

private:
    Word _modelName;
    Word _requestType;
};

class CompletedPatientListViewMaxiMediator : public PatientListMediator {
public:
    static constexpr Word NAME{"CompletedPatientListViewMaxiMediator"};
    explicit CompletedPatientListViewMaxiMediator(View* view, QString name = NAME);

private:
    void onRemove() override;
    void updateList() override;

    ICompletedListView* _screen;
};

class CompletedPatientListViewMiniMediator : public CompletedPatientListViewMaxiMediator {
public:
    static constexpr Word NAME{"CompletedPatientListViewMiniMediator"};
    explicit CompletedPatientListViewMiniMediator(View* view)
        : CompletedPatientListViewMaxiMediator(view, NAME)
    {
    }
};

class ReviewedPatientListViewMaxiMediator : public PatientListMediator {
public:
    static constexpr Word NAME{"ReviewedPatientListViewMaxiMediator"};
    explicit ReviewedPatientListViewMaxiMediator(View* view, QString name = NAME);

private:
    void onRemove() override;
    void updateList() override;
    void onRegister() override;
    void reload(const QString& info) override;
    void updateLibraryStatus();
    void rebuildList();

    IReviewedListView* _screen;
};

class ReviewedPatientListViewMiniMediator : public ReviewedPatientListViewMaxiMediator {
public:
    static constexpr Word NAME{"ReviewedPatientListViewMiniMediator"};
    explicit ReviewedPatientListViewMiniMediator(View* view)
        : ReviewedPatientListViewMaxiMediator(view, NAME)
    {
    }
};

class ScheduledPatientListViewMaxiMediator : public PatientListMediator {
public:
    static constexpr Word NAME{"ScheduledPatientListViewMaxiMediator"};
    explicit ScheduledPatientListViewMaxiMediator(View* view, QString name = NAME);

private:
    void onRemove() override;
    void updateList() override;

    IScheduledListView* _screen;
};

class ScheduledPatientListViewMiniMediator : public ScheduledPatientListViewMaxiMediator {
public:
    static constexpr Word NAME{"ScheduledPatientListViewMiniMediator"};
    explicit ScheduledPatientListViewMiniMediator(View* view)
        : ScheduledPatientListViewMaxiMediator(view, NAME)
    {
    }
};
