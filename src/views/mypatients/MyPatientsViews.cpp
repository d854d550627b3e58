/*
 * Runs the my-patients screens whose completed rows come from a patient list. With filter bars, a
 * new list first fills a collection, whose rows are then offered to a bar; the bar's choice flows
 * back as the collection's filter. The tablet's status setters record the state before they call
 * showState, which decides from it which parts show. The second generation has neither bars nor a
 * demo mode.
 */
#include "views/mypatients/MyPatientsViews.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/search/FoundStudyInfo.h"
#include "records/search/QRetrieveData.h"
#include "views/mypatients/MyPatientsParts.h"
#include "views/mypatients/MyPatientsRows.h"

using namespace Theme;

namespace {

// Ties a bar and a collection in both directions: the collection asks the bar about each row, and
// the bar has it ask again when a choice changes. Once the bar is gone, the filter admits nothing.
template <class Row>
void filterBy(PatientFilterBar* bar, const CollectionPtr<Row>& rows)
{
    // A copy of the bar's handle, since a list may hold the rows for longer than the bar lives.
    rows->setFilter([filters = QPointer(bar)](const Row& row) {
        return filters && filters->admits(RowReferral(row));
    });
    bar->changed.connect(bar, [rows] { rows->refresh(); });
}

// Reads the source, not the filtered items, so the bar can still offer choices that its present
// filter hides.
template <class Row>
std::vector<RowReferral> referralsOf(const Collection<Row>& rows)
{
    return std::vector<RowReferral>(rows.source().begin(), rows.source().end());
}

// No list counts as an empty one, so passing null clears the rows.
std::vector<FoundStudyPtr> studiesOf(const PatientListPtr& list)
{
    return list ? list->studies : std::vector<FoundStudyPtr>();
}

} // namespace

template <class Layout>
FilteringView<Layout>::FilteringView(Word type)
    : Layout(type, ContentType::MENU_AND_GROUP), _completedFilters(new PatientFilterBar),
      _scheduledFilters(new PatientFilterBar)
{
    filterBy(_completedFilters, this->_completed);
    filterBy(_scheduledFilters, this->_scheduled);
    this->_completedGroup->insert(0, _completedFilters);
    this->_scheduledGroup->insert(0, _scheduledFilters);
}

template <class Layout>
void FilteringView<Layout>::updateContentType()
{
    Layout::updateContentType();
    _completedFilters->reset();
    _scheduledFilters->reset();
}

template <class Layout>
void FilteringView<Layout>::setMyImportData(const PatientListPtr& list)
{
    // The exchange stores the new list and returns the old one, so a single line both keeps it and
    // detects a repeat. The same pointer handed over twice leaves rows and filters alone.
    if (std::exchange(_myImportData, list) == list)
        return;
    this->_completed->setSource(studiesOf(list));
    // Has to follow setSource, since the choices are drawn from the collection's rows. Connect ids
    // set later count from the next list on.
    _completedFilters->offer(referralsOf(*this->_completed), _connectIds);
    this->showState();
}

template <class Layout>
void FilteringView<Layout>::setSchedulingData(const PatientListPtr& list)
{
    // Compared before the layout takes the list; afterwards the two would be equal and the bar
    // would be offered nothing.
    if (list == this->schedulingData())
        return;
    Layout::setSchedulingData(list);
    _scheduledFilters->offer(referralsOf(*this->_scheduled), _connectIds);
}

template <class Layout>
QString FilteringView<Layout>::myImportGroupFilter() const
{
    return _completedFilters->group();
}

template <class Layout>
void FilteringView<Layout>::setMyImportGroupFilter(const QString& group)
{
    _completedFilters->setGroup(group);
}

template <class Layout>
QString FilteringView<Layout>::myImportRPFilter() const
{
    return _completedFilters->physician();
}

template <class Layout>
void FilteringView<Layout>::setMyImportRPFilter(const QString& physician)
{
    _completedFilters->setPhysician(physician);
}

template <class Layout>
QString FilteringView<Layout>::schedulingGroupFilter() const
{
    return _scheduledFilters->group();
}

template <class Layout>
void FilteringView<Layout>::setSchedulingGroupFilter(const QString& group)
{
    _scheduledFilters->setGroup(group);
}

template <class Layout>
QString FilteringView<Layout>::schedulingRPFilter() const
{
    return _scheduledFilters->physician();
}

template <class Layout>
void FilteringView<Layout>::setSchedulingRPFilter(const QString& physician)
{
    _scheduledFilters->setPhysician(physician);
}

template <class Layout>
void FilteringView<Layout>::setDemo(bool demo)
{
    // _demo already has its new value when chooseRows runs, which matters because the overrides
    // ask isDemo().
    if (std::exchange(_demo, demo) != demo)
        chooseRows();
}

// Looks for ticks only among the rows of `shown`, so the caller's choice of collection decides
// what can be moved.
template <class Layout>
void FilteringView<Layout>::askToMoveTicked(const Collection<FoundStudyPtr>& shown)
{
    dispatchEvent(this, ViewEvent::MOVE, FoundStudyInfo::collectSelectedStudies(shown.items()));
}

// The member bodies are in this source file, so another layout needs its own line here and an
// extern one in the header.
template class FilteringView<TabletIntervalView>;
template class FilteringView<PhoneIntervalView>;

MyPatientsViewMaxi3::MyPatientsViewMaxi3()
    : FilteringView(TYPE),
      _completedGrid(new DataGrid<FoundStudyPtr>(PatientColumns::completed(false))),
      _completedBlock(new StatusBlock(_completedGrid))
{
    _scheduledFilters->noneIsAGroup = true;
    _completedGrid->setDataProvider(_completed);
    _completedGrid->list()->setSelectable(false);
    _completedGrid->list()->setEmptyText("No patients to show");
    _completedGroup->add({grow(_completedBlock), row({stretch(), _moveButton})});
    setTitle(MY_PAT_MY_GROUP_UMBR_LBL);
    setNavigationContent(
        {Bar::back(raising(ViewEvent::BACK)), Bar::home(raising(ViewEvent::MENU))});
}

void MyPatientsViewMaxi3::setFindStatus(const QString& status,
                                        const std::optional<QString>& description)
{
    // Find and move share this one field, so whichever reported last decides what shows.
    _studiesBlockState = status;
    _lastAction = MyImportAction::FIND;
    _completedBlock->showStatus({status, description.value_or("")}, "Unknown status: " + status);
    showState();
}

void MyPatientsViewMaxi3::setMoveStatus(const QString& state, const QString& description)
{
    _studiesBlockState = state;
    _lastAction = MyImportAction::MOVE;
    // COMPLETE and NONE put up the text alone, REQUEST and ERROR_REQUEST a status made from the
    // state. For any other state the block keeps what it showed, yet the state is recorded and the
    // button follows it.
    if (state == QRProxyState::COMPLETE || state == QRProxyState::NONE)
        _completedBlock->showText(description);
    else if (state == QRProxyState::REQUEST || state == QRProxyState::ERROR_REQUEST)
        _completedBlock->showStatus({statusOfState(state), description}, {});
    showState();
}

void MyPatientsViewMaxi3::showState()
{
    FilteringView::showState();
    const bool showsRows = _studiesBlockState == Status::COMPLETE;
    // Asks the source rather than the filtered rows: with 12 studies and a filter that admits 0,
    // the bar has to stay or the filter could not be undone.
    setShown(_completedFilters, content().group && showsRows && !_completed->source().empty());
    setShown(_scheduledFilters, content().group && getSchedulingStatus() == Status::COMPLETE &&
                                    !_scheduled->source().empty());
    // A failed move keeps its ticks, so it can be tried again.
    _moveButton->setEnabled(showsRows || _studiesBlockState == QRProxyState::ERROR_REQUEST);
}

void MyPatientsViewMaxi3::chooseRows()
{
    _completedGrid->setColumns(PatientColumns::completed(isDemo()));
    _scheduledGrid->setColumns(PatientColumns::scheduled(isDemo()));
}

void MyPatientsViewMaxi3::askToMove()
{
    askToMoveTicked(*_completedGrid->list()->dataProvider());
}

MyPatientsViewMini2::MyPatientsViewMini2() : FilteringView(TYPE)
{
    auto* count = new Label(totalText(0), Label::Muted);
    _completed->changed.connect(count,
                                [=, this] { count->setText(totalText(_completed->size())); });
    _completedGroup->add(row({count})->padding(dp(SPACE_M), dp(SPACE_S)));
    for (PatientFilterBar* bar : {_completedFilters, _scheduledFilters})
        bar->padding(dp(SPACE_S));

    Widgets controls = makeBarControls();
    controls.insert(controls.end(), {_reloadButton, Bar::home(raising(ViewEvent::MENU))});
    setNavigationContent(controls);
}

void MyPatientsViewMini2::setFindStatus(const QString& status,
                                        const std::optional<QString>& description)
{
    showFind(status, description.value_or(""));
}

void MyPatientsViewMini2::setMoveStatus(const QString& state, const QString& description)
{
    showMove(state, description);
}

void MyPatientsViewMini2::showState()
{
    FilteringView::showState();
    // Unlike on the tablet, neither the status nor an empty list hides the bars; the contents
    // alone decide.
    for (PatientFilterBar* bar : {_completedFilters, _scheduledFilters})
        setShown(bar, content().group);
}

// setItemRenderer takes a type and no arguments, so the demo flag reaches a row through a subclass
// whose constructor passes true.
void MyPatientsViewMini2::chooseRows()
{
    if (isDemo()) {
        _completedList->setItemRenderer<QRResultListItemRendererMiniDemo>();
        _scheduledList->setItemRenderer<ScheduledListItemRendererDemoMini>();
    } else {
        _completedList->setItemRenderer<QRResultListItemRendererMini>();
        _scheduledList->setItemRenderer<ScheduledListItemRenderer>();
    }
}

SecondGenerationView::SecondGenerationView(Word type, bool ofGroup)
    : TabletIntervalView(type), _statusLine(new ResultStatusLine)
{
    _statusLine->add({makeSortButton(), makeMoveButton()})->padding(dp(SPACE_S), 0, 0, 0);
    _completedGroup->add({grow(makeResultList()).shrink(), _statusLine});

    Widgets controls{Bar::back(raising(ViewEvent::BACK))};
    // The group's own screen carries the name as its title; the other one gets a button that asks
    // for that screen.
    if (ofGroup)
        setTitle("My Group");
    else
        controls.push_back(Bar::text("My Group", raising(ViewEvent::MY_GROUP)));
    setNavigationContent(controls);
}

void SecondGenerationView::setFindStatus(const QString& status,
                                         const std::optional<QString>& description)
{
    _statusLine->showStatus(status, description);
    _lastAction = MyImportAction::FIND;
}

void SecondGenerationView::setMoveStatus(const QString& state, const QString& description)
{
    _statusLine->showMove(state, description);
    _lastAction = MyImportAction::MOVE;
}

void SecondGenerationView::setMyImportData(const PatientListPtr& list)
{
    // There are no filter bars to supply here, so a new list only replaces the rows.
    if (std::exchange(_myImportData, list) != list)
        _completed->setSource(studiesOf(list));
}
