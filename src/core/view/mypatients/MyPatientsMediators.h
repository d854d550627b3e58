// The mediators of the screens whose completed patients come from a patient list.
#pragma once

#include "core/view/mypatients/FoundStudiesMediator.h"

// Splits the patient-list mediators into two families on top of IntervalMediator. The cached
// family keeps a cache, a mover and the last completed request; the second generation holds a
// completed and a scheduled model. Concrete classes hand their own name and the names of their two
// models to the protected base constructor, and the shared code works through those. Maxi and Mini
// of the cached family thus have separate models, but one mover name.
class IMyImportView2;

/// Serves completed lists from the cache, links their rows to the library, and moves them.
class CachedListMediator : public IntervalMediator {
public:
    /// Both layouts share the mover.
    static constexpr Word CM_PR_NAME{"MyPatientsViewMaxiMediator3_MyPatientsMoverBase"};

protected:
    CachedListMediator(Word name, IntervalView* screen, Word completedModel, Word scheduledModel);

private:
    void configObjects() override;
    void readTemp() override;
    void configView() override;
    void writeTemp() override;
    void removeObjects() override;

    bool asksForGroup() const override;
    void onSearchCompletedPatients(const ListInterval& interval) override;
    void updateMyPatientsStatus() override;
    void onBack() override;
    void leaveAfterMove() override;
    void showPhoneViewer() override;

    /// The request of the list on show; null while no completed interval has been chosen.
    SchedulingRequestPtr lastCmplRequest();
    void reload();
    void onContentTypeChange(ListContent from, ListContent to);
    void deselectRows();
    void clearModels();

    IMyImportView2& _list;
    // Kept as a member because the layouts pass different names: code in this base cannot see the
    // MP_PR_NAME of a derived class.
    const QString _completedModel;
    // Null after construction, since the constructor receives names and no model objects. It must
    // be set before any method dereferences it; the same holds for the mover.
    CacheableSchedulingProxyBase* _cache = nullptr;
    IQRProxy* _mover = nullptr;
    SchedulingRequestPtr _lastCmplRequest;
};

class MyPatientsViewMaxiMediator3 : public CachedListMediator {
public:
    static constexpr Word NAME{"MyPatientsViewMaxiMediator3"};
    static constexpr Word MP_PR_NAME{"MyPatientsViewMaxiMediator3_CompletedProxy"};
    static constexpr Word SCH_PR_NAME{"MyPatientsViewMaxiMediator3_SchedulingProxy2"};

    // The names are static constants, so they can be passed to the base before any member of this
    // object exists.
    explicit MyPatientsViewMaxiMediator3(IntervalView* screen)
        : CachedListMediator(NAME, screen, MP_PR_NAME, SCH_PR_NAME)
    {
    }
};

class MyPatientsViewMiniMediator2 : public CachedListMediator {
public:
    static constexpr Word NAME{"MyPatientsViewMiniMediator2"};
    static constexpr Word MP_PR_NAME{"MyPatientsViewMiniMediator2_CompletedProxy"};
    static constexpr Word SCH_PR_NAME{"MyPatientsViewMiniMediator2_SchedulingProxy2"};

    explicit MyPatientsViewMiniMediator2(IntervalView* screen)
        : CachedListMediator(NAME, screen, MP_PR_NAME, SCH_PR_NAME)
    {
    }
};

/// Asks the server at every choice, and moves nothing.
class SecondGenerationMediator : public IntervalMediator {
protected:
    SecondGenerationMediator(Word name, IntervalView* screen, Word completedModel,
                             Word scheduledModel);

    // Protected, unlike the overrides below, so that a derived class which overrides it again can
    // still call this version.
    void configView() override;

private:
    void configObjects() override;
    void onSearchCompletedPatients(const ListInterval& interval) override;
    void updateMyPatientsStatus() override;
    void onBack() override;

    IMyImportView2& _list;
    const QString _completedModel;
    MyPatientsProxyBase* _completed = nullptr;
    SchedulingProxy2Base* _scheduled = nullptr;
};

class MyPatientsViewMaxiMediator2 : public SecondGenerationMediator {
public:
    static constexpr Word NAME{"MyPatientsViewMaxiMediator2"};
    static constexpr Word MP_PR_NAME{"MyPatientsViewMaxiMediator2_MyPatientsProxy"};
    static constexpr Word SCH_PR_NAME{"MyPatientsViewMaxiMediator2_SchedulingProxy2"};

    explicit MyPatientsViewMaxiMediator2(IntervalView* screen)
        : SecondGenerationMediator(NAME, screen, MP_PR_NAME, SCH_PR_NAME)
    {
    }

private:
    void configView() override;
    void onMyGroup();
};

class MyGroupViewMaxiMediator : public SecondGenerationMediator {
public:
    static constexpr Word NAME{"MyGroupViewMaxiMediator"};
    static constexpr Word MP_PR_NAME{"MyGroupViewMaxiMediator_MyPatientsProxy"};
    static constexpr Word SCH_PR_NAME{"MyGroupViewMaxiMediator_SchedulingProxy2"};

    explicit MyGroupViewMaxiMediator(IntervalView* screen)
        : SecondGenerationMediator(NAME, screen, MP_PR_NAME, SCH_PR_NAME)
    {
    }

private:
    // The method is const, but callers can write through the reference it returns, so the choices
    // must live longer than the call.
    MyPatientsViewData& keptChoices() const override;
    // Fixed at true, so the answer does not depend on what is chosen on the screen.
    bool asksForGroup() const override { return true; }
};
