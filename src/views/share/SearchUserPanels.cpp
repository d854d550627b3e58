/*
 * Sets up the one-list and two-list user pickers for the screens that use them. The differences
 * lie in the row renderer, the kind of list data, the buttons and the filter prompts, while the
 * searching and selecting come from the base classes.
 */
#include "views/share/SearchUserPanels.h"

#include "records/ViewEvent.h"
#include "records/core/Status.h"
#include "views/share/UserRows.h"

SearchUserPanel2::SearchUserPanel2()
    : TwoListUserPicker(RowFactory<UserRowPtr>::of<SelectUserListRenderer>())
{
}

SearchUserPanelMini2::SearchUserPanelMini2(Button* cancelButton) : OneListUserPicker(Word("all"))
{
    if (cancelButton)
        addButton(cancelButton);
    // Done only raises the event; the host has to read the selection and reset the panel itself.
    addButton((new Button("Done", Skins::primary))->onClick([this] {
        dispatchEvent(this, ViewEvent::CLOSE);
    }));
}

SearchUserPopUpMini2::SearchUserPopUpMini2() : _panel(new SearchUserPanelMini2)
{
    hold("Select users", _panel);
}

void SearchUserPopUpMini2::setSelectedUserList(const std::vector<UserPtr>& users)
{
    _panel->setSelectedUserList(users);
}

QString SearchUserPopUpMini2::getSelectedUsersUIDString(const QString& separator) const
{
    return _panel->getSelectedUsersUIDString(separator);
}

SearchUsersPanelMaxi::SearchUsersPanelMaxi()
    : TwoListUserPicker(RowFactory<UserRowPtr>::of<SelectUserListRendererQZ2>())
{
    useFilterPrompts();
}

SearchUsersPanelMini::SearchUsersPanelMini() : OneListUserPicker(LIST_DATA_TYPE_LOADED)
{
    useFilterPrompts();
    onOrientation(this, [this](bool portrait) { _nameInputs->columns(portrait ? 1 : 2); });
}

void SearchUsersPanelMini::reset()
{
    // The base resets first, and the results are then shown for the cleared state.
    OneListUserPicker::reset();
    showResults();
}

void SearchUsersPanelMini::onSearcherStatus(const QString& status)
{
    OneListUserPicker::onSearcherStatus(status);
    // A searcher that falls back to no status also brings the results into view.
    if (status == Status::NONE)
        showResults();
}
