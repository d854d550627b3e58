#pragma once

#include "core/view/viewer/ViewerNavigatorMediator.h"

#include <QSet>

class PageListCalloutButton;

/// Gives the phone screens of the viewer side their mediators and their action bars.
class ViewerNavigatorMediatorMini : public ViewerNavigatorMediator {
public:
    static constexpr Word NAME{"ViewerNavigatorMediatorMini"};

    explicit ViewerNavigatorMediatorMini(ViewNavigator* navigator)
        : ViewerNavigatorMediator(NAME, navigator)
    {
    }

private:
    void init() override;
    void initSearch();
    void initReports();
    void initMyPatients();
    void initPageChooser();

    /// The name of the archive-search model behind the screen on display.
    QString searchTarget() const;
    void configMyImportViewActionBar();
    static void onRelevantPriorsClick();

    // ViewerActionBarsMini.cpp
    void initStudies();
    Button* createModeButton();
    void initSeriesAndViewer();
    void initSeriesMonitoring();
    void processSeriesLoadingStatus(const SeriesInfo& series);
    void createMyImportSortButton();

    Button* _studyListBut = nullptr;
    Button* _myImportListSortButton = nullptr;
    /// For the bars that have no room for the back button's caption.
    Button* _backArrow = nullptr;
    Button* _moveBut = nullptr;
    PageListCalloutButton* _pageChooser = nullptr;
    bool _toolbarEnabled = true;
    /// The series that open the viewer once they have loaded.
    QSet<QString> _seriesMonitoringList;
};
