/*
 * Matches requests against a table of routes and builds the replies that handlers give back.
 * Endpoint areas fill the table through get(), post() and getOrPost(); answer() then picks one
 * route, checks the session and the required variables, and runs the handler with a Call. The
 * reply helpers build on one another: xml() wraps markup made with element() and leaf(), and
 * authError() and requestError() are xml() replies in turn.
 */
#include "Router.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace standin {
namespace {

bool fits(const QString& pattern, const QString& path)
{
    return pattern.endsWith('*') ? path.startsWith(pattern.chopped(1)) : path == pattern;
}

} // namespace

Reply Reply::bytes(const QByteArray& body, const QByteArray& contentType)
{
    Reply reply;
    reply.body = body;
    reply.contentType = contentType;
    return reply;
}

Reply Reply::xml(const QString& children)
{
    return bytes(R"(<?xml version="1.0" encoding="UTF-8"?>)" +
                     element("result", {}, children).toUtf8(),
                 "text/xml; charset=utf-8");
}

Reply Reply::json(const QJsonObject& object)
{
    return bytes(QJsonDocument(object).toJson(QJsonDocument::Compact), "application/json");
}

Reply Reply::html(const QString& text)
{
    return bytes(text.toUtf8(), "text/html; charset=utf-8");
}

// Goes out with status 200, the default of Reply, so a client has to read the refusal from the
// XML.
Reply Reply::authError(const QString& text)
{
    return xml(element("auth_error", {{"error", text}}));
}

Reply Reply::requestError(const QString& text)
{
    return xml(element("request_error", {{"message", text}}));
}

Reply Reply::failure(int status, const QString& text)
{
    Reply reply;
    reply.status = status;
    reply.body = text.toUtf8();
    return reply;
}

QString leaf(const QString& name, const QString& text)
{
    return element(name, {}, text.toHtmlEscaped());
}

// Attribute values are escaped here, but children go in as they are; plain text must pass through
// leaf() or it could break the markup.
QString element(const QString& name, const Attributes& attributes, const QString& children)
{
    QString tag = "<" + name;
    for (const auto& [key, value] : attributes)
        tag += " " + key + "=\"" + value.toHtmlEscaped() + "\"";
    return tag + ">" + children + "</" + name + ">";
}

QString flag(bool value)
{
    return value ? "true" : "false";
}

Route& Route::open()
{
    isOpen = true;
    return *this;
}

Route& Route::needs(const QStringList& variables)
{
    required = variables;
    return *this;
}

Route& Router::get(const QString& pattern, Handler handler)
{
    return add({"GET"}, pattern, std::move(handler));
}

Route& Router::post(const QString& pattern, Handler handler)
{
    return add({"POST"}, pattern, std::move(handler));
}

Route& Router::getOrPost(const QString& pattern, Handler handler)
{
    return add({"GET", "POST"}, pattern, std::move(handler));
}

Route& Router::add(const QStringList& methods, const QString& pattern, Handler handler)
{
    const QString path = pattern.startsWith('/') ? pattern : "/apps/endpoints/" + pattern;
    // A std::list never moves its entries, so the returned reference stays good for open() and
    // needs() while more routes are added.
    return _routes.emplace_back(Route{methods, path, std::move(handler), false, {}});
}

Reply Router::answer(const Request& request, World& world, Account* account) const
{
    // The star counts towards a pattern's length, and of two equally long patterns the one added
    // first stays.
    const Route* best = nullptr;
    bool pathIsKnown = false;
    for (const Route& route : _routes) {
        if (!fits(route.pattern, request.path))
            continue;
        pathIsKnown = true;
        if (route.methods.contains(request.method) &&
            (!best || route.pattern.size() > best->pattern.size()))
            best = &route;
    }
    // A known path with the wrong method gives 405, an unknown path 404.
    if (!best)
        return Reply::failure(pathIsKnown ? 405 : 404);
    // Handlers on routes that are not open rely on this check and use the account without testing
    // it for null.
    if (!best->isOpen && !account)
        return Reply::authError("Your session has expired. Please sign in again.");
    for (const QString& name : best->required)
        if (!request.has(name))
            return Reply::failure(400, "Missing variable " + name);
    const bool hasTail = best->pattern.endsWith('*');
    Call call{request, world, account, hasTail ? request.path.mid(best->pattern.size() - 1) : ""};
    return best->handler(call);
}

} // namespace standin
