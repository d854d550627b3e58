/*
 * Sends all field changes through one signal, with the field's address as its identity.
 */
#include "platform/base/Observable.h"

Subscription Observable::onChange(std::function<void()> handler)
{
    return _fieldChanged.connect([handler = std::move(handler)](const void*) { handler(); });
}

Subscription Observable::onChange(const void* field, std::function<void()> handler)
{
    return _fieldChanged.connect([field, handler = std::move(handler)](const void* changed) {
        // Addresses are only compared, so the field's type does not matter.
        if (changed == field)
            handler();
    });
}

void Observable::fieldChanged(const void* field)
{
    _fieldChanged(field);
}
