// Values that a test relies on. One that is missing fails the test, rather than the test reading
// what is not there.
#pragma once

#include "platform/base/Xml.h"

#include <optional>
#include <stdexcept>

/// The value that the test expects to be there.
template <class T>
const T& present(const std::optional<T>& value)
{
    if (!value)
        throw std::logic_error("The test expected a value where there is none.");
    return *value;
}

template <class T>
T present(std::optional<T>&& value)
{
    if (!value)
        throw std::logic_error("The test expected a value where there is none.");
    return std::move(*value);
}

/// The test's own XML, which has to be well formed.
inline Xml xml(const QString& text)
{
    std::optional<Xml> root = Xml::parse(text);
    if (!root)
        throw std::invalid_argument("The test's XML is not well formed: " + text.toStdString());
    return *root;
}

/// A server's answer with these children.
inline Xml answer(const QString& children)
{
    return xml("<r>" + children + "</r>");
}
