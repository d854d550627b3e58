// The reviewed, the completed and the scheduled list, each for phones and for tablets.
#pragma once

#include "views/core/IOperationMonitorView.h"
#include "views/worklists/PatientListContracts.h"
#include "views/worklists/PatientListView.h"

/// The exams that have been read, merged with the library's studies. As an operation monitor it
/// shows how the library's loading stands.
class ReviewedPatientListView : public PatientListView,
                                public IReviewedListView,
                                public IOperationMonitorView {
public:
    /// The info of a RELOAD that means the library.
    static constexpr Word RETRIEVED{"retrieved"};

    QString reviewedListStatus() const override { return listStatus(); }
    void setReviewedListStatus(const QString& status, const QString& description) override;
    const StudyList& reviewedListData() const override { return _studies; }
    void setReviewedListData(StudyList studies) override;

    QString status() const override;
    void setStatus(const QString& status, const QString& info) override;

protected:
    ReviewedPatientListView(Word type, Family family);

private:
    StudyList _studies;
    WorklistStatusLine* _retrievedLine;
};

/// The exams of the last 30 days that have not been read yet.
class CompletedPatientListView : public PatientListView, public ICompletedListView {
public:
    QString completedListStatus() const override { return listStatus(); }
    void setCompletedListStatus(const QString& status, const QString& description) override;
    const StudyList& completedListData() const override { return _studies; }
    void setCompletedListData(StudyList studies) override;

protected:
    CompletedPatientListView(Word type, Family family) : PatientListView(type, Completed, family) {}

private:
    StudyList _studies;
};

/// The appointments of the next 30 days. Its rows open nothing.
class ScheduledPatientListView : public PatientListView, public IScheduledListView {
public:
    QString scheduledListStatus() const override { return listStatus(); }
    void setScheduledListStatus(const QString& status, const QString& description) override;
    const PatientRows& scheduledListData() const override { return _rows; }
    void setScheduledListData(PatientRows rows) override;

protected:
    ScheduledPatientListView(Word type, Family family) : PatientListView(type, Scheduled, family) {}

private:
    PatientRows _rows;
    /// The first one found stays for the life of the screen.
    QString _ownReferral;
};

class ReviewedPatientListViewMaxi : public ReviewedPatientListView {
public:
    static constexpr Word TYPE{"ReviewedPatientListViewMaxi"};
    ReviewedPatientListViewMaxi() : ReviewedPatientListView(TYPE, Maxi) {}
};

class ReviewedPatientListViewMini : public ReviewedPatientListView {
public:
    static constexpr Word TYPE{"ReviewedPatientListViewMini"};
    ReviewedPatientListViewMini() : ReviewedPatientListView(TYPE, Mini) {}
};

class CompletedPatientListViewMaxi : public CompletedPatientListView {
public:
    static constexpr Word TYPE{"CompletedPatientListViewMaxi"};
    CompletedPatientListViewMaxi() : CompletedPatientListView(TYPE, Maxi) {}
};

class CompletedPatientListViewMini : public CompletedPatientListView {
public:
    static constexpr Word TYPE{"CompletedPatientListViewMini"};
    CompletedPatientListViewMini() : CompletedPatientListView(TYPE, Mini) {}
};

class ScheduledPatientListViewMaxi : public ScheduledPatientListView {
public:
    static constexpr Word TYPE{"ScheduledPatientListViewMaxi"};
    ScheduledPatientListViewMaxi() : ScheduledPatientListView(TYPE, Maxi) {}
};

class ScheduledPatientListViewMini : public ScheduledPatientListView {
public:
    static constexpr Word TYPE{"ScheduledPatientListViewMini"};
    ScheduledPatientListViewMini() : ScheduledPatientListView(TYPE, Mini) {}
};
