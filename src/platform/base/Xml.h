// XML reading and writing. External entities are never resolved.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
} // namespace pugi

/// A handle to one element, which keeps its document alive. Copies refer to the same element. A
/// null element reads as empty and ignores changes, so lookups can be chained.
class Xml {
public:
    Xml() = default;

    /// The root element; nothing for malformed, oversized or absurdly nested input. An empty or
    /// markup-free text gives a nameless element without children, which holds that text.
    static std::optional<Xml> parse(const QString& text);
    /// The root of a new document.
    static Xml create(const QString& name);

    explicit operator bool() const { return _node != nullptr; }
    bool operator==(const Xml& other) const { return _node == other._node; }

    QString name() const;
    /// The element's own text and CDATA, without the blanks around each piece of plain text.
    QString text() const;

    bool hasAttribute(const QString& name) const;
    /// Empty when absent.
    QString attribute(const QString& name) const;
    std::optional<QString> optionalAttribute(const QString& name) const;
    std::vector<std::pair<QString, QString>> attributes() const;

    Xml parent() const;
    /// The first child element of that name, or a null element.
    Xml child(const QString& name) const;
    /// The child elements of that name, or all without one.
    std::vector<Xml> children(const QString& name = {}) const;
    /// The same at any depth, in document order.
    std::vector<Xml> descendants(const QString& name = {}) const;

    void setText(const QString& text);
    void setAttribute(const QString& name, const QString& value);
    void removeAttribute(const QString& name);
    Xml appendChild(const QString& name);
    Xml appendCopy(const Xml& element);
    /// Takes the element out of its parent. Handles to it stay valid.
    void detach();
    /// A deep copy in a document of its own.
    Xml copy() const;

    /// The element with its tags, indented or exactly as it is.
    QString toString(bool indented = true) const;
    /// Everything between the element's tags.
    QString innerXml() const;

private:
    Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node);
    pugi::xml_node node() const;

    std::shared_ptr<pugi::xml_document> _document;
    pugi::xml_node_struct* _node = nullptr;
};
