// The screens whose completed patients come from a paged archive search: the my-import screens and
// the first generation of the my-patients screens.
#pragma once

#include "views/mypatients/IntervalLayouts.h"

class PageListCalloutButton;
class ResultStatusLine;

/// Adds to a screen one page of results, with a footer that says how the search or the move stands.
template <class Base>
class PagedView : public Base, public IMyImportView {
public:
    QString lastRequestType() const override { return _lastRequestType; }
    void setLastRequestType(const QString& type) override;
    void setStudiesBlockState(const QString& state, const std::optional<QString>& text) override;
    void setMoveBlockState(const QString& state, const QString& text) override;
    void setStudiesData(const StudiesResponsePtr& page) override;

    Signal<> lastRequestTypeChanged;

protected:
    explicit PagedView(Word type);

    /// The tablet's footer, with the page and move buttons and `extra` before them.
    Box* makeFooter(QWidget* extra);

    ResultStatusLine* const _statusLine;

private:
    void showPageNumber();

    QString _lastRequestType;
    bool _searchFailed = false;
    Label* _total;
    PageListCalloutButton* _pageCallout = nullptr;
};

extern template class PagedView<FoundStudiesView>;
extern template class PagedView<TabletIntervalView>;

class MyImportView : public PagedView<FoundStudiesView>, public IAlertView {
public:
    void showAlert(const QString& text, const QString& title) override;

protected:
    explicit MyImportView(Word type) : PagedView(type) {}

    void layOutTablet(QWidget* rows, QWidget* extra);
};

class MyImportViewMaxi : public MyImportView {
public:
    static constexpr Word TYPE{"MyImportViewMaxi"};

    MyImportViewMaxi();

    // Its grid sorts by its headers.
    QString listSorting() const override { return {}; }
    void setListSorting(const QString&) override {}
    void setStudiesData(const StudiesResponsePtr& page) override;

private:
    StudiesResponsePtr _page;
};

class MyImportViewMaxi2 : public MyImportView {
public:
    static constexpr Word TYPE{"MyImportViewMaxi2"};
    MyImportViewMaxi2();
};

/// Its pages, its order and its moves are the business of the navigator's action bar.
class MyImportViewMini2 : public MyImportView {
public:
    static constexpr Word TYPE{"MyImportViewMini2"};
    MyImportViewMini2();
};

class MyPatientsViewMaxi : public PagedView<TabletIntervalView> {
public:
    static constexpr Word TYPE{"MyPatientsViewMaxi"};
    MyPatientsViewMaxi();
};

class MyPatientsViewMini : public PhoneIntervalView, public IMyImportView {
public:
    static constexpr Word TYPE{"MyPatientsViewMini"};

    MyPatientsViewMini();

    // This screen tells a search from a move by itself, so these two throw std::logic_error.
    QString lastRequestType() const override;
    void setLastRequestType(const QString& type) override;
    void setStudiesBlockState(const QString& state, const std::optional<QString>& text) override;
    void setMoveBlockState(const QString& state, const QString& text) override;
    void setStudiesData(const StudiesResponsePtr& page) override;

private:
    Label* _cFindInformationLabel;
    Label* _completedNumResultsLabel;
    PageListCalloutButton* _pageCallout;
};
