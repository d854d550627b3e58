#pragma once

#include "platform/base/Xml.h"

/// The base of the records that live in an XML element.
class XMLAbstractWrapper {
public:
    /// Throws std::invalid_argument for a null element.
    explicit XMLAbstractWrapper(Xml source);
    virtual ~XMLAbstractWrapper() = default;

    /// A copy of the element, so that changes to it never reach the wrapper.
    Xml source() const { return _element.copy(); }

    /// This wrapper if its element has the attribute with that value. Subclasses search their
    /// children instead.
    virtual XMLAbstractWrapper* findNodeByAttribute(const QString& name, const QString& value);

protected:
    Xml element() const { return _element; }

private:
    Xml _element;
};
