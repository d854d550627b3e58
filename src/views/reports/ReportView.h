// The report screen: a study's report and, optionally, a prior one. Its data is a `ReportPair`, and
// its commands act on the selected panel.
#pragma once

#include "platform/ui/Art.h"
#include "views/core/TypedView.h"
#include "views/reports/IReportView.h"

class Button;
class ReportPanel;

class ReportView : public TypedView, public IReportView, public IDemoView {
public:
    ReportViewPtr reportData() const override;
    void setReportData(ReportViewPtr data) override;
    ReportViewPtr priorReportData() const override;
    void setPriorReportData(ReportViewPtr data) override;
    CollectionPtr<SeriesPtr> seriesListData() const override { return _seriesListData; }
    void setSeriesListData(CollectionPtr<SeriesPtr> series) override;
    SeriesPtr keyImageSeries() const override { return _keyImageSeries; }
    void setKeyImageSeries(SeriesPtr series) override;
    QString defaultContent() const override { return _defaultContent; }
    void setDefaultContent(const QString& type) override { _defaultContent = type; }
    ReportAddresses addresses() const override { return _addresses; }
    void setAddresses(const ReportAddresses& addresses) override;
    void setFaxEnabled(bool enabled) override;
    bool isDemo() const override;
    void setDemo(bool demo) override;

    ReportPanel* mainReportPanel() const { return _panels[0]; }
    ReportPanel* priorReportPanel() const { return _panels[1]; }
    ReportPanel* selectedReportPanel() const { return _selectedReportPanel; }
    /// Only a panel that holds view data can be selected.
    void setSelectedReportPanel(ReportPanel* panel);
    StudyPtr mainStudy() const;
    StudyPtr selectedStudy() const;
    bool selectedStudyIsSharable() const;

protected:
    /// The commands of both layouts, each of which puts them where it likes.
    struct Commands {
        Button* back;
        Button* reviewed;
        Button* images;
        Button* fax;
        Button* share;
        Button* viewRadRepButton;
        Button* viewPathRepButton;
        Button* priorReportsButton;
        Button* menu;
    };

    ReportView(Word type, const Art& logo);

    const Commands& commands() const { return _commands; }
    /// Shows the screen's state, after any change of it. Overrides call the base.
    virtual void refresh();

    void onDataChanged() override;
    void onCreationComplete() override;
    void onDeactivate() override;

private:
    void makeCommands();
    void follow();

    std::array<ReportPanel*, 2> _panels;
    ReportPanel* _selectedReportPanel;
    Commands _commands{};
    CollectionPtr<SeriesPtr> _seriesListData;
    SeriesPtr _keyImageSeries;
    QString _defaultContent;
    ReportAddresses _addresses;
    bool _faxEnabled = false;
    Subscriptions _following;
};
