/*
 * Declares the tablet's navigator mediator, whose init() runs the private set-up steps and whose
 * config methods fill the bars. These methods share the buttons below through plain pointers.
 */
#pragma once

#include "core/view/viewer/ViewerNavigatorMediator.h"
#include "records/viewer/SplitScreenMode.h"

class MyImportCallout;

/// Gives the tablet screens of the viewer side their mediators and their action bars.
class ViewerNavigatorMediatorMaxi : public ViewerNavigatorMediator {
public:
    static constexpr Word NAME{"ViewerNavigatorMediatorMaxi"};

    explicit ViewerNavigatorMediatorMaxi(ViewNavigator* navigator)
        : ViewerNavigatorMediator(NAME, navigator)
    {
    }

private:
    // Runs the base class's init() before its own steps, so the shared buttons exist by then.
    void init() override;
    void initGuides();
    void initSearch();
    void initReports();
    void initMyPatients();

    static void onRelevantPriorsClick();

    // ViewerActionBarsMaxi.cpp
    /// Keeps the button, and has its caption follow the orientation.
    Button* captioned(Button* button, const QString& landscape, const QString& portrait);
    void createViewerControls();
    void createSpareControls();
    void createMyPatientsButton();
    void followModels();
    void correctViewerControls();
    void configViewerActionBar();
    void configMedRepActionBar();
    void configMyImportActionBar();

    // These pointers are null until the create methods have run, so no bar may be configured
    // before that.
    Button* _showImageBut = nullptr;
    Button* _splittingButton = nullptr;
    Button* _relevantPriorsButton = nullptr;
    Button* _demoBut = nullptr;
    Button* _reloadBut = nullptr;
    Button* _imageInfoButton = nullptr;
    MyImportCallout* _myPatientsButton = nullptr;
    // Starts as LIST, although ViewerViewMaxiState opens the viewer with IMAGE by default.
    QString _lastViewerDisplayStructure = ViewerDisplayStructure::LIST;
};
