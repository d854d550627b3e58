/*
 * Runs the sharing of one study as a stack of panels: a loading notice, the user list, the user
 * search, the guest form and the guest error. The user's requests leave as events, and the answers
 * return through setOperation, whose operation and status choose the next panel. The list's data
 * provider holds the entries to be shared, while the search works with plain users that are merged
 * back into entries when it is done. Panels are switched through showPanel, which also decides
 * whether the action button is visible.
 */
#include "views/share/ShareStudyViewBase.h"

#include "platform/ui/ActionBar.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/TextArea.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Theme.h"
#include "records/ViewEvent.h"
#include "views/components/ChoiceLayouts.h"
#include "views/components/StudyCaption.h"
#include "views/core/Notices.h"
#include "views/login/AcceptTermsOfUse.h"
#include "views/share/GuestForm.h"
#include "views/share/SearchUserPanels.h"
#include "views/share/UserRows.h"

using namespace ShareStudiesProxyOperationType;

namespace {

constexpr double PHONE_TERMS_SCALE = 0.9;
// Width and height factors that replace the single phone factor on a tablet.
constexpr QSizeF TABLET_TERMS_SCALE{0.5, 0.35};

} // namespace

ShareStudyViewBase::ShareStudyViewBase(Word type, Size size, Word shareType)
    : TypedView(type), _size(size), _shareType(shareType)
{
    setTitle("Share Study");
    // The action is looked up at the moment of the click, so one button serves each panel that has
    // an action.
    _actionButton = Bar::icon(Icon{"send"}, "Send", [this] {
        if (const auto action = barAction())
            action();
    });
    setNavigationContent({Bar::back([this] { onBackButton(); })});
    setActionContent({_actionButton, Bar::home([this] { dispatchEvent(this, ViewEvent::MENU); })});

    _loadingGroup = Notices::page(Notices::busy("Loading..."));
    _studyDataGroup = buildStudyData();
    _addGuestGroup = buildGuestForm();
    _addGuestErrorGroup = buildGuestError();
    _panels = stack(
        {_loadingGroup, _studyDataGroup, buildUserSearch(), _addGuestGroup, _addGuestErrorGroup});

    const int space = dp(size == Size::Mini ? Theme::SPACE_S : Theme::SPACE_M);
    _caption = new StudyCaption;
    Box* page = column({_caption, grow(_panels)})->gap(space);
    setContent(row({grow(page).maxWidth(dp(Theme::READING_WIDTH))})
                   ->justify(Align::Center)
                   ->padding(dp(Theme::SPACE_M), space));
    // The loading notice stands until an operation or the user brings up another panel.
    showPanel(_loadingGroup);
}

QWidget* ShareStudyViewBase::buildStudyData()
{
    _sharingStudyInfoLabel = new Label({}, Label::Small, Overflow::Wrap);
    _sharingStudyInfoLabel->setObjectName("sharingStudyInfoLabel");

    _studyDataList = new List<SharedUserPtr>;
    _studyDataList->setObjectName("studyDataList");
    _studyDataList->setEmptyText("Nobody is selected");
    _studyDataList->setRowStyle(bandedRows());
    if (_size == Size::Mini)
        _studyDataList->setItemRenderer<SharedUserListRendererMini>();
    else
        _studyDataList->setItemRenderer<SharedUserListRenderer>();

    const int space = dp(Theme::SPACE_S);
    _studyDataButtons =
        buttonRow({(new Button("Save", Skins::primary))->onClick([this] { requestShare(); })});
    return column({_sharingStudyInfoLabel, grow(_studyDataList),
                   footer(makeSelectUsersButton(), _studyDataButtons)})
        ->gap(space);
}

// The phone picker has its own done button, which raises CLOSE, while the tablet picker is given
// one here. Both end in onUsersChosen. Cancel resets the picker without copying its selection to
// the study's list.
QWidget* ShareStudyViewBase::buildUserSearch()
{
    Button* cancel = (new Button("Cancel"))->onClick([this] {
        showHome();
        _searchUserPanel->reset();
    });
    if (_size == Size::Mini) {
        _searchUserPanel = new SearchUserPanelMini2(cancel);
        addEventListener(_searchUserPanel, ViewEvent::CLOSE, this, [this] { onUsersChosen(); });
    } else {
        _searchUserPanel = new SearchUserPanel2;
        _searchUserPanel->addButton(cancel);
        _searchUserPanel->addButton(
            (new Button("Done", Skins::primary))->onClick([this] { onUsersChosen(); }));
    }
    return _searchUserPanel;
}

QWidget* ShareStudyViewBase::buildGuestForm()
{
    Box* buttons = buttonRow(
        {(new Button("Cancel"))->onClick([this] { showHome(); }),
         (new Button("Invite", Skins::primary))->onClick([this] { requestInvitation(); })});
    // Only the tablet's form has the tip below the address.
    _guestForm = new GuestForm(_size == Size::Maxi, buttons);
    return new Scroller(_guestForm);
}

QWidget* ShareStudyViewBase::buildGuestError()
{
    _addGuestErrorLabel = Notices::message("addGuestErrorLabel");
    // Edit returns to the form and Retry repeats the request. Neither clears the fields, so the
    // guest's data need not be typed again.
    Box* buttons =
        buttonRow({(new Button("Edit"))->onClick([this] { showAddGuestGroup(); }),
                   (new Button("Retry", Skins::primary))->onClick([this] { repeatInvitation(); })});
    return Notices::page(Notices::failure(_addGuestErrorLabel, buttons));
}

Button* ShareStudyViewBase::makeSelectUsersButton()
{
    return (new Button("Select users", Icon{"group"}))->onClick([this] {
        // The picker starts with the users already listed. Done replaces the whole list with the
        // picker's selection, so without this step the present entries would be lost.
        std::vector<UserPtr> users;
        for (const SharedUserPtr& entry : entries())
            users.push_back(entry->user);
        _searchUserPanel->setSelectedUserList(users);
        showPanel(_searchUserPanel);
    });
}

Button* ShareStudyViewBase::makeInviteGuestButton()
{
    // The button leads to the terms, and the guest form follows only once they are accepted.
    return (new Button("Invite guest", Icon{"mail_outline"}))->onClick([this] {
        showAddGuestTermsPopUp();
    });
}

void ShareStudyViewBase::setStudyInfo(const StudyPtr& study)
{
    _study = study;
    // The caption depends on both the study and the demo flag, so the setter of either one draws
    // it again with the stored value of the other.
    _caption->showStudy(_study, _demo);
}

void ShareStudyViewBase::setDemo(bool demo)
{
    _demo = demo;
    _caption->showStudy(_study, _demo);
}

QString ShareStudyViewBase::searchServiceURL() const
{
    return _searchUserPanel->searchURI();
}

void ShareStudyViewBase::setSearchServiceURL(const QString& address)
{
    _searchUserPanel->setSearchURI(address);
}

SharedUserList ShareStudyViewBase::userList() const
{
    return _studyDataList->dataProvider();
}

void ShareStudyViewBase::setUserList(const SharedUserList& users)
{
    _studyDataList->setDataProvider(users);
}

// Treats a missing list as an empty one. The vector is a copy, but its pointers lead to the same
// entries as the list, so a change to an entry made through it reaches the list.
std::vector<SharedUserPtr> ShareStudyViewBase::entries() const
{
    return userList() ? userList()->items() : std::vector<SharedUserPtr>();
}

void ShareStudyViewBase::setCommonShareType(const QString& shareType)
{
    for (const SharedUserPtr& entry : entries())
        entry->shareType = shareType;
}

bool ShareStudyViewBase::onlyReportIsShared() const
{
    const std::vector<SharedUserPtr> all = entries();
    // The check for an empty list is needed because all_of is true when there is nothing to test;
    // without it, a study shared with nobody would count as shared by report only.
    return !all.empty() && std::ranges::all_of(all, [](const SharedUserPtr& entry) {
        return entry->shareType.get() == StudySharingType::REPORT;
    });
}

QString ShareStudyViewBase::guestShareType() const
{
    return _guestForm->guestUserShareTypeButtonGroup.selectedValue();
}

void ShareStudyViewBase::setGuestShareType(const QString& shareType)
{
    _guestForm->guestUserShareTypeButtonGroup.setSelectedValue(shareType);
}

QString ShareStudyViewBase::guestUserEMail() const
{
    return _guestForm->guestEMailInput->text();
}

void ShareStudyViewBase::setGuestUserEMail(const QString& address)
{
    _guestForm->guestEMailInput->setText(address);
}

QString ShareStudyViewBase::guestUserSecretKeyword() const
{
    return _guestForm->secretKeywordInput->text();
}

QString ShareStudyViewBase::guestUserMessage() const
{
    return _guestForm->messageArea->text();
}

// The operation is stored in any case but drawn only once the view is created. showOperation takes
// no arguments and works from the stored fields, so it can also be called later.
void ShareStudyViewBase::setOperation(const QString& operation, const QString& status,
                                      const QString& description)
{
    _operation = operation;
    _state = {status, description};
    if (isCreated())
        showOperation();
}

// The operation is optional. One that was never set equals none of the constants, so it reaches
// the last branch and is reported as "null".
void ShareStudyViewBase::showOperation()
{
    if (_operation == LIST_REQUEST || _operation == SHARE_REQUEST)
        showSharingState();
    else if (_operation == INVITATION_REQUEST)
        showInvitationState();
    else if (_operation == NONE)
        showFault("There are no active operations: operation=none, status=" + _state.status);
    else
        showFault("Unknown operation=" + _operation.value_or("null"));
}

void ShareStudyViewBase::showSharingState()
{
    const auto& [status, description] = _state;
    if (status == Status::LOADING)
        return showPanel(_loadingGroup);
    if (status == Status::COMPLETE)
        return showHome();

    // Starts from the warning for an unknown status and replaces it for the known ones. A missing
    // study is an error with a text of its own, while an error or a stop keeps the model's
    // description. Only the error status gives pale red, so a stopped operation shows its
    // description on pale yellow.
    Status problem{Status::WARNING, "Unknown status: " + status};
    if (status == Status::NOT_LOADED)
        problem = {Status::ERROR, "Study information is not loaded"};
    else if (status == Status::ERROR || status == Status::STOPPED)
        problem = _state;
    showSharingProblem(problem.description,
                       problem.status == Status::ERROR ? Color::PALE_RED : Color::PALE_YELLOW);
}

// Unlike a sharing problem, which is reported by showSharingProblem, a failed or stopped
// invitation gets a panel of its own with Edit and Retry. Statuses that do not belong to an
// invitation end as a fault.
void ShareStudyViewBase::showInvitationState()
{
    const auto& [status, description] = _state;
    if (status == Status::NOT_LOADED) {
        showFault("Add Guest User: ERROR: Data is not loaded");
    } else if (status == Status::LOADING) {
        showPanel(_loadingGroup);
    } else if (status == Status::GUEST_USER_DATA_REQUIRED) {
        // The server wants more data, so the same form returns in its second step with the level
        // and address as they were.
        showAddGuestGroup(true);
    } else if (status == Status::COMPLETE) {
        SimpleInformationAlert::showOver(
            this, "A 'Guest invite' has been sent to the entered email address.");
        showHome();
    } else if (status == Status::ERROR || status == Status::STOPPED) {
        _addGuestErrorLabel->setText(description);
        showPanel(_addGuestErrorGroup);
    } else {
        showFault("Add Guest User: ERROR: Unknown status: " + status);
    }
}

void ShareStudyViewBase::addPanel(QWidget* panel)
{
    // The current panel is selected again after the addition, so that the new one does not show
    // beside it.
    _panels->add(panel)->showOnly(_shownPanel);
}

void ShareStudyViewBase::showPanel(QWidget* panel)
{
    // The panel must be stored before barAction is asked, because the answer depends on it. An
    // empty answer hides the button.
    _shownPanel = panel;
    _panels->showOnly(panel);
    setShown(_actionButton, bool(barAction()));
}

void ShareStudyViewBase::showStudyData(const QString& text, QRgb color)
{
    _sharingStudyInfoLabel->setText(text)->setColor(color);
    // An empty text hides the label, so a plain return to the list also removes an earlier
    // problem.
    setShown(_sharingStudyInfoLabel, !text.isEmpty());
    showPanel(_studyDataGroup);
}

void ShareStudyViewBase::showAddGuestGroup(bool additionalData)
{
    _guestForm->showStep(additionalData);
    showPanel(_addGuestGroup);
}

// The phone keeps the factor given to the constructor. On a tablet both factors are replaced
// before the pop-up opens.
void ShareStudyViewBase::showAddGuestTermsPopUp()
{
    auto* terms = new AcceptTermsOfUse("assets/data/GuestInvitationServiceTerms.txt", true,
                                       PHONE_TERMS_SCALE);
    if (_size == Size::Maxi) {
        terms->xScaleFactor = TABLET_TERMS_SCALE.width();
        terms->yScaleFactor = TABLET_TERMS_SCALE.height();
    }
    terms->closed.connect(this, [this](const PopUpResult& result) {
        // A refusal leaves the current panel and the form as they were. Acceptance starts a new
        // invitation, so the texts of the last one are cleared before the form appears.
        if (!AcceptTermsOfUse::isAccepted(result))
            return;
        _guestForm->clearTexts();
        showAddGuestGroup();
    });
    terms->open(this, true);
}

// The selection has to be taken over before the picker is reset.
void ShareStudyViewBase::onUsersChosen()
{
    updateSharedStudyDataFromUserList(_searchUserPanel->selectedUserList());
    showStudyData();
    _searchUserPanel->reset();
}

// Rebuilds the list in the order of the chosen users and keeps the entry of each user already
// listed, with its share type. If A and B are listed and B and C are chosen, B's entry is reused,
// C gets a new one with the view's default type, and A is dropped.
void ShareStudyViewBase::updateSharedStudyDataFromUserList(const std::vector<UserPtr>& users)
{
    if (users.empty()) {
        // An empty choice clears the existing collection in place; a list that was never given
        // stays null.
        if (userList())
            userList()->clear();
        return;
    }
    const std::vector<SharedUserPtr> listed = entries();
    std::vector<SharedUserPtr> chosen;
    for (const UserPtr& user : users) {
        // Users are matched by uid, so a different object for the same user still finds its entry.
        const auto known = std::ranges::find(
            listed, user->uid, [](const SharedUserPtr& entry) { return entry->user->uid; });
        chosen.push_back(known != listed.end()
                             ? *known
                             : std::make_shared<SharedStudyUserData>(user, _shareType));
    }
    setUserList(makeCollection(std::move(chosen)));
}

// Goes back one step inside the view where there is one: from the search or guest form to the home
// panel, and from the guest error to the form. From any other panel, the loading notice included,
// the view asks to be left.
void ShareStudyViewBase::onBackButton()
{
    if (_shownPanel == _searchUserPanel || _shownPanel == _addGuestGroup)
        showHome();
    else if (_shownPanel == _addGuestErrorGroup)
        showAddGuestGroup();
    else
        dispatchEvent(this, ViewEvent::BACK);
}

// Gives the action button's work for the shown panel, or an empty function where it has none. The
// list sends the share request and the guest error repeats the invitation. The guest form has an
// action only while the last operation is an invitation with status ERROR, as after Edit; on a
// first invitation the form's own button is the way to send it.
std::function<void()> ShareStudyViewBase::barAction()
{
    const bool invitationFailed =
        _operation == INVITATION_REQUEST && _state.status == Status::ERROR;
    if (_shownPanel == _studyDataGroup)
        return [this] { requestShare(); };
    if (_shownPanel == _addGuestGroup && invitationFailed)
        return [this] { requestInvitation(); };
    if (_shownPanel == _addGuestErrorGroup)
        return [this] { repeatInvitation(); };
    return {};
}

void ShareStudyViewBase::requestShare()
{
    dispatchEvent(this, ViewEvent::SHARE_REQUEST);
}

void ShareStudyViewBase::requestInvitation()
{
    // The event carries no data, so a listener reads the level, address, keyword and message
    // through the getters.
    dispatchEvent(this, ViewEvent::ADD);
}

void ShareStudyViewBase::repeatInvitation()
{
    dispatchEvent(this, ViewEvent::REPEAT, {}, ADD_GUEST);
}
