/*
 * Finds users by name and keeps the ticked ones. The name inputs feed a searcher, whose status
 * signal brings the found rows into the selection, and the lists of both arrangements show
 * collections of that selection. The searcher is made with the panel, dropped when the host screen
 * or pop-up leaves, and made again at the next show, while the ticks, address and delay outlast
 * it. A derived constructor has to pass its results list through resultsArea(), because the status
 * handling shows and hides that list.
 */
#include "views/share/UserPicker.h"

#include "platform/ui/Indicators.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/PopUp.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "platform/ui/View.h"
#include "services/sharing/UserSearcher.h"
#include "views/components/ChoiceLayouts.h"
#include "views/share/UserRows.h"

UserPicker::UserPicker()
    : _firstNameInput(new TextInput("First name")), _lastNameInput(new TextInput("Last name")),
      _failureLabel(new Label({}, Label::Small, Overflow::Wrap))
{
    // Enter searches at once, whereas typing only hands the name over. The searcher is tested
    // because it is gone once the host has left.
    _firstNameInput->onEnter([this] { search(); })->onChange([this](const QString& name) {
        if (_searcher)
            _searcher->setFirstName(name);
    });
    _lastNameInput->onEnter([this] { search(); })->onChange([this](const QString& name) {
        if (_searcher)
            _searcher->setLastName(name);
    });
    Button* searchButton =
        (new IconButton(Icon{"search"}, "Search", Skins::button))->onClick([this] { search(); });

    const int space = dp(Theme::SPACE_S);
    _nameInputs = grid(2, {_firstNameInput, _lastNameInput})->gap(space);
    // Stays hidden until addButton() brings a first button. The derived constructors place it,
    // each in its own last line.
    _buttons = buttonRow({})->hidden();
    _failureLabel->setColor(Theme::ERROR)->setObjectName("searchErrorLabel");
    setShown(_failureLabel, false);
    gap(space)->add(row({grow(_nameInputs), cell(searchButton).alignY(Align::End)})->gap(space));
    add(_failureLabel);
    createSearcher();
}

// The header only declares IUserSearcher, and a unique_ptr needs the complete type to delete it,
// so the destructor is defined here.
UserPicker::~UserPicker() = default;

void UserPicker::setSearchURI(const QString& address)
{
    // Kept here as well as in the searcher, so that the next one createSearcher() makes gets the
    // same address.
    _searchURI = address;
    if (_searcher)
        _searcher->setServiceURI(address);
}

void UserPicker::setSearchDelay(int milliseconds)
{
    _searchDelay = milliseconds;
    if (_searcher)
        _searcher->setTimeOut(milliseconds);
}

std::vector<UserPtr> UserPicker::selectedUserList() const
{
    std::vector<UserPtr> users;
    for (const UserRowPtr& row : *_selection.selected)
        users.push_back(SelectUserListItem::toUser(row));
    return users;
}

void UserPicker::setSelectedUserList(const std::vector<UserPtr>& users)
{
    std::vector<UserRowPtr> rows;
    std::ranges::transform(users, std::back_inserter(rows), SelectUserListItem::getFromUser);
    _selection.select(rows);
}

QString UserPicker::getSelectedUsersUIDString(const QString& separator) const
{
    // Two ticked rows with the ids 12 and 15 give "12,15" with the default separator, and no
    // ticked row gives an empty string.
    QStringList ids;
    for (const UserRowPtr& row : *_selection.selected)
        ids << row->uid;
    return ids.join(separator);
}

void UserPicker::reset()
{
    _firstNameInput->setText({});
    _lastNameInput->setText({});
    if (_searcher)
        _searcher->reset();
    _selection.clear();
    setShown(_failureLabel, false);
}

void UserPicker::addButton(Button* button)
{
    _buttons->add(grow(button));
    setShown(_buttons, true);
}

List<UserRowPtr>* UserPicker::makeList(const QString& name, const CollectionPtr<UserRowPtr>& rows)
{
    auto* list = new List<UserRowPtr>;
    list->setObjectName(name);
    list->setItemRenderer<SelectUserListRenderer>();
    list->setDataProvider(rows);
    return list;
}

QWidget* UserPicker::resultsArea(List<UserRowPtr>* list)
{
    // Both pointers are null until this has run, and onSearcherStatus() uses them without a test.
    _resultsList = list;
    _loadingGroup = column({new BusyIndicator})->centered()->named("loadingGroup")->hidden();
    return stack({_resultsList, _loadingGroup});
}

void UserPicker::useFilterPrompts()
{
    // The handler outlives this call, so it captures the input and the prompt by value.
    const auto dress = [](TextInput* input, const QString& prompt) {
        input->setPlaceholderText(prompt);
        input->focusChanged.connect(
            input, [=](bool focused) { input->setPlaceholderText(focused ? QString() : prompt); });
    };
    dress(_firstNameInput, "Filter by First Name");
    dress(_lastNameInput, "Filter by Last Name");
}

void UserPicker::search()
{
    if (_searcher)
        _searcher->load();
}

void UserPicker::onSearcherStatus(const QString& status)
{
    // A search that completes without a list leaves the rows unchanged. LOADING hides the list and
    // an earlier failure text and shows the indicator; a following ERROR brings back the list with
    // its old rows, under the reason.
    if (const auto& users = _searcher->userList(); status == Status::COMPLETE && users)
        _selection.updateLoadedListFromSource(*users);
    // The rows of the last search stay, so the reason must show that they are not this one's.
    if (status == Status::ERROR)
        _failureLabel->setText(_searcher->statusDescription());
    setShown(_failureLabel, status == Status::ERROR);
    setShown(_resultsList, status != Status::LOADING);
    setShown(_loadingGroup, status == Status::LOADING);
}

// The searcher lasts while the host merely hides the panel, and ends when the host itself leaves.
void UserPicker::showEvent(QShowEvent*)
{
    if (!_searcher)
        createSearcher();
    // The walk goes on after a match, so with several screens or pop-ups around the panel
    // _hostLeaves ends up with the outermost one. It is repeated at each show, so a panel that was
    // moved follows its new host.
    for (QWidget* host = parentWidget(); host; host = host->parentWidget()) {
        if (auto* screen = dynamic_cast<View*>(host))
            _hostLeaves = screen->deactivated.connect([this] { destructSearcher(); });
        else if (auto* popUp = dynamic_cast<PopUp*>(host))
            _hostLeaves = popUp->closed.connect([this] { destructSearcher(); });
    }
}

void UserPicker::createSearcher()
{
    _searcher = std::make_unique<UserSearcher>();
    _searcher->setTimeOut(_searchDelay);
    _searcher->setServiceURI(_searchURI);
    // The member now holds the subscription to the new searcher in place of the one to its
    // predecessor.
    _searcherStatus =
        _searcher->statusChanged.connect([this](const QString& word) { onSearcherStatus(word); });
}

void UserPicker::destructSearcher()
{
    // A running search is stopped while its searcher still exists. The found rows and the ticks
    // live in _selection and are not touched.
    if (_searcher)
        _searcher->stop();
    _searcher.reset();
}

TwoListUserPicker::TwoListUserPicker(const RowFactory<UserRowPtr>& rows)
{
    auto* found = makeList("noneSelectedUsersList", _selection.untickedResults);
    auto* chosen = makeList("selectedUsersList", _selection.selected);
    // Replaces the row type that makeList() has set, so that each derived panel can bring its own.
    found->setItemRenderer(rows);
    chosen->setItemRenderer(rows);
    chosen->setEmptyText("Nobody is selected");
    add({grow(cardPair("Search results", resultsArea(found), "Selected users", chosen)), _buttons});
}

OneListUserPicker::OneListUserPicker(Word resultsValue)
    : _resultsValue(resultsValue), _list(makeList("userList", _selection.results))
{
    Button* all = _switch.add("Search results", resultsValue, Skins::segment);
    Button* chosen = _switch.add("Selected", LIST_DATA_TYPE_SELECTED, Skins::segment);
    // The caption follows the selection itself, whichever way it changes: three ticks give
    // "Selected (3)", none gives "Selected".
    _selection.selected->changed.connect(this, [this, chosen] {
        const int count = _selection.selected->size();
        chosen->setText(count ? QString("Selected (%1)").arg(count) : "Selected");
    });
    _switch.onChange([this](const QString&) { updateListSource(); });
    showResults();

    add({grow(resultsArea(_list)), footer(segments({all, chosen}), _buttons)});
}

void OneListUserPicker::onSearcherStatus(const QString& status)
{
    UserPicker::onSearcherStatus(status);
    // The base has brought in the new rows by now, so the switch returns to them even if the user
    // was looking at the selection. A failed search leaves the switch where it is.
    if (status == Status::COMPLETE)
        showResults();
}

void OneListUserPicker::showResults()
{
    _switch.setSelectedValue(_resultsValue);
    // Points the list here as well, so that the result does not depend on the switch reporting a
    // value set by code.
    updateListSource();
}

void OneListUserPicker::updateListSource()
{
    // Only the value for the selection is compared. A derived class may therefore name its results
    // value freely, as long as it differs from that one.
    const bool showsSelection = listDataType() == LIST_DATA_TYPE_SELECTED;
    _list->setDataProvider(showsSelection ? _selection.selected : _selection.results);
    _list->setEmptyText(showsSelection ? "Nobody is selected" : "");
}
