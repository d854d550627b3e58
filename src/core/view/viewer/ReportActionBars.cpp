// The rows and action bars of the viewer's report and "Comparisons" screens.
#include "core/view/reports/HL7ReportMediators.h"
#include "core/view/reports/RelevantPriorsMediators.h"
#include "core/view/viewer/ViewerNavigatorMediatorMaxi.h"
#include "core/view/viewer/ViewerNavigatorMediatorMini.h"
#include "platform/ui/Button.h"
#include "views/reports/HL7ReportViews.h"
#include "views/reports/MedicalReportSWVViewMaxi.h"
#include "views/reports/RelevantPriorsViews.h"

// Ties each report screen of the tablet to its mediator. The function given with a row sets that
// screen's action bar; the HL7 report is bound without one.
void ViewerNavigatorMediatorMaxi::initReports()
{
    bind<HL7ReportViewMaxiMediator, HL7ReportViewMaxi>();
    bind<MedicalReposrSWVViewMaxiMediator, MedicalReportSWVViewMaxi>(
        [this] { configMedRepActionBar(); });
    bind<RelevantPriorsViewMaxiMediator, RelevantPriorsViewMaxi>([this] {
        setBar({_backButton, _menuButton});
    });
}

// The screen opens only if findPriors() returns true; otherwise the user stays where they are.
void ViewerNavigatorMediatorMaxi::onRelevantPriorsClick()
{
    if (findPriors())
        Navigation::push<RelevantPriorsViewMaxi>();
}

// The phone has no row for the SWV report, and its comparisons bar holds nothing but the back
// button.
void ViewerNavigatorMediatorMini::initReports()
{
    bind<HL7ReportViewMiniMediator, HL7ReportViewMini>([this] {
        setBar({_backButton, _reloadButton, _menuButton});
    });
    bind<RelevantPriorsViewMiniMediator, RelevantPriorsViewMini>([this] { setBar({_backButton}); });
}

// Same condition as on the tablet, but it opens the phone's screen.
void ViewerNavigatorMediatorMini::onRelevantPriorsClick()
{
    if (findPriors())
        Navigation::push<RelevantPriorsViewMini>();
}
