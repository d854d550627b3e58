// The tablet's full query: the form above a grid of the results, in which studies are ticked and
// moved. Besides the form's events it raises CHANGE with a page's number, and MOVE.
#pragma once

#include "platform/ui/DataGrid.h"
#include "records/search/StudiesResponseData.h"
#include "views/search/QueryFormView.h"

class QRViewMaxi : public QueryFormView, public IDemoView, public IAlertView {
public:
    static constexpr Word TYPE{"QRViewMaxi"};

    QRViewMaxi();

    void setQRetrieveBlockState(const QString& state, const QString& text = {}) override;
    // The search and the move share one message and one busy indicator.
    void setStudiesBlockState(const QString& state, const std::optional<QString>& text = {});
    /// An empty text keeps the message.
    void setMoveBlockState(const QString& state, const QString& text = {});
    /// A page brings its own message; without one only the grid is emptied.
    void setStudiesData(const StudiesResponsePtr& page);

    bool isDemo() const override { return _demo; }
    void setDemo(bool demo) override;
    void showAlert(const QString& text = {}, const QString& title = {}) override;

protected:
    void onCreationComplete() override;

private:
    QWidget* buildForm();
    QWidget* buildFooter();
    std::vector<GridColumn<FoundStudyPtr>> columns() const;
    void showPageNumber();

    bool _demo = false;
    QWidget* _serversLoading;
    Label* _serversInfo = new Label({}, Label::Error, Overflow::Wrap);
    QWidget* _studiesLoading;
    Label* _studiesInfo = new Label({}, Label::Small, Overflow::Wrap);
    PageListCalloutButton* _pages = new PageListCalloutButton("Page", Skins::field);
    DataGrid<FoundStudyPtr>* _grid;
};
