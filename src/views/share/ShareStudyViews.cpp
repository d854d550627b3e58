/*
 * Builds the two kinds of share screen on the panels and steps of the base class. The menu kind
 * adds a panel of choices and an error page, and chooses among the panels by the operation and by
 * the button pressed. When users are chosen it first sets aside a copy of the shared list, and
 * Cancel on the list panel puts that copy back. The list kind adds just an invite button to the
 * row that the base provides.
 */
#include "views/share/ShareStudyViews.h"

#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Scroller.h"
#include "platform/ui/Theme.h"
#include "records/sharing/SelectUserListItem.h"
#include "views/core/Notices.h"

namespace {
constexpr int UPRIGHT_PHONE_BUTTON_PERCENT = 90;
} // namespace

ShareStudyMenuView::ShareStudyMenuView(Word type, Size size)
    : ShareStudyViewBase(type, size, StudySharingType::REPORT),
      _recipientsLabel(Notices::message("recipientsLabel")->setColor(Theme::MUTED)),
      _globalErrorLabel(Notices::message("globalErrorLabel"))
{
    const int space = dp(Theme::SPACE_M);
    Box* choices =
        column({makeSelectUsersButton()->setSkin(Skins::primary), makeInviteGuestButton()})
            ->gap(space);
    onOrientation([=](bool portrait) {
        const bool spans = portrait && size == Size::Mini;
        cell(choices).alignX(Align::Center).widthPercent(spans ? UPRIGHT_PHONE_BUTTON_PERCENT : -1);
    });
    _menuGroup = new Scroller(
        column({_recipientsLabel, choices})->gap(dp(Theme::SPACE_L))->justify(Align::Center));
    _globalErrorGroup = Notices::page(Notices::failure(_globalErrorLabel));
    addPanel(_menuGroup);
    addPanel(_globalErrorGroup);
    // Index 0 keeps the save button last in the row.
    _studyDataButtons->insert(0, grow((new Button("Cancel"))->onClick([this] { onBackButton(); })));
}

void ShareStudyMenuView::showFault(const QString& text)
{
    _globalErrorLabel->setText(text);
    showPanel(_globalErrorGroup);
}

void ShareStudyMenuView::showSharingProblem(const QString& text, QRgb color)
{
    // Only a failed list request leaves for the error page. An empty _operation compares unequal,
    // so it stays on the list too.
    if (_operation == ShareStudiesProxyOperationType::LIST_REQUEST)
        showFault(text);
    else
        showStudyData(text, color);
}

void ShareStudyMenuView::showOperation()
{
    // Only a list that the server has just confirmed says who has the study.
    const bool isConfirmed = _state.status == Status::COMPLETE && userList();
    _recipientsLabel->setText(describeRecipients());
    setShown(_recipientsLabel, isConfirmed);
    ShareStudyViewBase::showOperation();
}

QString ShareStudyMenuView::describeRecipients() const
{
    QStringList names;
    for (const SharedUserPtr& entry : entries())
        names << displayName(*entry->user);
    return names.isEmpty() ? "Not shared with any user." : "Shared with " + names.join(", ") + '.';
}

void ShareStudyMenuView::onUsersChosen()
{
    // The copy has to come before the base handles the choice, or Cancel would bring back a list
    // that already holds it.
    saveToTemp();
    ShareStudyViewBase::onUsersChosen();
}

void ShareStudyMenuView::onBackButton()
{
    if (_shownPanel != _studyDataGroup)
        return ShareStudyViewBase::onBackButton();
    showHome();
    restoreFromTheTemp();
}

void ShareStudyMenuView::saveToTemp()
{
    // An engaged but empty copy differs from none: restoring it empties the list. The entries are
    // cloned because the rows write a changed share type straight into the shared record.
    _tempUserList.emplace();
    for (const SharedUserPtr& entry : entries())
        _tempUserList->push_back(entry->clone());
}

void ShareStudyMenuView::restoreFromTheTemp()
{
    // The exchange empties the member, so a copy is restored once at most, and a Cancel with
    // nothing kept leaves the list alone.
    std::optional<std::vector<SharedUserPtr>> kept = std::exchange(_tempUserList, std::nullopt);
    if (!kept)
        return;
    // The copy goes into the collection that userList() returns, so there has to be one.
    if (!userList())
        setUserList(makeCollection<SharedUserPtr>());
    userList()->setSource(std::move(*kept));
}

ShareStudyListView::ShareStudyListView(Word type, Size size)
    : ShareStudyViewBase(type, size, StudySharingType::FULL)
{
    _studyDataButtons->insert(0, grow(makeInviteGuestButton()));
}
