/*
 * Holds the main and the prior report panel and keeps the commands in step with the selected one.
 * Data arrives as a pair or through the setters, goes to the panels, and follow() then renews the
 * subscriptions and calls refresh(), which derives the state of the commands afresh. Command
 * handlers look up the selected panel or study when they are tapped, so they need no rewiring when
 * the selection moves. The panels start on creation and stop on deactivation.
 */
#include "views/reports/ReportView.h"

#include "platform/ui/ActionBar.h"
#include "records/ViewEvent.h"
#include "records/library/SeriesInfo.h"
#include "records/reports/ReportViewData.h"
#include "records/search/FoundStudyInfo.h"
#include "views/reports/ReportPanel.h"

// Index 0 is the main panel and index 1 the prior one, as the accessors assume. _panels has to be
// declared before _selectedReportPanel, which is initialised from it.
ReportView::ReportView(Word type, const Art& logo)
    : TypedView(type), _panels{new ReportPanel, new ReportPanel}, _selectedReportPanel(_panels[0]),
      _defaultContent(ContentType::REPORT)
{
    setTitle("Report");
    mainReportPanel()->setObjectName("mainReportPanel");
    priorReportPanel()->setObjectName("priorReportPanel");
    for (ReportPanel* panel : _panels) {
        panel->setReportLogo(logo);
        panel->stateChanged.connect(this, [this] { refresh(); });
    }
    makeCommands();
}

void ReportView::makeCommands()
{
    using namespace ViewEvent;
    // The type is captured by value because the returned handler outlives this call, while the
    // panel is looked up at the tap.
    const auto showing = [this](Word type) {
        return [this, type] { _selectedReportPanel->setContentType(type); };
    };
    // The entries fill Commands by position, so their order must match its fields: swapping the
    // fourth and fifth would make commands().fax the Share button.
    _commands = {
        Bar::back([this] { dispatchEvent(this, BACK); }),
        Bar::text("Reviewed", [this] { dispatchEvent(this, REVIEWED, !mainStudy()->reviewed); }),
        Bar::text("View Images", [this] { dispatchEvent(this, VIEW, selectedStudy()); }),
        Bar::text("Fax", [this] { _selectedReportPanel->fax(); }),
        Bar::text("Share", [this] { dispatchEvent(this, SHARE_REQUEST, selectedStudy()); }),
        Bar::text("Radiology", showing(ContentType::REPORT)),
        Bar::text("Pathology", showing(ContentType::PATHOLOGY_REPORT)),
        Bar::text("Prior Reports", [this] { dispatchEvent(this, GET_PRIOR_REPORTS); }),
        Bar::home([this] { dispatchEvent(this, MENU); }),
    };
}

void ReportView::onDataChanged()
{
    if (!data())
        throw std::invalid_argument("'data' property can't by undefined");
    const auto* reports = data().get<ReportPair>();
    if (!reports)
        throw std::invalid_argument("Incorrect 'data' property type: not a pair of reports");
    // A new pair starts on the main report, whichever panel was selected for the last one.
    _selectedReportPanel = mainReportPanel();
    setReportData(reports->main);
    setPriorReportData(reports->prior);
}

void ReportView::onCreationComplete()
{
    for (ReportPanel* panel : _panels) {
        // Set before start(), so the first decision already uses the default content and no
        // request for another kind goes out first.
        panel->setContentType(_defaultContent);
        panel->start();
    }
}

void ReportView::onDeactivate()
{
    for (ReportPanel* panel : _panels)
        panel->stop();
}

ReportViewPtr ReportView::reportData() const
{
    return mainReportPanel()->reportViewData();
}

void ReportView::setReportData(ReportViewPtr data)
{
    mainReportPanel()->setReportViewData(std::move(data));
    follow();
}

ReportViewPtr ReportView::priorReportData() const
{
    return priorReportPanel()->reportViewData();
}

void ReportView::setPriorReportData(ReportViewPtr data)
{
    // Done before the data is dropped, because a panel without view data may not stay selected and
    // follow() refreshes from the selected panel.
    if (!data)
        _selectedReportPanel = mainReportPanel();
    priorReportPanel()->setReportViewData(std::move(data));
    follow();
}

void ReportView::setSeriesListData(CollectionPtr<SeriesPtr> series)
{
    _seriesListData = std::move(series);
    refresh();
}

void ReportView::setKeyImageSeries(SeriesPtr series)
{
    _keyImageSeries = std::move(series);
    follow();
}

void ReportView::setAddresses(const ReportAddresses& addresses)
{
    _addresses = addresses;
    for (ReportPanel* panel : _panels) {
        panel->reportURLByID = addresses.reportURLById;
        panel->reportURLByAccNum = addresses.reportURLByAccNum;
        panel->exportURL = addresses.exportURL;
        panel->faxFlow().setFaxServiceURL(addresses.faxServiceURL);
    }
}

void ReportView::setFaxEnabled(bool enabled)
{
    _faxEnabled = enabled;
    refresh();
}

bool ReportView::isDemo() const
{
    // One panel can answer for both, since setDemo() gives them the same value.
    return mainReportPanel()->isDemo;
}

void ReportView::setDemo(bool demo)
{
    for (ReportPanel* panel : _panels)
        panel->isDemo = demo;
}

void ReportView::setSelectedReportPanel(ReportPanel* panel)
{
    // The test for data comes first, so a press on an empty panel leaves the selection as it was;
    // selecting the current panel again causes no refresh.
    if (panel->reportViewData() && std::exchange(_selectedReportPanel, panel) != panel)
        refresh();
}

StudyPtr ReportView::mainStudy() const
{
    return mainReportPanel()->study();
}

StudyPtr ReportView::selectedStudy() const
{
    return _selectedReportPanel->study();
}

bool ReportView::selectedStudyIsSharable() const
{
    const StudyPtr study = selectedStudy();
    // A found study can be shared whatever its node or ownership. Without a study the cast yields
    // null and the last line returns false.
    if (dynamic_cast<FoundStudyInfo*>(study.get()))
        return true;
    return study && !study->nodeID.isEmpty() && study->ownership.get() == Ownership::OWN;
}

void ReportView::follow()
{
    // The subscriptions are rebuilt from nothing, so none stays on a study or series that has been
    // replaced. When view data gets another study, this runs again and moves the listener to the
    // new one.
    _following.clear();
    for (const ReportPanel* panel : _panels) {
        if (const ReportViewPtr& data = panel->reportViewData())
            _following += data->study.onChange([this] { follow(); });
    }
    if (const StudyPtr study = mainStudy())
        _following += study->onChange([this] { refresh(); });
    if (_keyImageSeries)
        _following += _keyImageSeries->onChange([this] { refresh(); });
    refresh();
}

void ReportView::refresh()
{
    const StudyPtr study = selectedStudy();
    // The flag that would be changed is always the main study's.
    const bool canReview = study && _selectedReportPanel == mainReportPanel();
    // canReview also guards the null study, which is not read when it is false.
    const bool isReviewed = canReview && study->reviewed;
    _commands.reviewed->setIcon(Icon{isReviewed ? "check_box" : "check_box_outline_blank"});
    _commands.reviewed->setEnabled(canReview);

    setShown(_commands.fax, _faxEnabled && _selectedReportPanel->mayReadReport());
    _commands.share->setEnabled(selectedStudyIsSharable());

    const bool showsPathology = _selectedReportPanel->showsPathology();
    _commands.viewRadRepButton->setSelected(!showsPathology);
    _commands.viewPathRepButton->setSelected(showsPathology);
    // Only the library knows whether there is one.
    _commands.viewPathRepButton->setEnabled(study && (study->hasLabReport || !study->wasMoved));
}
