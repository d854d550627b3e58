/*
 * Lays out the tablet viewer and decides which of its parts are visible. A requested structure is
 * stored first and committed once the view is created; the commit shows or hides lists, panels and
 * controls, and then tells listeners. The study and series lists share one area and take turns in
 * it. Lock, filter and structure changes go out as events, while the owner sets the resulting
 * state through the setters.
 */
#include "views/viewer/maxi/ViewerViewMaxi.h"

#include "objects/alerts/Alerts.h"
#include "objects/tools/ToolStrip.h"
#include "platform/ui/Label.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "records/core/Modes.h"
#include "records/core/Status.h"
#include "views/viewer/ImagePanel.h"
#include "views/viewer/NextPreviousButton.h"
#include "views/viewer/rows/SeriesRows.h"
#include "views/viewer/rows/StudyRows.h"
#include "views/worklists/StudyListControls.h"

using namespace ViewerDisplayStructure;

namespace {

// The lists' part of the content; the panels get the remaining 0.6.
constexpr double LIST_SHARE = 0.4;
constexpr int PANEL_GAP = 2;

} // namespace

ViewerViewMaxi::ViewerViewMaxi()
    : ViewerView(TYPE, false), _studyList(new List<StudyPtr>),
      _seriesList(new List<ListItemSeriePtr>), _sortCallout(new SortCalloutV3)
{
    const int gap = dp(Theme::SPACE_XS);
    Box* content = adaptive({grow(buildLists(), LIST_SHARE), grow(buildPanels(), 1 - LIST_SHARE)});
    setContent(
        column({grow(row({grow(content->gap(gap)), cell(_toolStrip).shrink().alignY(Align::Start)})
                         ->gap(gap)
                         ->padding(gap)),
                buildControls()}));
    // No panel shows until the owner says how many it needs.
    showPanels(0);
    setScreensLocked(false);
}

QWidget* ViewerViewMaxi::buildLists()
{
    _studyList->setObjectName("studyList");
    _seriesList->setObjectName("seriesList");
    _seriesList->setEmptyText("No series");
    _seriesList->setItemRenderer<SeriesListRenderer>();
    // The row type depends on demo mode, so setDemo calls this again.
    chooseStudyRows();
    BrowsingRow::dress(*_studyList, Theme::SPACE_XS);
    BrowsingRow::dress(*_seriesList);

    _studyFilterGroup =
        row({_studyModeFilterGroup.add("All", DataMode::ALL, Skins::segment),
             _studyModeFilterGroup.add("Own", DataMode::OWN_MODE, Skins::segment),
             _studyModeFilterGroup.add("Shared", DataMode::SHARED_MODE, Skins::segment), stretch(),
             _sortCallout})
            ->gap(dp(Theme::SPACE_XS))
            ->padding(dp(Theme::SPACE_S));
    _studyModeFilterGroup.onChange([this](const QString& mode) {
        bubbleEvent(this, ViewEvent::STUDY_VIEW_FILTER_CHANGED, {}, mode);
    });
    // Both lists may grow, and as showStudies and showSeries hide one of them, the other gets the
    // whole height.
    return _listArea = column({_studyFilterGroup, grow(_studyList), grow(_seriesList)});
}

QWidget* ViewerViewMaxi::buildPanels()
{
    // The background shows through the gaps and so draws the lines between panels.
    _displayArea = grid(2)->gap(dp(PANEL_GAP))->background(Theme::LINE);
    // The reference to the pointer lets the loop fill the array itself.
    for (ImagePanel*& panel : _panels)
        _displayArea->add(panel = new ImagePanel);
    return _displayArea;
}

QWidget* ViewerViewMaxi::buildControls()
{
    _lockButton = new IconButton(Icon{"lock_open"}, "Lock screens");
    // A press asks for the opposite of the current state but does not change it. The icon follows
    // when setScreensLocked is called.
    _lockButton->onClick(
        [this] { dispatchEvent(this, _screensLocked ? ViewEvent::UNLOCK : ViewEvent::LOCK); });
    const int gap = dp(Theme::SPACE_S);
    Box* mainLine = row({_seriesButton, grow(_imageControls, 3), _counter, grow(_zoomControls, 2),
                         grow(_speedControls, 2), _lockButton})
                        ->gap(gap);
    // Upright, the speed takes a line of its own so that both strips keep their length. It stands
    // above the others and on the right, where the conference's inset leaves it free.
    Box* speedLine = row({stretch(2)})->gap(gap);
    // The handler copies the pointers to both lines, because it runs again after this method has
    // returned.
    onOrientation([=, this](bool portrait) {
        if (portrait) {
            speedLine->add(_speedControls);
        } else {
            const Widgets controls = mainLine->items();
            // The place is looked up rather than fixed. With the series button, images, counter
            // and zoom at 0 to 3, the speed goes in at 4, ahead of the lock.
            const auto zoom = std::ranges::find(controls, _zoomControls) - controls.begin();
            mainLine->insert(int(zoom) + 1, _speedControls);
        }
        speedLine->setVisible(portrait);
    });
    return _controls = column({speedLine, mainLine})
                           ->gap(dp(Theme::SPACE_XS))
                           ->padding(gap, dp(Theme::SPACE_XS))
                           ->background(Theme::SURFACE);
}

void ViewerViewMaxi::onCreationComplete()
{
    // Applies the last structure asked for before creation, or LIST if there was none.
    commitStructure();
}

void ViewerViewMaxi::setDisplayStructure(const QString& structure)
{
    // Stored even before creation, so displayStructure() and showImage() already go by the new
    // word.
    _requestedStructure = structure;
    if (isCreated())
        commitStructure();
}

void ViewerViewMaxi::commitStructure()
{
    // Asking again for the structure in force changes nothing and raises no event. It also leaves
    // the lists as showStudies or showSeries last set them.
    if (_requestedStructure == _committedStructure)
        return;
    const bool listsOnly = _requestedStructure == LIST;
    const bool imageOnly = _requestedStructure == IMAGE;
    // A word other than LIST and IMAGE is laid out as COMBI, with the series list beside the
    // panels.
    _committedStructure = listsOnly || imageOnly ? _requestedStructure : COMBI;

    _listArea->setVisible(!imageOnly);
    // The filter concerns studies, and in the other structures the area holds the series list.
    _studyFilterGroup->setVisible(listsOnly);
    for (QWidget* part : Widgets{_displayArea, _toolStrip, _controls})
        part->setVisible(!listsOnly);
    if (listsOnly)
        showStudies();
    else
        showSeries();
    // Sent last, when the parts are already in place. The word is copied, so a listener that asks
    // for another structure does not alter it.
    dispatchEvent(this, ViewEvent::DISPLAY_STRUCTURE_CHANGE, {}, QString(_requestedStructure));
}

void ViewerViewMaxi::showImage()
{
    // Repeated calls alternate: from LIST to COMBI, then IMAGE, then COMBI again.
    setDisplayStructure(_requestedStructure == COMBI ? IMAGE : COMBI);
}

void ViewerViewMaxi::showLists()
{
    setDisplayStructure(LIST);
    // Needed when the structure is LIST already but showSeries has swapped the lists, as the call
    // above then does nothing.
    showStudies();
}

void ViewerViewMaxi::showStudies()
{
    // Hidden before the other is shown, so that the two do not share the area for a moment.
    _seriesList->hide();
    _studyList->show();
}

void ViewerViewMaxi::showSeries()
{
    _studyList->hide();
    _seriesList->show();
}

QString ViewerViewMaxi::displayingContent() const
{
    // isHidden() looks at the list's own flag and not at its parents, so the answer holds while
    // the whole list area is hidden.
    return _studyList->isHidden() ? "series" : "studies";
}

void ViewerViewMaxi::showPanels(int count)
{
    // One panel fills the width, and more go in two columns: a count of 3 shows panels 0 to 2 in
    // two rows. Zero hides them all, and above four there is nothing more to show.
    _displayArea->columns(count > 1 ? 2 : 1);
    for (int index = 0; index < int(_panels.size()); ++index)
        _panels[index]->setVisible(index < count);
}

void ViewerViewMaxi::setShowScreenLock(bool shown)
{
    _lockButton->setVisible(shown);
}

void ViewerViewMaxi::setScreensLocked(bool locked)
{
    // The lock button's handler reads this to choose between LOCK and UNLOCK.
    _screensLocked = locked;
    _lockButton->setIcon(Icon{locked ? "lock" : "lock_open"})->setSelected(locked);
}

void ViewerViewMaxi::updateStudyMode(const std::optional<QString>& mode)
{
    _studyModeFilterGroup.setSelectedValue(mode);
    // The text for an empty list depends on the mode, so it is renewed with it.
    showStudyStatus();
}

void ViewerViewMaxi::setOwnStudiesStatus(const QString& status, const QString& description)
{
    _studyStatus = status;
    _studyStatusDescription = description;
    showStudyStatus();
}

void ViewerViewMaxi::showStudyStatus()
{
    const QString mode = _studyModeFilterGroup.selectedValue();
    // Until the status is COMPLETE an empty list proves nothing, so the description is shown
    // instead. After that the text says that the chosen mode has no studies.
    _studyList->setEmptyText(_studyStatus != Status::COMPLETE ? _studyStatusDescription
                                                              : noStudiesText(mode));
}

void ViewerViewMaxi::setPlaying(bool playing)
{
    ViewerView::setPlaying(playing);
    // Disabling the area also disables its children, including the filter and the sort callout.
    _listArea->setEnabled(!playing);
}

void ViewerViewMaxi::setStandartUserUI(bool following)
{
    // The presenter chooses, so a tap must not move the highlight away from what is shown.
    _studyList->setSelectable(!following);
    _seriesList->setSelectable(!following);
}

void ViewerViewMaxi::setDemo(bool demo)
{
    // Must come first, because chooseStudyRows reads isDemo().
    ViewerView::setDemo(demo);
    chooseStudyRows();
    for (ImagePanel* panel : _panels)
        panel->setDemo(demo);
}

void ViewerViewMaxi::chooseStudyRows()
{
    if (isDemo())
        _studyList->setItemRenderer<StudyListMaxiRendererDemo>();
    else
        _studyList->setItemRenderer<StudyListMaxiRenderer>();
}

void ViewerViewMaxi::showAlert(const QString& text, const QString& title)
{
    // An alert raised while the view is inactive is dropped, not kept for later.
    if (isActive())
        AlertManager(this).showAlert(text, title);
}
