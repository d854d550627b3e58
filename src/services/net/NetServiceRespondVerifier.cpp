/*
 * Looks for an error envelope under the root of an XML answer, then for the child that should hold
 * the data. `XmlAnswer` parses the text first and runs the parser's check only on well-formed XML.
 */
#include "services/net/NetServiceRespondVerifier.h"

std::optional<QString> NetServiceRespondVerifier::getErrors(const Xml& root)
{
    // Wins when both envelopes are present.
    if (const Xml envelope = root.child("auth_error"))
        return envelope.attribute("error");
    if (const Xml envelope = root.child("request_error"))
        return envelope.attribute("message");
    return std::nullopt;
}

std::optional<QString> NetServiceRespondVerifier::getErrors(const Xml& root,
                                                            const QString& dataChild,
                                                            const QString& missingText)
{
    // An envelope without text does not count as an error here; the answer then passes if it has
    // its data child.
    if (auto error = getErrors(root); error && !error->isEmpty())
        return error;
    return root.child(dataChild) ? std::nullopt : std::optional(missingText);
}

XmlAnswer::XmlAnswer(const QString& text,
                     const std::function<std::optional<QString>(const Xml&)>& getErrors)
{
    const auto parsed = Xml::parse(text);
    root = parsed.value_or(Xml());
    // An empty error means success.
    error = parsed ? getErrors(root).value_or(QString()) : MALFORMED;
}
