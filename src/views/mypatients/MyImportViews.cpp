/*
 * Fills the screens that list one page of completed studies from an archive search, and shows
 * beside the rows how the search or a move stands. PagedView carries the shared path:
 * setStudiesData hands the page to the row collection, the total, the status line and the page
 * button, while the two block-state setters touch the status line. It reads a flag left by
 * setStudiesBlockState, so a failure has to be announced before its page for the failure text to
 * stay on show. The page button exists only on screens that call makeFooter. MyPatientsViewMini
 * does the same work with labels of its own, outside PagedView.
 */
#include "views/mypatients/MyImportViews.h"

#include "objects/alerts/Alerts.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/search/FoundStudyInfo.h"
#include "records/search/QRetrieveData.h"
#include "records/search/StudiesResponseData.h"
#include "views/mypatients/MyPatientsParts.h"
#include "views/mypatients/MyPatientsRows.h"
#include "views/search/Choosers.h"

using namespace Theme;

namespace {

constexpr char UNSUPPORTED[] =
    "Property \"lastRequestType\" is not supported in this implementation.";

// A null page gives an empty vector, so callers can pass the result on as the new rows without a
// check of their own.
std::vector<FoundStudyPtr> rowsOf(const StudiesResponsePtr& page)
{
    return page ? page->foundStudies() : std::vector<FoundStudyPtr>();
}

// Repeats the page chosen on the button as a bubbling event that starts at the screen, with the
// page number as its data.
PageListCalloutButton* pageButtonOf(QWidget* screen)
{
    auto* button = new PageListCalloutButton;
    button->setFontSize(TYPE_SMALL);
    addEventListener(button, ViewEvent::CHANGE, screen,
                     [screen](int page) { bubbleEvent(screen, ViewEvent::CHANGE, page); });
    return button;
}

} // namespace

// The status line is made here and not in makeFooter, because the setters write to it on screens
// without a footer too.
template <class Base>
PagedView<Base>::PagedView(Word type)
    : Base(type), _statusLine(new ResultStatusLine), _total(new Label({}, Label::Muted))
{
    _statusLine->add(_total);
}

// Adds its buttons to the one status line and sets _pageCallout, so a screen should call it once;
// a second call would add a second set.
template <class Base>
Box* PagedView<Base>::makeFooter(QWidget* extra)
{
    _pageCallout = pageButtonOf(this);
    _pageCallout->setIcon(Icon{"auto_stories"});
    // The caption follows the user's choice here, and is set again when a page arrives in
    // setStudiesData.
    addEventListener(_pageCallout, ViewEvent::CHANGE, this, [this] { showPageNumber(); });
    return _statusLine->add({extra, _pageCallout, this->makeMoveButton()})
        ->padding(dp(SPACE_S), 0, 0, 0);
}

template <class Base>
void PagedView<Base>::showPageNumber()
{
    // The index counts from 0 and the caption from 1, so index 2 reads "3".
    _pageCallout->setText(QString::number(_pageCallout->pagesList->selectedIndex() + 1));
}

template <class Base>
void PagedView<Base>::setLastRequestType(const QString& type)
{
    // The new type is stored before the signal goes out, so a listener that calls
    // lastRequestType() reads the new one. Setting the same type again raises no signal.
    if (std::exchange(_lastRequestType, type) != type)
        lastRequestTypeChanged();
}

template <class Base>
void PagedView<Base>::setStudiesBlockState(const QString& state, const std::optional<QString>& text)
{
    // Rewritten with each state, so the first state after a failure that is not ERROR_REQUEST lets
    // page messages through again.
    _searchFailed = state == QRProxyState::ERROR_REQUEST;
    _statusLine->showState(state, text);
}

// Leaves _searchFailed alone: a failed move does not hold back the message of the next page.
template <class Base>
void PagedView<Base>::setMoveBlockState(const QString& state, const QString& text)
{
    _statusLine->showMove(state, text);
}

// A null page empties the rows and the total, but leaves the status text and the page button as
// they were.
template <class Base>
void PagedView<Base>::setStudiesData(const StudiesResponsePtr& page)
{
    // `this->` is required: _completed sits in a base that depends on the template parameter,
    // where a bare name is not looked up.
    this->_completed->setSource(rowsOf(page));
    _total->setText(page ? totalText(page->totalItems) : QString());
    if (!page)
        return;
    // The page that stays after a failed request must not hide the failure.
    if (!_searchFailed)
        _statusLine->showMessageOf(*page);
    if (_pageCallout) {
        _pageCallout->showPages(page.get());
        // Reads the selection of the page list, so it comes after showPages.
        showPageNumber();
    }
}

// The member bodies are defined in this source file, so each base in use needs its instantiation
// here, matching the extern declarations in the header. Another base would not link without one.
template class PagedView<FoundStudiesView>;
template class PagedView<TabletIntervalView>;

// An alert for a screen that is not active is dropped, not kept for later.
void MyImportView::showAlert(const QString& text, const QString& title)
{
    if (isActive())
        AlertManager(this).showAlert(text, title, true);
}

void MyImportView::layOutTablet(QWidget* rows, QWidget* extra)
{
    setTitle("My Import");
    setContent(
        column({grow(rows).shrink(), makeFooter(extra)})->gap(dp(SPACE_S))->padding(dp(SPACE_S)));
}

MyImportViewMaxi::MyImportViewMaxi() : MyImportView(TYPE)
{
    auto* grid = new DataGrid<FoundStudyPtr>(PatientColumns::found());
    grid->setDataProvider(_completed);
    grid->list()->setSelectable(false);

    auto* backToResults = new Button("Back to results", Skins::link);
    backToResults->onClick([this] {
        // The type changes first, which hides this button through the signal. Setting the kept
        // page again then puts its message back where a move's text may stand, unless the last
        // search failed.
        setLastRequestType(QRProxyRequestType::FIND_STUDIES);
        setStudiesData(_page);
    });
    lastRequestTypeChanged.connect(this, [=, this] {
        setShown(backToResults, lastRequestType() == QRProxyRequestType::MOVE);
    });
    layOutTablet(grid, backToResults);
    // The signal reports changes only, so the state at the start needs its own hide.
    backToResults->hide();
}

void MyImportViewMaxi::setStudiesData(const StudiesResponsePtr& page)
{
    _page = page;
    MyImportView::setStudiesData(page);
}

MyImportViewMaxi2::MyImportViewMaxi2() : MyImportView(TYPE)
{
    layOutTablet(makeResultList(), makeSortButton());
}

MyImportViewMini2::MyImportViewMini2() : MyImportView(TYPE)
{
    List<FoundStudyPtr>* list = makeCompletedList();
    list->setItemRenderer<QRResultListItemRendererMini>();
    setContent(column({grow(list).shrink(), _statusLine->padding(dp(SPACE_M), dp(SPACE_S))}));
}

MyPatientsViewMaxi::MyPatientsViewMaxi() : PagedView(TYPE)
{
    _completedGroup->add({grow(makeResultList()).shrink(), makeFooter(makeSortButton())});
}

MyPatientsViewMini::MyPatientsViewMini()
    : PhoneIntervalView(TYPE, ContentType::MENU),
      _cFindInformationLabel(new Label({}, Label::Small, Overflow::Wrap)),
      _completedNumResultsLabel(new Label({}, Label::Muted)), _pageCallout(pageButtonOf(this))
{
    _cFindInformationLabel->setObjectName("cFindInformationLabel");
    _completedGroup->insert(0, column({_cFindInformationLabel, _completedNumResultsLabel})
                                   ->padding(dp(SPACE_M), dp(SPACE_S)));
    setNavigationContent(makeBarControls(_pageCallout));
    setActionContent({_reloadButton});
}

QString MyPatientsViewMini::lastRequestType() const
{
    throw std::logic_error(UNSUPPORTED);
}

void MyPatientsViewMini::setLastRequestType(const QString&)
{
    throw std::logic_error(UNSUPPORTED);
}

// A missing text reaches showFind as an empty one, whereas PagedView leaves the old text on show
// for it.
void MyPatientsViewMini::setStudiesBlockState(const QString& state,
                                              const std::optional<QString>& text)
{
    showFind(statusOfState(state), text.value_or(""));
}

void MyPatientsViewMini::setMoveBlockState(const QString& state, const QString& text)
{
    showMove(state, text);
}

// Unlike PagedView, a null page here reads "Total results: 0" and is passed on to the page button
// as well.
void MyPatientsViewMini::setStudiesData(const StudiesResponsePtr& page)
{
    _completed->setSource(rowsOf(page));
    _completedNumResultsLabel->setText(totalText(page ? page->totalItems : 0));
    _pageCallout->showPages(page.get());
    // Only a failed page makes the rows unknown; a null page counts as known and empty.
    setCompletedRowsKnown(!page || !page->failed());
    // Only a failed page or a warning has its message told.
    const bool isTold = page && (page->failed() || page->status == StudiesResponseStatus::WARNING);
    setShown(_cFindInformationLabel, isTold);
    if (isTold)
        tellMessageOf(_cFindInformationLabel, *page);
}
