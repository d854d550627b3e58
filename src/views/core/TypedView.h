#pragma once

#include "platform/ui/View.h"
#include "views/core/ScreenContracts.h"

/// The usual base of a screen: a view that is given its TYPE at construction.
class TypedView : public View, public ITypedView {
public:
    explicit TypedView(Word type) : _type(type) {}

    QString viewType() const override { return _type; }

private:
    Word _type;
};
