/*
 * Builds the screens that list groups and passes the user's wishes on as events, without loading
 * anything. The lists are public and are filled from outside, while setGroupListStatus chooses
 * which pane is seen. Buttons in the bars raise their events on the screen, and the rows bubble
 * theirs up from inside the lists. The wide screen has a list for each mode; the phone has one
 * list, and its callout holds the mode.
 */
#include "views/groups/GroupListViews.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Theme.h"
#include "records/library/DICOMDataCommandInfo.h"
#include "skins/IS.h"
#include "views/components/ChoiceLayouts.h"
#include "views/conference/mini/ConferenceCallouts.h"
#include "views/groups/GroupRows.h"

namespace {

// Any word but OWN, even an empty one, gets the shared heading.
QString headingOf(const QString& mode)
{
    return mode == GroupMode::OWN ? "My sessions" : "Shared with me";
}

List<GroupPtr>* makeList(const QString& name, bool hasPictures)
{
    auto* list = new List<GroupPtr>;
    list->setObjectName(name);
    list->setRowStyle(bandedRows());
    list->setItemRenderer<GroupListItemRendererMaxi2>(hasPictures);
    return list;
}

} // namespace

// COMPLETE is caught here because showProgress would answer it with the success text, while a
// loaded list should show the lists. NONE and unknown words leave the pane as it is.
void GroupListView::setGroupListStatus(const QString& status, const QString& info)
{
    if (status == Status::NOT_LOADED)
        showPane(Pane::Info, "Not loaded.");
    else if (status == Status::COMPLETE)
        showPane(Pane::Content);
    else if (status == Status::LOADING || status == Status::ERROR)
        showProgress(status, info);
}

Button* GroupListView::makeAddButton()
{
    return Bar::icon(IS::addIcon_30x30, "New session", raising(ViewEvent::ADD));
}

Button* GroupListView::makeReloadButton()
{
    return Bar::icon(IS::reloadIcon_30x30, "Reload", raising(ViewEvent::RELOAD));
}

GroupListViewMaxi::GroupListViewMaxi()
    : GroupListView(TYPE, "Join or create Session"),
      ownSessionList(makeList("ownSessionList", true)),
      sharedSessionList(makeList("sharedSessionList", true))
{
    setNavigationContent({Bar::back(raising(ViewEvent::BACK)), makeAddButton(), makeReloadButton(),
                          Bar::home(raising(ViewEvent::MENU))});
    setActionContent({});
    setPanes(cardPair(headingOf(GroupMode::OWN), ownSessionList, headingOf(GroupMode::SHARED),
                      sharedSessionList));
}

GroupListViewMini2::GroupListViewMini2()
    : GroupListView(TYPE, {}), sessionListCmp(makeList("sessionListCmp", false)),
      _sessionModeCallout(new GroupModeCallout)
{
    // Raises the callout's request again on the screen, so a listener needs to know only the
    // screen. The heading does not change here; it follows when setMode is called.
    addEventListener(_sessionModeCallout, ViewEvent::SELECTION_REQUEST, this,
                     [this](const ViewEvent::SelectionRequest& mode) {
                         dispatchEvent(this, ViewEvent::SELECTION_REQUEST, mode);
                     });
    setNavigationContent({Bar::back(raising(ViewEvent::BACK)), _sessionModeCallout, makeAddButton(),
                          makeReloadButton()});
    setActionContent({});
    setPanes(sessionListCmp);
    // The base was given an empty title, so this call supplies the first heading and puts the
    // callout on the same mode.
    setMode(GroupMode::OWN);
}

QString GroupListViewMini2::mode() const
{
    // The callout is the only holder of the mode, so there is no second copy to keep in step.
    return _sessionModeCallout->currentValue();
}

void GroupListViewMini2::setMode(const QString& mode)
{
    _sessionModeCallout->setCurrentValue(mode);
    setTitle(headingOf(mode));
}

// Derives from TypedView directly and so has no panes for waiting or errors.
GroupListViewMini::GroupListViewMini()
    : TypedView(TYPE), groupsList(new DICOMDataList<GroupPtr>),
      _backToChatButton(new Button("Back to Conference", Skins::primary))
{
    groupsList->setListItemRenderer(RowFactory<GroupPtr>::of<GroupListItemRendererMiniV2>());
    _backToChatButton->onClick([this] { dispatchEvent(this, ViewEvent::BACK_TO_CHAT); });
    const int space = dp(Theme::SPACE_S);
    setContent(column({grow(groupsList), _backToChatButton})->gap(space)->padding(space));
}

// Changes the heading alone; the items in groupsList are untouched.
void GroupListViewMini::setMode(const QString& mode)
{
    setTitle(headingOf(mode));
}

void GroupListViewMini::setBackToChatButton(bool offered)
{
    setShown(_backToChatButton, offered);
}
