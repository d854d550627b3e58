// The rows that show a user: with a tick, or with the level at which a study is shared.
#pragma once

#include "platform/ui/Toggles.h"
#include "records/sharing/SelectUserListItem.h"
#include "records/sharing/SharedStudyUserData.h"
#include "views/renderers/LIRenderer.h"
#include "views/renderers/TickRow.h"

/// A user's name over the company.
class UserCaption : public Box {
public:
    UserCaption();

    void showUser(const User& user);

private:
    Label* _userFullNameLabel;
    Label* _companyLabel;
};

template <class Base>
class UserTickRow : public TickRow<UserRowPtr, UserCaption, Base> {
public:
    void showItem() override
    {
        const UserPtr user = SelectUserListItem::toUser(this->item());
        this->_content->showUser(*user);
        this->showTick(displayName(*user));
    }
};

class SelectUserListRenderer : public UserTickRow<ItemRendererBase> {
private:
    void drawBackground(QPainter& painter) override;
};

class SelectUserListRendererQZ2 : public UserTickRow<FadedLIRenderer> {};

/// One button of `group` for each share level, side by side.
Box* shareTypeChoices(RadioGroup& group);

class SharedUserListRenderer : public ItemRenderer<SharedUserPtr, FadedLIRenderer> {
public:
    SharedUserListRenderer();

    void showItem() override;

protected:
    Box* _choices;

private:
    void tapped() override {}
    /// The same at every density.
    int bottomGap() const final { return 6; }

    RadioGroup _shareTypeButtonGroup;
    Label* _name;
};

/// Its choices span the row.
class SharedUserListRendererMini : public SharedUserListRenderer {
public:
    SharedUserListRendererMini();
};
