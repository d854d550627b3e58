#pragma once

#include "platform/ui/ItemRenderer.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Theme.h"
#include "platform/ui/Toggles.h"

/// A tick box before a `Content`, for an item with an observed `selected`. A tap anywhere on the
/// row changes the tick.
template <class T, class Content, class Base>
class TickRow : public ItemRenderer<T, Base> {
protected:
    TickRow()
    {
        _tick->setObjectName("rowTick");
        // The change may give this row another item, so the old one is held meanwhile.
        _tick->onChange([this](bool ticked) { T(this->item())->selected = ticked; });
        const int space = dp(Theme::SPACE_S);
        fill(this, row({_tick, grow(_content)})->padding(space, dp(Theme::SPACE_XS), space, space));
    }

    void showTick(const QString& accessibleName)
    {
        _tick->setSelected(this->item()->selected);
        _tick->setAccessibleName(accessibleName);
        this->update();
    }

    Content* const _content = new Content;

private:
    void tapped() override { _tick->click(); }

    CheckBox* const _tick = new CheckBox;
};
