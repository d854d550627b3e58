/*
 * Arranges the interval cards and the two patient lists: on a tablet together on one page, on a
 * phone as a menu and a list that replace each other. showState() works out afresh what is visible
 * and enabled from the content type and the last known statuses, so it can run after any change.
 * On the phone, showFind() and showMove() record the progress of the completed list and then call
 * it. makeBarControls() has to run before the phone's first showState(), which uses the buttons
 * created there.
 */
#include "views/mypatients/IntervalLayouts.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/search/FoundStudyInfo.h"
#include "records/search/QRetrieveData.h"
#include "services/help/SortService.h"
#include "views/core/Notices.h"
#include "views/mypatients/MyPatientsParts.h"
#include "views/mypatients/MyPatientsRows.h"
#include "views/search/SearchControls.h"
#include "views/worklists/StudyListControls.h"

using namespace Theme;

namespace {

constexpr Word NO_ROWS{"No patients to show"};

// An empty word would otherwise reach StatusBlock as an unknown one. Only the displayed status is
// replaced; the stored one stays as it was.
Status asShown(const Status& scheduled)
{
    const bool isIdle = scheduled.status == Status::NONE || scheduled.status.isEmpty();
    return isIdle ? Status{Status::NONE, "Not loaded"} : scheduled;
}

} // namespace

// Starts on an empty text, so neither the list nor the busy indicator shows before the first
// status arrives.
StatusBlock::StatusBlock(QWidget* list, QWidget* action)
    : Box(Flow::Stack), _list(list), _text(Notices::message("information")),
      _notice(Notices::page(column({_text, action})->gap(dp(SPACE_M)))),
      _busy(Notices::page(Notices::busy("Loading...")))
{
    add({_list, _notice, _busy});
    showText({});
}

void StatusBlock::showStatus(const Status& status, const QString& unknownText)
{
    if (status.status == Status::LOADING)
        showOnly(_busy);
    else if (status.status == Status::COMPLETE)
        showOnly(_list);
    else if (status.status == Status::NONE || status.status == Status::ERROR)
        showText(status.description);
    else
        showText(unknownText);
    // Has to follow showText(), which sets the normal colour each time; that reset also keeps the
    // error colour from sticking to the next message.
    if (status.status == Status::ERROR)
        _text->setColor(SearchColor::ERROR);
}

void StatusBlock::showText(const QString& text)
{
    _text->setText(text)->setColor(TEXT);
    showOnly(_notice);
}

TabletIntervalView::TabletIntervalView(Word type, const QString& contentType)
    : IntervalView(type, contentType),
      _scheduledGrid(new DataGrid<QJsonObject>(PatientColumns::scheduled(false))),
      _contentInformationLabel(new Label({}, Label::Strong, Overflow::Elide)),
      _scheduledBlock(new StatusBlock(_scheduledGrid)),
      _prompt(Notices::page(
          Notices::message("prompt", "Choose a period to list its patients")->setColor(MUTED)))
{
    // The grid reads the collection that setSchedulingData() refills, so new rows need no further
    // call here.
    _scheduledGrid->setDataProvider(_scheduled);
    _scheduledGrid->list()->setSelectable(false);
    _scheduledGrid->list()->setEmptyText(NO_ROWS);
    _scheduledGroup->add(grow(_scheduledBlock))->gap(dp(SPACE_S));
    _completedGroup->gap(dp(SPACE_S));

    Box* menuGroup = grid(2, {makeIntervalCard(ListKind::Completed, false),
                              makeIntervalCard(ListKind::Scheduled, false)});
    setContent(column({menuGroup->gap(dp(SPACE_S)), makeInformationLine(menuGroup), grow(_prompt),
                       grow(_completedGroup), grow(_scheduledGroup)})
                   ->gap(dp(SPACE_XS))
                   ->padding(dp(SPACE_S)));
    setTitle("My Patients");
}

// Creates _reloadButton, which showState() uses, so the constructor has to build this line before
// any state is shown.
QWidget* TabletIntervalView::makeInformationLine(QWidget* menuGroup)
{
    auto* collapse = new IconButton(Icon{"expand_less"}, "Show or hide the periods");
    collapse->onClick([=] {
        // isHidden() tells whether the group itself was folded; isVisible() would also be false
        // while a parent is not on screen.
        const bool isMenuShown = menuGroup->isHidden();
        setShown(menuGroup, isMenuShown);
        collapse->setIcon(Icon{isMenuShown ? "expand_less" : "expand_more"});
    });
    _reloadButton = (new IconButton(Icon{"refresh"}, "Reload"))->onClick([this] { reload(); });
    return row({grow(_contentInformationLabel), _reloadButton, collapse})
        ->align(Align::Center)
        ->padding(dp(SPACE_S), 0, 0, 0);
}

void TabletIntervalView::showState()
{
    const ListKind kind = content().kind;
    setShown(_prompt, kind == ListKind::None);
    setShown(_completedGroup, kind == ListKind::Completed);
    setShown(_scheduledGroup, kind == ListKind::Scheduled);
    _reloadButton->setEnabled(kind != ListKind::None);
    // Passed on even while the scheduled group is hidden, so that the block is up to date when the
    // group appears.
    _scheduledBlock->showStatus(asShown(_scheduledStatus), "Unknown status");

    QStringList line;
    if (kind != ListKind::None) {
        line << (kind == ListKind::Completed ? "Viewing completed patients"
                                             : "Viewing scheduled patients");
    }
    // With no interval selected, the line names just the kind of list; otherwise the caption
    // follows after a comma, as in "Viewing completed patients, " and the caption.
    if (interval().kind != ListKind::None)
        line << interval().caption;
    _contentInformationLabel->setText(line.join(", "));
}

PhoneIntervalView::PhoneIntervalView(Word type, const QString& contentType)
    : IntervalView(type, contentType),
      _reloadButton(Bar::icon(Icon{"refresh"}, "Reload", [this] { reload(); })),
      _scheduledList(new List<QJsonObject>), _menuGroup(makeMenu()),
      _lists(stack({_completedGroup, _scheduledGroup})),
      _globalInfoGroupBackButton(new Button("Go back"))
{
    // setSchedulingStatus() ignores a word equal to the stored one. Starting from an empty word
    // lets any other first word through.
    _scheduledStatus = {QString()};
    _completedList->setItemRenderer<QRResultListItemRendererMini>();
    _completedList->setEmptyText(NO_ROWS);
    _completedGroup->add(grow(_completedList).shrink());

    RowStyle banded;
    banded.alternatingItemColors = {SURFACE};
    _scheduledList->setRowStyle(banded);
    _scheduledList->setItemRenderer<ScheduledListItemRenderer>();
    _scheduledList->setSelectable(false);
    _scheduledList->setEmptyText(NO_ROWS);
    _scheduledList->setDataProvider(_scheduled);
    auto* count = new Label(totalText(0), Label::Muted);
    _scheduled->changed.connect(count,
                                [=, this] { count->setText(totalText(_scheduled->size())); });
    _scheduledGroup->add(
        {grow(_scheduledList).shrink(), row({count})->padding(dp(SPACE_M), dp(SPACE_S))});

    // Where groups are known, goBack() keeps the group; elsewhere the plain menu is the one place
    // to return to, even from a content type the view cannot read.
    _globalInfoGroupBackButton->onClick([this] {
        if (knowsGroups())
            goBack();
        else
            setContentType(ContentType::MENU);
    });
    // Three stacks are nested: _panels picks menu or block, the block picks list, text or busy
    // indicator, and _lists picks the completed or the scheduled list. A list is therefore seen
    // only when all three levels choose it.
    _block = new StatusBlock(_lists, _globalInfoGroupBackButton);
    _panels = stack({_menuGroup, _block});
    setContent(_panels);
}

QWidget* PhoneIntervalView::makeMenu()
{
    Box* cards = grid(1, {makeIntervalCard(ListKind::Completed, true),
                          makeIntervalCard(ListKind::Scheduled, true)});
    onOrientation([cards](bool portrait) { cards->columns(portrait ? 1 : 2); });
    return new Scroller(column({cards->gap(dp(SPACE_M))})->padding(dp(SPACE_M)));
}

Widgets PhoneIntervalView::makeBarControls(QWidget* pages)
{
    _backButton = Bar::back([this] { goBack(); });
    _schedulingSortButton = makeScheduledSortButton();
    _completedControls = {pages, sortBy(new SortCalloutV2),
                          Bar::text("Retrieve", [this] { askToMove(); })};
    // `pages` may be null, and showState() dereferences each control that is kept here.
    std::erase(_completedControls, nullptr);

    Widgets controls{_backButton, _schedulingSortButton};
    controls.insert(controls.end(), _completedControls.begin(), _completedControls.end());
    return controls;
}

// The second argument of each add() is the key that sortScheduled() looks up in the JSON row, so
// it must match the field's spelling exactly.
Button* PhoneIntervalView::makeScheduledSortButton()
{
    RadioGroup& keys = _scheduledSortButtonGroup;
    keys.onChange([this](const QString& key) { sortScheduled(key); });
    auto* button = new CalloutButton(Icon{"sort"}, "Sort");
    return button->setDropDown(
        column({keys.add("Patient name", "Patient"), keys.add("Date of birth", "DateOfBirth"),
                keys.add("Appointment", "DateOfService"), keys.add("Exam", "ExamDescription")})
            ->padding(dp(SPACE_S)));
}

void PhoneIntervalView::sortScheduled(const QString& key)
{
    // The key is captured by value because the sort outlives this call. A row without the field
    // yields an empty string.
    SortKey<QJsonObject> order{[key](const QJsonObject& row) { return row[key].toString(); }};
    if (key == "DateOfBirth") {
        order.descending = true;
        // Compared as plain text, 12/01/1950 would come after 01/01/1990, since the month stands
        // first.
        order.compareFunction = [](const QString& first, const QString& second) {
            return SortService::compareDateStringMMDDYYYY(first, second);
        };
    } else if (key == "DateOfService") {
        order.compareFunction = SortService::compareFullDateStrings;
    }
    _scheduled->setSort(order);
}

// From a list it goes to the menu of the same group, by clearing the kind alone. With no list
// open, it leaves the step to whoever listens for BACK.
void PhoneIntervalView::goBack()
{
    if (content().kind == ListKind::None)
        dispatchEvent(this, ViewEvent::BACK);
    else
        setContentType(ListContent{ListKind::None, content().group}.contentType());
}

// A second COMPLETE straight after the first is dropped, together with its description. Once
// showMove() has set _lastAction to MOVE, the same COMPLETE passes and is shown.
void PhoneIntervalView::showFind(const QString& status, const QString& description)
{
    // After a move the same word has to bring the list back.
    if (status == _find.status && _lastAction == MyImportAction::FIND)
        return;
    _find = {status, description};
    _lastAction = MyImportAction::FIND;
    showState();
}

void PhoneIntervalView::showMove(const QString& state, const QString& description)
{
    if (state == _move.status)
        return;
    _move = {state, description};
    // Makes showCompleted() report the move from now on, until the next showFind() takes over.
    _lastAction = MyImportAction::MOVE;
    showState();
}

void PhoneIntervalView::setCompletedRowsKnown(bool known)
{
    _completedList->setEmptyText(known ? QString(NO_ROWS) : QString());
}

// Parsing the word and writing it out again must give the same word. An unreadable word fails
// this, and so does a group's word in a view without groups, because content() blanks it.
bool PhoneIntervalView::showsMenu() const
{
    return content().kind == ListKind::None && content().contentType() == contentType();
}

void PhoneIntervalView::showState()
{
    const ListKind kind = content().kind;
    const bool isUnknown = kind == ListKind::None && !showsMenu();
    // The panels come before showCompleted(), which may blank them again.
    _panels->showOnly(showsMenu() ? _menuGroup : _block);
    _lists->showOnly(kind == ListKind::Completed ? _completedGroup : _scheduledGroup);
    // Shown again on each pass, since showCompleted() hides it after a finished move.
    setShown(_globalInfoGroupBackButton, true);
    if (isUnknown)
        _block->showText("Unknown content type (" + contentType() + ").");
    // Only the method for the current kind runs, because both write to the same block. On the menu
    // or an unknown type neither does, and isUsable stays false.
    const bool isUsable = (kind == ListKind::Completed && showCompleted()) ||
                          (kind == ListKind::Scheduled && showScheduled());

    for (QWidget* control : _completedControls) {
        setShown(control, kind == ListKind::Completed);
        control->setEnabled(isUsable);
    }
    setShown(_schedulingSortButton, kind == ListKind::Scheduled);
    _schedulingSortButton->setEnabled(isUsable);
    // On an unknown type the button under the message takes the place of the bar's Back.
    setShown(_backButton, !isUnknown);
    setShown(_reloadButton, kind != ListKind::None || (isUnknown && !knowsGroups()));
    const Word title = knowsGroups() ? MY_PAT_MY_GROUP_UMBR_LBL : Word("My Patients");
    setTitle(showsMenu() ? QString(title) : QString());
}

// Before the first find or move it shows neither menu nor block. After that _lastAction decides
// whose status fills the block.
bool PhoneIntervalView::showCompleted()
{
    if (_lastAction.isEmpty()) {
        _panels->showOnly(nullptr);
        return false;
    }
    if (_lastAction == MyImportAction::FIND) {
        _block->showStatus(_find, "Unknown cFind status (" + _find.status + ").");
        return _find.status == Status::COMPLETE;
    }
    // The controls stay usable after a finished move, while the list itself stays covered by the
    // text until the next find status.
    if (_move.status == QRProxyState::COMPLETE) {
        _block->showText("Complete");
        setShown(_globalInfoGroupBackButton, false);
        return true;
    }
    // A move reports in QRProxyState words, so they are turned into the Status words that
    // StatusBlock understands.
    if (_move.status == QRProxyState::REQUEST || _move.status == QRProxyState::ERROR_REQUEST)
        _block->showStatus({statusOfState(_move.status), _move.description}, {});
    else
        _block->showText("Unknown cMove status(" + _move.status + ").");
    return false;
}

bool PhoneIntervalView::showScheduled()
{
    const QString& word = _scheduledStatus.status;
    _block->showStatus(asShown(_scheduledStatus),
                       knowsGroups() ? "Unknown status: " + word : QString("Unknown status"));
    // Tests the stored word, not the one from asShown(), so an idle list leaves its sort button
    // disabled.
    return word == Status::COMPLETE;
}
