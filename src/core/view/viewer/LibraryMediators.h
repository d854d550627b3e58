// The mediators of the phone's study list and series list. They keep nothing between visits.
#pragma once

#include "core/view/viewer/LibraryViewMediator.h"
#include "core/view/viewer/SeriesRowsBinding.h"

class SeriesViewMini;
class StudiesViewMini;

class StudiesViewMiniMediator : public LibraryViewMediator {
public:
    static constexpr Word NAME{"StudiesViewMiniMediator"};

    explicit StudiesViewMiniMediator(StudiesViewMini* view);

private:
    void configView() override;
    void followModels();
    void followRows();

    void updateStudyList();
    void updateStudyFilterFunction();
    void updateStudySort();
    void updateStudyListDescription();
    void updateStudyListSelection();

    StudiesViewMini& _screen;
    const CollectionPtr<StudyPtr> _rows = makeCollection<StudyPtr>();
};

/// Lists the series of the study on the active panel.
class SeriesViewMiniMediator : public LibraryViewMediator {
public:
    static constexpr Word NAME{"SeriesViewMiniMediator"};

    explicit SeriesViewMiniMediator(SeriesViewMini* view);

private:
    void configView() override;
    void showStudy();
    static StudyPtr shownStudy();

    SeriesViewMini& _screen;
    SeriesRowsBinding _rows;
};
