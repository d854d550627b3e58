// Binds the simple search to the edition's archive search, and keeps its results between visits.
#pragma once

#include "core/view/core/ViewMediatorBase.h"
#include "views/search/ISimpleSearchView.h"

class QRProxyBase;

struct SimpleSearchViewData {
    /// What the screen showed when it was last left.
    std::optional<StudyList> patientList;
    /// How many the archives held, of which the list is the first page.
    int foundCount = 0;
};

class SimpleSearchViewMaxiMediator : public ViewMediatorBase2 {
public:
    static constexpr Word NAME{"SimpleSearchViewMaxiMediator"};

    /// Throws std::invalid_argument for a screen that is no `ISimpleSearchView`.
    explicit SimpleSearchViewMaxiMediator(View* view, Word name = NAME);

protected:
    void onRegister() override;
    void onRemove() override;

private:
    void restore();
    void submit();
    void startAnew();
    void showSearchState();

    ISimpleSearchView* _screen;
    QRProxyBase* _search = nullptr;
};

class SimpleSearchViewMiniMediator : public SimpleSearchViewMaxiMediator {
public:
    static constexpr Word NAME{"SimpleSearchViewMiniMediator"};

    explicit SimpleSearchViewMiniMediator(View* view) : SimpleSearchViewMaxiMediator(view, NAME) {}
};
