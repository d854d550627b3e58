// The mediators of the screens whose completed patients come from the paged my-patients search.
#pragma once

#include "core/model/core/TempProxy.h"
#include "core/view/mypatients/FoundStudiesMediator.h"

class IMyImportView;

/// Connects a screen to the one search model that all of these screens share.
template <class Base>
class PagedSearchMediator : public Base {
public:
    static constexpr Word SEARCH_MODEL{"MyPatientsQRProxy"};

protected:
    using Base::Base;

    void configObjects() override;
    void configView() override;

    /// Does nothing for a text that is not one of the three past periods.
    void search(const QString& period);
    void updateQFStateInView();
    virtual void updateLastRequestType();

    IMyImportView* _results = nullptr;
    IQRProxy* _search = nullptr;

private:
    void updateMoveStateInView();
};

extern template class PagedSearchMediator<FoundStudiesMediator>;
extern template class PagedSearchMediator<IntervalMediator>;

/// Kept under the TYPE of each my-import screen.
struct MyImportViewData {
    QString sort = {};
    /// The period of the search with which a visit opens, if its opener names one.
    QString timeInterval = {};
};

/// Each visit starts with a new search model, which lasts while a report covers the screen.
class MyImportMediator : public PagedSearchMediator<FoundStudiesMediator> {
protected:
    MyImportMediator(Word name, View* screen);

private:
    void init() override;
    void readTemp() override;
    void onViewActive() override;
    void writeTemp() override;
    MyImportViewData& kept() const;
};

class MyImportViewMaxiMediator : public MyImportMediator {
public:
    static constexpr Word NAME{"MyImportViewMaxiMediator"};
    explicit MyImportViewMaxiMediator(View* screen) : MyImportMediator(NAME, screen) {}
};

class MyImportViewMiniMediator : public MyImportMediator {
public:
    static constexpr Word NAME{"MyImportViewMiniMediator"};
    explicit MyImportViewMiniMediator(View* screen) : MyImportMediator(NAME, screen) {}

private:
    void configView() override;
    void leaveAfterMove() override;
};

class FirstGenerationMediator : public PagedSearchMediator<IntervalMediator> {
protected:
    FirstGenerationMediator(Word name, IntervalView* screen);

private:
    void configObjects() override;
    void onSearchCompletedPatients(const ListInterval& interval) override
    {
        search(interval.value);
    }
    void updateMyPatientsStatus() override { updateQFStateInView(); }
};

class MyPatientsViewMaxiMediator : public FirstGenerationMediator {
public:
    static constexpr Word NAME{"MyPatientsViewMaxiMediator"};
    explicit MyPatientsViewMaxiMediator(IntervalView* screen)
        : FirstGenerationMediator(NAME, screen)
    {
    }
};

class MyPatientsViewMiniMediator : public FirstGenerationMediator {
public:
    static constexpr Word NAME{"MyPatientsViewMiniMediator"};
    explicit MyPatientsViewMiniMediator(IntervalView* screen)
        : FirstGenerationMediator(NAME, screen)
    {
    }

private:
    // Its screen does not take one.
    void updateLastRequestType() override {}
};
