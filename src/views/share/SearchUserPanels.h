// The user pickers that the share and group screens embed or open.
#pragma once

#include "views/components/PickerPopUp.h"
#include "views/share/UserPicker.h"

class SearchUserPanel2 : public TwoListUserPicker {
public:
    SearchUserPanel2();
};

/// Its done button raises `ViewEvent::CLOSE` on the panel.
class SearchUserPanelMini2 : public OneListUserPicker {
public:
    /// The host's own button, if it has one, stands before the done button.
    explicit SearchUserPanelMini2(Button* cancelButton = nullptr);
};

/// The phone panel over the whole stage. Done closes it with commit.
class SearchUserPopUpMini2 : public PickerPopUp {
public:
    SearchUserPopUpMini2();

    const QString& searchURI() const { return _panel->searchURI(); }
    void setSearchURI(const QString& address) { _panel->setSearchURI(address); }
    int searchDelay() const { return _panel->searchDelay(); }
    void setSearchDelay(int milliseconds) { _panel->setSearchDelay(milliseconds); }
    std::vector<UserPtr> selectedUserList() const { return _panel->selectedUserList(); }
    void setSelectedUserList(const std::vector<UserPtr>& users);
    QString getSelectedUsersUIDString(const QString& separator = ",") const;
    void reset() { _panel->reset(); }

private:
    SearchUserPanelMini2* _panel;
};

/// The tablet panel of the first generation.
class SearchUsersPanelMaxi : public TwoListUserPicker {
public:
    SearchUsersPanelMaxi();
};

/// The phone panel of the first generation, which takes and gives rows.
class SearchUsersPanelMini : public OneListUserPicker {
public:
    static constexpr Word LIST_DATA_TYPE_LOADED{"loaded"};

    SearchUsersPanelMini();

    std::vector<UserRowPtr> selectedUsers() const { return _selection.selected->items(); }
    void setSelectedUsers(const std::vector<UserRowPtr>& rows) { _selection.select(rows); }
    void reset() override;

private:
    void onSearcherStatus(const QString& status) override;
};
