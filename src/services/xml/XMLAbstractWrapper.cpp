/*
 * Refuses a null element on construction, so the attribute search can use it unchecked.
 */
#include "services/xml/XMLAbstractWrapper.h"

XMLAbstractWrapper::XMLAbstractWrapper(Xml source) : _element(std::move(source))
{
    // Tests the member, because the parameter has already been moved from.
    if (!_element)
        throw std::invalid_argument("Source XML can't be undefined.");
}

XMLAbstractWrapper* XMLAbstractWrapper::findNodeByAttribute(const QString& name,
                                                            const QString& value)
{
    return _element.optionalAttribute(name) == value ? this : nullptr;
}
