/*
 * Builds the screens that gather the details of a new session and turn button presses into view
 * events for others to act on. A screen based on NewGroupView hands its form to setForm, and
 * setStatus later reports progress over that form. The form must be set before the back button is
 * used, because onBackButton consults it. NewGroupViewMaxi stands apart, with its own title field
 * and search panel in place of a form.
 */
#include "views/groups/NewGroupViews.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "views/groups/StudySelectors.h"
#include "views/share/SearchUserPanels.h"

NewGroupView::NewGroupView(Word type) : GroupFormScreen(type, "New Session")
{
    setNavigationContent({Bar::back([this] { onBackButton(); })});
}

void NewGroupView::setForm(GroupForm* form)
{
    _form = form;
    // The title is read when the button is pressed, so later edits to it are included.
    const auto join = [this] { dispatchEvent(this, ViewEvent::CONNECT_TO_GROUP, groupTitle()); };
    setPanes(form, {button("Back to the form", [this] { onBackButton(); })},
             {button("Join", join, Skins::primary)});
}

void NewGroupView::setStatus(const QString& status, const QString& information)
{
    // COMPLETE replaces the caller's information with a fixed sentence; for other statuses the
    // information is shown as given.
    showProgress(status, status == Status::COMPLETE
                             ? "An invitation email has been sent to your guest."
                             : information);
}

// Goes back one step at a time. From the error pane it returns to the form. In the form,
// leavePicker gets the first chance, and BACK is raised if it returns false. In other panes the
// short circuit skips leavePicker and BACK is raised at once.
void NewGroupView::onBackButton()
{
    if (pane() == Pane::Error)
        showPane(Pane::Content);
    else if (pane() != Pane::Content || !_form->leavePicker())
        dispatchEvent(this, ViewEvent::BACK);
}

NewGroupViewMini2::NewGroupViewMini2() : TabbedGroupScreen(TYPE)
{
    setActionContent(
        {contentAction("Create", raising(ViewEvent::ADD)), Bar::home(raising(ViewEvent::MENU))});
}

NewGroupViewMaxi2::NewGroupViewMaxi2()
    : NewGroupView(TYPE),
      _summaryForm(new GroupFormMaxi({button("Create", raising(ViewEvent::ADD), Skins::primary)}))
{
    // The form carries its own Create button, so the action bar stays empty.
    setActionContent({});
    setForm(_summaryForm);
}

StudyList NewGroupViewMaxi2::selectedStudies() const
{
    return _summaryForm->selectStudyPanel->selectedStudies();
}

NewGroupViewMaxi::NewGroupViewMaxi()
    : GroupScreen(TYPE, "New Session"), _groupTitleTextInput(new TextInput("Session title")),
      _searchUsersPanel(new SearchUsersPanelMaxi)
{
    const auto create = [this] {
        bubbleEvent(this, ViewEvent::ADD, selectedUserIDString(), groupTitle());
    };
    const auto showForm = [this] { showPane(Pane::Content); };
    _searchUsersPanel->addButton(button("Create", create, Skins::primary));
    setPanes(column({_groupTitleTextInput, grow(_searchUsersPanel)})->gap(dp(Theme::SPACE_S)),
             {button("Close", raising(ViewEvent::BACK)), button("Back to the form", showForm)},
             {button("Close", raising(ViewEvent::BACK)), button("Back to the form", showForm),
              button("Join", raising(ViewEvent::START), Skins::primary)});
}

QString NewGroupViewMaxi::searchServiceURL() const
{
    return _searchUsersPanel->searchURI();
}

void NewGroupViewMaxi::setSearchServiceURL(const QString& address)
{
    _searchUsersPanel->setSearchURI(address);
}

QString NewGroupViewMaxi::groupTitle() const
{
    return _groupTitleTextInput->text();
}

QString NewGroupViewMaxi::selectedUserIDString() const
{
    return _searchUsersPanel->getSelectedUsersUIDString();
}
