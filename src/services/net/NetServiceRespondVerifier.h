// Recognises the error envelope of the server's XML answers.
#pragma once

#include "platform/base/Xml.h"

#include <functional>

namespace NetServiceRespondVerifier {

/// The text of the root's `auth_error` or `request_error` child, which is empty when that lacks its
/// attribute; nothing without such a child.
std::optional<QString> getErrors(const Xml& root);

/// The usual check of a parser: the envelope's text unless it is empty, else `missingText` when the
/// root lacks the child that holds the data, else nothing.
std::optional<QString> getErrors(const Xml& root, const QString& dataChild,
                                 const QString& missingText);

} // namespace NetServiceRespondVerifier

/// An answer's text, read as XML and checked by its parser.
struct XmlAnswer {
    static constexpr char MALFORMED[] = "The server's answer is not well-formed XML.";

    XmlAnswer(const QString& text,
              const std::function<std::optional<QString>(const Xml&)>& getErrors);

    bool failed() const { return !error.isEmpty(); }

    Xml root;
    /// MALFORMED, or what the parser found.
    QString error;
};
