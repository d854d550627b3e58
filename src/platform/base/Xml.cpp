/*
 * Wraps pugixml in handles made of a shared document and a raw node pointer. Handles reached from
 * another handle share its document, while parsing, creating and copying start a new one. The
 * pointers stay good because no method here frees an element: a detached one remains in its
 * document until the last handle goes. Text is converted to UTF-8 on the way in and back to
 * QString on the way out.
 */
#include "platform/base/Xml.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

// Counted in UTF-16 units of the QString, not in bytes of the UTF-8 made from it.
constexpr qsizetype MAX_LENGTH = 64 * 1024 * 1024;
constexpr int MAX_DEPTH = 256;

// The root element has depth 0, so 256 levels pass and a node on level 257 stops the walk, which
// makes traverse() return false. Text nodes count as a level too.
bool isTooDeep(pugi::xml_node root)
{
    struct Walker : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node&) override { return depth() < MAX_DEPTH; }
    } walker;
    return !root.traverse(walker);
}

// An empty name matches every element; text and CDATA nodes never match.
bool matches(pugi::xml_node node, const QByteArray& name)
{
    return node.type() == pugi::node_element && (name.isEmpty() || name == node.name());
}

QString print(pugi::xml_node node, unsigned format)
{
    std::ostringstream out;
    node.print(out, "  ", format, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

} // namespace

Xml::Xml(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
    : _document(std::move(document)), _node(node.internal_object())
{
}

pugi::xml_node Xml::node() const
{
    // A null pointer gives a null pugixml node, on which reads return empty values and changes do
    // nothing. The methods here rely on that instead of checking.
    return pugi::xml_node(_node);
}

std::optional<Xml> Xml::parse(const QString& text)
{
    if (text.size() > MAX_LENGTH)
        return std::nullopt;
    // pugixml reports an error for text without any element, so this case is built by hand.
    if (!text.contains('<')) {
        Xml root = create({});
        root.setText(text);
        return root;
    }
    const auto document = std::make_shared<pugi::xml_document>();
    const QByteArray bytes = text.toUtf8();
    if (!document->load_buffer(bytes.constData(), bytes.size(), pugi::parse_default,
                               pugi::encoding_utf8) ||
        isTooDeep(*document))
        return std::nullopt;
    return Xml(document, document->document_element());
}

Xml Xml::create(const QString& name)
{
    const auto document = std::make_shared<pugi::xml_document>();
    return {document, document->append_child(qUtf8Printable(name))};
}

QString Xml::name() const
{
    return node().name();
}

QString Xml::text() const
{
    // Only direct children count, and the pieces are joined without a separator: `<a> x <b/> y
    // </a>` gives "xy". CDATA keeps its blanks.
    QString text;
    for (const pugi::xml_node piece : node()) {
        if (piece.type() == pugi::node_pcdata)
            text += QString(piece.value()).trimmed();
        else if (piece.type() == pugi::node_cdata)
            text += piece.value();
    }
    return text;
}

bool Xml::hasAttribute(const QString& name) const
{
    return optionalAttribute(name).has_value();
}

QString Xml::attribute(const QString& name) const
{
    return optionalAttribute(name).value_or(QString());
}

std::optional<QString> Xml::optionalAttribute(const QString& name) const
{
    if (const auto found = node().attribute(qUtf8Printable(name)))
        return found.value();
    return std::nullopt;
}

std::vector<std::pair<QString, QString>> Xml::attributes() const
{
    std::vector<std::pair<QString, QString>> all;
    for (const pugi::xml_attribute each : node().attributes())
        all.emplace_back(each.name(), each.value());
    return all;
}

Xml Xml::parent() const
{
    const pugi::xml_node above = node().parent();
    // Above the root, and above a detached element, is the document node, which is not an element.
    return above.type() == pugi::node_element ? Xml(_document, above) : Xml();
}

Xml Xml::child(const QString& name) const
{
    return {_document, node().child(qUtf8Printable(name))};
}

std::vector<Xml> Xml::children(const QString& name) const
{
    const QByteArray wanted = name.toUtf8();
    std::vector<Xml> found;
    for (const pugi::xml_node each : node()) {
        if (matches(each, wanted))
            found.push_back({_document, each});
    }
    return found;
}

std::vector<Xml> Xml::descendants(const QString& name) const
{
    const QByteArray wanted = name.toUtf8();
    std::vector<Xml> found;
    // The search is depth first and leaves out the starting element. Returning false each time
    // keeps it going to the end.
    node().find_node([&](pugi::xml_node each) {
        if (matches(each, wanted))
            found.push_back({_document, each});
        return false;
    });
    return found;
}

void Xml::setText(const QString& text)
{
    // Replaces the first piece of text, or appends one if there is none; child elements stay.
    node().text().set(qUtf8Printable(text));
}

void Xml::setAttribute(const QString& name, const QString& value)
{
    const QByteArray key = name.toUtf8();
    // An existing attribute is reused, since appending would add a second one of the same name.
    pugi::xml_attribute target = node().attribute(key.constData());
    if (!target)
        target = node().append_attribute(key.constData());
    target.set_value(qUtf8Printable(value));
}

void Xml::removeAttribute(const QString& name)
{
    node().remove_attribute(qUtf8Printable(name));
}

Xml Xml::appendChild(const QString& name)
{
    return {_document, node().append_child(qUtf8Printable(name))};
}

Xml Xml::appendCopy(const Xml& element)
{
    // A node belongs to its document, so the element is copied even within the same one. The
    // result refers to the copy.
    return {_document, node().append_copy(element.node())};
}

void Xml::detach()
{
    // Parked beside the root: removing it would free memory that other handles point to.
    if (_node)
        _document->append_move(node());
}

Xml Xml::copy() const
{
    const auto document = std::make_shared<pugi::xml_document>();
    return {document, document->append_copy(node())};
}

QString Xml::toString(bool indented) const
{
    // Trimming removes the line break that pugixml writes after an indented element.
    return print(node(), indented ? pugi::format_indent : pugi::format_raw).trimmed();
}

QString Xml::innerXml() const
{
    QString inner;
    for (const pugi::xml_node each : node())
        inner += print(each, pugi::format_raw);
    return inner;
}
