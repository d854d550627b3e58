/*
 * Keeps the content type, the selected interval and the scheduled list's status, and requests data
 * by dispatching events. A choice of interval goes to ask(), which raises the request, and then to
 * switchTo(), which changes the content type or just redraws. Statuses and rows come back through
 * the setters, which end in showState(), where the layouts update themselves. The found studies
 * and their sorting sit in the base view, whose lists all read one collection.
 */
#include "views/mypatients/IntervalView.h"

#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/List.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/search/FoundStudyInfo.h"
#include "services/help/SortField.h"
#include "views/search/FoundStudyRows.h"
#include "views/worklists/StudyListControls.h"

using namespace Theme;

void FoundStudiesView::setListSorting(const QString& sorting)
{
    using Field = services::help::SortField<FoundStudyPtr>;
    // The new word is stored before the callout hears of it, so a change event raised in response
    // would find the word already set and stop here.
    if (std::exchange(_sorting, sorting) == sorting)
        return;
    if (_sortCallout)
        _sortCallout->setSortingValue(sorting);
    // Any word other than these two clears the sort.
    if (sorting == StudySorting::LAST_NAME)
        _completed->setSort(Field(&StudyInfo::patientName));
    else if (sorting == StudySorting::STUDY_DATE)
        _completed->setSort(
            Field(&StudyInfo::studyDate, true, Field::dateStringMMDDYYYYFormattedCompare));
    else
        _completed->setSort({});
}

// Hands the current sorting to the callout, so it does not matter whether setListSorting() ran
// before the callout was made. From then on changes pass both ways between the two.
SortCallout* FoundStudiesView::sortBy(SortCallout* callout)
{
    _sortCallout = callout;
    callout->setSortingValue(_sorting);
    callout->setIcon(Icon{"sort"})->setAccessibleName("Sort");
    addEventListener(callout, ViewEvent::STUDY_SORT_CHANGED, this,
                     [=, this] { setListSorting(QString(callout->sortingValue())); });
    return callout;
}

// Every list made here shares _completed, so one sort or refill reaches them all.
List<FoundStudyPtr>* FoundStudiesView::makeCompletedList()
{
    auto* list = new List<FoundStudyPtr>;
    list->setSelectable(false);
    list->setDataProvider(_completed);
    return list;
}

QWidget* FoundStudiesView::makeResultList()
{
    List<FoundStudyPtr>* list = makeCompletedList();
    list->setListLayout({.gap = dp(SPACE_XS)});
    list->setItemRenderer<QRResultListItemRenderer2>();
    return list;
}

QWidget* FoundStudiesView::makeSortButton()
{
    return sortBy(new SortCalloutV3);
}

Button* FoundStudiesView::makeMoveButton()
{
    return (new Button("Retrieve", Icon{"file_download"}, Skins::primary))->onClick([this] {
        askToMove();
    });
}

void FoundStudiesView::askToMove()
{
    dispatchEvent(this, ViewEvent::MOVE);
}

// Whether groups are known depends on the first content type alone; a later setContentType() does
// not alter it.
IntervalView::IntervalView(Word type, const QString& contentType)
    : FoundStudiesView(type), _knowsGroups(contentType == ContentType::MENU_AND_GROUP),
      _contentType(contentType)
{
    _sharedTimeIntervalButtonGroup.onChange([this](const QString& value) {
        const ListInterval chosen = ListInterval::of(value);
        ask(chosen);
        // Keeps the current group, so choosing an interval inside a group stays inside it.
        switchTo({chosen.kind, content().group});
    });
}

// A group's content type in a view that knows no groups counts as no content at all.
ListContent IntervalView::content() const
{
    const ListContent content = ListContent::of(_contentType);
    return content.group && !_knowsGroups ? ListContent() : content;
}

ListInterval IntervalView::interval() const
{
    return ListInterval::of(_sharedTimeIntervalButtonGroup.selectedValue());
}

// Returns a null string when the selected interval belongs to the other kind, since both kinds
// share one selection.
QString IntervalView::intervalOf(ListKind kind) const
{
    return interval().kind == kind ? QString(interval().value) : QString();
}

void IntervalView::setContentType(const QString& contentType)
{
    const QString previous = std::exchange(_contentType, contentType);
    if (previous == contentType)
        return;
    // The view is brought up to date before the event goes out, so listeners find it in its new
    // state.
    updateContentType();
    dispatchEvent(this, ViewEvent::CONTENT_TYPE_CHANGE, contentType, previous);
}

void IntervalView::updateContentType()
{
    // An interval of the other kind must not stay selected: with a completed one chosen, a change
    // to the scheduled list or the menu clears it. This comes before showState(), which may read
    // the selection.
    if (interval().kind != content().kind)
        _sharedTimeIntervalButtonGroup.setSelectedValue(std::nullopt);
    showState();
}

// Picking another interval of the same kind raises no CONTENT_TYPE_CHANGE, but the redraw is still
// needed where the interval's caption is displayed.
void IntervalView::switchTo(ListContent next)
{
    if (next.kind == content().kind)
        showState();
    else
        setContentType(next.contentType());
}

void IntervalView::setMyImportTimeInterval(const QString& interval)
{
    restoreInterval(ListKind::Completed, interval);
}

void IntervalView::setSchedulingTimeInterval(const QString& interval)
{
    restoreInterval(ListKind::Scheduled, interval);
}

// An interval already selected for the other kind wins, and the call then does nothing. Unlike a
// choice handled by onChange, this does not call ask() itself.
void IntervalView::restoreInterval(ListKind kind, const QString& value)
{
    if (interval().kind != ListKind::None && interval().kind != kind)
        return;
    _sharedTimeIntervalButtonGroup.setSelectedValue(value);
    switchTo({kind});
}

// With no interval selected the kind is None and nothing is dispatched, so a reload then has no
// effect.
void IntervalView::ask(const ListInterval& interval)
{
    if (interval.kind == ListKind::Completed)
        dispatchEvent(this, ViewEvent::COMPLETED_PATIENTS, interval.value);
    else if (interval.kind == ListKind::Scheduled)
        dispatchEvent(this, ViewEvent::SCHEDULED_PATIENTS, interval.value);
}

void IntervalView::reload()
{
    // Where lists are cached, asking for the interval again would not reach the server.
    if (_knowsGroups && content().kind == ListKind::Completed)
        dispatchEvent(this, ViewEvent::RELOAD);
    else
        ask(interval());
}

void IntervalView::setSchedulingStatus(const QString& status, const QString& description)
{
    // Only the word is compared, so a new description under the same word is not taken up.
    if (status == _scheduledStatus.status)
        return;
    _scheduledStatus = {status, description};
    showState();
}

void IntervalView::setSchedulingData(const PatientListPtr& list)
{
    // Compares the pointers, not the rows: a list altered in place and set again is ignored. A
    // null list empties the collection.
    if (std::exchange(_schedulingData, list) == list)
        return;
    _scheduled->setSource(list ? list->rows : PatientRows());
    showState();
}

// Both cards add their buttons to one group, so a choice in one clears the other. As
// ListInterval::of() finds the kind from the value alone, values must differ between the two
// kinds.
Box* IntervalView::makeIntervalCard(ListKind kind, bool upright)
{
    const bool isCompleted = kind == ListKind::Completed;
    Box* choices = grid(upright ? 1 : 3)->gap(dp(SPACE_XS));
    for (const ListInterval& interval : ListInterval::ALL) {
        if (interval.kind != kind)
            continue;
        choices->add(_sharedTimeIntervalButtonGroup
                         .add(interval.caption, interval.value,
                              upright ? Skins::radioButton : Skins::segment)
                         ->setFontSize(upright ? TYPE_BODY : TYPE_SMALL));
    }
    auto* sign = new Picture(Icon{isCompleted ? "assignment_turned_in" : "event"});
    auto* heading =
        new Label(isCompleted ? "Completed patients" : "Scheduled patients", Label::Strong);
    return column({row({sign->setColor(accent()), heading})->gap(dp(SPACE_S))->align(Align::Center),
                   choices})
        ->gap(dp(SPACE_S))
        ->padding(dp(upright ? SPACE_M : SPACE_S))
        ->background(SURFACE, dp(RADIUS));
}
